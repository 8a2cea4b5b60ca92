// The Live Preview entry of every generator window, where the live view
// module is not installed: the loader looks in an empty folder.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <optional>
#include <string>

#include "EveryWindow.h"
#include "WindowTest.h"
#include "player/PlayerPage.h"
#include "ui/LivePreview.h"
#include "ui/QtServices.h"
#include "ui/Text.h"
#include "ui/Window.h"

using namespace quillon;
using test::child;

namespace {

// Every refusal without the module begins with this sentence. A refused result adds Done's own
// message after CRLF, and an accepted result adds the question in kOffer.
const QString kNotInstalled = QStringLiteral("The live view is not installed.");
// The whole question is compared as one string with services.questions, so any change of wording
// in the offer must be made here as well.
const QString kOffer = kNotInstalled + QStringLiteral(" Do you want to save the page instead, to see it in your browser?");

// The generator windows among every window: those with a page to show.
QStringList generatorNames()
{
    // Each name must equal a window case's name exactly. entryWithoutTheModule requires that a
    // window is on this list exactly when it has a result now and a LivePreview button, so a new
    // generator window needs an entry here.
    return {QStringLiteral("typer"),           QStringLiteral("swirly"),         QStringLiteral("clock"),
            QStringLiteral("dynamic button"),  QStringLiteral("editor"),         QStringLiteral("animation wizard"),
            QStringLiteral("billboard wizard"), QStringLiteral("image effects"), QStringLiteral("fade"),
            QStringLiteral("password"),        QStringLiteral("status bar")};
}

}  // namespace

// empty_ lives for the whole run, so the folder handed to the loader stays empty for every slot.
class LiveEntryTest : public QObject, public test::WindowTest {
    Q_OBJECT

    QTemporaryDir empty_;

private slots:
    void initTestCase()
    {
        // With only an empty folder to search, the module cannot load. The QVERIFY makes sure of
        // this before any slot runs, since each check below assumes the not-installed path.
        ui::setLiveViewFolders({empty_.path()});
        QVERIFY(!ui::liveViewModule());
    }

    // startTest and finishTest bracket every slot, so each slot starts with fresh services and
    // context.
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    // Each generator window has the entry beside its help button and F5;
    // the other windows have neither. Without the module, the entry offers
    // the page instead, or gives Done's message, and opens no live window.
    void entryWithoutTheModule()
    {
        // Every window is made and shown, but only the generators go on to the Live Preview
        // checks. The others are closed at once.
        for (const auto& c : test::windowCases()) {
            // This clears the queued answers and the recorded messages and questions, so the
            // comparisons below see only this window.
            services.reset();
            auto widget = c.make(*context);
            auto* window = qobject_cast<ui::Window*>(widget.get());
            const bool generator = generatorNames().contains(QString::fromLatin1(c.name));
            // A window counts as a generator only if it is a ui::Window that already has a result.
            // This must agree with generatorNames().
            QCOMPARE(window && window->resultNow().has_value(), generator);
            widget->show();
            auto* button = widget->findChild<QToolButton*>(QStringLiteral("LivePreview"));
            // The entry is found by its object name "LivePreview". A window that is not a
            // generator must have none.
            QVERIFY2((button != nullptr) == generator, c.name);
            if (!generator) {
                widget->close();
                continue;
            }
            QVERIFY2(button->isVisible(), c.name);
            QCOMPARE(button->text(), QStringLiteral("Live Preview"));

            // refused() picks what the entry must do. With a refused result it shows one message,
            // kNotInstalled then CRLF then Done's refusal, and asks nothing. With an accepted
            // result it asks kOffer once.
            const auto result = window->resultNow();
            // The No is queued before the click so the offer finds its answer and nothing is
            // saved. It is queued only when a question will come, because a refused result asks
            // nothing.
            if (!result->refused())
                services.queueAnswer(ui::Services::Answer::No);
            button->click();
            if (result->refused()) {
                QCOMPARE(services.messages,
                         QStringList{kNotInstalled + QStringLiteral("\r\n") + ui::toQt(result->refusal().message)});
                QVERIFY(services.questions.isEmpty());
            } else {
                QCOMPARE(services.questions, QStringList{kOffer});
            }
            // F5 does the same.
            services.reset();
            if (!result->refused())
                services.queueAnswer(ui::Services::Answer::No);
            // The window is made active so the F5 key reaches the window's own shortcut.
            QApplication::setActiveWindow(widget.get());
            QTest::keyClick(widget.get(), Qt::Key_F5);
            // Exactly one question or message comes from F5: it neither runs the entry twice nor
            // stays silent.
            QCOMPARE(services.questions.size() + services.messages.size(), 1);
            QVERIFY2(!window->liveWindow(), c.name);
            // Anything services.problems() reports fails the case, with its text as the failure
            // message.
            QVERIFY2(services.problems().isEmpty(), qPrintable(services.problems()));
            widget->close();
        }
        // This leaves the services empty for finishTest after the last window.
        services.reset();
    }

