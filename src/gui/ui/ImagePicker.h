// The image picker of the animator windows: a drive list, a folder list and
// a list of the folder's GIF and JPEG files, with a small preview of the
// chosen image. The animation editor and both wizards use it.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <memory>

#include "ui/PickerFileSystem.h"

class QComboBox;
class QLabel;
class QListView;
class QListWidget;
class QListWidgetItem;
class QStringListModel;

namespace quillon::ui {

class Services;

// The folder last shown on each drive during this run.
struct PickerMemory {
    QHash<QString, QString> folderOfDrive;
};

// Where the picker's file system, program folder and memory come from.
struct PickerContext {
    Services& services;
    PickerFileSystem& fileSystem;
    PickerMemory& memory;
    QString programFolder;
    QString startFolder;  // the working folder the program was started in
};

class ImagePicker : public QWidget {
    Q_OBJECT
public:
    struct Labels {
        QString files;    // "GIF or JPEG Files:"
        QString folders;  // "Directories:"
    };

    ImagePicker(PickerContext context, const Labels& labels, QWidget* parent);

    // The editor: the current folder of the drive the program was started
    // on; at first the folder it was started in.
    void openOnStartDrive();
    // The wizards: the program's own folder.
    void openOnProgramFolder();

    QString folder() const { return folder_; }
    QString drive() const;
    // The chosen file's bare name, as the list shows it; empty when none.
    QString chosenFile() const;

    // What the user's choices do; public so keyboard and tests reach them.
    void chooseDrive(const QString& root);
    bool enterFolder(const QString& folder);
    void chooseFile(const QString& name);

    QComboBox* driveList() const { return drives_; }
    QListWidget* folderList() const { return folders_; }
    QListView* fileList() const { return files_; }
    QLabel* thumbnail() const { return thumbnail_; }

signals:
    // A file activated by double-click or Enter: the owner adds it.
    void fileActivated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString driveOf(const QString& folder) const;
    QString currentFolderOf(const QString& root) const;
    void showFolder(const QString& folder);
    void showDrive(const QString& root);
    void showThumbnail();
    void folderActivated(QListWidgetItem* item);

    PickerContext context_;
    QList<PickerFileSystem::Drive> driveRoots_;
    QString folder_;
    QComboBox* drives_;
    QListWidget* folders_;
    QListView* files_;
    QStringListModel* fileNames_;
    QLabel* thumbnail_;
};

}  // namespace quillon::ui
