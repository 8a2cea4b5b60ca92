#include "ui/LivePreview.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPluginLoader>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <unistd.h>
#include <utility>

#include "player/PlayerPage.h"
#include "ui/KeyboardRules.h"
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

QString engineRefusal(bool asRoot, bool sandboxOff)
{
    if (!asRoot || sandboxOff)
        return {};
    return QObject::tr(
        "The live view cannot start: Quillon runs as root here, and its browser engine does not run as root "
        "with its sandbox on. To play the page anyway, start Quillon as a normal user, or set "
        "QTWEBENGINE_DISABLE_SANDBOX=1 before starting it.");
}

QString liveViewRefusal()
{
    // The engine's own switches, as it reads them: set at all, or the flag.
    const bool sandboxOff =
        qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") ||
        qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").split(' ').contains(QByteArrayLiteral("--no-sandbox"));
    return engineRefusal(::getuid() == 0 || ::geteuid() == 0, sandboxOff);
}

void reportEvents(LivePlayerEvents& events, const std::function<void(const QString&)>& say)
{
    events.linkClicked = [say](const QUrl& url) {
        say(QObject::tr("Link not followed in the live view: %1").arg(url.toDisplayString()));
    };
    events.blocked = [say](const QUrl& url) { say(QObject::tr("Not fetched: %1").arg(url.toDisplayString())); };
    events.status = say;
}

