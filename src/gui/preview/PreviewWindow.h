// "Code Preview Box": shows GeneratedCode for the user to copy.
#pragma once

#include <QTimer>
#include <string>

#include "ui/Window.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quillon::ui {

class LivePlayer;

class PreviewWindow : public Window {
    Q_OBJECT
public:
    PreviewWindow(AppContext& context, QWidget* parent);

    void cut();
    void copy();
    void paste();
    void selectAll();
    void closePreview();
    void saveAsPage();

    // The page below the code, playing what the box holds; null until it
    // starts, and where the live view is not installed.
    LivePlayer* player() const { return player_; }
    // The line under the page: links it did not follow, addresses it did
    // not fetch, what it writes to the status line.
    QString pageStatus() const;
    int pagesPlayed() const { return played_; }
    int pagesLoaded() const { return loaded_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString selectedCode() const;
    void startPage();
    void playCode();

    QPlainTextEdit* text_;
    QWidget* pageArea_ = nullptr;
    QLabel* pageStatus_ = nullptr;
    QPushButton* playAgain_ = nullptr;
    QWidget* lastButton_ = nullptr;
    LivePlayer* player_ = nullptr;
    // Edits in the box play when the typing pauses.
    QTimer replay_;
    std::string playing_;
    int played_ = 0;
    int loaded_ = 0;
};

// "Save as page...": the code as a page that plays in today's browsers,
// with quillon-player.js beside it when it is an applet tag.
void savePlayablePage(Services& services, QWidget* parent, const std::string& code, bool applet);

// Where the live view is not installed: says so, and offers the page saved
// instead (Done's message when the settings are refused).
void offerPageInstead(Services& services, QWidget* parent, const GeneratorResult& result,
                      const QString& why = {});

// The box holds lines; the clipboard gets them back with CR LF.
QString withCrLf(QString text);

}  // namespace quillon::ui
