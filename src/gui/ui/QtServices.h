// The real dialogs, clipboard and help viewer.
#pragma once

#include <QPointer>

#include "ui/Services.h"

class QDialog;

namespace quillon::ui {

class QtServices : public Services {
public:
    // helpFile: the help document; by default beside the program.
    explicit QtServices(QString helpFile = {});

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

    const QString& helpFile() const { return helpFile_; }

private:
    QString helpFile_;
    QPointer<QDialog> helpViewer_;
};

// Where the help document is looked for, in order, for a program in programFolder.
QStringList helpFileCandidates(const QString& programFolder);
// The first of those that exists; else the last place looked.
QString defaultHelpFile();

// "Desc|*.a|Desc|*.b" as Qt filters, and which one is entry `selected`.
QStringList qtFilters(const QString& filter);

}  // namespace quillon::ui
