// The typewriter text, swirly text and clock windows.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include "ModalDriver.h"
#include "NumberCheckAgreement.h"
#include "ScriptedServices.h"
#include "WindowTest.h"
#include "app/MainWindow.h"
#include "snippet/Messages.h"
#include "text/Clock.h"
#include "text/ClockWindow.h"
#include "text/SwirlyWindow.h"
#include "text/TyperWindow.h"
#include "ui/PickColor.h"
#include "ui/Text.h"

using namespace quillon;

namespace {

// Taken from the engine's own constant, while the other two warnings are pinned as literal text.
const QString kSizeMessage = ui::toQt(kSizeRequiredMessage);
const QString kTextMessage = QStringLiteral("You must type something in the text box.");
// The warning a number field shows when its value fails its check, as typerNumberChecks drives it.
const QString kPositive = QStringLiteral("This must be a positive value.");

using test::child;

QString edit(QWidget* w, const char* name)
{
    return child<QLineEdit>(w, name)->text();
}

void setEdit(QWidget* w, const char* name, const QString& text)
{
    child<QLineEdit>(w, name)->setText(text);
}

void choose(QWidget* w, const char* name, int index)
{
    // Sets the row directly; no key or mouse events reach the combo.
    child<QComboBox>(w, name)->setCurrentIndex(index);
}

void hover(QWidget* target)
{
    // Sends a synthetic Enter straight to the control without moving the pointer, so each
    // control's hover reaction can be checked one by one.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(target, &enter);
}

// The focus chain from the first control, as Tab walks it.
QStringList tabWalk(QWidget* first, int count)
{
    QStringList names;
    QWidget* w = first;
    for (int i = 0; i < count; ++i) {
        // The first name is recorded before moving on, so the `count` names include `first` itself
        // whatever its own focus policy.
        names << w->objectName();
        // Skips what Tab passes over: widgets without Tab focus, widgets hidden in the window
        // (such as the clock's timezone box until it is shown), and widgets that hand their focus
        // to a proxy, so each control appears once.
        do {
            w = w->nextInFocusChain();
        } while (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(first->window()) || w->focusProxy());
    }
    return names;
}

}  // namespace

class TextWindowsTest : public QObject, public test::WindowTest {
    Q_OBJECT

private:
    // Done with the focus in `from`: the messages shown so far must be
    // `messages`, and the focus must then be in `to`.
    void doneRefused(QWidget* window, const char* from, const QStringList& messages, const char* to)
    {
        // Focus is placed first because click() does not move it. A window that refuses Done can
        // then be seen either moving the focus to the field at fault or leaving it here.
        child<QLineEdit>(window, from)->setFocus();
        child<QPushButton>(window, "Command1")->click();
        // Messages are not cleared between calls, so a second refusal expects the first call's
        // message followed by its own.
        QCOMPARE(services.messages, messages);
        // Lets any posted focus change settle before the focus is read.
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(window, to));
    }

    // Opens a window from the main window's button, runs fill on it before
    // Done and returns what the preview showed.
    QString doneThroughMainWindow(const char* button, const std::function<void(QWidget*)>& fill)
    {
        // The main window's tool button opens the text window modally; the main window is shown
        // but not waited on.
        app::MainWindow main(*context);
        main.show();
        QString previewText;
        QString opened;
        test::ModalDriver driver;
        // The first step runs on the window the button opens, from inside that window's modal
        // loop.
        driver.onNextModal([&](QWidget* window) {
            opened = window->objectName();
            fill(window);
            // Queued before Done is clicked, because Done opens the preview modally and click()
            // returns only after the preview closes. `before` is then the text window, so the
            // preview is the next modal found.
            driver.onNextModal([&](QWidget* preview) {
                previewText = child<QPlainTextEdit>(preview, "Text1")->toPlainText();
                // Closing the preview lets Done finish, which ends the text window's modal loop
                // and then the main button's click.
                child<QPushButton>(preview, "Command2")->click();
            });
            child<QPushButton>(window, "Command1")->click();
        });
        // Blocks in the opened window's modal loop until it closes; the driver's timers fire
        // inside that loop.
        main.findChild<QToolButton*>(QString::fromLatin1(button))->click();
        // QVERIFY2 returns from the enclosing function on failure, so it sits in a void lambda. If
        // the preview step never ran, the function returns an empty preview text.
        [&] { QVERIFY2(driver.failures.isEmpty(), qPrintable(driver.failures.join(", "))); }();
        main.close();
        return previewText;
    }

