// Base of every window with behaviour of its own: fixed dialog, centred as
// it opens, F1 opens its help topic, modal to its openers only (so the help
// stays usable beside it), with the program's keyboard rules. Generator
// windows run Done through finishDone().
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

#include "snippet/Result.h"
#include "ui/AppContext.h"

namespace quillon::ui {

class LiveWindow;

// Places a window in the middle of its screen.
void centerOnScreen(QWidget* window);

// Before exec(): the dialog blocks the window that opened it and that
// window's openers, not the whole program, so the help viewer stays usable.
// Window does this itself; other dialogs of the program call it.
void makeModalToOpeners(QWidget* dialog);

// Gives `area` room for the largest of the looks it takes, so its window
// keeps one size while the user moves between them. Each function sets one
// look; the caller puts back the starting look afterwards.
void reserveLargest(QWidget* area, const std::vector<std::function<void()>>& looks);

class Window : public QDialog {
    Q_OBJECT
public:
    // name: the window's object name, also its help topic.
    Window(AppContext& context, const QString& name, const QString& caption, QWidget* parent);

    AppContext& context() const { return context_; }
    Services& services() const { return context_.services; }

    void showHelp();

    int exec() override;

    // What Done would give for the settings as they stand, without Done's
    // questions or messages; nothing for a window that generates no code.
    virtual std::optional<GeneratorResult> resultNow() const { return std::nullopt; }
    // F5 and the Live Preview button: the live window beside this one, or,
    // where the live view is not installed, the offer to save the page.
    void openLivePreview();
    LiveWindow* liveWindow() const;
    // Where the page's pictures are: the folder of the last Browse, else the
    // one the window's image picker shows, else the folder the program was
    // started in.
    QString pictureFolder() const;
    void notePictureFolder(const QString& folder) { browsedFolder_ = folder; }

protected:
    // The generator sequence after the engine has answered: a refusal shows
    // its message and moves the focus; a success stores the text, shows the
    // advice and closes the window (the opener then shows the preview).
    bool finishDone(const GeneratorResult& result);

    void showEvent(QShowEvent* event) override;
    // A window whose buttons change with its pages places the Live Preview
    // button itself, and again as they change: true where it took it.
    virtual bool takeLivePreviewButton(QWidget* button)
    {
        (void)button;
        return false;
    }

private:
    void addLivePreviewEntry();

    AppContext& context_;
    bool placed_ = false;
    QPointer<QWidget> live_;  // the LiveWindow
    QString browsedFolder_;
};

// Opens a generator window modal; after a successful Done, the code preview.
void runGeneratorWindow(AppContext& context, QDialog& window);

}  // namespace quillon::ui
