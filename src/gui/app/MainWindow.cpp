/*
 * Builds the main window: a grid of picture buttons, one per row of applets(), under a heading,
 * with a title and description area that follow the pointer, and menus for exit, applets and help.
 * Hovering over a button fills the texts through eventFilter, and the bare panel clears them.
 * Clicking a button or menu entry goes through openWindow, which builds a fresh window from the
 * applet's factory for each opening. The constructor registers the window and a show callback in
 * the shared context; the destructor takes both away again.
 */
#include "app/MainWindow.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/AboutBox.h"
#include "app/Applets.h"
#include "app/FadeMsg.h"
#include "snippet/Messages.h"
#include "ui/KeyboardRules.h"
#include "ui/MenuHelp.h"
#include "ui/PasteGuard.h"
#include "ui/Pictures.h"
#include "ui/Text.h"
#include "ui/Window.h"

namespace quillon::app {

namespace {

// The window's own background: pointer moves here empty the hover texts.
// Moves over labels, the frame or buttons never reach it.
class ChooserPanel : public QWidget {
public:
    // Mouse tracking makes the panel get moves even when no button is held.
    explicit ChooserPanel(std::function<void()> onBackground) : onBackground_(std::move(onBackground))
    {
        setMouseTracking(true);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        // childAt gives null only when the pointer is over the bare panel, and only then are the
        // texts cleared.
        if (!childAt(event->position().toPoint()))
            onBackground_();
        QWidget::mouseMoveEvent(event);
    }

private:
    std::function<void()> onBackground_;
};

// A chooser button opens a modal window; pressed through its accessible
// interface it clicks later, so the assistive tool's call is answered at
// once instead of when the window closes.
constexpr const char* kChooserButton = "quillonChooserButton";

class ChooserButtonAccessible : public QAccessibleWidget {
public:
    explicit ChooserButtonAccessible(QToolButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

    // The press action is listed first, ahead of the widget's own actions.
    QStringList actionNames() const override { return QStringList(pressAction()) << QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // A disabled button ignores the press. The queued click runs after doAction returns, so
        // the modal window's exec does not hold up the caller.
        if (widget()->isEnabled())
            QMetaObject::invokeMethod(static_cast<QToolButton*>(widget()), &QToolButton::click, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }
};

// Label1 and Label3.
QFont headingFont()
{
    return QFont(QStringLiteral("Arial"), 12, QFont::Bold);
}

QAccessibleInterface* chooserButtonAccessible(const QString& className, QObject* object)
{
    // Qt asks this factory for every accessible object; null for all but flagged tool buttons lets
    // the default interface be made.
    if (className == QLatin1StringView("QToolButton") && object->property(kChooserButton).toBool())
        return new ChooserButtonAccessible(static_cast<QToolButton*>(object));
    return nullptr;
}

}  // namespace

// Builds metrics for the application font and the heading font and throws the heights away;
// building the metrics is the only effect.
void MainWindow::loadFonts()
{
    QFontMetrics(QApplication::font()).height();
    QFontMetrics(headingFont()).height();
}

MainWindow::MainWindow(ui::AppContext& context) : context_(context)
{
    setObjectName(QStringLiteral("QLMain"));
    setWindowTitle(ui::toQt(kProgramTitle));
    setWindowIcon(ui::picture(QStringLiteral("app-icon")));
    // Registered for other windows to reach; the destructor clears both, so nothing is left
    // pointing at a destroyed window.
    context_.mainWindow = this;
    context_.showMainWindow = [this] { showAndActivate(); };
    ui::installKeyboardRules();
    ui::installPasteGuard();
    buildMenus();

    // Created without a parent; setCentralWidget takes ownership.
    auto* panel = new ChooserPanel([this] { setHoverTexts({}, {}); });
    panel->setObjectName(QStringLiteral("Chooser"));
    setCentralWidget(panel);

    auto* heading = new QLabel(tr("Choose an applet to create:"), panel);
    heading->setObjectName(QStringLiteral("Label1"));
    heading->setFont(headingFont());
    // A palette, not a style sheet: the same blue without setting up style sheets.
    QPalette headingColors = heading->palette();
    headingColors.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xff));
    heading->setPalette(headingColors);

    // The static runs once per process, so a second main window does not install the factory
    // again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(chooserButtonAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    auto* grid = new QGridLayout;
    grid->setSpacing(10);
    for (const auto& applet : applets()) {
        auto* button = new QToolButton(panel);
        button->setObjectName(QString::fromLatin1(applet.button));
        // This flag is what chooserButtonAccessible checks before giving the button its own
        // accessible interface.
        button->setProperty(kChooserButton, true);
        button->setIcon(ui::picture(QString::fromLatin1(applet.picture)));
        button->setIconSize(QSize(56, 56));
        button->setFixedSize(76, 76);
        button->setToolTip(QString::fromLatin1(applet.title));
        button->setAccessibleName(QString::fromLatin1(applet.title));
        button->setAccessibleDescription(QString::fromLatin1(applet.description));
        // A row without a factory gives a disabled button.
        button->setEnabled(applet.factory != nullptr);
        // The window filters the button's events to fill the hover texts.
        button->installEventFilter(this);
        const QString window = QString::fromLatin1(applet.window);
        // The name is captured by value, so the lambda does not depend on the static table's
        // strings.
        connect(button, &QToolButton::clicked, this, [this, window] { openWindow(window); });
        grid->addWidget(button, applet.row, applet.column);
    }

