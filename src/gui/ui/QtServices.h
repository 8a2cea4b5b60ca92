// The real dialogs, clipboard and help viewer.
#pragma once

#include <QList>
#include <QMargins>
#include <QPointer>
#include <QRect>

#include "ui/Services.h"

namespace quillon::ui {

class QtServices : public Services {
public:
    // helpFile: the help document; by default beside the program.
    // The dialogs then keep no settings (keepNoSettings).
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

// Where a window's frame goes beside the frame of the window that asks:
// never over it, and clear of the frames already taken. At full size on the
// first side with room for it (right, left, below, above), moved along that
// side or out past a taken frame where need be; else shrunk on the side that leaves
// it largest, to no less than `readable` where a side allows, else `least`;
// and where no side has room even for `least`, past the screen's edge.
struct Beside {
    QRect asking;
    QRect screen;
    QSize wanted;
    QSize readable;
    QSize least;
    QList<QRect> taken;
};
QRect placeBeside(const Beside& request);

// The help window's place: readable from 240x200, at least 160x120.
QRect helpPlaceBeside(const QRect& asking, const QRect& screen, QSize wanted, const QList<QRect>& taken = {});

// The frame a window's system draws around it; nothing before it is shown.
QMargins frameMargins(const QWidget* window);

// "Desc|*.a|Desc|*.b" as Qt filters, and which one is entry `selected`.
QStringList qtFilters(const QString& filter);

// The one extension a Qt filter names ("HTML Files (*.html)" -> "html"),
// empty for "All Files (*)" or several patterns.
QString filterExtension(const QString& qtFilter);

// Qt's file and colour dialogs keep their history in a user settings file;
// this program keeps nothing between runs, so they are given none.
void keepNoSettings();

// How wide a message box must be for its title bar to show `title` beside
// the bar's icon and buttons.
int titleBarWidth(const QString& title);

}  // namespace quillon::ui