    // The live window's size needs no engine: the applet's size read from
    // its tag, the window's frame around it.
    void appletSizeFromTheTag()
    {
        // A size of std::nullopt means appletSize must find no size in that code.
        struct Case {
            const char* what;
            std::string code;
            std::optional<QSize> size;
        };
        // A size is read from the WIDTH and HEIGHT of the first APPLET tag only. Either order
        // works, in any case, quoted or not, and across lines, and a quoted '>' does not end the
        // tag. A percentage, a missing height, a size given in a PARAM, another tag name or no
        // applet at all give no size.
        const Case cases[] = {
            {"the animator's order", "<APPLET CODE=\"A.class\" WIDTH=500 HEIGHT=300>\r\n</APPLET>\r\n",
             QSize(500, 300)},
            {"height first", "<APPLET CODE=T.class HEIGHT=50 WIDTH=300>", QSize(300, 50)},
            {"quoted, small letters, over lines", "<applet code=a width=\"120\"\r\n height='90'>",
             QSize(120, 90)},
            {"a quoted > before the size", "<APPLET ALT=\"a > b\" WIDTH=10 HEIGHT=20>", QSize(10, 20)},
            {"the first applet only", "<APPLET WIDTH=1 HEIGHT=2></APPLET><APPLET WIDTH=3 HEIGHT=4>",
             QSize(1, 2)},
            {"a percentage", "<APPLET WIDTH=50% HEIGHT=20>", std::nullopt},
            {"no height", "<APPLET CODE=x WIDTH=10>", std::nullopt},
            {"the size in a parameter", "<APPLET CODE=x>\r\n<PARAM NAME=WIDTH VALUE=5>", std::nullopt},
            {"another tag", "<APPLETS WIDTH=1 HEIGHT=2>", std::nullopt},
            {"a script page", "<HTML><BODY onLoad=\"fade()\"></BODY></HTML>", std::nullopt},
        };
        for (const auto& c : cases)
            QVERIFY2(ui::appletSize(c.code) == c.size, c.what);

        // As a generator writes it.
        gui::ClockWindow clock(*context, nullptr);
        child(&clock, "Text1")->setText(QStringLiteral("200"));
        child(&clock, "Text2")->setText(QStringLiteral("30"));
        QCOMPARE(ui::appletSize(clock.resultNow()->generated().text), std::optional<QSize>(QSize(200, 30)));
    }

    void liveFrameHoldsTheAppletAndTheTitle()
    {
        // The screen, editor and frame sizes are fixed, so each expected size is a worked number.
        // Take the 500x300 applet: adding around gives 530x370 as least, and wanted keeps that
        // width with the editor's height of 695. For the 100x50 applet, the title's 520 is wider
        // than 100+30, so least is 520x120. The 2000x1500 applet is cut down to the 1280x1024
        // screen.
        const QRect screen(0, 0, 1280, 1024);
        const QRect editor(196, 155, 888, 695);
        const QSize around(30, 70);
        struct Case {
            const char* what;
            std::optional<QSize> applet;
            int title;
            QSize least;
            QSize wanted;
        };
        const Case cases[] = {
            {"an animation of 500x300", QSize(500, 300), 300, QSize(530, 370), QSize(530, 695)},
            {"a small applet under a long title", QSize(100, 50), 520, QSize(520, 120), QSize(520, 695)},
            {"a script page", std::nullopt, 300, QSize(300, 200), QSize(426, 695)},
            {"an applet larger than the screen", QSize(2000, 1500), 300, QSize(1280, 1024),
             QSize(1280, 1024)},
        };
        for (const auto& c : cases) {
            // The applet size, the frame around it and the title width come together with the
            // screen and editor rectangles.
            const ui::LiveFrame frame = ui::liveFrame(screen, editor, c.applet, around, c.title);
            QVERIFY2(frame.least == c.least, c.what);
            QVERIFY2(frame.wanted == c.wanted, c.what);
        }
        // The animation editor's title is longer than the 348 pixels it had.
        QVERIFY(ui::titleBarWidth(QStringLiteral("Live Preview - Animations/Billboards/Slideshows")) > 348);
    }

    // Yes: "Save as page..." with the window's page, the player beside it.
    void savesThePageInstead()
    {
        // The folder and the page file inside it are removed when the slot ends.
        QTemporaryDir folder;
        gui::StatusBarWindow pages(*context, nullptr);
        gui::ClockWindow clock(*context, nullptr);
        child(&clock, "Text1")->setText(QStringLiteral("200"));
        child(&clock, "Text2")->setText(QStringLiteral("30"));
        // The status bar window writes a script page and the clock writes an applet, so both ways
        // of saving are covered.
        for (ui::Window* w : {static_cast<ui::Window*>(&pages), static_cast<ui::Window*>(&clock)}) {
            services.reset();
            const QString path = folder.filePath(w->objectName() + QStringLiteral(".html"));
            // The queue follows the order of the dialogs: Yes to the offer, the path for the file
            // dialog, then No to any further question.
            services.queueAnswer(ui::Services::Answer::Yes);
            services.queueSaveFile(path);
            services.queueAnswer(ui::Services::Answer::No);
            w->show();
            w->openLivePreview();
            QCOMPARE(services.fileRequests.size(), 1);
            QCOMPARE(services.fileRequests[0].title, QStringLiteral("Save as page..."));
            QFile page(path);
            QVERIFY(page.open(QIODevice::ReadOnly));
            const std::string code = w->resultNow()->generated().text;
            // An applet is saved wrapped by playerPage, with quillon-player.js written beside it.
            // Any other code is saved as it stands, and no player file appears.
            const bool applet = isAppletSnippet(code);
            QCOMPARE(page.readAll().toStdString(), applet ? playerPage(code) : code);
            QCOMPARE(QFile::exists(folder.filePath(QStringLiteral("quillon-player.js"))), applet);
            // Saving the page instead opens no live window.
            QVERIFY(!w->liveWindow());
            w->close();
        }
    }
};

QTEST_MAIN(LiveEntryTest)
#include "live_entry_test.moc"
