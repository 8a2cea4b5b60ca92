// The live view module: Qt WebEngine behind the program's LiveViewModule.
#pragma once

#include <QObject>

#include "ui/LiveView.h"

class QWebEngineProfile;

namespace quillon::liveview {

class Module : public QObject, public ui::LiveViewModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QUILLON_LIVE_VIEW_IID FILE "LiveViewModule.json")
    Q_INTERFACES(quillon::ui::LiveViewModule)
public:
    ui::LivePlayer* createPlayer(QWidget* parent, ui::LivePlayerEvents events) override;

private:
    // One engine profile for every live window: kept in memory only.
    QWebEngineProfile* profile();
    void playerGone();
    QWebEngineProfile* profile_ = nullptr;
    int players_ = 0;
};

}  // namespace quillon::liveview