    title_ = new QLabel(panel);
    title_->setObjectName(QStringLiteral("Label3"));
    title_->setFont(headingFont());
    title_->setAlignment(Qt::AlignCenter);
    title_->setMinimumHeight(28);

    auto* frame = new QGroupBox(tr("Description"), panel);
    frame->setObjectName(QStringLiteral("Frame1"));
    description_ = new QLabel(frame);
    description_->setObjectName(QStringLiteral("Label2"));
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description_->setMinimumHeight(48);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(description_);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(12);
    layout->addWidget(heading);
    layout->addLayout(grid);
    layout->addWidget(title_);
    layout->addWidget(frame);

    // The window is at least 560 by 400 even if the layout asks for less.
    resize(sizeHint().expandedTo(QSize(560, 400)));
}

MainWindow::~MainWindow()
{
    context_.mainWindow = nullptr;
    context_.showMainWindow = nullptr;
}

void MainWindow::buildMenus()
{
    auto* fileMenu = menuBar()->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("mnuFile"));
    auto* exitAction = fileMenu->addAction(tr("E&xit"));
    exitAction->setObjectName(QStringLiteral("mnuFileExit"));
    // Closing alone would also quit through closeEvent; quit is called here as well.
    connect(exitAction, &QAction::triggered, this, [this] {
        close();
        QApplication::quit();
    });

    auto* appletsMenu = menuBar()->addMenu(tr("&Applets"));
    appletsMenu->setObjectName(QStringLiteral("mnuAppletS"));
    for (const auto& entry : appletMenu()) {
        auto* action = appletsMenu->addAction(QString::fromLatin1(entry.caption));
        action->setObjectName(QString::fromLatin1(entry.action));
        const QString window = QString::fromLatin1(entry.window);
        // The window name doubles as the action's data.
        action->setData(window);  // its help topic, for F1 in the open menu
        // The Fading Message entry stays hidden; any other entry is enabled only if it names an
        // applet with a factory.
        if (window == QStringLiteral("FadeMsg")) {
            action->setVisible(false);
        } else {
            const Applet* applet = findApplet(entry.window);
            action->setEnabled(applet && applet->factory);
        }
        connect(action, &QAction::triggered, this, [this, window] { openWindow(window); });
    }

    auto* helpMenu = menuBar()->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("mnuHelp"));
    auto* contents = helpMenu->addAction(tr("&Contents..."));
    contents->setObjectName(QStringLiteral("mnuHelpContents"));
    // F1 anywhere in the window, as in the generator windows.
    contents->setShortcut(QKeySequence(Qt::Key_F1));
    connect(contents, &QAction::triggered, this,
            [this] { context_.services.showHelp(this, objectName()); });
    auto* about = helpMenu->addAction(tr("&About..."));
    about->setObjectName(QStringLiteral("mnuHelpAbout"));
    about->setData(QStringLiteral("About"));
    connect(about, &QAction::triggered, this, [this] { openWindow(QStringLiteral("About")); });

    ui::installMenuHelp(this, context_.services);
}

void MainWindow::openWindow(const QString& window)
{
    if (window == QStringLiteral("About")) {
        // Shown modally on the stack and destroyed when exec returns.
        AboutBox about(context_, this);
        about.exec();
        return;
    }
    if (window == QStringLiteral("FadeMsg")) {
        FadeMsg fade(this);
        // The window is made modal to its openers before being run modally.
        ui::makeModalToOpeners(&fade);
        fade.exec();
        return;
    }
    // The byte array holds the Latin-1 text for the lookup and must live while constData is in
    // use.
    const QByteArray name = window.toLatin1();
    const Applet* applet = findApplet(name.constData());
    if (!applet || !applet->factory)
        return;
    // Each opening starts afresh: a new window, discarded when it closes.
    auto dialog = applet->factory(context_, this);
    ui::runGeneratorWindow(context_, *dialog);
}

void MainWindow::showAndActivate()
{
    show();
    raise();
    activateWindow();
}

void MainWindow::setHoverTexts(const QString& title, const QString& description)
{
    title_->setText(title);
    description_->setText(description);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Handling MouseMove as well as Enter keeps the texts in step once the panel has cleared them
    // while the pointer is still over a button.
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        for (const auto& applet : applets()) {
            // The watched button is matched to its row by object name, as set in the constructor.
            if (watched->objectName() == QLatin1String(applet.button)) {
                setHoverTexts(QString::fromLatin1(applet.title), QString::fromLatin1(applet.description));
                break;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    // Centred only on the first show; later shows keep wherever the window was moved.
    if (!placed_) {
        placed_ = true;
        ui::centerOnScreen(this);
    }
    QMainWindow::showEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the whole application, even while other top-level windows are
    // open.
    event->accept();
    QApplication::quit();
}

}  // namespace quillon::app
