// What the image pickers ask of the file system. Tests replace it, so a
// drive that fails can be shown without real broken hardware.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace quillon::ui {

class PickerFileSystem {
public:
    struct Drive {
        QString root;   // "/" or "/media/usb", "C:/"
        QString label;  // what the drive list shows
    };
    enum class Failure { None, IoError, PermissionDenied, NotReady };

    virtual ~PickerFileSystem() = default;
    virtual QList<Drive> drives() = 0;
    // Whether a folder can be listed, and if not, why.
    virtual Failure enter(const QString& folder) = 0;
    virtual QStringList subfolders(const QString& folder) = 0;
    // The folder's GIF and JPEG files, sorted by name.
    virtual QStringList imageFiles(const QString& folder) = 0;
};

// The real one: mounted volumes, QDir listings.
std::shared_ptr<PickerFileSystem> systemFileSystem();

// The message a failed drive change shows.
QString driveErrorMessage(PickerFileSystem::Failure failure);

}  // namespace quillon::ui
