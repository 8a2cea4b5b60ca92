// What the whole program shares: owned by the application, handed to every window.
#pragma once

#include <functional>
#include <string>

#include "text/ButtonProperties.h"
#include <QCoreApplication>
#include <QDir>
#include <memory>

#include "ui/ImagePicker.h"
#include "ui/PickerFileSystem.h"
#include "ui/Services.h"

namespace quillon::ui {

class AppContext {
public:
    explicit AppContext(Services& services) : services(services), mainColorDialog(services) {}
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    Services& services;
    // The HTML of the last successful Done; empty at start.
    std::string generatedCode;
    // Where that Done's window had its pictures: the code preview plays the
    // page from there, so the pictures it names appear.
    QString generatedFolder;
    // That Done's window's title, naming the page the preview plays.
    QString generatedTitle;
    // The main window's colour dialog, used by windows without their own.
    ColorDialog mainColorDialog;
    // Shows and activates the main window (the preview's Close).
    std::function<void()> showMainWindow;
    // The main window, parent of every window it opens.
    QWidget* mainWindow = nullptr;
    // The dynamic button's size attributes and property lines, as the last
    // OK of its properties dialog left them. The button window empties the
    // two sizes each time it opens; the lines last for the whole run.
    ButtonProperties buttonProperties;
    // The image pickers: the file system they show, the program's own folder
    // (where the wizards' start), the folder the program was started in
    // (where the editor's starts), and the folder last shown on each drive
    // this run.
    std::shared_ptr<PickerFileSystem> fileSystem = systemFileSystem();
    QString programFolder = QCoreApplication::applicationDirPath();
    QString startFolder = QDir::currentPath();
    PickerMemory pickerMemory;

    PickerContext pickerContext() { return {services, *fileSystem, pickerMemory, programFolder, startFolder}; }
};

}  // namespace quillon::ui
