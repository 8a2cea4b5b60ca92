// The main window, preview, splash and the shared window plumbing.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

#include "EveryWindow.h"
#include "ModalDriver.h"
#include "QuillonVersion.h"
#include "ScriptedServices.h"
#include "WindowTest.h"
#include "app/Applets.h"
#include "app/Intro.h"
#include "app/MainWindow.h"
#include "pages/StatusBarWindow.h"
#include "preview/PreviewWindow.h"
#include "snippet/Fields.h"
#include "snippet/Messages.h"
#include "ui/ImagePicker.h"
#include "ui/NumberFieldCheck.h"
#include "ui/PickColor.h"
#include "ui/QtServices.h"
#include "ui/Text.h"
#include "ui/Window.h"

using namespace quillon;

namespace {

// A minimal generator window: one field, refusing while it is empty.
class ProbeWindow : public ui::Window {
public:
    // Builds the fields the tests reach through its public pointers; only the first two get object
    // names, Text1 being the one a refusal points at. F1 here asks for the topic "Probe", as
    // f1OpensTheWindowsTopic checks.
    ProbeWindow(ui::AppContext& context, QWidget* parent)
        : Window(context, QStringLiteral("Probe"), QStringLiteral("Probe"), parent)
    {
        field = new QLineEdit(this);
        field->setObjectName(QStringLiteral("Text1"));
        other = new QLineEdit(this);
        other->setObjectName(QStringLiteral("Text2"));
        combo = new QComboBox(this);
        combo->setEditable(true);
        lines = new QPlainTextEdit(this);
        spin = new QSpinBox(this);
        go = new QPushButton(QStringLiteral("&Go"), this);
        // An auto-default button in a dialog becomes the default while it has focus; turning that
        // off keeps Enter from clicking Go, so Go clicks through its access key or a click.
        go->setAutoDefault(false);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(field);
        layout->addWidget(other);
        layout->addWidget(combo);
        layout->addWidget(lines);
        layout->addWidget(spin);
        layout->addWidget(go);
    }
    // With Text1 empty, the refusal carries its message and the field to focus; otherwise the code
    // is Text1's text between "<X>" and a line end, with "Advice." to show. generatorSequence
    // checks both outcomes: a refusal leaves the window open with Text1 focused, a success stores
    // the code, shows the advice and accepts the window.
    bool done()
    {
        if (field->text().isEmpty())
            return finishDone(Refusal{"Type something.", "Text1"});
        return finishDone(Generated{"<X>\r\n" + field->text().toStdString() + "\r\n", "Advice."});
    }
    // Public so the tests can type into and read each kind of box directly.
    QLineEdit* field;
    QLineEdit* other;
    QComboBox* combo;
    QPlainTextEdit* lines;
    QSpinBox* spin;
    QPushButton* go;
};

// A help document long enough to scroll, with the topics the tests ask for.
// The real dialogs and help window, with a help document of their own.
struct RealServices {
    // Declared first, so it exists before services is built from the help file written into it;
    // members initialise in declaration order.
    QTemporaryDir dir;
    ui::QtServices services{writeHelpFile(dir)};
    ui::AppContext context{services};

    // Two anchors, QLMain and Probe, then 300 paragraphs, enough for the help to scroll so End
    // visibly moves it; a failed write ends the run through qFatal.
    static QString writeHelpFile(const QTemporaryDir& dir)
    {
        QString html = QStringLiteral("<html><body><h1><a name=\"QLMain\">Main window</a></h1>"
                                      "<h1><a name=\"Probe\">Probe</a></h1>");
        for (int i = 0; i < 300; ++i)
            html += QStringLiteral("<p>Paragraph %1 of the help.</p>").arg(i);
        html += QStringLiteral("</body></html>");
        const QString path = dir.filePath(QStringLiteral("quillon-help.html"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(html.toUtf8()) < 0)
            qFatal("cannot write the help document %s", qPrintable(path));
        return path;
    }
};

// The shown help window, found by its object name among the top-level widgets; a hidden or deleted
// one gives null.
QWidget* helpViewer()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QStringLiteral("HelpViewer") && w->isVisible())
            return w;
    }
    return nullptr;
}

// Whether a key pressed in the help window reaches it, the way the window
// system delivers it (a window that a modal window blocks gets nothing).
bool helpTakesKeys(QWidget* viewer)
{
    // Starts at the top and sends End through the QWindow, the path a key from the window system
    // takes, so a window blocked by a modal one ignores it; true only when the document can scroll
    // and End reached its bottom.
    auto* bar = viewer->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"))->verticalScrollBar();
    bar->setValue(0);
    QTest::keyClick(viewer->windowHandle(), Qt::Key_End);
    return bar->maximum() > 0 && bar->value() == bar->maximum();
}

// How many pixels of two pictures of the same widget differ clearly.
int clearlyDifferentPixels(const QImage& a, const QImage& b)
{
    // Sums the absolute red, green and blue differences over the area both pictures cover and
    // counts a pixel above 150: black against grey 128 gives 384 and counts, black against grey 40
    // gives 120 and does not.
    int count = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const QColor p = a.pixelColor(x, y);
            const QColor q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 150)
                ++count;
        }
    }
    return count;
}

}  // namespace

class ShellTest : public QObject, public test::WindowTest {
    Q_OBJECT

private:

    // Null when no tool button of that name exists.
    QToolButton* button(QWidget* main, const char* name) { return main->findChild<QToolButton*>(name); }

private slots:
    void init()
    {
        startTest();
    }

    void cleanup()
    {
        finishTest();
    }

    // Entering a button fills the title and description labels; what the pointer moves over
    // afterwards decides whether they stay.
    void hoverTextsFollowThePointer()
    {
        app::MainWindow main(*context);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        auto* title = main.findChild<QLabel*>("Label3");
        auto* description = main.findChild<QLabel*>("Label2");
        QVERIFY(title && description);
        QCOMPARE(title->text(), QString());

        // A plain Enter event sent straight to a button, with no pointer movement.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button(&main, "SSCommand8"), &enter);
        QCOMPARE(title->text(), QStringLiteral("Clock Applet"));
        QCOMPARE(description->text(),
                 QStringLiteral("Create a working clock on your Web page that tells the date and time."));
        QApplication::sendEvent(button(&main, "SSCommand7"), &enter);
        QCOMPARE(title->text(), QStringLiteral("Password Applet"));

        // Over the frame or a label the texts stay.
        auto* frame = main.findChild<QGroupBox*>("Frame1");
        // Moves over Frame1 and then Label1; the texts checked below are still those of
        // SSCommand7.
        QTest::mouseMove(frame, QPoint(5, 5));
        QTest::mouseMove(main.findChild<QLabel*>("Label1"), QPoint(2, 2));
        QCOMPARE(title->text(), QStringLiteral("Password Applet"));

        // Over the window's own background they empty.
        QWidget* panel = main.centralWidget();
        // Three pixels from the panel's right edge at half height, checked to have no child
        // widget, so the move lands on bare background.
        const QPoint background(panel->width() - 3, panel->height() / 2);
        QVERIFY(!panel->childAt(background));
        QTest::mouseMove(panel, background);
        QCOMPARE(title->text(), QString());
        QCOMPARE(description->text(), QString());
        main.close();
    }

    void menusAndButtons()
    {
        app::MainWindow main(*context);
        // The window is never shown here; the hidden entry exists but stays invisible.
        auto* fadeMsg = main.findChild<QAction*>("mnuFadeMsg");
        QVERIFY(fadeMsg);
        QVERIFY(!fadeMsg->isVisible());
        QCOMPARE(fadeMsg->text(), QStringLiteral("Fading &Message..."));
        QCOMPARE(main.windowTitle(), QStringLiteral("Quillon 3.0"));

        // A window that is not built yet has its button and entry disabled.
        for (const auto& entry : app::appletMenu()) {
            // Every menu entry must have its action; entries whose window has no applet record are
            // skipped, and for the rest the menu entry and the button are enabled exactly when the
            // applet has a factory.
            auto* action = main.findChild<QAction*>(entry.action);
            QVERIFY2(action, entry.action);
            const app::Applet* applet = app::findApplet(entry.window);
            if (!applet)
                continue;
            QCOMPARE(action->isEnabled(), applet->factory != nullptr);
            QCOMPARE(button(&main, applet->button)->isEnabled(), applet->factory != nullptr);
        }
    }

