#include "ui/LivePreview.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPluginLoader>
#include <QScreen>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>
#include <utility>

#include "player/PlayerPage.h"
#include "ui/Pictures.h"
#include "ui/QtServices.h"
#include "ui/Text.h"
#include "ui/Window.h"

namespace quillon::ui {

namespace {

struct ModuleState {
    QStringList folders;
    QPluginLoader* loader = nullptr;
    LiveViewModule* module = nullptr;
    bool tried = false;
};

ModuleState& moduleState()
{
    static ModuleState state;
    return state;
}

// Done's message on one line.
QString oneLine(const std::string& message)
{
    return toQt(message).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').simplified();
}

}  // namespace

QStringList liveViewFolders()
{
    const ModuleState& state = moduleState();
    if (!state.folders.isEmpty())
        return state.folders;
    const QDir program(QCoreApplication::applicationDirPath());
    return {program.path(), QDir::cleanPath(program.filePath(QStringLiteral(QUILLON_LIVEVIEW_INSTALL_DIR)))};
}

void setLiveViewFolders(const QStringList& folders)
{
    ModuleState& state = moduleState();
    state.folders = folders;
    // A module once loaded stays: windows may hold its views.
    if (!state.module)
        state.tried = false;
}

LiveViewModule* liveViewModule()
{
    ModuleState& state = moduleState();
    if (state.tried)
        return state.module;
    state.tried = true;
    for (const QString& folder : liveViewFolders()) {
        auto* loader = new QPluginLoader(QDir(folder).filePath(QStringLiteral("quillon_liveview")),
                                         QCoreApplication::instance());
        if (auto* module = qobject_cast<LiveViewModule*>(loader->instance())) {
            state.loader = loader;
            state.module = module;
            return module;
        }
        delete loader;
    }
    return nullptr;
}

void playCode(LivePlayer& player, const std::string& code, const QString& folder)
{
    // Relative addresses resolve against a folder's address ending in "/".
    const QString base = folder.endsWith(u'/') ? folder : folder + u'/';
    player.play(toQt(isAppletSnippet(code) ? playerPageWithScript(code) : code), QUrl::fromLocalFile(base));
}

bool liveViewInstalled()
{
    if (moduleState().module)
        return true;
    for (const QString& folder : liveViewFolders()) {
        // Reads the module's description from the file; loads nothing.
        const QPluginLoader loader(QDir(folder).filePath(QStringLiteral("quillon_liveview")));
        if (loader.metaData().value(QStringLiteral("IID")).toString() == QLatin1String(QUILLON_LIVE_VIEW_IID))
            return true;
    }
    return false;
}

void reportEvents(LivePlayerEvents& events, const std::function<void(const QString&)>& say)
{
    events.linkClicked = [say](const QUrl& url) {
        say(QObject::tr("Link not followed in the live view: %1").arg(url.toDisplayString()));
    };
    events.blocked = [say](const QUrl& url) { say(QObject::tr("Not fetched: %1").arg(url.toDisplayString())); };
    events.status = say;
}

LiveWindow::LiveWindow(Window& generator, LiveViewModule& module) : QMainWindow(&generator), generator_(generator)
{
    setObjectName(QStringLiteral("LiveWindow"));
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(tr("Live Preview - %1").arg(generator.windowTitle()));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    reason_ = new QLabel(central);
    reason_->setObjectName(QStringLiteral("LiveReason"));
    // Wrapped where the window is narrow, so a long message never widens it
    // past its place beside the generator window.
    reason_->setWordWrap(true);
    reason_->setTextFormat(Qt::PlainText);
    reason_->setContentsMargins(6, 4, 6, 4);
    reason_->setStyleSheet(QStringLiteral("background: #fff3c4; color: #000;"));
    reason_->hide();

    LivePlayerEvents events;
    reportEvents(events, [this](const QString& text) { report(text); });
    events.blocked = [this, tell = events.blocked](const QUrl& url) {
        blocked_ << url.toString();
        tell(url);
    };
    events.console = [this](int level, const QString& text, int line, const QString& source) {
        QString where = source.startsWith(QLatin1String("data:")) ? QStringLiteral("page") : source;
        console_.append({level, QStringLiteral("%1:%2: %3").arg(where).arg(line).arg(text)});
    };
    events.loaded = [this](bool ok) {
        ++loaded_;
        loading_ = false;
        if (!ok)
            playerPage_ = false;
        if (!waiting_.isEmpty())
            swapApplet(std::exchange(waiting_, QString()));
        emit pageLoaded(ok);
    };
    player_ = module.createPlayer(central, std::move(events));
    player_->widget()->setAccessibleName(tr("The page playing"));

    layout->addWidget(reason_);
    layout->addWidget(player_->widget(), 1);
    setCentralWidget(central);
    statusBar()->setObjectName(QStringLiteral("LiveStatus"));
    statusBar()->setSizeGripEnabled(false);

    pause_.setSingleShot(true);
    pause_.setInterval(kPauseMs);
    connect(&pause_, &QTimer::timeout, this, [this] {
        if (!pending_)
            return;
        pending_ = false;
        playNow();
        pause_.start();
    });
    watchControls();
}

QString LiveWindow::reason() const
{
    return reason_->isVisible() ? reason_->text() : QString();
}

QString LiveWindow::statusText() const
{
    return statusBar()->currentMessage();
}

void LiveWindow::report(const QString& text)
{
    statusBar()->showMessage(text);
}

// Every control of the generator window that holds a setting; a change in
// any of them may change the page.
void LiveWindow::watchControls()
{
    for (QObject* object : generator_.findChildren<QObject*>()) {
        if (auto* line = qobject_cast<QLineEdit*>(object))
            connect(line, &QLineEdit::textChanged, this, &LiveWindow::settingsChanged);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(object))
            connect(plain, &QPlainTextEdit::textChanged, this, &LiveWindow::settingsChanged);
        else if (auto* rich = qobject_cast<QTextEdit*>(object))
            connect(rich, &QTextEdit::textChanged, this, &LiveWindow::settingsChanged);
        else if (auto* combo = qobject_cast<QComboBox*>(object)) {
            connect(combo, &QComboBox::currentTextChanged, this, &LiveWindow::settingsChanged);
            connect(combo, &QComboBox::editTextChanged, this, &LiveWindow::settingsChanged);
        } else if (auto* button = qobject_cast<QAbstractButton*>(object))
            connect(button, &QAbstractButton::clicked, this, &LiveWindow::settingsChanged);
        else if (auto* slider = qobject_cast<QAbstractSlider*>(object))
            connect(slider, &QAbstractSlider::valueChanged, this, &LiveWindow::settingsChanged);
        else if (auto* view = qobject_cast<QAbstractItemView*>(object); view && view->model()) {
            QAbstractItemModel* model = view->model();
            connect(model, &QAbstractItemModel::dataChanged, this, &LiveWindow::settingsChanged);
            connect(model, &QAbstractItemModel::rowsInserted, this, &LiveWindow::settingsChanged);
            connect(model, &QAbstractItemModel::rowsRemoved, this, &LiveWindow::settingsChanged);
            connect(model, &QAbstractItemModel::modelReset, this, &LiveWindow::settingsChanged);
        }
    }
}

