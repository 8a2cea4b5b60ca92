// Every dialog, message box, clipboard use, help request and beep of the
// windows goes through here, so tests can script the answers.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <optional>

class QWidget;

namespace quillon::ui {

struct FileRequest {
    QString title;
    // "Description|pattern|Description|pattern", as the windows give it.
    QString filter;
    int selectedEntry = 1;  // 1-based entry of the filter chosen at opening
    QString fileName;       // preset name, usually empty
    // A save whose chosen filter names one extension ("*.html") adds it to
    // a typed name that has none; otherwise the name is used as typed.
    bool addFilterExtension = false;
};

struct FontChoice {
    QString family;
    double pointSize = 0;
};

class Services {
public:
    enum class Answer { Yes, No, Cancel };

    virtual ~Services() = default;

    // OK box titled with the program's name.
    virtual void message(QWidget* parent, const QString& text) = 0;
    virtual Answer askYesNoCancel(QWidget* parent, const QString& title, const QString& text) = 0;
    // The chosen file's full path; nullopt when cancelled.
    virtual std::optional<QString> openFile(QWidget* parent, const FileRequest& request) = 0;
    virtual std::optional<QString> saveFile(QWidget* parent, const FileRequest& request) = 0;
    virtual std::optional<QColor> chooseColor(QWidget* parent, const QColor& initial) = 0;
    virtual std::optional<FontChoice> chooseFont(QWidget* parent) = 0;
    virtual void clearClipboard() = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() = 0;
    // Opens the help at a window's topic (its object name).
    virtual void showHelp(QWidget* parent, const QString& topic) = 0;
    virtual void beep() = 0;
    // Yes or No, in a box titled with the program's name; true for Yes.
    virtual bool askYesNo(QWidget* parent, const QString& text) = 0;
    // Hands a page to the desktop's browser.
    virtual void openInBrowser(const QString& path) = 0;
};

// One colour dialog: a window's own, or the main window's shared one.
// It opens on the colour it reported last.
class ColorDialog {
public:
    explicit ColorDialog(Services& services) : services_(services) {}
    std::optional<QColor> choose(QWidget* parent);
    QColor last() const { return last_; }

private:
    Services& services_;
    QColor last_ = Qt::black;
};

// The last file name part of a path, in lower case ("C:\Art\Paper.GIF" -> "paper.gif").
QString bareLowerName(const QString& path);

// Browse: an open-file dialog whose pick becomes a bare lower-case name.
std::optional<QString> browseForName(Services& services, QWidget* parent, const FileRequest& request);

}  // namespace quillon::ui