std::optional<QSize> appletSize(std::string_view code)
{
    const auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    const auto named = [&](std::string_view text, std::string_view name) {
        return text.size() == name.size() && std::equal(text.begin(), text.end(), name.begin(),
                                                        [&](char a, char b) { return lower(a) == b; });
    };
    const auto pixels = [](std::string_view value) -> std::optional<int> {
        int number = 0;
        if (value.empty() || value.size() > 5)
            return std::nullopt;
        for (const char c : value) {
            if (c < '0' || c > '9')
                return std::nullopt;
            number = number * 10 + (c - '0');
        }
        return number > 0 ? std::optional<int>(number) : std::nullopt;
    };

    std::size_t at = 0;
    for (;; ++at) {
        at = code.find('<', at);
        if (at == std::string_view::npos || at + 8 > code.size())
            return std::nullopt;
        if (named(code.substr(at + 1, 6), "applet") && (blank(code[at + 7]) || code[at + 7] == '>'))
            break;
    }
    std::optional<int> width;
    std::optional<int> height;
    std::size_t i = at + 7;
    // Attribute by attribute to the tag's end; a quoted value may hold anything.
    while (i < code.size() && code[i] != '>') {
        if (blank(code[i])) {
            ++i;
            continue;
        }
        const std::size_t nameStart = i;
        while (i < code.size() && !blank(code[i]) && code[i] != '=' && code[i] != '>')
            ++i;
        const std::string_view name = code.substr(nameStart, i - nameStart);
        while (i < code.size() && blank(code[i]))
            ++i;
        if (i >= code.size() || code[i] != '=')
            continue;
        ++i;
        while (i < code.size() && blank(code[i]))
            ++i;
        std::string_view value;
        if (i < code.size() && (code[i] == '"' || code[i] == '\'')) {
            const std::size_t close = code.find(code[i], i + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            value = code.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            const std::size_t valueStart = i;
            while (i < code.size() && !blank(code[i]) && code[i] != '>')
                ++i;
            value = code.substr(valueStart, i - valueStart);
        }
        if (named(name, "width"))
            width = pixels(value);
        else if (named(name, "height"))
            height = pixels(value);
    }
    if (!width || !height)
        return std::nullopt;
    return QSize(*width, *height);
}

LiveFrame liveFrame(const QRect& screen, const QRect& asking, std::optional<QSize> applet, QSize around,
                    int title)
{
    // A third of the screen, within reason, and as high as the generator window.
    const QSize usual(std::max(420, std::min(640, screen.width() / 3)), std::max(360, asking.height()));
    // Smaller than this a script page is hard to follow.
    QSize least = applet ? *applet + around : QSize(240, 200);
    least.setWidth(std::max(least.width(), title));
    least = least.boundedTo(screen.size());
    return {usual.expandedTo(least), least};
}

LiveWindow::LiveWindow(Window& generator, LiveViewModule& module) : QMainWindow(&generator), generator_(generator)
{
    setObjectName(QStringLiteral("LiveWindow"));
    // Its generator window's dialog to the window system: kept in front of
    // it, minimised with it, never lost behind the main window.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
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

    // When the page's process ends under it: why, and the way back.
    stopped_ = new QWidget(central);
    stopped_->setObjectName(QStringLiteral("LiveStopped"));
    stopped_->setStyleSheet(QStringLiteral("#LiveStopped { background: #fde2e1; } QLabel { color: #000; }"));
    auto* stoppedRow = new QHBoxLayout(stopped_);
    stoppedRow->setContentsMargins(6, 4, 6, 4);
    stoppedText_ = new QLabel(stopped_);
    stoppedText_->setObjectName(QStringLiteral("LiveStoppedText"));
    stoppedText_->setWordWrap(true);
    stoppedText_->setTextFormat(Qt::PlainText);
    auto* again = new QPushButton(tr("&Play again"), stopped_);
    again->setObjectName(QStringLiteral("LivePlayAgain"));
    again->setToolTip(tr("Plays the page again (F5)"));
    connect(again, &QPushButton::clicked, this, &LiveWindow::playAgain);
    stoppedRow->addWidget(stoppedText_, 1);
    stoppedRow->addWidget(again);
    stopped_->hide();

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
    events.ended = [this](const QString& why) {
        // The next play must load the whole page: nothing is left in it.
        playerPage_ = false;
        loading_ = false;
        waiting_.clear();
        playing_.clear();
        stoppedText_->setText(why + u' ' + tr("Press Play again or F5 to play it again."));
        stopped_->show();
        ++stops_;
    };
    player_ = module.createPlayer(central, std::move(events));
    player_->widget()->setAccessibleName(tr("The page playing: %1").arg(generator.windowTitle()));

    // No button closes it, so the keyboard closes it as it closes the help.
    addCloseKeys(this);
    auto* help = new QAction(this);
    help->setShortcut(QKeySequence(Qt::Key_F1));
    help->setShortcutContext(Qt::WindowShortcut);
    connect(help, &QAction::triggered, this, [this] { generator_.services().showHelp(this, objectName()); });
    addAction(help);
    auto* replay = new QAction(this);
    replay->setShortcut(QKeySequence(Qt::Key_F5));
    replay->setShortcutContext(Qt::WindowShortcut);
    connect(replay, &QAction::triggered, this, [this] {
        if (stopped_->isVisible())
            playAgain();
        else
            playNow();
    });
    addAction(replay);

    layout->addWidget(stopped_);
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

QString LiveWindow::stoppedBecause() const
{
    return stopped_->isVisible() ? stoppedText_->text() : QString();
}

void LiveWindow::playAgain()
{
    stopped_->hide();
    playing_.clear();
    playerPage_ = false;
    playNow();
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
    // A stopped page waits for Play again, so a change does not hide why.
    if (stopped_->isVisible())
        return;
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
    growForApplet();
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

// A larger applet typed in while the window is open: the window grows to
// hold it, where it stands.
void LiveWindow::growForApplet()
{
    const auto applet = appletSize(playing_);
    if (!applet || !isVisible())
        return;
    const QSize page(16, 24);
    const QSize wanted = (*applet + page + QSize(0, statusBar()->sizeHint().height()))
                             .boundedTo(screen() ? screen()->availableGeometry().size() : QSize(8192, 8192));
    if (wanted.width() > width() || wanted.height() > height())
        resize(size().expandedTo(wanted));
}

void LiveWindow::placeBesideGenerator()
{
    QScreen* screen = generator_.screen() ? generator_.screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect asking = generator_.frameGeometry();
    // Not yet shown, the window has no frame: the generator's is the best guess.
    QMargins frame = frameMargins(this);
    if (frame.isNull())
        frame = frameMargins(&generator_);
    // Refused settings leave the page playing as it was.
    const auto result = generator_.resultNow();
    const std::string_view code = result && !result->refused() ? std::string_view(result->generated().text)
                                                               : std::string_view(playing_);
    // The page's margins, and below the applet the rest of the line it stands on.
    const QSize page(16, 24);
    const QSize around = page + QSize(frame.left() + frame.right(),
                                      frame.top() + frame.bottom() + statusBar()->sizeHint().height());
    const LiveFrame size = liveFrame(area, asking, appletSize(code), around, titleBarWidth(windowTitle()));

    QList<QRect> taken;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->objectName() == QLatin1String("HelpViewer"))
            taken << window->frameGeometry();
    }
    const QRect place = placeBeside({asking, area, size.wanted, size.least, size.least, taken});
    setMinimumSize(size.least.shrunkBy(frame));
    resize(place.size().shrunkBy(frame));
    move(place.topLeft());
}

}  // namespace quillon::ui
