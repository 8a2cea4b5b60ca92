/*
 * Gives the image pickers the real file system: the mounted volumes, whether a folder opens and
 * why not, its subfolders and its GIF and JPEG files, through QStorageInfo and QDir, with opendir
 * on Unix to learn why a folder fails. systemFileSystem hands out a fresh instance on each call,
 * and driveErrorMessage turns a failure into the text shown.
 */
#include "ui/PickerFileSystem.h"

#include <QDir>
#include <QStorageInfo>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <dirent.h>

#include <cerrno>
#endif

namespace quillon::ui {

namespace {

class SystemFileSystem : public PickerFileSystem {
public:
    QList<Drive> drives() override
    {
        QList<Drive> list;
        for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
            if (!volume.isValid())
                continue;
            const QString root = volume.rootPath();
            QString label = QDir::toNativeSeparators(root);
            const QString name = volume.displayName();
            // A volume's display name follows its path only when it says something the path does
            // not.
            if (!name.isEmpty() && name != root)
                label += QStringLiteral("  [%1]").arg(name);
            list.push_back({root, label});
        }
        // Sorted by root path, so the list's order does not depend on the order the system reports
        // its mounts in.
        std::sort(list.begin(), list.end(), [](const Drive& a, const Drive& b) { return a.root < b.root; });
        return list;
    }

    Failure enter(const QString& folder) override
    {
#ifdef Q_OS_UNIX
        // The reason a folder cannot be read only shows in errno.
        const QByteArray path = QFile::encodeName(folder);
        errno = 0;
        if (DIR* dir = ::opendir(path.constData())) {
            ::closedir(dir);
            return Failure::None;
        }
        switch (errno) {
        case EIO:
            return Failure::IoError;
        case EACCES:
        case EPERM:
            return Failure::PermissionDenied;
        // Any other errno, such as ENOENT for a removed medium, reads as not ready.
        default:
            return Failure::NotReady;
        }
#else
        const QDir dir(folder);
        if (!dir.exists())
            return Failure::NotReady;
        return dir.isReadable() ? Failure::None : Failure::PermissionDenied;
#endif
    }

    QStringList subfolders(const QString& folder) override
    {
        return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot,
                                      QDir::Name | QDir::IgnoreCase);
    }

    QStringList imageFiles(const QString& folder) override
    {
        // Name filters ignore case unless told otherwise: "SUN.GIF" shows.
        return QDir(folder).entryList({QStringLiteral("*.jpg"), QStringLiteral("*.gif")},
                                      QDir::Files, QDir::Name | QDir::IgnoreCase);
    }
};

}  // namespace

std::shared_ptr<PickerFileSystem> systemFileSystem()
{
    return std::make_shared<SystemFileSystem>();
}

QString driveErrorMessage(PickerFileSystem::Failure failure)
{
    switch (failure) {
    case PickerFileSystem::Failure::IoError:
        return QStringLiteral("Drive I/O error.");
    case PickerFileSystem::Failure::PermissionDenied:
        return QStringLiteral("Permission denied.");
    case PickerFileSystem::Failure::NotReady:
    // None has no message of its own and falls through to the not-ready text, as does any value
    // outside the switch.
    case PickerFileSystem::Failure::None:
        break;
    }
    return QStringLiteral("Drive not ready.");
}

}  // namespace quillon::ui
