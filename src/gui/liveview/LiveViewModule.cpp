#include "LiveViewModule.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

// QtGui's own setter of the context all others share, exported but declared
// only in its private headers.
void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace quillon::liveview {

namespace {

// The page's own schemes; everything else would come from the network.
bool isLocal(const QUrl& url)
{
    static const QStringList local{QStringLiteral("file"), QStringLiteral("data"), QStringLiteral("blob"),
                                   QStringLiteral("qrc")};
    return local.contains(url.scheme().toLower());
}

// Runs on the engine's thread in some Qt versions: it only blocks, and says
// so on the owner's thread.
class Interceptor : public QWebEngineUrlRequestInterceptor {
public:
    Interceptor(const ui::LivePlayerEvents& events, QObject* parent)
        : QWebEngineUrlRequestInterceptor(parent), events_(events)
    {
    }
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (isLocal(info.requestUrl()))
            return;
        info.block(true);
        QMetaObject::invokeMethod(
            this,
            [this, url = info.requestUrl()] {
                if (events_.blocked)
                    events_.blocked(url);
            },
            Qt::QueuedConnection);
    }

private:
    const ui::LivePlayerEvents& events_;
};

// window.status as the page writes it, and the remote addresses the page
// asks for, handed on through the console under marks of their own. The
// engine refuses those addresses before any hook of ours sees them, so the
// page says where it asked, to tell the user why a picture stays away.
constexpr auto kStatusMark = "quillon-live-status:";
constexpr auto kRemoteMark = "quillon-live-remote:";
const char* const kPageScript = R"js(
(function () {
  var text = "";
  Object.defineProperty(window, "status", {
    configurable: true,
    get: function () { return text; },
    set: function (v) { text = String(v); console.debug("quillon-live-status:" + text); }
  });
  function tell(address) {
    try {
      var url = new URL(String(address), document.baseURI);
      if (!/^(file|data|blob|qrc|about):$/.test(url.protocol)) console.debug("quillon-live-remote:" + url.href);
    } catch (e) {}
  }
  function watchSrc(type) {
    var d = type && Object.getOwnPropertyDescriptor(type.prototype, "src");
    if (!d || !d.set) return;
    Object.defineProperty(type.prototype, "src", {
      configurable: true, enumerable: d.enumerable, get: d.get,
      set: function (v) { tell(v); d.set.call(this, v); }
    });
  }
  watchSrc(window.HTMLImageElement);
  watchSrc(window.HTMLMediaElement);
  var open = XMLHttpRequest.prototype.open;
  XMLHttpRequest.prototype.open = function (method, address) {
    tell(address);
    return open.apply(this, arguments);
  };
})();
)js";

class Page : public QWebEnginePage {
public:
    Page(QWebEngineProfile* profile, const ui::LivePlayerEvents& events, QObject* parent)
        : QWebEnginePage(profile, parent), events_(events)
    {
    }

    // The next main-frame load is ours (setHtml), not the applet's.
    void expectOwnLoad() { ownLoad_ = true; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (isMainFrame && ownLoad_ && type != NavigationTypeLinkClicked) {
            ownLoad_ = false;
            return true;
        }
        // The page's way back (the password page's on cancel) would bring
        // an earlier version of the settings: no link, and the view stays.
        if (isMainFrame && type == NavigationTypeBackForward)
            return false;
        // Frames of the page's own (about:blank, data:) may load; links never move the view.
        if (!isMainFrame && (url.scheme() == QLatin1String("data") || url.scheme() == QLatin1String("about")))
            return true;
        if (events_.linkClicked)
            events_.linkClicked(url);
        return false;
    }

    // A link aimed at a new window: a page of its own that only reports
    // where it was sent, then goes away.
    QWebEnginePage* createWindow(WebWindowType) override;

    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override
    {
        if (message.startsWith(QLatin1String(kStatusMark))) {
            if (events_.status)
                events_.status(message.mid(int(qstrlen(kStatusMark))));
            return;
        }
        if (message.startsWith(QLatin1String(kRemoteMark))) {
            if (events_.blocked)
                events_.blocked(QUrl(message.mid(int(qstrlen(kRemoteMark)))));
            return;
        }
        if (events_.console)
            events_.console(int(level), message, line, source);
    }

    // The page's questions get no box: they are told in the status line,
    // and answered as a visitor who closed the box would.
    void javaScriptAlert(const QUrl&, const QString& message) override { tell(message); }
    bool javaScriptConfirm(const QUrl&, const QString& message) override
    {
        tell(message);
        return false;
    }
    bool javaScriptPrompt(const QUrl&, const QString& message, const QString&, QString*) override
    {
        tell(message);
        return false;
    }

private:
    void tell(const QString& message)
    {
        if (events_.status)
            events_.status(message);
    }