    void everyEnabledButtonAndItsMenuEntryOpenTheirWindow()
    {
        app::MainWindow main(*context);
        main.show();
        for (const auto& entry : app::appletMenu()) {
            // Only applets with a factory take part; each is opened twice, first by its button and
            // then by its menu entry.
            const app::Applet* applet = app::findApplet(entry.window);
            if (!applet || !applet->factory)
                continue;
            for (int viaMenu = 0; viaMenu < 2; ++viaMenu) {
                QString opened;
                test::ModalDriver driver;
                // Set before the trigger, because the opened window runs modally and the trigger
                // returns only once it has closed.
                driver.onNextModal([&](QWidget* modal) {
                    opened = modal->objectName();
                    // ModalCloser rejects a dialog and closes any other window.
                    ModalCloser::close(modal);
                });
                if (viaMenu)
                    main.findChild<QAction*>(entry.action)->trigger();
                else
                    button(&main, applet->button)->click();
                QCOMPARE(opened, QString::fromLatin1(applet->window));
                QVERIFY(driver.failures.isEmpty());
            }
        }
        // The hidden entry opens the fading message window.
        QString opened;
        test::ModalDriver driver;
        // The fading message window is told by its title rather than its object name.
        driver.onNextModal([&](QWidget* modal) {
            opened = modal->windowTitle();
            ModalCloser::close(modal);
        });
        main.findChild<QAction*>("mnuFadeMsg")->trigger();
        QCOMPARE(opened, QStringLiteral("Fading Message"));
        main.close();
    }

    void fileExitClosesTheMainWindowAtOnce()
    {
        app::MainWindow main(*context);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        // Exit asks nothing and hides the window before trigger() returns.
        main.findChild<QAction*>("mnuFileExit")->trigger();
        QVERIFY(!main.isVisible());
        QVERIFY(services.questions.isEmpty());
    }

    void aboutAndHelpContents()
    {
        app::MainWindow main(*context);
        main.show();
        QString caption;
        QString product;
        test::ModalDriver driver;
        // The About box's Label1 holds the product line and its Command1 closes it.
        driver.onNextModal([&](QWidget* modal) {
            caption = modal->windowTitle();
            product = modal->findChild<QLabel*>("Label1")->text();
            modal->findChild<QPushButton*>("Command1")->click();
        });
        main.findChild<QAction*>("mnuHelpAbout")->trigger();
        QCOMPARE(caption, QStringLiteral("About Quillon"));
        // The product line carries the version and the licence.
        QCOMPARE(product, QStringLiteral("Quillon " QUILLON_VERSION
                                         " - Copyright (c) 2026 The Quillon developers - MIT License"));

        main.findChild<QAction*>("mnuHelpContents")->trigger();
        // The scripted services only record the topic asked for; no help window is shown.
        QCOMPARE(services.helpTopics, QStringList{QStringLiteral("QLMain")});
        main.close();
    }

    void f1AnywhereInTheMainWindowOpensItsTopic()
    {
        app::MainWindow main(*context);
        main.show();
        // The window must be active for key clicks to reach its focus widget.
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // F1 from three places, the window, the central widget with focus and a tool button with
        // focus, each asking for QLMain.
        QTest::keyClick(&main, Qt::Key_F1);
        main.centralWidget()->setFocus();  // after a click on the background
        QTest::keyClick(main.centralWidget(), Qt::Key_F1);
        button(&main, "SSCommand3")->setFocus();
        QTest::keyClick(button(&main, "SSCommand3"), Qt::Key_F1);
        // Three equal entries: one per key press, none lost or doubled.
        QCOMPARE(services.helpTopics, QStringList(3, QStringLiteral("QLMain")));
        main.close();
    }

    void helpStaysUsableBesideModalWindows()
    {
        // Real dialogs and a real help window, with their own help file, instead of the scripted
        // services.
        RealServices realServices;
        ui::QtServices& real = realServices.services;
        ui::AppContext& realContext = realServices.context;

        // The opener stands at the screen's left, so there is room beside it.
        QWidget opener;
        opener.setObjectName(QStringLiteral("Opener"));
        opener.resize(300, 200);
        opener.move(0, 0);
        opener.show();
        QVERIFY(QTest::qWaitForWindowExposed(&opener));
        // The help opens beside the opener and must not overlap it, compared by frame geometry
        // with title bars included.
        real.showHelp(&opener, QStringLiteral("QLMain"));
        QWidget* viewer = helpViewer();
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        QVERIFY(!viewer->frameGeometry().intersects(opener.frameGeometry()));

        // A modal window over the opener blocks neither the help opened
        // before it nor its own help, which stays open after it closes.
        ProbeWindow probe(realContext, &opener);
        bool freeWhileModal = false;
        bool ownTopicFree = false;
        QString ownTopic;
        test::ModalDriver driver;
        // Runs while the probe is modal: the earlier help must take keys, F1 in the probe must
        // switch the same viewer to the fragment Probe, the help must still take keys, and
        // reject() then ends exec().
        driver.onNextModal([&](QWidget* modal) {
            freeWhileModal = helpTakesKeys(viewer);
            QTest::keyClick(modal, Qt::Key_F1);
            ownTopic = viewer->findChild<QTextBrowser*>()->source().fragment();
            ownTopicFree = helpTakesKeys(viewer);
            probe.reject();
        });
        // Returns when the handler rejects the probe.
        probe.exec();
        QVERIFY(driver.failures.isEmpty());
        QVERIFY(freeWhileModal);
        QCOMPARE(ownTopic, QStringLiteral("Probe"));
        QVERIFY(ownTopicFree);
        QCOMPARE(helpViewer(), viewer);  // one help window, still open
        // After the modal window is gone the help still takes keys.
        QVERIFY(helpTakesKeys(viewer));
        opener.close();
    }

    void helpGoesBesideTheWindowThatAsksNeverOverIt()
    {
        // A 1280 by 1024 screen and a wanted help size of 560 by 680, so each case's expected size
        // can be worked out by hand.
        const QRect screen(0, 0, 1280, 1024);
        const QSize wanted(560, 680);
        enum Side { Right, Left, Below, Above };
        struct Case {
            const char* what;
            QRect asking;
            Side side;
            QSize size;
            bool onScreen;
        };
        // Where room runs short the help narrows to leave an 8 pixel gap: the centred window spans
        // x 440 to 839, so 440 pixels remain on the right and the help is 432 wide; the editor's
        // frame spans 196 to 1083, leaving 196 on each side, and the help takes the right at 188.
        // The last case fits nowhere, and the help stands below at 560 by 120, past the screen's
        // edge.
        const Case cases[] = {
            {"room on the right", QRect(100, 300, 400, 300), Right, wanted, true},
            {"room on the left only", QRect(800, 300, 400, 300), Left, wanted, true},
            {"as wide as the screen, high up: below", QRect(0, 0, 1280, 300), Below, wanted, true},
            {"as wide as the screen, low down: above", QRect(0, 724, 1280, 300), Above, wanted, true},
            {"centred: narrowed on the right", QRect(440, 400, 400, 300), Right, QSize(432, 680), true},
            {"the animation wizard's frame: narrowed on the left", QRect(273, 237, 736, 570), Left, QSize(265, 680),
             true},
            {"the editor's frame: narrower still", QRect(196, 155, 888, 695), Right, QSize(188, 680), true},
            {"no room anywhere: past the edge", QRect(10, 10, 1260, 1000), Below, QSize(560, 120), false},
        };
        for (const auto& c : cases) {
            // helpPlaceBeside is plain geometry: the asking frame, the screen and the wanted size
            // give one rectangle.
            const QRect place = ui::helpPlaceBeside(c.asking, screen, wanted);
            QVERIFY2(!place.intersects(c.asking), c.what);
            QVERIFY2(place.size() == c.size, c.what);
            // Indexed by Side; QRect's right() and bottom() are the last pixel inside, so strict
            // comparisons mean the help lies wholly on that side.
            const bool onItsSide[] = {place.left() > c.asking.right(), place.right() < c.asking.left(),
                                      place.top() > c.asking.bottom(), place.bottom() < c.asking.top()};
            QVERIFY2(onItsSide[c.side], c.what);
            // On the screen exactly when the case says so; only the last case runs past it.
            QVERIFY2(screen.contains(place) == c.onScreen, c.what);
        }
    }

    // The help and a live window beside the same window keep clear of each other.
    void besideKeepsClearOfTakenFrames()
    {
        const QRect screen(0, 0, 1280, 1024);
        enum Side { Right, Left, Below };
        struct Case {
            const char* what;
            QRect asking;
            QList<QRect> taken;
            QSize wanted;
            QSize least;
            Side side;
            QSize size;
        };
        // The same 8 pixel gap, now also kept from taken frames: the typewriter's frame spans x
        // 373 to 907 with its live window on the right, so the help goes left at 373 minus 8, 365
        // wide; with frames on both sides the room below is 1024 minus 600, 424 high, giving 416.
        // The short frame on the right holds y 100 to 299, so a full-size help to the right must
        // start below it.
        const Case cases[] = {
            {"the typewriter's live window on the right: narrowed on the left", QRect(373, 210, 535, 640),
             {QRect(916, 210, 364, 640)}, QSize(560, 680), QSize(240, 200), Left, QSize(365, 680)},
            {"a short frame on the right: full size below it", QRect(100, 100, 400, 300),
             {QRect(508, 100, 300, 200)}, QSize(560, 680), QSize(240, 200), Right, QSize(560, 680)},
            {"the help on the right: the live window on the left", QRect(500, 200, 300, 500),
             {QRect(808, 200, 472, 680)}, QSize(420, 500), QSize(300, 250), Left, QSize(420, 500)},
            {"asked from the live window: out past its generator on the left", QRect(880, 100, 392, 700),
             {QRect(400, 100, 472, 700)}, QSize(560, 680), QSize(240, 200), Left, QSize(392, 680)},
            {"frames on both sides: shrunk below", QRect(400, 100, 480, 500),
             {QRect(0, 0, 392, 600), QRect(888, 0, 392, 600)}, QSize(560, 680), QSize(240, 200), Below,
             QSize(560, 416)},
        };
        for (const auto& c : cases) {
            // The wanted size and the taken frames go in one argument, with c.least filling two of
            // its members.
            const QRect place = ui::placeBeside({c.asking, screen, c.wanted, c.least, c.least, c.taken});
            QVERIFY2(!place.intersects(c.asking), c.what);
            for (const QRect& taken : c.taken)
                QVERIFY2(!place.intersects(taken), c.what);
            QVERIFY2(place.size() == c.size, c.what);
            const bool onItsSide[] = {place.left() > c.asking.right(), place.right() < c.asking.left(),
                                      place.top() > c.asking.bottom()};
            QVERIFY2(onItsSide[c.side], c.what);
            // Unlike helpPlaceBeside's last case, every case here fits on the screen.
            QVERIFY2(screen.contains(place), c.what);
        }
    }

