// The real dialogs, clipboard and help viewer.
#pragma once

#include <QPointer>

#include "ui/Services.h"

namespace quillon::ui {

class QtServices : public Services {
public:
    // helpFile: the help document; by default beside the program.
    explicit QtServices(QString helpFile = {});
    ~QtServices() override;
    QtServices(const QtServices&) = delete;
    QtServices& operator=(const QtServices&) = delete;

    void message(QWidget* parent, const QString& text) override;
    Answer askYesNoCancel(QWidget* parent, const QString& title, const QString& text) override;
    std::optional<QString> openFile(QWidget* parent, const FileRequest& request) override;
    std::optional<QString> saveFile(QWidget* parent, const FileRequest& request) override;
    std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) override;
    std::optional<FontChoice> chooseFont(QWidget* parent) override;
    void clearClipboard() override;
    void setClipboardText(const QString& text) override;
    QString clipboardText() override;
    void showHelp(QWidget* parent, const QString& topic) override;
    void beep() override;
    bool askYesNo(QWidget* parent, const QString& text) override;
    void openInBrowser(const QString& path) override;

    const QString& helpFile() const { return helpFile_; }

private:
    QString helpFile_;
    // One help window for the whole program, no window's child, so it
    // outlives the window that asked and no modal window blocks it.
    QPointer<QWidget> helpViewer_;
};

// Where the help document is looked for, in order, for a program in programFolder.
QStringList helpFileCandidates(const QString& programFolder);
// The first of those that exists; else the last place looked.
QString defaultHelpFile();

// Where the help window goes for a window that asks: beside it, on the side
// with more room, never over its middle; `size` shrinks to fit the screen.
QRect helpPlaceBeside(const QRect& asking, const QRect& screen, QSize size);

// "Desc|*.a|Desc|*.b" as Qt filters, and which one is entry `selected`.
QStringList qtFilters(const QString& filter);

}  // namespace quillon::ui