    const ui::LivePlayerEvents& events_;
    bool ownLoad_ = false;
};

class Catcher : public QWebEnginePage {
public:
    Catcher(QWebEngineProfile* profile, const ui::LivePlayerEvents& events, QObject* parent)
        : QWebEnginePage(profile, parent), events_(events)
    {
    }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override
    {
        if (url.scheme() != QLatin1String("about") && events_.linkClicked)
            events_.linkClicked(url);
        deleteLater();
        return false;
    }

private:
    const ui::LivePlayerEvents& events_;
};

QWebEnginePage* Page::createWindow(WebWindowType)
{
    return new Catcher(profile(), events_, this);
}

// What a page's process ending under it tells the user.
QString endedBecause(QWebEnginePage::RenderProcessTerminationStatus status, int exitCode)
{
    switch (status) {
    case QWebEnginePage::KilledTerminationStatus:
        return QObject::tr("The page stopped: its process was killed.");
    case QWebEnginePage::CrashedTerminationStatus:
        return QObject::tr("The page stopped: its process crashed.");
    case QWebEnginePage::AbnormalTerminationStatus:
        return QObject::tr("The page stopped: its process ended with status %1.").arg(exitCode);
    case QWebEnginePage::NormalTerminationStatus:
        break;
    }
    return QObject::tr("The page stopped: its process ended.");
}

class View : public QWebEngineView, public ui::LivePlayer {
public:
    View(QWebEngineProfile* profile, ui::LivePlayerEvents events, std::function<void()> gone, QWidget* parent)
        : QWebEngineView(parent), events_(std::move(events)), gone_(std::move(gone))
    {
        setObjectName(QStringLiteral("LiveView"));
        setContextMenuPolicy(Qt::NoContextMenu);
        page_ = new Page(profile, events_, this);
        page_->setUrlRequestInterceptor(new Interceptor(events_, page_));
        setPage(page_);
        connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
            // Each play is the only page there was, so the page's own way
            // back finds nothing to go to.
            page_->history()->clear();
            if (events_.loaded)
                events_.loaded(ok);
        });
        connect(page_, &QWebEnginePage::renderProcessTerminated, this,
                [this](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                    if (events_.ended)
                        events_.ended(endedBecause(status, exitCode));
                });
    }

    ~View() override
    {
        // The page goes first: the profile must outlive it.
        delete page_;
        if (gone_)
            gone_();
    }

    QWidget* widget() override { return this; }

    void play(const QString& html, const QUrl& base) override
    {
        page_->expectOwnLoad();
        page_->setHtml(html, base);
    }

    void setDimmed(bool dimmed) override
    {
        page_->runJavaScript(QStringLiteral("document.documentElement.style.opacity = '%1';")
                                 .arg(dimmed ? QStringLiteral("0.35") : QString()));
    }

    void runScript(const QString& script, std::function<void(const QVariant&)> done) override
    {
        page_->runJavaScript(script, [done = std::move(done)](const QVariant& result) {
            if (done)
                done(result);
        });
    }

    qint64 pageProcessId() const override { return page_->renderProcessPid(); }

private:
    ui::LivePlayerEvents events_;
    std::function<void()> gone_;
    Page* page_ = nullptr;
};

}  // namespace

QWebEngineProfile* Module::profile()
{
    if (profile_)
        return profile_;
    // The engine draws through a context shared with the program's. A
    // program that links the engine asks Qt for one before it starts
    // (Qt::AA_ShareOpenGLContexts); this one makes it only now, so that
    // start-up pays nothing for a live view it may never open.
    if (!QOpenGLContext::globalShareContext()) {
        auto* share = new QOpenGLContext(QCoreApplication::instance());
        share->create();
        qt_gl_set_global_share_context(share);
    }
    // No storage name: nothing of the live view is kept on disk.
    profile_ = new QWebEngineProfile(this);
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    auto* settings = profile_->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    settings->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);

    QWebEngineScript status;
    status.setName(QStringLiteral("quillon-live-status"));
    status.setSourceCode(QString::fromLatin1(kPageScript));
    status.setInjectionPoint(QWebEngineScript::DocumentCreation);
    status.setWorldId(QWebEngineScript::MainWorld);
    status.setRunsOnSubFrames(false);
    profile_->scripts()->insert(status);
    return profile_;
}

ui::LivePlayer* Module::createPlayer(QWidget* parent, ui::LivePlayerEvents events)
{
    ++players_;
    return new View(profile(), std::move(events), [this] { playerGone(); }, parent);
}

void Module::playerGone()
{
    if (--players_ > 0 || !profile_)
        return;
    // Nothing plays any more: the profile and what it holds go, and with
    // the last page its process ends. A later live window makes a new one.
    profile_->deleteLater();
    profile_ = nullptr;
}

}  // namespace quillon::liveview
