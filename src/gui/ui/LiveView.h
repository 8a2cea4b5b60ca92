// What the live view module offers the program: a widget that plays a page
// from memory in a browser engine. The program itself links no browser
// engine; the module is loaded the first time a live window opens.
#pragma once

#include <QString>
#include <QUrl>
#include <QVariant>
#include <QtPlugin>
#include <functional>

class QWidget;

namespace quillon::ui {

// What the player tells its owner. Any of them may be left empty.
struct LivePlayerEvents {
    // A link the page tried to follow; the player stays on its page.
    std::function<void(const QUrl&)> linkClicked;
    // An address the player refused to fetch (anything from the network).
    std::function<void(const QUrl&)> blocked;
    // level: 0 information, 1 warning, 2 error, as the engine grades them.
    std::function<void(int level, const QString& message, int line, const QString& source)> console;
    // The page finished loading (ok false: it could not be shown).
    std::function<void(bool ok)> loaded;
    // What the page writes to the browser's status line (window.status),
    // which today's browsers no longer show.
    std::function<void(const QString& text)> status;
    // The page's process ended under it (killed, crashed, out of memory);
    // the view stays, empty, until the next play.
    std::function<void(const QString& why)> ended;
};

class LivePlayer {
public:
    virtual ~LivePlayer() = default;
    // The view; owned by the parent given to createPlayer, and owning the player.
    virtual QWidget* widget() = 0;
    // Shows the page; relative addresses resolve against base (a folder's
    // file: address ending in "/"). The engine and its page are reused.
    virtual void play(const QString& html, const QUrl& base) = 0;
    // The page stays, faded, while the settings cannot make a new one.
    virtual void setDimmed(bool dimmed) = 0;
    // Runs a script in the page; done gets its result.
    virtual void runScript(const QString& script, std::function<void(const QVariant&)> done) = 0;
    // The process that runs the page, 0 while there is none.
    virtual qint64 pageProcessId() const = 0;
};

class LiveViewModule {
public:
    virtual ~LiveViewModule() = default;
    // The player lives as long as its widget; the module lets the engine's
    // pages and profile go when the last player goes.
    virtual LivePlayer* createPlayer(QWidget* parent, LivePlayerEvents events) = 0;
};

}  // namespace quillon::ui

#define QUILLON_LIVE_VIEW_IID "org.quillon.LiveViewModule/2"
Q_DECLARE_INTERFACE(quillon::ui::LiveViewModule, QUILLON_LIVE_VIEW_IID)