void LiveWindow::settingsChanged()
{
    if (pause_.isActive()) {
        pending_ = true;
        return;
    }
    // Never from inside the signal: a window being torn down still signals
    // from its members, and the settings are read when the event loop
    // comes back.
    QTimer::singleShot(0, this, &LiveWindow::playNow);
    pause_.start();
}

void LiveWindow::playNow()
{
    const auto result = generator_.resultNow();
    if (!result)
        return;
    if (result->refused()) {
        reason_->setText(oneLine(result->refusal().message));
        reason_->show();
        player_->setDimmed(true);
        return;
    }
    const bool wasRefused = reason_->isVisible();
    reason_->hide();
    // The dimming is on the page, which a change in place keeps.
    if (wasRefused)
        player_->setDimmed(false);
    const std::string& code = result->generated().text;
    if (code == playing_)
        return;
    playing_ = code;
    const QString folder = generator_.pictureFolder();
    // A new applet tag goes into the page already playing: reloading the
    // page (the player inside it) is what made a change slow. The script
    // pages are their own script, and load anew.
    if (isAppletSnippet(code) && playerPage_ && folder == folder_) {
        ++changed_;
        if (loading_)
            waiting_ = toQt(code);
        else
            swapApplet(toQt(code));
        return;
    }
    load(code, folder);
}

void LiveWindow::load(const std::string& code, const QString& folder)
{
    playerPage_ = isAppletSnippet(code);
    folder_ = folder;
    loading_ = true;
    waiting_.clear();
    ++played_;
    playCode(*player_, code, folder);
}

void LiveWindow::swapApplet(const QString& snippet)
{
    // Everything before the player's script is the snippet's.
    static const QString script = QStringLiteral(R"js((function (html) {
  var b = document.body, s = b && b.lastElementChild;
  if (!s || s.tagName !== "SCRIPT" || !window.quillonPlayer || !quillonPlayer.play) return false;
  while (b.firstChild !== s) b.removeChild(b.firstChild);
  s.insertAdjacentHTML("beforebegin", html);
  quillonPlayer.play();
  return true;
})(%1[0]))js");
    const QString json = QString::fromUtf8(QJsonDocument(QJsonArray{snippet}).toJson(QJsonDocument::Compact));
    const QPointer<LiveWindow> self(this);
    player_->runScript(script.arg(json), [self, snippet](const QVariant& swapped) {
        // A page without a working player gets the whole page again.
        if (self && !swapped.toBool() && self->playing_ == snippet.toStdString())
            self->load(self->playing_, self->folder_);
    });
}

void LiveWindow::placeBesideGenerator()
{
    QScreen* screen = generator_.screen() ? generator_.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect asking = generator_.frameGeometry();
    const QSize wanted(std::max(420, std::min(640, area.width() / 3)), std::max(360, asking.height()));
    const QRect place = helpPlaceBeside(asking, area, wanted);
    resize(place.size());
    move(place.topLeft());
}

}  // namespace quillon::ui
