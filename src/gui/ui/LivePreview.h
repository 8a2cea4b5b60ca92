// The live window: the page Done would give, playing beside its generator
// window and following each change of its settings. The browser engine
// comes from the live view module, loaded the first time one opens.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/LiveView.h"

class QLabel;

namespace quillon::ui {

class Window;

// Where the module is looked for: beside the program, then in the folder
// it is installed to. Tests point it elsewhere; an empty list restores it.
QStringList liveViewFolders();
void setLiveViewFolders(const QStringList& folders);
// The module, loaded on first use; null when it is not installed.
LiveViewModule* liveViewModule();
// Plays Quillon's code as a browser would show it: an applet tag in a page
// with the player, a script page as it is; its pictures are in folder.
void playCode(LivePlayer& player, const std::string& code, const QString& folder);
// Whether the module is there, without loading it or the engine.
bool liveViewInstalled();
// Why the engine must not start in this run, or nothing. As root the
// engine's browser side ends the whole program unless the user has turned
// its sandbox off; that is the user's choice, never ours.
QString engineRefusal(bool asRoot, bool sandboxOff);
QString liveViewRefusal();
// What a playing page tells the user, on one line each: links it did not
// follow, addresses it did not fetch, what it writes to the status line.
void reportEvents(LivePlayerEvents& events, const std::function<void(const QString&)>& say);

// The WIDTH and HEIGHT of the first applet tag in the code, in pixels;
// nothing for a script page or a size that is no plain number.
std::optional<QSize> appletSize(std::string_view code);

// The live window's frame beside a generator window's frame `asking` on a
// screen's free area: `wanted` where there is room, never less than `least`.
// An applet gets its size and what the window puts around the page
// (`around`: frame, status line, the page's margins); every page, the
// width its title needs (`title`).
struct LiveFrame {
    QSize wanted;
    QSize least;
};
LiveFrame liveFrame(const QRect& screen, const QRect& asking, std::optional<QSize> applet, QSize around,
                    int title);

class LiveWindow : public QMainWindow {
    Q_OBJECT
public:
    LiveWindow(Window& generator, LiveViewModule& module);

    // A change in the generator window: plays the new page at once unless a
    // page started playing within the pause, else when the pause ends.
    void settingsChanged();
    // Reads the settings and plays the page if it differs from the one playing.
    void playNow();
    // Beside the generator window and clear of the help, large enough for
    // the applet and the title.
    void placeBesideGenerator();
    // After the page's process ended: the page loaded anew.
    void playAgain();
    // Why the page stopped, while it stands stopped; empty otherwise.
    QString stoppedBecause() const;

    LivePlayer& player() { return *player_; }
    // Done's message while the settings are refused; empty otherwise.
    QString reason() const;
    QString statusText() const;
    struct ConsoleLine {
        int level;
        QString text;
    };
    const QList<ConsoleLine>& console() const { return console_; }
    // The addresses the page asked for and the view refused to fetch.
    const QStringList& blockedAddresses() const { return blocked_; }
    // How many pages have been handed to the engine, and how many have loaded.
    int pagesPlayed() const { return played_; }
    int pagesLoaded() const { return loaded_; }
    // How many changes were played inside the page already loaded.
    int changesPlayed() const { return changed_; }
    // How many times the page's process ended under it.
    int pageStops() const { return stops_; }

    // A change plays at once; more within the pause play together when it
    // ends. Short, since a change no longer reloads the page.
    static constexpr int kPauseMs = 100;

signals:
    void pageLoaded(bool ok);

private:
    void watchControls();
    void report(const QString& text);
    void load(const std::string& code, const QString& folder);
    // Hands an applet tag to the player already in the page.
    void swapApplet(const QString& snippet);
    void growForApplet();

    Window& generator_;
    LivePlayer* player_ = nullptr;
    QLabel* reason_ = nullptr;
    QWidget* stopped_ = nullptr;
    QLabel* stoppedText_ = nullptr;
    QTimer pause_;
    bool pending_ = false;
    std::string playing_;
    // The page in the engine is the player's page for folder_; while it is
    // still loading, the latest change waits in waiting_.
    bool playerPage_ = false;
    bool loading_ = false;
    QString folder_;
    QString waiting_;
    QList<ConsoleLine> console_;
    QStringList blocked_;
    int played_ = 0;
    int loaded_ = 0;
    int changed_ = 0;
    int stops_ = 0;
};

}  // namespace quillon::ui