private slots:
    void init()
    {
        startTest();
    }

    void cleanup()
    {
        finishTest();
    }

    // ---- Typewriter text ----

    void typerStartsAsTheWindowOpens()
    {
        // Built without show(), so these checks see the state the constructor sets.
        gui::TyperWindow w(*context, nullptr);
        QCOMPARE(w.windowTitle(), QStringLiteral("Typewriter Text"));
        struct Combo {
            const char* name;
            int count;
            const char* text;
        };
        // Every combo starts editable with no selected row. Only the loop box shows a text, and
        // its row index is still -1.
        const Combo combos[] = {
            {"Combo1", 3, ""}, {"Combo6", 8, ""}, {"Combo4", 8, ""}, {"Combo7", 11, "0 - Infinite"}};
        for (const auto& c : combos) {
            auto* box = child<QComboBox>(&w, c.name);
            QVERIFY(box->isEditable());
            QCOMPARE(box->count(), c.count);
            QCOMPARE(box->currentIndex(), -1);
            QCOMPARE(box->currentText(), QString::fromLatin1(c.text));
        }
        QCOMPARE(child<QComboBox>(&w, "Combo4")->itemText(7),
                 QStringLiteral("White  -               255,255,255"));
        for (const char* name : {"Text19", "Text17", "Text13", "Text12", "Text18"})
            QCOMPARE(edit(&w, name), QString());
        QCOMPARE(child<QPlainTextEdit>(&w, "Text16")->toPlainText(), QString());
        QCOMPARE(child<QLabel>(&w, "Label34")->text(), QString());
        QCOMPARE(child<QLabel>(&w, "Label1")->text(), QStringLiteral("Select"));
        QCOMPARE(child<QPushButton>(&w, "Command12")->text(), QStringLiteral("&Browse..."));
        QVERIFY(child<QPushButton>(&w, "Command1")->isDefault());
    }

    void typerDoneEndToEnd()
    {
        // Combo6 row 7 is the White entry whose text ends in 255,255,255, as
        // typerStartsAsTheWindowOpens checks. Only that triple is written as TEXTCOLOR.
        const QString shown = doneThroughMainWindow("SSCommand3", [](QWidget* w) {
            QCOMPARE(w->objectName(), QStringLiteral("Typer"));
            QTest::keyClicks(child<QPlainTextEdit>(w, "Text16"), QStringLiteral("Welcome!"));
            setEdit(w, "Text13", QStringLiteral("300"));
            setEdit(w, "Text12", QStringLiteral("50"));
            choose(w, "Combo1", 1);  // Courier
            setEdit(w, "Text19", QStringLiteral("14"));
            choose(w, "Combo6", 7);  // White
            choose(w, "Combo4", 1);  // Blue
        });
        // Fields left empty (speed and background image) produce no PARAM line, and the untouched
        // loop box gives CYCLE 0.
        const std::string expected =
            "<APPLET CODE=Zurodureze3.class HEIGHT=50 WIDTH=300>\r\n"
            "<PARAM NAME=TEXT VALUE=\"Welcome!\">\r\n"
            "<PARAM NAME=FONTNAME VALUE=\"Courier\">\r\n"
            "<PARAM NAME=FONTSIZE VALUE=\"14\">\r\n"
            "<PARAM NAME=URL VALUE=\"" +
            std::string(kProductUrl) +
            "\">\r\n"
            "<PARAM NAME=CYCLE VALUE=\"0\">\r\n"
            "<PARAM NAME=BGCOLOR VALUE=\"0,0,255\">\r\n"
            "<PARAM NAME=TEXTCOLOR VALUE=\"255,255,255\">\r\n"
            "</APPLET>\r\n";
        QCOMPARE(context->generatedCode, expected);
        // The preview holds the same code with bare \n where the stored code has \r\n.
        QCOMPARE(shown, ui::toQt(expected).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // Done also shows one message naming the class file to ship.
        QCOMPARE(services.messages,
                 QStringList{QStringLiteral("You will need to include the Zurodureze3.class file "
                                            "with your HTML document in order for this applet "
                                            "to run.")});
    }

    void typerKeepsTypedTextsAndLineBreaks()
    {
        gui::TyperWindow w(*context, nullptr);
        w.show();
        QTest::keyClicks(child<QPlainTextEdit>(&w, "Text16"), QStringLiteral("ab"));
        // The Return key in the text box comes out as \r\n inside the TEXT value.
        QTest::keyClick(child<QPlainTextEdit>(&w, "Text16"), Qt::Key_Return);
        QTest::keyClicks(child<QPlainTextEdit>(&w, "Text16"), QStringLiteral("c"));
        // A width made of letters is written unchecked as WIDTH=abc.
        setEdit(&w, "Text13", QStringLiteral("abc"));
        setEdit(&w, "Text12", QStringLiteral("9"));
        // Typed, not completed from the list.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* textColor = child<QComboBox>(&w, "Combo6");
        textColor->setFocus();
        QTest::keyClicks(textColor->lineEdit(), QStringLiteral("Blue"));
        child<QComboBox>(&w, "Combo1")->setFocus();
        QTest::keyClicks(child<QComboBox>(&w, "Combo1")->lineEdit(), QStringLiteral("A"));
        auto* loop = child<QComboBox>(&w, "Combo7");
        loop->setFocus();
        // selectAll makes the typed digits replace the initial 0 - Infinite text; typing 100 is
        // pinned below to give CYCLE 10.
        loop->lineEdit()->selectAll();
        QTest::keyClicks(loop->lineEdit(), QStringLiteral("100"));
        w.done();
        // The typed colour and font go out exactly as typed (TEXTCOLOR Blue, FONTNAME A). The
        // empty font size and background produce no lines.
        QCOMPARE(context->generatedCode,
                 "<APPLET CODE=Zurodureze3.class HEIGHT=9 WIDTH=abc>\r\n"
                 "<PARAM NAME=TEXT VALUE=\"ab\r\nc\">\r\n"
                 "<PARAM NAME=FONTNAME VALUE=\"A\">\r\n"
                 "<PARAM NAME=URL VALUE=\"" +
                     std::string(kProductUrl) +
                     "\">\r\n"
                     "<PARAM NAME=CYCLE VALUE=\"10\">\r\n"
                     "<PARAM NAME=TEXTCOLOR VALUE=\"Blue\">\r\n"
                     "</APPLET>\r\n");
        // The only message is the class-file note; none of the odd values raised a warning.
        QCOMPARE(services.messages.size(), 1);
        QVERIFY(!w.isVisible());
    }

    void typerRefusals()
    {
        gui::TyperWindow w(*context, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // A marker value shows whether a refused Done leaves the previous code untouched.
        context->generatedCode = "before";

        // With nothing filled in, the size check comes first and moves the focus to the width box.
        doneRefused(&w, "Text18", QStringList{kSizeMessage}, "Text13");

        setEdit(&w, "Text13", QStringLiteral("300"));
        setEdit(&w, "Text12", QStringLiteral("50"));
        // With a size set, the missing text is reported but the focus stays where it was.
        doneRefused(&w, "Text18", QStringList{kSizeMessage, kTextMessage}, "Text18");

        QVERIFY(w.isVisible());
        QCOMPARE(context->generatedCode, std::string("before"));
        QCOMPARE(edit(&w, "Text13"), QStringLiteral("300"));
        w.close();
    }

    void typerCancelLeavesTheCode()
    {
        gui::TyperWindow w(*context, nullptr);
        context->generatedCode = "before";
        w.show();
        child<QPlainTextEdit>(&w, "Text16")->setPlainText(QStringLiteral("x"));
        setEdit(&w, "Text13", QStringLiteral("1"));
        setEdit(&w, "Text12", QStringLiteral("1"));
        // Command2 cancels even when every required field is filled.
        child<QPushButton>(&w, "Command2")->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QCOMPARE(context->generatedCode, std::string("before"));
        QVERIFY(services.messages.isEmpty());
    }

    void typerHoverHelp()
    {
        gui::TyperWindow w(*context, nullptr);
        w.show();
        auto* help = child<QLabel>(&w, "Label34");
        struct Case {
            const char* control;
            const char* text;
        };
        const Case cases[] = {
            {"Text16", "This is the text that will be typewritten in the applet."},
            {"Text19", "This sets the size of the typewritten text in the applet."},
            {"TextColorLabel", "This sets the color of the typewritten text."},
            {"Text17",
             "This sets the background image of the applet.  The typewriter text will type over this image."},
            {"BackColorLabel", "This sets the color of the applet background behind the typewritten text."},
            {"LoopLabel",
             "This controls how many times the applet will loop.  A value of zero will loop the applet "
             "indefinitely."},
            {"Text13", "This sets the width of the applet in pixels."},
            {"Text12", "This sets the height of the applet in pixels."},
            {"Text18",
             "This sets the speed of the of typing.  A low number (like 20) is a faster speed, while a "
             "higher number (like 2000) is slower.  The default speed is 100."},
        };
        // Each hover replaces the help label's text with that control's help.
        for (const auto& c : cases) {
            hover(child<QWidget>(&w, c.control));
            QCOMPARE(help->text(), QString::fromLatin1(c.text));
        }
        QCOMPARE(child<QLabel>(&w, "TextColorLabel")->text(), QStringLiteral("Text Color:"));
        QCOMPARE(child<QLabel>(&w, "BackColorLabel")->text(), QStringLiteral("Backgroud Color:"));
        QCOMPARE(child<QLabel>(&w, "LoopLabel")->text(), QStringLiteral("Loop the animation:"));

        // Controls without help keep the last text; so does the window itself.
        for (const char* name :
             {"Combo1", "Combo6", "Combo4", "Combo7", "Command1", "Command12", "Label1", "Label2"})
            hover(child<QWidget>(&w, name));
        hover(&w);
        // Neither the synthetic Enter on the window nor a pointer move to its corner changes the
        // help, so it still holds the speed text from the last case.
        QTest::mouseMove(&w, QPoint(1, 1));
        QCOMPARE(help->text(), QString::fromLatin1(cases[8].text));

        // A real pointer move onto a control.
        auto* width = child<QLineEdit>(&w, "Text13");
        // A real pointer move delivers Enter through the event loop, so QTRY_COMPARE waits for the
        // label to change.
        QTest::mouseMove(width, width->rect().center());
        QTRY_COMPARE(help->text(), QStringLiteral("This sets the width of the applet in pixels."));
        w.close();
    }

    void typerNumberChecks()
    {
        gui::TyperWindow w(*context, nullptr);
        w.show();
        // Typing "-5": the minus alone reads as 0 and passes, the digit fails.
        for (const char* name : {"Text13", "Text12", "Text18"}) {
            services.messages.clear();
            QTest::keyClicks(child<QLineEdit>(&w, name), QStringLiteral("-5"));
            QCOMPARE(services.messages, QStringList{kPositive});
            // The failing value clears the field, so the next key starts from empty.
            QCOMPARE(edit(&w, name), QString());
            QTest::keyClicks(child<QLineEdit>(&w, name), QStringLiteral("0"));
            QCOMPARE(services.messages.size(), 1);  // 0 is not below 0
        }
        // Font size: 0 fails, and deleting the whole size fails (empty reads as 0).
        auto* size = child<QLineEdit>(&w, "Text19");
        services.messages.clear();
        QTest::keyClicks(size, QStringLiteral("12"));
        QVERIFY(services.messages.isEmpty());
        // The first Backspace leaves 1, which passes. The second empties the field, which reads as
        // 0 and warns.
        QTest::keyClick(size, Qt::Key_Backspace);
        QTest::keyClick(size, Qt::Key_Backspace);
        QCOMPARE(services.messages, QStringList{kPositive});
        // Typing 0 warns again and also empties the field.
        QTest::keyClicks(size, QStringLiteral("0"));
        QCOMPARE(services.messages, (QStringList{kPositive, kPositive}));
        QCOMPARE(size->text(), QString());
        // Words are no numbers, but no warning either.
        services.messages.clear();
        QTest::keyClicks(child<QLineEdit>(&w, "Text13"), QStringLiteral("abc"));
        QVERIFY(services.messages.isEmpty());
        w.close();
    }

    void typerNumberChecksAreTheEngines()
    {
        gui::TyperWindow w(*context, nullptr);
        w.show();
        // Runs each one-line field through the shared samples and checks it against the engine's
        // table entries for Typer.
        test::expectNumberChecksAsTable(w, "Typer", services);
        w.close();
    }

    void typerBrowse()
    {
        gui::TyperWindow w(*context, nullptr);
        w.show();
        // A mixed-case path with folders is reduced to the lower-cased file name.
        services.queueOpenFile(QStringLiteral("/home/me/Art/Paper.GIF"));
        child<QPushButton>(&w, "Command12")->click();
        QCOMPARE(edit(&w, "Text17"), QStringLiteral("paper.gif"));
        // The request is recorded even though the answer is scripted, so its title, filter,
        // selected entry and start name can be pinned.
        QCOMPARE(services.fileRequests.size(), 1);
        const auto& request = services.fileRequests.first();
        QCOMPARE(request.title, QStringLiteral("Browse..."));
        QCOMPARE(request.filter,
                 QStringLiteral("All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|JPG Files (*.jpg)|*.jpg"));
        QCOMPARE(request.selectedEntry, 2);
        QCOMPARE(request.fileName, QString());

        // A cancelled open leaves the previous name in the box.
        services.queueOpenFile(std::nullopt);
        child<QPushButton>(&w, "Command12")->click();
        QCOMPARE(edit(&w, "Text17"), QStringLiteral("paper.gif"));
        w.close();
    }

    void typerColoursUseTheWindowsOwnDialog()
    {
        gui::TyperWindow w(*context, nullptr);
        w.show();
        services.queueColor(QColor(255, 255, 255));
        services.queueColor(QColor(1, 2, 3));
        // Label1 writes the text colour box and Label2 the background box, each as an r,g,b
        // triple.
        child<ui::PickColor>(&w, "Label1")->pick();
        child<ui::PickColor>(&w, "Label2")->pick();
        QCOMPARE(child<QComboBox>(&w, "Combo6")->currentText(), QStringLiteral("255,255,255"));
        QCOMPARE(child<QComboBox>(&w, "Combo4")->currentText(), QStringLiteral("1,2,3"));
        // The label's initial Select text is gone after a pick.
        QCOMPARE(child<QLabel>(&w, "Label1")->text(), QString());
        // One dialog for both labels, and not the main window's.
        QCOMPARE(services.colorDialogStarts, (QList<QColor>{QColor(Qt::black), QColor(255, 255, 255)}));
        // The second pick opened on the first pick's white, while the main window's dialog still
        // holds its initial black.
        QCOMPARE(context->mainColorDialog.last(), QColor(Qt::black));
        w.close();
    }

    void typerTabOrderTopToBottom()
    {
        gui::TyperWindow w(*context, nullptr);
        w.show();
        // The picker labels take Tab focus and follow their boxes in the chain.
        const QStringList expected{"Text16",    "Combo1",   "Text19",   "Combo6",    "Label1", "Text17",
                                   "Command12", "Combo4",   "Label2",   "Combo7",    "Text13", "Text12",
                                   "Text18",    "Command1", "Command2", "SSCommand1"};
        QCOMPARE(tabWalk(child<QWidget>(&w, "Text16"), expected.size()), expected);
        w.close();
    }

    // ---- Swirly text ----

    void swirlyDoneEndToEnd()
    {
        // Queued before opening, because the pick inside the fill step reaches the same scripted
        // colour dialog.
        services.queueColor(QColor(255, 255, 255));
        const QString shown = doneThroughMainWindow("SSCommand4", [](QWidget* w) {
            QCOMPARE(w->objectName(), QStringLiteral("Swirly"));
            QCOMPARE(w->windowTitle(), QStringLiteral("Swirly Text"));
            QCOMPARE(child<QComboBox>(w, "Combo1")->currentIndex(), -1);
            QCOMPARE(child<QComboBox>(w, "Combo1")->currentText(), QString());
            QTest::keyClicks(child<QPlainTextEdit>(w, "Text7"), QStringLiteral("Hello there"));
            setEdit(w, "Text10", QStringLiteral("300"));
            setEdit(w, "Text11", QStringLiteral("60"));
            choose(w, "Combo1", 0);  // Arial
            setEdit(w, "Text9", QStringLiteral("24"));
            child<ui::PickColor>(w, "Label5")->pick();
        });
        // XLOC is the default 5. YLOC is half the height with a leading space: a height of 60
        // gives " 30".
        const std::string expected =
            "<APPLET CODE=ColorSwirl.class HEIGHT=60 WIDTH=300>\r\n"
            "<PARAM NAME=TEXT VALUE=\"Hello there\">\r\n"
            "<PARAM NAME=FONT VALUE=\"Arial\">\r\n"
            "<PARAM NAME=SIZE VALUE=\"24\">\r\n"
            "<PARAM NAME=BGCOLOR VALUE=\"255,255,255\">\r\n"
            "<PARAM NAME=XLOC VALUE=\"5\">\r\n"
            "<PARAM NAME=YLOC VALUE=\" 30\">\r\n"
            "</APPLET>\r\n";
        QCOMPARE(context->generatedCode, expected);
        QCOMPARE(shown, ui::toQt(expected).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCOMPARE(services.messages,
                 QStringList{QStringLiteral("You will need to include the ColorSwirl.class file "
                                            "with your HTML document in order for this applet "
                                            "to run.")});
        // The pick went through the main window's dialog.
        QCOMPARE(context->mainColorDialog.last(), QColor(255, 255, 255));
    }

    void swirlyRefusals()
    {
        gui::SwirlyWindow w(*context, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        doneRefused(&w, "Text2", QStringList{kSizeMessage}, "Text10");

        setEdit(&w, "Text10", QStringLiteral("300"));
        setEdit(&w, "Text11", QStringLiteral("60"));
        doneRefused(&w, "Text3", QStringList{kSizeMessage, kTextMessage}, "Text3");
        QVERIFY(w.isVisible());
        // A fresh context starts with empty code, and both refusals leave it empty.
        QCOMPARE(context->generatedCode, std::string());
        w.close();
    }

    void swirlyPickColorWritesTheTextBoxFromTheMainDialog()
    {
        // Another window's pick is what the shared dialog opens on.
        services.queueColor(QColor(0, 0, 255));
        // A pick through the main window's dialog uses the first queued colour, so the shared
        // dialog now remembers blue.
        QVERIFY(context->mainColorDialog.choose(nullptr));
        gui::SwirlyWindow w(*context, nullptr);
        w.show();
        setEdit(&w, "Text1", QStringLiteral("typed"));
        services.queueColor(QColor(10, 20, 30));
        child<ui::PickColor>(&w, "Label5")->pick();
        // The pick overwrites whatever was typed in the box.
        QCOMPARE(edit(&w, "Text1"), QStringLiteral("10,20,30"));
        // The dialog opened on the blue chosen at the start.
        QCOMPARE(services.colorDialogStarts.last(), QColor(0, 0, 255));
        // A cancelled pick keeps what is there.
        services.queueColor(std::nullopt);
        child<ui::PickColor>(&w, "Label5")->pick();
        QCOMPARE(edit(&w, "Text1"), QStringLiteral("10,20,30"));

        // Minimal fields: the box is written unchanged, locations default.
        child<QPlainTextEdit>(&w, "Text7")->setPlainText(QStringLiteral("x"));
        setEdit(&w, "Text10", QStringLiteral("1"));
        setEdit(&w, "Text11", QStringLiteral("75"));
        w.done();
        // Height 75 gives YLOC " 37.5", so the half keeps its fraction. There are no font or size
        // lines because those fields are empty.
        QCOMPARE(context->generatedCode, std::string("<APPLET CODE=ColorSwirl.class HEIGHT=75 WIDTH=1>\r\n"
                                                     "<PARAM NAME=TEXT VALUE=\"x\">\r\n"
                                                     "<PARAM NAME=BGCOLOR VALUE=\"10,20,30\">\r\n"
                                                     "<PARAM NAME=XLOC VALUE=\"5\">\r\n"
                                                     "<PARAM NAME=YLOC VALUE=\" 37.5\">\r\n"
                                                     "</APPLET>\r\n"));
    }

    void swirlyTabOrderTopToBottom()
    {
        gui::SwirlyWindow w(*context, nullptr);
        w.show();
        const QStringList expected{"Text7", "Text10", "Text11", "Combo1",   "Text9",    "Text2",
                                   "Text3", "Text1",  "Label5", "Command1", "Command2", "SSCommand1"};
        QCOMPARE(tabWalk(child<QWidget>(&w, "Text7"), expected.size()), expected);
        w.close();
    }

    // ---- Clock ----

    void clockDoneEndToEnd()
    {
        const QString shown = doneThroughMainWindow("SSCommand8", [](QWidget* w) {
            QCOMPARE(w->objectName(), QStringLiteral("Clock"));
            QCOMPARE(w->windowTitle(), QStringLiteral("Clock Applet"));
            setEdit(w, "Text1", QStringLiteral("200"));
            setEdit(w, "Text2", QStringLiteral("30"));
            // Option2 and Option3 are in different groups, so both stay chosen, and Option3 shows
            // the timezone box that -5 is typed into.
            child<QRadioButton>(w, "Option2")->click();
            child<QCheckBox>(w, "Check1")->click();
            child<QCheckBox>(w, "Check2")->click();
            child<QRadioButton>(w, "Option3")->click();
            QTest::keyClicks(child<QLineEdit>(w, "Text4"), QStringLiteral("-5"));
            choose(w, "Combo1", 0);
            setEdit(w, "Text19", QStringLiteral("12"));
            choose(w, "Combo4", 7);
            setEdit(w, "Text3", QStringLiteral("EST"));
        });
        const std::string expected =
            "<APPLET CODE=Clock1.class HEIGHT=30 WIDTH=200>\r\n"
            "<PARAM NAME=COPYRIGHT value=\"" +
            std::string(kClockCopyright) +
            "\">\r\n"
            "<PARAM NAME=DOCUMENTATION value=\"" +
            clockDocumentation() +
            "\">\r\n"
            "<PARAM NAME=TIMEZONE VALUE=\"-5\">\r\n"
            "<PARAM NAME=24HOUR VALUE=\"no\">\r\n"
            "<PARAM NAME=TIME.DISPLAY VALUE=\"%hour;:%minute;:%second;%AMPM;  EST\">\r\n"
            "<PARAM NAME=FONTNAME VALUE=\"Arial\">\r\n"
            "<PARAM NAME=FONTSIZE VALUE=\"12\">\r\n"
            "<PARAM NAME=BGCOLOR VALUE=\"255,255,255\">\r\n"
            "</APPLET>\r\n";
        QCOMPARE(context->generatedCode, expected);
        QCOMPARE(shown, ui::toQt(expected).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        QCOMPARE(
            services.messages,
            QStringList{QStringLiteral("You will need to include the AppletSettings.class, Clock1.class, and "
                                       "DetachFrame.class files with your HTML document in order for this "
                                       "applet to run.")});
    }

    void clockStartAndOptionGroups()
    {
        gui::ClockWindow w(*context, nullptr);
        w.show();
        for (const char* name : {"Option1", "Option2", "Option3", "Option4"})
            QVERIFY(!child<QRadioButton>(&w, name)->isChecked());
        for (const char* name : {"Check1", "Check2", "Check3"})
            QVERIFY(!child<QCheckBox>(&w, name)->isChecked());
        QCOMPARE(child<QComboBox>(&w, "Combo1")->currentIndex(), -1);
        QCOMPARE(child<QComboBox>(&w, "Combo4")->currentIndex(), -1);
        QCOMPARE(child<QComboBox>(&w, "Combo4")->count(), 8);
        QCOMPARE(child<QLabel>(&w, "Label5")->text(), QStringLiteral("CLOCK"));

        // Two groups: a choice in one leaves the other alone.
        child<QRadioButton>(&w, "Option3")->click();
        child<QRadioButton>(&w, "Option1")->click();
        QVERIFY(child<QRadioButton>(&w, "Option3")->isChecked());
        child<QRadioButton>(&w, "Option2")->click();
        QVERIFY(!child<QRadioButton>(&w, "Option1")->isChecked());
        QVERIFY(child<QRadioButton>(&w, "Option3")->isChecked());

        // The title does nothing when clicked.
        QTest::mouseClick(child<QLabel>(&w, "Label5"), Qt::LeftButton);
        QVERIFY(services.messages.isEmpty());
        QVERIFY(w.isVisible());
        w.close();
    }

    void clockTimezoneBoxShownOnlyForYours()
    {
        gui::ClockWindow w(*context, nullptr);
        w.show();
        auto* label = child<QLabel>(&w, "Label6");
        auto* box = child<QLineEdit>(&w, "Text4");
        QCOMPARE(label->text(), QStringLiteral("Your Timezone (for example, enter -5 for GMT-5):"));
        // Hidden before Option3 is chosen; isVisible is meaningful here because the window is
        // shown.
        QVERIFY(!label->isVisible() && !box->isVisible());
        const QSize size = w.size();

        child<QRadioButton>(&w, "Option3")->click();
        QVERIFY(label->isVisible() && box->isVisible());
        QTest::keyClicks(box, QStringLiteral("-5"));
        // Option4 hides the box again but keeps its text.
        child<QRadioButton>(&w, "Option4")->click();
        QVERIFY(!label->isVisible() && !box->isVisible());
        QCOMPARE(box->text(), QStringLiteral("-5"));
        QCOMPARE(w.size(), size);  // the window does not jump

        // Hidden text is not written.
        setEdit(&w, "Text1", QStringLiteral("200"));
        setEdit(&w, "Text2", QStringLiteral("30"));
        // With Option1 and Option4 and no check boxes, the pattern has hour and minute only. There
        // is no TIMEZONE line, although the box still holds -5.
        child<QRadioButton>(&w, "Option1")->click();
        w.done();
        QCOMPARE(context->generatedCode,
                 "<APPLET CODE=Clock1.class HEIGHT=30 WIDTH=200>\r\n"
                 "<PARAM NAME=COPYRIGHT value=\"" +
                     std::string(kClockCopyright) +
                     "\">\r\n"
                     "<PARAM NAME=DOCUMENTATION value=\"" +
                     clockDocumentation() +
                     "\">\r\n"
                     "<PARAM NAME=TIME.DISPLAY VALUE=\"%hour;:%minute;  \">\r\n"
                     "</APPLET>\r\n");
    }

    void clockRefusals()
    {
        gui::ClockWindow w(*context, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // Option3 makes the timezone box required as well as visible.
        child<QRadioButton>(&w, "Option3")->click();
        doneRefused(&w, "Text3", QStringList{kSizeMessage}, "Text1");  // size first, even with the zone empty

        setEdit(&w, "Text1", QStringLiteral("200"));
        setEdit(&w, "Text2", QStringLiteral("30"));
        // With the size set, the empty zone is reported and the focus stays in Text3.
        doneRefused(&w, "Text3", QStringList{kSizeMessage, QString::fromLatin1(kClockTimezoneRequired)}, "Text3");
        QVERIFY(w.isVisible());
        QVERIFY(child<QLineEdit>(&w, "Text4")->isVisible());
        QCOMPARE(context->generatedCode, std::string());
        w.close();
    }

    void clockPickColorOwnDialog()
    {
        gui::ClockWindow w(*context, nullptr);
        w.show();
        services.queueColor(QColor(255, 0, 0));
        // Label4 fills Combo4 through the clock's own dialog and clears its own text, while the
        // main dialog stays on black.
        child<ui::PickColor>(&w, "Label4")->pick();
        QCOMPARE(child<QComboBox>(&w, "Combo4")->currentText(), QStringLiteral("255,0,0"));
        QCOMPARE(child<QLabel>(&w, "Label4")->text(), QString());
        QCOMPARE(context->mainColorDialog.last(), QColor(Qt::black));
        w.close();
    }

    void clockTabOrderTopToBottom()
    {
        gui::ClockWindow w(*context, nullptr);
        w.show();
        // Option3 is chosen first, because the walk would skip a hidden Text4.
        child<QRadioButton>(&w, "Option3")->click();
        // The focus chain as the frames are read; Text4 only while shown.
        const QStringList expected{"Text1",   "Text2",   "Combo4",  "Label4",   "Combo1",   "Text19",
                                   "Text3",   "Option1", "Option2", "Check1",   "Check2",   "Check3",
                                   "Option3", "Option4", "Text4",   "Command1", "Command2", "SSCommand1"};
        QCOMPARE(tabWalk(child<QWidget>(&w, "Text1"), expected.size()), expected);
        w.close();
    }
};

// Creates the QApplication and runs each private slot as a test, with init before it and cleanup
// after it.
QTEST_MAIN(TextWindowsTest)
#include "text_windows_test.moc"