    // The widest windows ask from the middle of the screen, and a window
    // then stands where the help was: each time it moves clear.
    void helpNeverCoversTheWindowThatAsks()
    {
        RealServices realServices;
        ui::AppContext& realContext = realServices.context;
        // A small window with no parent, moved onto the help in each round.
        ProbeWindow probe(realContext, nullptr);
        // Tracks the help window across asks; it turns null if that window is deleted.
        QPointer<QWidget> viewer;

        // Shows and activates the window, presses F1 and checks that the help, the same window as
        // before once there is one, stands clear of it.
        const auto askFrom = [&](QWidget* asking) {
            asking->show();
            asking->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(asking));
            QTest::keyClick(asking, Qt::Key_F1);
            QWidget* shown = helpViewer();
            QVERIFY(shown);
            if (viewer)
                QCOMPARE(shown, viewer.data());  // the same help window, moved
            viewer = shown;
            QVERIFY2(!viewer->frameGeometry().intersects(asking->frameGeometry()),
                     qPrintable(asking->objectName()));
        };
        // The two wide generators, each made fresh from its applet factory and closed at the end
        // of its round.
        for (const char* name : {"AnimWizard", "Anim"}) {
            auto asking = app::findApplet(name)->factory(realContext, nullptr);
            askFrom(asking.get());
            // A failed check inside askFrom only leaves the lambda, so the slot stops here itself.
            if (QTest::currentTestFailed())
                return;
            // A small window where the help is now.
            probe.show();
            // Moved to the help's position so the probe surely overlaps it; asking from it must
            // move the help clear again.
            probe.move(viewer->pos());
            QVERIFY(probe.frameGeometry().intersects(viewer->frameGeometry()));
            askFrom(&probe);
            if (QTest::currentTestFailed())
                return;
            probe.hide();
            asking->close();
        }
        viewer->close();
    }

    // The help keeps clear of the live window beside the window that asks,
    // and asked from the live window, of that window too.
    void helpKeepsClearOfTheLiveWindow()
    {
        RealServices realServices;
        ProbeWindow probe(realServices.context, nullptr);
        probe.show();
        QVERIFY(QTest::qWaitForWindowExposed(&probe));
        probe.move(200, 100);
        // The live window as the help meets it: a window of its name, the
        // generator window's, standing right beside it.
        QMainWindow live(&probe, Qt::Window);
        live.setObjectName(QStringLiteral("LiveWindow"));
        live.setGeometry(probe.frameGeometry().right() + 9, probe.y(), 150, 300);
        live.show();
        QVERIFY(QTest::qWaitForWindowExposed(&live));
        // The help must stay inside the screen's available area.
        const QRect area = probe.screen()->availableGeometry();
        // Asked first from the probe, then from the live window; each time the help must clear
        // both windows.
        for (QWidget* asking : {static_cast<QWidget*>(&probe), static_cast<QWidget*>(&live)}) {
            realServices.services.showHelp(asking, QStringLiteral("Probe"));
            QWidget* viewer = helpViewer();
            QVERIFY(viewer);
            QVERIFY(QTest::qWaitForWindowExposed(viewer));
            QVERIFY2(area.contains(viewer->frameGeometry()), qPrintable(asking->objectName()));
            for (const QWidget* stands : {static_cast<QWidget*>(&probe), static_cast<QWidget*>(&live)}) {
                QVERIFY2(!viewer->frameGeometry().intersects(stands->frameGeometry()),
                         qPrintable(asking->objectName()));
            }
        }
        helpViewer()->close();
    }

    // No dialog of the program keeps the help from taking input, also not
    // the question after Save as page...
    void helpStaysUsableBesideEveryDialog()
    {
        RealServices realServices;
        ui::QtServices& real = realServices.services;
        QWidget opener;
        opener.resize(300, 200);
        opener.move(0, 0);
        opener.show();
        QVERIFY(QTest::qWaitForWindowExposed(&opener));
        real.showHelp(&opener, QStringLiteral("QLMain"));
        QWidget* viewer = helpViewer();
        QVERIFY(viewer);

        // A browse request shared by the open and save dialogs.
        const ui::FileRequest request{QStringLiteral("Browse..."), QStringLiteral("All Files (*.*)|*.*"), 1, {}};
        struct Dialog {
            const char* what;
            std::function<void()> open;
        };
        // Every kind of modal dialog the real services open, each given the opener.
        const Dialog dialogs[] = {
            {"message", [&] { real.message(&opener, QStringLiteral("Drive not ready.")); }},
            {"page saved: open it?",
             [&] { real.askYesNo(&opener, QStringLiteral("The page has been saved. Do you want to open it?")); }},
            {"yes, no or cancel",
             [&] { real.askYesNoCancel(&opener, QStringLiteral("Animations"), QStringLiteral("Save?")); }},
            {"open file", [&] { real.openFile(&opener, request); }},
            {"save file", [&] { real.saveFile(&opener, request); }},
            {"colour", [&] { real.chooseColor(&opener, Qt::red); }},
            {"font", [&] { real.chooseFont(&opener); }},
        };
        for (const auto& dialog : dialogs) {
            bool free = false;
            test::ModalDriver driver;
            // Checks the help while the dialog is up, then closes the dialog so its open call
            // returns.
            driver.onNextModal([&](QWidget* modal) {
                free = helpTakesKeys(viewer);
                ModalCloser::close(modal);
            });
            // Returns once the handler has closed the dialog.
            dialog.open();
            QVERIFY2(driver.failures.isEmpty(), dialog.what);
            QVERIFY2(free, dialog.what);
        }
        opener.close();
    }

    void helpClosesFromTheKeyboard()
    {
        RealServices realServices;
        // Escape and Ctrl+W, each tried on a freshly opened help window.
        const std::pair<const char*, QKeyCombination> keys[] = {{"Escape", QKeyCombination(Qt::Key_Escape)},
                                                                {"Ctrl+W", Qt::CTRL | Qt::Key_W}};
        for (const auto& [name, key] : keys) {
            realServices.services.showHelp(nullptr, QStringLiteral("QLMain"));
            QPointer<QWidget> viewer = helpViewer();
            QVERIFY2(viewer, name);
            QVERIFY2(QTest::qWaitForWindowActive(viewer), name);
            // Sent to the help's text browser, where the focus lies.
            QTest::keyClick(viewer->findChild<QTextBrowser*>(QStringLiteral("HelpBrowser")), key.key(),
                            key.keyboardModifiers());
            // The help is no longer shown as soon as the key is handled.
            QVERIFY2(!helpViewer(), name);
            // Running the deferred deletions shows that closing also deletes the window: the
            // QPointer turns null.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(!viewer, name);
        }
    }

    void helpShowsTheProgramsIcon()
    {
        RealServices realServices;
        ui::QtServices& real = realServices.services;
        ui::AppContext& realContext = realServices.context;
        app::MainWindow main(realContext);
        real.showHelp(&main, QStringLiteral("QLMain"));
        QWidget* viewer = helpViewer();
        QVERIFY(viewer);
        // Icons are compared as 32 by 32 images, since QIcon has no comparison of its own.
        const auto image = [](const QIcon& icon) { return icon.pixmap(32, 32).toImage(); };
        QVERIFY(!image(main.windowIcon()).isNull());
        QCOMPARE(image(viewer->windowIcon()), image(main.windowIcon()));
        viewer->close();
    }

    // What the program's message boxes leave for the title bar: the title,
    // and beside it at least the room of a window manager's icon and buttons.
    void messageBoxesShowTheirWholeTitle()
    {
        // A help path that does not exist; no help is shown in this test.
        ui::QtServices real(QStringLiteral("/nonexistent/quillon-help.html"));
        const QString program = QStringLiteral("Quillon 3.0");
        const QString editor = QStringLiteral("Animations/Billboards/Slideshows");
        struct Box {
            const char* what;
            QString title;
            std::function<void()> open;
        };
        const Box boxes[] = {
            {"drive error", program, [&] { real.message(nullptr, QStringLiteral("Drive not ready.")); }},
            {"folder error", program, [&] { real.message(nullptr, QStringLiteral("Permission denied.")); }},
            {"yes or no", program, [&] { real.askYesNo(nullptr, QStringLiteral("Open?")); }},
            {"editor's question", editor, [&] { real.askYesNoCancel(nullptr, editor, QStringLiteral("Save?")); }},
        };
        // The title is measured in the bold form of the font Qt gives QMdiSubWindowTitleBar.
        QFont font = QApplication::font("QMdiSubWindowTitleBar");
        font.setBold(true);
        for (const auto& box : boxes) {
            int width = 0;
            QString title;
            test::ModalDriver driver;
            driver.onNextModal([&](QWidget* modal) {
                width = modal->frameGeometry().width();
                title = modal->windowTitle();
                ModalCloser::close(modal);
            });
            box.open();
            QVERIFY2(driver.failures.isEmpty(), box.what);
            QCOMPARE(title, box.title);
            // The frame must hold the title's width plus 100 pixels for the icon and buttons
            // beside it.
            QVERIFY2(width >= QFontMetrics(font).horizontalAdvance(box.title) + 100,
                     qPrintable(QStringLiteral("%1: %2 pixels").arg(QLatin1String(box.what)).arg(width)));
        }
    }

    // F1 in an open menu of any window: the highlighted entry's topic where it
    // has one, else the window's. The menu gives way and its entry does not
    // run. Each menu a window builds is opened here.
    void f1InAnOpenMenuOpensTheHighlightedEntrysTopic()
    {
        struct Case {
            const char* window;   // as test::windowCases() names it
            Qt::Key menuKey;      // Alt with it opens a menu of the menu bar
            const char* textBox;  // or the context menu of this text box
            const char* entry;    // highlighted; none when null
            const char* topic;
        };
        const Case cases[] = {
            {"main", Qt::Key_A, nullptr, "mnuAppletsTyper", "Typer"},
            {"main", Qt::Key_A, nullptr, "mnuAnimWiz", "AnimWizard"},
            {"main", Qt::Key_A, nullptr, nullptr, "QLMain"},
            {"main", Qt::Key_F, nullptr, "mnuFileExit", "QLMain"},
            {"main", Qt::Key_H, nullptr, "mnuHelpAbout", "About"},
            {"main", Qt::Key_H, nullptr, "mnuHelpContents", "QLMain"},
            {"editor", Qt::Key_F, nullptr, "mnuNew", "Anim"},
            {"editor", Qt::Key_F, nullptr, "mnuReturn", "Anim"},
            {"editor", Qt::Key_F, nullptr, nullptr, "Anim"},
            {"editor", Qt::Key_unknown, "Text20", nullptr, "Anim"},
        };
        // Problems are gathered and reported together, so one broken window does not hide the
        // others.
        QStringList problems;
        // Counts the cases that ran, so a case naming no window is caught at the end.
        int run = 0;
        for (const auto& w : test::windowCases()) {
            auto window = w.make(*context);
            // The menus its menu bar leads to, submenus included.
            auto* bar = window->findChild<QMenuBar*>();
            QSet<QString> unopened;
            // Walks the bar's actions breadth-first, appending each submenu's actions while
            // iterating by index, since the list grows; every menu reached is recorded as still to
            // be opened.
            QList<QAction*> leads = bar ? bar->actions() : QList<QAction*>{};
            for (qsizetype i = 0; i < leads.size(); ++i) {
                if (auto* menu = leads[i]->menu<QMenu*>()) {
                    unopened << menu->objectName();
                    leads << menu->actions();
                }
            }
            // Windows with no menus and no case are skipped without being shown.
            const bool tested = std::any_of(std::begin(cases), std::end(cases),
                                            [&](const Case& c) { return qstrcmp(c.window, w.name) == 0; });
            if (unopened.isEmpty() && !tested)
                continue;
            window->show();
            for (const auto& c : cases) {
                if (qstrcmp(c.window, w.name) != 0)
                    continue;
                ++run;
                // Names the case in messages by its text box or its key, such as "A".
                const QString opener = c.textBox ? QLatin1String(c.textBox) : QKeySequence(c.menuKey).toString();
                const QString what = QStringLiteral("%1, %2, %3: ").arg(QLatin1String(w.name), opener,
                                                                       QLatin1String(c.entry ? c.entry : "no entry"));
                window->activateWindow();
                if (!QTest::qWaitForWindowActive(window.get())) {
                    problems << what + QStringLiteral("never active");
                    continue;
                }
                // The focus before the menu opens; it must return there after F1.
                QWidget* focus = QApplication::focusWidget();
                if (c.textBox) {
                    auto* box = test::child(window.get(), c.textBox);
                    // What the Menu key sends.
                    const QPoint middle = box->rect().center();
                    // A keyboard context-menu event at the box's middle, with the global point
                    // mapped from it.
                    QContextMenuEvent press(QContextMenuEvent::Keyboard, middle, box->mapToGlobal(middle));
                    QApplication::sendEvent(box, &press);
                } else {
                    // Alt with the letter opens the menu bar's menu for it.
                    QTest::keyClick(window.get(), c.menuKey, Qt::AltModifier);
                }
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                if (!menu) {
                    problems << what + QStringLiteral("no menu opened");
                    continue;
                }
                // A menu that opened counts as tested, whichever case opened it.
                unopened.remove(menu->objectName());
                QAction* entry = c.entry ? menu->findChild<QAction*>(QString::fromLatin1(c.entry)) : nullptr;
                // A null entry clears the highlight; a named entry not found in this menu also
                // fails the check below.
                menu->setActiveAction(entry);
                if (menu->activeAction() != entry || (c.entry && !entry)) {
                    problems << what + QStringLiteral("cannot be highlighted");
                    menu->close();
                    continue;
                }
                // Watches triggered, so F1 must not run the highlighted entry.
                QSignalSpy ran(menu, &QMenu::triggered);
                services.helpTopics.clear();
                QTest::keyClick(menu, Qt::Key_F1);
                // Exactly one topic must be asked for: the entry's own, or the window's where the
                // entry has none.
                if (services.helpTopics != QStringList{QString::fromLatin1(c.topic)})
                    problems << what + QStringLiteral("help asked for [%1]").arg(services.helpTopics.join(u','));
                if (QApplication::activePopupWidget()) {
                    problems << what + QStringLiteral("the menu stayed open");
                    QApplication::activePopupWidget()->close();
                }
                if (bar && bar->activeAction())
                    problems << what + QStringLiteral("the menu bar stayed highlighted");
                if (QApplication::focusWidget() != focus)
                    problems << what + QStringLiteral("the focus did not go back");
                // A window that vanished also means the entry ran, as Exit would.
                if (!ran.isEmpty() || !window->isVisible())
                    problems << what + QStringLiteral("the entry ran");
            }
            for (const QString& menu : unopened)
                problems << QStringLiteral("%1: menu %2 never opened").arg(QLatin1String(w.name), menu);
            window->hide();
        }
        // Each case must have matched a window.
        QCOMPARE(run, int(std::size(cases)));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // A page saved with the HTML filter and a name typed without extension
    // gets ".html"; any other name, filter or save keeps the name as typed.
    void savedPageGetsTheHtmlExtension()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        ui::QtServices real(QStringLiteral("/nonexistent/quillon-help.html"));
        ui::AppContext realContext(real);
        // A small page so there is something to save.
        realContext.generatedCode = "<HTML>\r\n</HTML>\r\n";
        // Typed into the dialog's name box, in the folder the dialog shows.
        const auto typeAndSave = [&dir](QWidget* modal, const QString& name, bool allFiles) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            dialog->setDirectory(dir.path());
            if (allFiles)
                QTest::keyClick(dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")), Qt::Key_Down);
            auto* nameBox = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            nameBox->setFocus();
            QTest::keyClicks(nameBox, name);
            static_cast<QDialog*>(dialog)->accept();  // as its Save button does
        };

        // From the preview, as the user does it.
        ui::PreviewWindow preview(realContext, nullptr);
        test::ModalDriver driver;
        // Inside the file dialog, the handler for the later browser question is set before
        // accepting, since accepting saves and then asks modally.
        driver.onNextModal([&](QWidget* modal) {
            driver.onNextModal([](QWidget* question) { qobject_cast<QMessageBox*>(question)->reject(); });
            typeAndSave(modal, QStringLiteral("welcome"), false);
        });
        preview.findChild<QPushButton*>("SavePage")->click();
        QVERIFY(driver.failures.isEmpty());
        // Typed as welcome with the HTML filter, the page is saved as welcome.html and not under
        // the bare name.
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("welcome.html"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("welcome"))));

        // The page request differs from the project request in its HTML filter and in its last
        // member, set true.
        const ui::FileRequest page{QStringLiteral("Save as page..."),
                                   QStringLiteral("HTML Files (*.html)|*.html|All Files (*.*)|*.*"), 1, {}, true};
        const ui::FileRequest project{QStringLiteral("Save Animation"),
                                      QStringLiteral("Animation Files (*.qla)|*.qla"), 1, {}};
        struct Case {
            const char* typed;
            const ui::FileRequest* request;
            bool allFiles;
            const char* saved;
        };
        // ".html" is added only with the page request, its HTML filter and a name without an
        // extension: "index.htm" keeps its own, "notes" under All Files stays bare, and the
        // project's "anim" stays as typed.
        const Case cases[] = {
            {"index", &page, false, "index.html"},
            {"index.htm", &page, false, "index.htm"},
            {"notes", &page, true, "notes"},
            {"anim", &project, false, "anim"},
        };
        for (const auto& c : cases) {
            test::ModalDriver save;
            save.onNextModal(
                [&](QWidget* modal) { typeAndSave(modal, QString::fromLatin1(c.typed), c.allFiles); });
            const auto path = real.saveFile(nullptr, *c.request);
            QVERIFY2(save.failures.isEmpty(), c.typed);
            QCOMPARE(path, std::optional<QString>(dir.filePath(QString::fromLatin1(c.saved))));
        }

        // The file that would be replaced is the one with the extension.
        QString asked;
        test::ModalDriver replace;
        // welcome.html exists from the preview save, so typing welcome asks about replacing it;
        // refusing leaves the dialog open and the handler then rejects it, so saveFile returns no
        // path.
        replace.onNextModal([&](QWidget* modal) {
            replace.onNextModal([&](QWidget* question) {
                asked = qobject_cast<QMessageBox*>(question)->text();
                qobject_cast<QMessageBox*>(question)->reject();
            });
            typeAndSave(modal, QStringLiteral("welcome"), false);
            qobject_cast<QDialog*>(modal)->reject();  // No to replacing: the dialog stays
        });
        QCOMPARE(real.saveFile(nullptr, page), std::optional<QString>());
        QVERIFY(replace.failures.isEmpty());
        QVERIFY2(asked.startsWith(QStringLiteral("welcome.html already exists.")), qPrintable(asked));
    }

    // The editor's picker starts in the folder the program was started in,
    // and for the rest of the run in the folder each drive showed last; the
    // wizards' in the program's folder.
    void editorPickerStartsWhereTheProgramWasStarted()
    {
        QTemporaryDir start;
        QTemporaryDir program;
        QVERIFY(start.isValid() && program.isValid());
        // A subfolder of the start folder, to be entered in the editor's picker.
        const QString pictures = QDir(start.path()).filePath(QStringLiteral("pictures"));
        QVERIFY(QDir(start.path()).mkdir(QStringLiteral("pictures")));
        context->startFolder = start.path();
        context->programFolder = program.path();
        // Returns the made window with its picker; the window is kept so the picker pointer stays
        // valid.
        const auto pickerOf = [this](const char* window) {
            auto opened = app::findApplet(window)->factory(*context, nullptr);
            auto* picker = opened->findChild<ui::ImagePicker*>();
            return std::make_pair(std::move(opened), picker);
        };

        auto [editor, picker] = pickerOf("Anim");
        QVERIFY(picker);
        QCOMPARE(picker->folder(), QDir::cleanPath(start.path()));
        // The folder entered here is remembered after the editor is destroyed, so the next editor
        // starts in it.
        QVERIFY(picker->enterFolder(pictures));
        editor.reset();
        auto [again, pickerAgain] = pickerOf("Anim");
        QCOMPARE(pickerAgain->folder(), QDir::cleanPath(pictures));
        auto [wizard, wizardPicker] = pickerOf("AnimWizard");
        QVERIFY(wizardPicker);
        // The wizard's picker still starts in the program's folder.
        QCOMPARE(wizardPicker->folder(), QDir::cleanPath(program.path()));
    }

    void generatorSequence()
    {
        ProbeWindow window(*context, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus starts in Text2, so the refusal's move to Text1 shows.
        window.other->setFocus();
        QVERIFY(!window.done());
        QCOMPARE(services.messages, QStringList{QStringLiteral("Type something.")});
        QVERIFY(window.isVisible());
        QCOMPARE(context->generatedCode, std::string());
        // Events are processed before the focus is checked, so a queued focus change has taken
        // effect.
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), window.field);

        window.field->setText(QStringLiteral("ok"));
        QVERIFY(window.done());
        // The code is the field's text between "<X>" and line ends, CRLF throughout.
        QCOMPARE(context->generatedCode, std::string("<X>\r\nok\r\n"));
        QCOMPARE(services.messages.last(), QStringLiteral("Advice."));
        QVERIFY(!window.isVisible());
        // Success hides the window with an accepted result.
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    void f1OpensTheWindowsTopic()
    {
        ProbeWindow window(*context, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F1);
        // The window's own topic, given when it was built.
        QCOMPARE(services.helpTopics, QStringList{QStringLiteral("Probe")});
        window.close();
    }

    void previewShowsCopiesCutsAndPastes()
    {
        // Code with CRLF line ends and quotes, to see what the box and the clipboard each get.
        context->generatedCode = "<A>\r\nline \"two\"\r\n</A>\r\n";
        ui::PreviewWindow preview(*context, nullptr);
        preview.show();
        auto* box = preview.findChild<QPlainTextEdit*>("Text1");
        QCOMPARE(preview.windowTitle(), QStringLiteral("Code Preview Box"));

        preview.findChild<QPushButton*>("Command1")->click();  // Select All
        preview.findChild<QToolButton*>("SSCommand2")->click();  // Copy
        // The clipboard gets the code with CRLF while the box shows LF only.
        QCOMPARE(services.clipboard, QStringLiteral("<A>\r\nline \"two\"\r\n</A>\r\n"));
        QCOMPARE(box->toPlainText(), QStringLiteral("<A>\nline \"two\"\n</A>\n"));

        // Copy with nothing selected empties the clipboard.
        QTextCursor cursor = box->textCursor();
        cursor.clearSelection();
        box->setTextCursor(cursor);
        preview.findChild<QToolButton*>("SSCommand2")->click();
        QCOMPARE(services.clipboard, QString());

        // Cut the first line with its break.
        cursor.setPosition(0);
        // Positions 0 to 4 cover "<A>" and its line break; the cut text goes out with CRLF.
        cursor.setPosition(4, QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
        preview.findChild<QToolButton*>("SSCommand1")->click();
        QCOMPARE(services.clipboard, QStringLiteral("<A>\r\n"));
        QCOMPARE(box->toPlainText(), QStringLiteral("line \"two\"\n</A>\n"));

        // Paste over a selection; an empty clipboard removes it.
        services.clipboard = QStringLiteral("X\r\nY");
        cursor.setPosition(0);
        cursor.setPosition(4, QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
        // Pasting X, CRLF, Y over "line" shows as X, LF, Y in the box.
        preview.findChild<QToolButton*>("SSCommand3")->click();
        QCOMPARE(box->toPlainText(), QStringLiteral("X\nY \"two\"\n</A>\n"));
        services.clipboard.clear();
        cursor = box->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(2, QTextCursor::KeepAnchor);
        box->setTextCursor(cursor);
        // With the clipboard empty, pasting over the first two characters, X and its break, just
        // removes them.
        preview.findChild<QToolButton*>("SSCommand3")->click();
        QCOMPARE(box->toPlainText(), QStringLiteral("Y \"two\"\n</A>\n"));

        // Edits never flow back.
        QCOMPARE(context->generatedCode, std::string("<A>\r\nline \"two\"\r\n</A>\r\n"));

        bool mainShown = false;
        // Command2 returns to the main window through showMainWindow and hides the preview.
        context->showMainWindow = [&] { mainShown = true; };
        preview.findChild<QPushButton*>("Command2")->click();
        QVERIFY(mainShown);
        QVERIFY(!preview.isVisible());
    }

    // Tab and Shift+Tab leave the code box and type nothing into the code.
    void previewTabMovesOn()
    {
        context->generatedCode = "<A>\r\n</A>\r\n";
        ui::PreviewWindow preview(*context, nullptr);
        preview.show();
        QVERIFY(QTest::qWaitForWindowActive(&preview));
        auto* box = preview.findChild<QPlainTextEdit*>("Text1");
        for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ShiftModifier}}) {
            box->setFocus();
            QVERIFY(box->hasFocus());
            QTest::keyClick(box, Qt::Key_Tab, modifiers);
            // Tab and Shift+Tab each move the focus out of the box and leave the text as it was.
            QVERIFY(!box->hasFocus());
            QCOMPARE(box->toPlainText(), QStringLiteral("<A>\n</A>\n"));
        }
        preview.close();
    }

    void everyWayOfCopyingFromThePreviewGivesCrLf()
    {
        const std::string code = "<A>\r\nline \"two\"\r\n</A>\r\n";
        context->generatedCode = code;
        ui::PreviewWindow preview(*context, nullptr);
        preview.show();
        QVERIFY(QTest::qWaitForWindowActive(&preview));
        auto* box = preview.findChild<QPlainTextEdit*>("Text1");
        const QString shown = box->toPlainText();

        // What the Copy button puts on the clipboard, for a whole and a part selection.
        QStringList buttonCopies;
        // The Copy button's results for a whole and a part selection set the standard the other
        // ways must meet.
        for (const bool whole : {true, false}) {
            box->setPlainText(shown);
            if (whole) {
                box->selectAll();
            } else {
                QTextCursor cursor = box->textCursor();
                // Positions 2 to 8 hold ">", the break and "line", which the clipboard gets with
                // CRLF.
                cursor.setPosition(2);
                cursor.setPosition(8, QTextCursor::KeepAnchor);
                box->setTextCursor(cursor);
            }
            preview.findChild<QToolButton*>("SSCommand2")->click();
            buttonCopies << services.clipboard;
        }
        QCOMPARE(buttonCopies, (QStringList{ui::toQt(code), QStringLiteral(">\r\nline")}));

        const auto contextAction = [box](const char* name) {
            // The box's own context menu, owned here and deleted after the action runs; its copy
            // and cut actions carry the object names edit-copy and edit-cut.
            std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
            auto* action = menu->findChild<QAction*>(QString::fromLatin1(name));
            QVERIFY2(action, name);
            action->trigger();
        };
        struct Way {
            const char* name;
            std::function<void()> copy;
        };
        const Way ways[] = {
            {"Ctrl+C", [box] { QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier); }},
            {"Ctrl+Insert", [box] { QTest::keyClick(box, Qt::Key_Insert, Qt::ControlModifier); }},
            {"Ctrl+X", [box] { QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier); }},
            {"Shift+Delete", [box] { QTest::keyClick(box, Qt::Key_Delete, Qt::ShiftModifier); }},
            {"context menu Copy", [&] { contextAction("edit-copy"); }},
            {"context menu Cut", [&] { contextAction("edit-cut"); }},
        };
        for (const auto& way : ways) {
            for (int whole = 0; whole < 2; ++whole) {
                box->setPlainText(shown);
                box->setFocus();
                if (whole == 0) {
                    box->selectAll();
                } else {
                    QTextCursor cursor = box->textCursor();
                    cursor.setPosition(2);
                    cursor.setPosition(8, QTextCursor::KeepAnchor);
                    box->setTextCursor(cursor);
                }
                // Cleared first, so text left from an earlier way cannot pass for this one.
                QApplication::clipboard()->clear();
                way.copy();
                // Keyboard copy and cut and the context menu must give the same CRLF text as the
                // button.
                QVERIFY2(QApplication::clipboard()->text() == buttonCopies[whole], way.name);
            }
        }
        preview.close();
    }

    void previewSavesAPageThatPlays()
    {
        const std::string tag = "<APPLET CODE=Zurodureze3.class HEIGHT=50 WIDTH=300>\r\n"
                                "<PARAM NAME=TEXT VALUE=\"Hi\">\r\n</APPLET>\r\n";
        // A page that is no applet tag, saved unchanged.
        const std::string scriptPage = "<HTML>\r\n<BODY>\r\n</BODY>\r\n</HTML>\r\n";
        // Reads a file as text, "(missing)" when it cannot be opened.
        auto read = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(missing)");
        };
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString page = dir.filePath(QStringLiteral("welcome.html"));

        // An applet tag: a page around it, the player beside it, and the offer to open it.
        context->generatedCode = tag;
        {
            // Each preview lives in its own scope, so it is gone before the files are checked.
            ui::PreviewWindow preview(*context, nullptr);
            services.queueSaveFile(page);
            services.queueAnswer(ui::Services::Answer::Yes);
            preview.findChild<QPushButton*>("SavePage")->click();
        }
        // The tag is wrapped in a UTF-8 HTML page that loads quillon-player.js after it.
        QCOMPARE(read(page), "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
                             "<title>Quillon</title>\r\n</head>\r\n<body>\r\n" +
                                 tag + "<script src=\"quillon-player.js\"></script>\r\n</body>\r\n</html>\r\n");
        // The player beside the page is a copy of QUILLON_PLAYER_SOURCE.
        QCOMPARE(read(dir.filePath(QStringLiteral("quillon-player.js"))), read(QStringLiteral(QUILLON_PLAYER_SOURCE)));
        QCOMPARE(services.fileRequests.last().title, QStringLiteral("Save as page..."));
        QCOMPARE(services.questions,
                 QStringList{QStringLiteral("The page has been saved. Do you want to open it in your browser?")});
        // Yes to the question opens the saved page in the browser.
        QCOMPARE(services.browserPages, QStringList{page});
        QCOMPARE(services.problems(), QString());

        // A script page is saved as it is, with no player; No opens nothing.
        services.reset();
        // The player is removed so its absence can be checked for the script page.
        QVERIFY(QFile::remove(dir.filePath(QStringLiteral("quillon-player.js"))));
        context->generatedCode = scriptPage;
        {
            ui::PreviewWindow preview(*context, nullptr);
            services.queueSaveFile(page);
            services.queueAnswer(ui::Services::Answer::No);
            preview.findChild<QPushButton*>("SavePage")->click();
        }
        QCOMPARE(read(page), scriptPage);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("quillon-player.js"))));
        QCOMPARE(services.browserPages, QStringList());

        // Cancelled: nothing written, nothing asked. A folder that is not there: reported.
        services.reset();
        context->generatedCode = tag;
        {
            ui::PreviewWindow preview(*context, nullptr);
            // Two clicks: the first save dialog is cancelled, the second names a folder that does
            // not exist.
            services.queueSaveFile(std::nullopt);
            services.queueSaveFile(dir.filePath(QStringLiteral("missing/page.html")));
            preview.findChild<QPushButton*>("SavePage")->click();
            preview.findChild<QPushButton*>("SavePage")->click();
        }
        // The page still holds the script page written before, so neither click wrote it.
        QCOMPARE(read(page), scriptPage);
        QCOMPARE(services.questions, QStringList());
        // Only the failed write is reported; nothing asks to open a page.
        QCOMPARE(services.messages, QStringList{QStringLiteral("The file %1 could not be written.")
                                                    .arg(dir.filePath(QStringLiteral("missing/page.html")))});
        QCOMPARE(services.problems(), QString());
    }

    void realClipboardKeepsCrLf()
    {
        ui::QtServices real(QStringLiteral("/nonexistent/quillon-help.html"));
        // Through the system clipboard, CRLF line ends come back unchanged.
        real.clearClipboard();
        real.setClipboardText(QStringLiteral("<A>\r\n</A>\r\n"));
        QCOMPARE(real.clipboardText(), QStringLiteral("<A>\r\n</A>\r\n"));
    }

    void missingHelpFileIsReported()
    {
        ui::QtServices real(QStringLiteral("/nonexistent/quillon-help.html"));
        QString shown;
        test::ModalDriver driver;
        driver.onNextModal([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                shown = box->text();
            ModalCloser::close(modal);
        });
        real.showHelp(nullptr, QStringLiteral("Typer"));
        QVERIFY(driver.failures.isEmpty());
        // The message names the help file's path.
        QCOMPARE(shown, QStringLiteral("The help file /nonexistent/quillon-help.html could not be found."));
    }

    void pickColorConfirmedAndCancelled()
    {
        QWidget window;
        QComboBox combo(&window);
        combo.setEditable(true);
        // fillCombo fills the box with a single colour entry.
        ui::fillCombo(&combo, std::array<const char*, 1>{"Blue  -                0,0,255"});
        QLineEdit line(&window);
        // One dialog shared by both pickers, so each starts on the colour reported last by either.
        ui::ColorDialog dialog(services);
        ui::PickColor onCombo(dialog, &combo, &window);
        ui::PickColor onLine(dialog, &line, &window);

        combo.setEditText(QStringLiteral("typed"));
        line.setText(QStringLiteral("typed too"));
        // Two cancels, one for each pick.
        services.queueColor(std::nullopt);
        services.queueColor(std::nullopt);
        onCombo.pick();
        onLine.pick();
        QCOMPARE(combo.currentText(), QStringLiteral("typed"));  // cancel keeps what was typed
        QCOMPARE(line.text(), QStringLiteral("typed too"));
        // Cancelled, the picker shows Select.
        QCOMPARE(onCombo.text(), QStringLiteral("Select"));

        QList<QColor> picked;
        connect(&onLine, &ui::PickColor::colorPicked, this, [&](const QColor& c) { picked << c; });
        services.queueColor(QColor(10, 128, 255));
        services.queueColor(QColor(255, 255, 255));
        onCombo.pick();
        onLine.pick();
        // A chosen colour goes into the target as r,g,b; the picker clears its text and shows the
        // colour as its background.
        QCOMPARE(combo.currentText(), QStringLiteral("10,128,255"));
        QCOMPARE(line.text(), QStringLiteral("255,255,255"));
        QCOMPARE(onCombo.text(), QString());
        QCOMPARE(onCombo.palette().color(QPalette::Window), QColor(10, 128, 255));
        // Only onLine is connected, so only its white is recorded.
        QCOMPARE(picked, QList<QColor>{QColor(255, 255, 255)});
        // The dialog opens on the colour it reported last.
        QCOMPARE(services.colorDialogStarts.last(), QColor(10, 128, 255));
    }

    void pickColorShowsWhenItHasTheFocus()
    {
        QWidget window;
        auto* before = new QLineEdit(&window);
        QLineEdit field;  // the target is elsewhere
        ui::ColorDialog dialog(services);
        // The picker stands between two line edits, so Tab moves through it.
        auto* pick = new ui::PickColor(dialog, &field, &window);
        pick->setFixedSize(60, 24);
        auto* after = new QLineEdit(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(pick);
        layout->addWidget(after);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Plain, and painted in colours that would hide a mark drawn in one
        // colour only: the focus highlight itself, white and black.
        const QColor swatches[] = {QColor(), window.palette().color(QPalette::Highlight), Qt::white, Qt::black};
        for (const QColor& swatch : swatches) {
            if (swatch.isValid()) {
                services.queueColor(swatch);
                // Each valid swatch is picked through a queued colour, painting the picker in it.
                pick->pick();
            }
            before->setFocus();
            QTest::keyClick(before, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), pick);
            const QImage focused = pick->grab().toImage();
            QTest::keyClick(pick, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), after);
            // Grabbed after Tab moved on, so the two grabs differ by the focus mark; for the 60 by
            // 24 picker more than 84 pixels must differ clearly.
            const QImage unfocused = pick->grab().toImage();
            // A mark all round the label: at least one line's worth of its outline.
            QVERIFY2(clearlyDifferentPixels(focused, unfocused) > pick->width() + pick->height(),
                     qPrintable(swatch.name()));
        }

        // Space and Enter still open the dialog.
        pick->setFocus();
        // One queued colour per key; each key opens the dialog and sets the target.
        services.queueColor(QColor(1, 2, 3));
        services.queueColor(QColor(4, 5, 6));
        QTest::keyClick(pick, Qt::Key_Space);
        QCOMPARE(field.text(), QStringLiteral("1,2,3"));
        QTest::keyClick(pick, Qt::Key_Return);
        QCOMPARE(field.text(), QStringLiteral("4,5,6"));
        window.close();
    }

    void altWithALetterThatIsNoAccessKeyTypesNothing()
    {
        ProbeWindow window(*context, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The status bar generator, shown only at the end.
        gui::StatusBarWindow statusBar(*context, nullptr);
        auto* statusText = statusBar.findChild<QLineEdit*>("Text1");

        struct Box {
            QWidget* widget;
            std::function<void()> clear;
            std::function<QString()> text;
        };
        // Each box kind of the probe, a line edit, an editable combo, a plain text edit and a spin
        // box, with how to clear and read it.
        const Box boxes[] = {
            {window.field, [&] { window.field->clear(); }, [&] { return window.field->text(); }},
            {window.combo, [&] { window.combo->clearEditText(); }, [&] { return window.combo->currentText(); }},
            {window.lines, [&] { window.lines->clear(); }, [&] { return window.lines->toPlainText(); }},
            {window.spin, [&] { window.spin->clear(); }, [&] { return window.spin->text(); }},
        };
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* typed;
        };
        // Alt with a letter, with Shift or with a digit types nothing; a plain digit types, and
        // Ctrl+Alt types as AltGr does.
        const Key keys[] = {
            {Qt::Key_Q, Qt::AltModifier, ""},
            {Qt::Key_A, Qt::AltModifier | Qt::ShiftModifier, ""},
            {Qt::Key_5, Qt::AltModifier, ""},
            {Qt::Key_5, Qt::NoModifier, "5"},
            // Ctrl+Alt is AltGr on Windows: it types.
            {Qt::Key_7, Qt::ControlModifier | Qt::AltModifier, "7"},
        };
        for (const auto& box : boxes) {
            for (const auto& key : keys) {
                box.widget->setFocus();
                box.clear();
                // Cleared before each key, so each result is that key's alone.
                QTest::keyClick(box.widget, key.key, key.modifiers);
                QCOMPARE(box.text(), QString::fromLatin1(key.typed));
            }
        }

        // An access key still works from inside a box, and types nothing.
        QSignalSpy clicked(window.go, &QPushButton::clicked);
        window.field->clear();
        window.field->setFocus();
        // Alt+G is Go's access key, from "&Go".
        QTest::keyClick(window.field, Qt::Key_G, Qt::AltModifier);
        QTRY_COMPARE(clicked.count(), 1);  // a button clicks after showing it
        QCOMPARE(window.field->text(), QString());
        window.close();

        // A generator window has the rule as it is: the stray "a" of the status bar.
        statusBar.show();
        QVERIFY(QTest::qWaitForWindowActive(&statusBar));
        statusText->setFocus();
        QTest::keyClicks(statusText, QStringLiteral("Hi"));
        // Alt+A types no stray letter in the status bar's Text1 either.
        QTest::keyClick(statusText, Qt::Key_A, Qt::AltModifier);
        QCOMPARE(statusText->text(), QStringLiteral("Hi"));
        statusBar.close();
    }

    void fontDialogTakesFractionalSizes()
    {
        ui::QtServices real(QStringLiteral("/nonexistent/quillon-help.html"));
        struct Case {
            const char* typed;
            const char* shown;  // what the size box holds after typing
            double size;        // 0: OK stays greyed, the dialog is cancelled
        };
        // Typing keeps digits and one point, up to two decimals: "1x0,5" shows as "105" and
        // "10.125" as "10.12"; an empty box, a lone point or zero leaves OK greyed.
        const Case cases[] = {
            {"10.5", "10.5", 10.5}, {"12", "12", 12},    {"105", "105", 105}, {"10.25", "10.25", 10.25},
            {"1x0,5", "105", 105},  {"10.125", "10.12", 10.12}, {"", "", 0},   {".", ".", 0},
            {"0", "0", 0},
        };
        for (const auto& c : cases) {
            QString shown;
            bool okEnabled = false;
            QString family;
            test::ModalDriver driver;
            driver.onNextModal([&](QWidget* modal) {
                auto* names = modal->findChild<QListWidget*>(QStringLiteral("FontNames"));
                // The last font in the list is picked and its name kept to compare with the
                // result.
                names->setCurrentRow(names->count() - 1);
                family = names->currentItem()->text();
                auto* size = modal->findChild<QLineEdit*>(QStringLiteral("FontSize"));
                size->clear();
                QTest::keyClicks(size, QString::fromLatin1(c.typed));
                shown = size->text();
                auto* ok = modal->findChild<QPushButton*>(QStringLiteral("OK"));
                okEnabled = ok->isEnabled();
                // Cancel when OK is greyed, so chooseFont returns no choice.
                if (okEnabled)
                    ok->click();
                else
                    modal->findChild<QPushButton*>(QStringLiteral("Cancel"))->click();
            });
            const auto choice = real.chooseFont(nullptr);
            QVERIFY(driver.failures.isEmpty());
            QCOMPARE(shown, QString::fromLatin1(c.shown));
            QCOMPARE(okEnabled, c.size > 0);
            QCOMPARE(choice.has_value(), c.size > 0);
            if (choice) {
                QCOMPARE(choice->family, family);
                QCOMPARE(choice->pointSize, c.size);
            }
        }

        // A name and size typed rather than picked come back as typed, also
        // after the focus moves on into the lists.
        test::ModalDriver driver;
        driver.onNextModal([&](QWidget* modal) {
            auto* name = modal->findChild<QLineEdit*>(QStringLiteral("FontName"));
            name->clear();
            QTest::keyClicks(name, QStringLiteral("TimesRoman"));
            auto* size = modal->findChild<QLineEdit*>(QStringLiteral("FontSize"));
            size->clear();
            QTest::keyClicks(size, QStringLiteral("10.5"));
            // Moving the focus through both lists must not replace the typed name and size with
            // the lists' selections.
            modal->findChild<QListWidget*>(QStringLiteral("FontNames"))->setFocus();
            modal->findChild<QListWidget*>(QStringLiteral("FontSizes"))->setFocus();
            modal->findChild<QPushButton*>(QStringLiteral("OK"))->click();
        });
        const auto typed = real.chooseFont(nullptr);
        QVERIFY(typed);
        QCOMPARE(typed->family, QStringLiteral("TimesRoman"));
        QCOMPARE(typed->pointSize, 10.5);
    }

    void appletsMenuAccessKeysSharedAndGreyed()
    {
        app::MainWindow main(*context);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        auto* billboard = main.findChild<QAction*>("mnuBBWiz");
        auto* statusBar = main.findChild<QAction*>("mnuStatusBar");
        auto* fadeMessage = main.findChild<QAction*>("mnuFadeMsg");
        // Counts triggers of the hidden entry, which must never run.
        QSignalSpy fadeMessageOpened(fadeMessage, &QAction::triggered);

        // Reactivates the main window and opens the Applets menu with Alt+A; null when no menu
        // pops up.
        const auto openMenu = [&]() -> QMenu* {
            main.activateWindow();  // back from a window that opened
            if (!QTest::qWaitForWindowActive(&main))
                return nullptr;
            QTest::keyClick(&main, Qt::Key_A, Qt::AltModifier);
            return qobject_cast<QMenu*>(QApplication::activePopupWidget());
        };
        // Presses keys in the open menu; returns the window that opened, if any.
        const auto pressInMenu = [&](QMenu* menu, const QList<Qt::Key>& keys) {
            QString opened;
            test::ModalDriver driver;
            // The handler closes whatever opens and records its object name.
            driver.onNextModal(
                [&](QWidget* modal) {
                    opened = modal->objectName();
                    ModalCloser::close(modal);
                },
                300);
            for (const Qt::Key key : keys) {
                // Stops pressing once the menu has gone, as when a key opened a window.
                if (QApplication::activePopupWidget() != menu)
                    break;
                QTest::keyClick(menu, key);
            }
            // Until the driver has closed a window or given up waiting for one.
            if (!QTest::qWaitFor([&] { return !opened.isEmpty() || !driver.failures.isEmpty(); }, 10000))
                return QStringLiteral("(the driver never finished)");
            // Empty when no window opened; a driver that never finished within ten seconds is
            // reported in its place.
            return opened;
        };

        // Both entries with B live: B moves from one to the other, Enter opens the one shown.
        QVERIFY(billboard->isEnabled() && statusBar->isEnabled());
        QMenu* menu = openMenu();
        QVERIFY(menu);
        // B moves between the two live entries that share it, wrapping from the second back to the
        // first.
        QTest::keyClick(menu, Qt::Key_B);
        QCOMPARE(menu->activeAction(), billboard);
        QTest::keyClick(menu, Qt::Key_B);
        QCOMPARE(menu->activeAction(), statusBar);
        QTest::keyClick(menu, Qt::Key_B);
        QCOMPARE(menu->activeAction(), billboard);
        // From billboard, B highlights the status bar and Enter opens it.
        QCOMPARE(pressInMenu(menu, {Qt::Key_B, Qt::Key_Return}), QStringLiteral("StatusBar"));
        menu = openMenu();
        // A reopened menu has no highlight, so the first B lands on billboard.
        QCOMPARE(pressInMenu(menu, {Qt::Key_B, Qt::Key_Return}), QStringLiteral("BBWizard"));

        // A greyed entry does not stand in the way: B opens the status bar at once.
        billboard->setEnabled(false);
        menu = openMenu();
        // With one live holder left, B opens it without Enter.
        QCOMPARE(pressInMenu(menu, {Qt::Key_B}), QStringLiteral("StatusBar"));

        // A key that only the hidden entry holds opens nothing.
        menu = openMenu();
        // Nothing opens within the driver's wait, so the result is empty and the menu stays.
        QCOMPARE(pressInMenu(menu, {Qt::Key_M}), QString());
        QCOMPARE(fadeMessageOpened.count(), 0);
        QCOMPARE(QApplication::activePopupWidget(), menu);

        // The menu bar's own access keys still work from the open menu.
        QTest::keyClick(menu, Qt::Key_H, Qt::AltModifier);
        // The Help menu may take over after the key returns, so it is waited for.
        QTRY_COMPARE(QApplication::activePopupWidget(), main.findChild<QMenu*>("mnuHelp"));
        QApplication::activePopupWidget()->close();
        main.close();
    }

    void editableListsKeepWhatIsTyped()
    {
        QWidget window;
        auto* box = new QComboBox(&window);
        box->setEditable(true);
        // The colour list, eight entries by the count checked below.
        ui::fillCombo(box, quillon::ColorList);
        auto* other = new QLineEdit(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Filled but with nothing chosen: index -1 and empty text.
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->currentText(), QString());
        box->setFocus();
        QTest::keyClicks(box->lineEdit(), QStringLiteral("Blu"));
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        other->setFocus();
        QCOMPARE(box->currentText(), QStringLiteral("Blu"));  // not completed to the list's entry
        QCOMPARE(box->count(), 8);                            // Enter adds nothing
        window.close();
    }

    void oneLineBoxesTakeNoLineBreaks()
    {
        ProbeWindow window(*context, nullptr);
        window.show();
        QApplication::clipboard()->setText(QStringLiteral("\r\none\r\ntwo\nthree\r\n"));
        window.field->paste();
        // Line breaks at the ends are dropped and those inside become single spaces, CRLF or LF
        // alike.
        QCOMPARE(window.field->text(), QStringLiteral("one two three"));
        window.field->setCursorPosition(3);
        QApplication::clipboard()->setText(QStringLiteral("-\n-"));
        // At position 3 the pasted "-", LF, "-" goes in as "- -", leaving the cursor after it at 3
        // plus 3, 6.
        window.field->paste();
        QCOMPARE(window.field->text(), QStringLiteral("one- - two three"));
        QCOMPARE(window.field->cursorPosition(), 6);
        QTest::keyClicks(window.other, QStringLiteral("ends with a blank "));
        QCOMPARE(window.other->text(), QStringLiteral("ends with a blank "));  // typing is untouched
        window.close();
    }

    void numberFieldChecks()
    {
        QLineEdit width;
        QLineEdit fontSize;
        QLineEdit pause;
        // Each check watches its field and reports through the services.
        new ui::NumberFieldCheck(&width, kTyperWidthCheck, services);
        new ui::NumberFieldCheck(&fontSize, kTyperFontSizeCheck, services);
        new ui::NumberFieldCheck(&pause, kFramePauseCheck, services);

        // A lone minus reads as 0 and gives no warning.
        QTest::keyClicks(&width, QStringLiteral("-"));
        QCOMPARE(services.messages.size(), 0);  // a lone minus reads as 0
        QTest::keyClicks(&width, QStringLiteral("5"));
        // -5 is refused: one warning and the field emptied.
        QCOMPARE(services.messages, QStringList{QStringLiteral("This must be a positive value.")});
        QCOMPARE(width.text(), QString());

        fontSize.setText(QStringLiteral("12"));
        services.messages.clear();
        fontSize.clear();  // deleting the whole size warns once
        QCOMPARE(services.messages, QStringList{QStringLiteral("This must be a positive value.")});

        // A warning only: the text stays, and each further change warns again.
        services.messages.clear();
        // Typing "-30" gives three changes: "-" passes, "-3" and "-30" each warn.
        QTest::keyClicks(&pause, QStringLiteral("-30"));
        QCOMPARE(services.messages.size(), 2);  // "-3" and "-30"
        // The pause warning begins with its own line ending in CRLF; only that start is checked.
        QVERIFY(services.messages.first().startsWith(QStringLiteral("Enter a number greater than -3 for Pauses.\r\n")));
        QCOMPARE(pause.text(), QStringLiteral("-30"));
    }

    void browseGivesTheBareLowerCaseName()
    {
        services.queueOpenFile(QStringLiteral("/home/me/Art/Paper.GIF"));
        services.queueOpenFile(std::nullopt);
        const ui::FileRequest request{QStringLiteral("Browse..."), QStringLiteral("All Files (*.*)|*.*"), 1, {}};
        // The chosen path comes back as its bare file name in lower case; a cancel gives no value.
        QCOMPARE(ui::browseForName(services, nullptr, request), std::optional<QString>(QStringLiteral("paper.gif")));
        QCOMPARE(ui::browseForName(services, nullptr, request), std::optional<QString>());
        // Backslashes also separate folders in bareLowerName.
        QCOMPARE(ui::bareLowerName(QStringLiteral("C:\\Art\\Paper.GIF")), QStringLiteral("paper.gif"));
        // Filters are written as name|pattern pairs; *.* becomes *, which Qt takes for every file.
        QCOMPARE(ui::qtFilters(QStringLiteral("All Files (*.*)|*.*|GIF Files (*.gif)|*.gif")),
                 (QStringList{QStringLiteral("All Files (*)"), QStringLiteral("GIF Files (*.gif)")}));
    }

    void splashGivesWayToTheMainWindow()
    {
        app::MainWindow main(*context);
        auto* intro = new app::Intro;
        // Main shows when the intro reports finished.
        connect(intro, &app::Intro::finished, &main, &app::MainWindow::show);
        intro->show();
        auto* timer = intro->findChild<QTimer*>("Timer1");
        QVERIFY(timer);
        // The splash waits 4000 ms once, and its timer is already running after show().
        QCOMPARE(timer->interval(), 4000);
        QVERIFY(timer->isSingleShot());
        QVERIFY(timer->isActive());
        QVERIFY(!main.isVisible());
        QPointer<app::Intro> watch(intro);
        // Shortened to 1 ms and restarted so the test need not wait the full time.
        timer->setInterval(1);
        timer->start();
        QTRY_VERIFY(main.isVisible());
        QTRY_VERIFY(watch.isNull());  // closed and discarded
        main.close();
    }

private:
    // Closes whatever the driver met: a dialog is rejected so its exec() returns, any other window
    // is just closed.
    struct ModalCloser {
        static void close(QWidget* modal)
        {
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    };
};

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
