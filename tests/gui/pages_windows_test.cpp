// The fade, password and status bar windows.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include "ModalDriver.h"
#include "ScriptedServices.h"
#include "WindowTest.h"
#include "app/MainWindow.h"
#include "pages/FadePage.h"
#include "pages/FadeWindow.h"
#include "pages/PasswordPage.h"
#include "pages/PasswordWindow.h"
#include "pages/StatusBarPage.h"
#include "pages/StatusBarWindow.h"
#include "snippet/Messages.h"
#include "ui/PickColor.h"
#include "ui/Text.h"

using namespace quillon;

namespace {

// The visibility a control would have once its window is on screen.
bool shown(QWidget* w)
{
    // Returns false for a null control. Otherwise it asks about visibility relative to the window
    // rather than the screen, so a row hidden by the window's own logic reads as hidden even
    // before the window is exposed.
    return w && w->isVisibleTo(w->window());
}

// Finds a child of type T by object name anywhere under the window. A missing or renamed control
// ends the whole run through qFatal instead of handing a null pointer to the checks that follow.
template <typename T>
T* get(QWidget* window, const char* name)
{
    auto* w = window->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

// The text the windows show after writing a page, as a QString so it can be compared with the
// QStringList that services.messages holds.
QString advice()
{
    return ui::toQt(kCompleteDocumentAdvice);
}

}  // namespace

// init and cleanup run around every test slot, so each case starts with startTest and ends with
// finishTest. The cases expect context->generatedCode and services.messages to be empty unless
// they set them themselves.
class PagesWindowTest : public QObject, public test::WindowTest {
    Q_OBJECT

private:

private slots:
    // Runs before each test slot.
    void init()
    {
        startTest();
    }

    void cleanup()
    {
        finishTest();
    }

    // Both sliders must open at 125 in the range 1 to 255, with ticks every 16 and steps of 1 and
    // 5. All four colour boxes must start empty, and their four pickers must read "Select".
    void fadeOpensWithItsStartValues()
    {
        gui::FadeWindow w(*context, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Fade-in/Fade-out"));
        for (const char* name : {"Slider1", "Slider2"}) {
            auto* slider = get<QSlider>(&w, name);
            QCOMPARE(slider->minimum(), 1);
            QCOMPARE(slider->maximum(), 255);
            QCOMPARE(slider->value(), 125);
            QCOMPARE(slider->tickInterval(), 16);
            QCOMPARE(slider->singleStep(), 1);
            QCOMPARE(slider->pageStep(), 5);
        }
        for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
            QCOMPARE(get<QLineEdit>(&w, name)->text(), QString());
        for (const char* name : {"Label5", "Label7", "Label8", "Label9"})
            QCOMPARE(get<ui::PickColor>(&w, name)->text(), QStringLiteral("Select"));
        QCOMPARE(get<QLabel>(&w, "Label4")->text(), QStringLiteral("Fade out to this color:"));
        // Closes the window without pressing Done, so nothing is written.
        w.reject();
    }

    void fadeDoneWithColoursPickedAndTyped()
    {
        gui::FadeWindow w(*context, nullptr);
        w.show();
        // Each "Select" writes its own box, through the main window's dialog.
        services.queueColor(QColor(0, 0, 0));
        // The queued colours are handed out in order: the first pick() (Label5) gets black and
        // fills Text1, and the second (Label8) gets white and fills Text3.
        services.queueColor(QColor(255, 255, 255));
        get<ui::PickColor>(&w, "Label5")->pick();
        get<ui::PickColor>(&w, "Label8")->pick();
        QCOMPARE(get<QLineEdit>(&w, "Text1")->text(), QStringLiteral("0,0,0"));
        QCOMPARE(get<QLineEdit>(&w, "Text3")->text(), QStringLiteral("255,255,255"));
        // The main window's colour dialog keeps the last colour picked through it, white here.
        QCOMPARE(context->mainColorDialog.last(), QColor(255, 255, 255));
        get<QLineEdit>(&w, "Text2")->setText(QStringLiteral("255,255,255"));
        get<QLineEdit>(&w, "Text4")->setText(QStringLiteral("0,0,0"));
        // Slider2 is the fade-out speed; Slider1 keeps its opening value of 125.
        get<QSlider>(&w, "Slider2")->setValue(50);

        // Command1 is Done in this window. It accepts and hides the window and shows the advice
        // once.
        get<QPushButton>(&w, "Command1")->click();
        QCOMPARE(services.messages, QStringList{advice()});
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(!w.isVisible());
        FadeSettings expected;
        expected.fadeInFrom = "0,0,0";
        expected.fadeInTo = "255,255,255";
        expected.fadeOutFrom = "255,255,255";
        expected.fadeOutTo = "0,0,0";
        expected.fadeOutSpeed = 50;
        QCOMPARE(context->generatedCode, generateFadePage(expected).generated().text);
        // The literal line ties the fade-out colours and the speed of 50 to the page text itself.
        // A change made to both the generator and the window would pass the comparison above but
        // fail here.
        QVERIFY(context->generatedCode.find("        fade(255,255,255, 0,0,0, 50);\r\n") != std::string::npos);
    }

    // Text2 and Text4 stay empty, so Done is refused. Setting generatedCode to "earlier" first
    // shows that a refusal leaves the earlier page untouched.
    void fadeRefusalKeepsTheWindowAndTheFocus()
    {
        gui::FadeWindow w(*context, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        context->generatedCode = "earlier";
        get<QLineEdit>(&w, "Text1")->setText(QStringLiteral("0,0,0"));
        get<QLineEdit>(&w, "Text3")->setText(QStringLiteral("0,0,0"));  // also incomplete: the first check speaks
        auto* focused = get<QLineEdit>(&w, "Text4");
        focused->setFocus();
        get<QPushButton>(&w, "Command1")->click();
        QCOMPARE(services.messages, QStringList{QStringLiteral("Please provide a color to fade into.")});
        QVERIFY(w.isVisible());
        QCOMPARE(context->generatedCode, std::string("earlier"));
        // Lets any queued focus change land before checking that the box focused before the click
        // still has the focus.
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(get<QLineEdit>(&w, "Text1")->text(), QStringLiteral("0,0,0"));
        w.reject();
    }

    // Checks that the password row, the address caption and the example text switch with the type,
    // and that switching never clears what was typed.
    void passwordRowFollowsTheType()
    {
        gui::PasswordWindow w(*context, nullptr);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Password Protection"));
        auto* one = get<QRadioButton>(&w, "Option1");
        auto* different = get<QRadioButton>(&w, "Option2");
        auto* password = get<QLineEdit>(&w, "Text1");
        auto* address = get<QLabel>(&w, "Label2");
        auto* example = get<QLabel>(&w, "Label3");
        QVERIFY(one->text().startsWith(
            QStringLiteral("Have one password that users type to be allowed into a specific Web page.")));
        QVERIFY(different->text().startsWith(
            QStringLiteral("Have different passwords that allow users into different Web pages.")));

        // Opening: the one-password type, selected and focused, with its row.
        QVERIFY(one->isChecked());
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), one);
        QVERIFY(shown(password) && shown(get<QLabel>(&w, "Label1")));
        const QString oneCaption = QStringLiteral("URL of Web page to display when user types in correct password:");
        QCOMPARE(address->text(), oneCaption);
        QVERIFY2(example->text().contains(QStringLiteral("Anyone who reads the page's source can see them.")),
                 qPrintable(example->text()));
        const QString oneExample = example->text();
        // Kept to show that hiding the password row does not resize the window.
        const QSize size = w.size();

        password->setText(QStringLiteral("bluebird"));
        // Switching to different passwords hides Text1 and Label1 and changes both captions. The
        // example now speaks of files such as "gold" and of addresses ending in "/".
        different->click();
        QVERIFY(!shown(password) && !shown(get<QLabel>(&w, "Label1")));
        QCOMPARE(address->text(), QStringLiteral("URL of Web page to display when user types in password:"));
        QVERIFY2(example->text().contains(QStringLiteral("\"gold\"")), qPrintable(example->text()));
        QVERIFY(example->text().contains(QStringLiteral("ending in \"/\"")));
        QCOMPARE(password->text(), QStringLiteral("bluebird"));
        QApplication::processEvents();
        QCOMPARE(w.size(), size);  // the window does not jump

        // Switching back restores the exact one-password caption and example.
        one->click();
        QVERIFY(shown(password) && shown(get<QLabel>(&w, "Label1")));
        QCOMPARE(password->text(), QStringLiteral("bluebird"));
        QCOMPARE(address->text(), oneCaption);
        QCOMPARE(example->text(), oneExample);

        // Cancel is Command1 here, and writes nothing.
        get<QPushButton>(&w, "Command1")->click();
        // Command1 rejects the window in this window.
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QVERIFY(context->generatedCode.empty());
        QVERIFY(services.messages.isEmpty());
    }

    // Each block builds its own window, which is destroyed when the block ends; both write to the
    // same context.
    void passwordDoneEachType()
    {
        {
            gui::PasswordWindow w(*context, nullptr);
            w.show();
            get<QLineEdit>(&w, "Text1")->setText(QStringLiteral("bluebird"));
            get<QLineEdit>(&w, "Text2")->setText(QStringLiteral("members.html/"));
            get<QPushButton>(&w, "Command2")->click();
            // With one password, a trailing "/" is cut from the address box itself and the page
            // uses "members.html".
            QCOMPARE(get<QLineEdit>(&w, "Text2")->text(), QStringLiteral("members.html"));
            QCOMPARE(context->generatedCode,
                     std::string(passwordHeadTemplate()) +
                         "  if (passtext ==\"bluebird\")   {window.location = \"members.html\" ;}\r\n"
                         " else {history.back(1);}\r\n" +
                         std::string(passwordTailTemplate()));
            QVERIFY(!w.isVisible());
        }
        {
            // The password typed before switching stays out of the page.
            gui::PasswordWindow w(*context, nullptr);
            w.show();
            get<QLineEdit>(&w, "Text1")->setText(QStringLiteral("bluebird"));
            get<QRadioButton>(&w, "Option2")->click();
            // With different passwords, the "/" stays because the page appends the typed password
            // and ".html" to it.
            get<QLineEdit>(&w, "Text2")->setText(QStringLiteral("members/"));
            get<QPushButton>(&w, "Command2")->click();
            QCOMPARE(context->generatedCode,
                     std::string(passwordHeadTemplate()) +
                         "  else {window.location = \"members/\" + passtext + \".html\" ;}\r\n" +
                         std::string(passwordTailTemplate()));
        }
        // One advice message for each Done.
        QCOMPARE(services.messages, (QStringList{advice(), advice()}));
    }

    // Opens the status bar window from the main window's button and drives it through a handler
    // for the next modal. A failing QCOMPARE inside a handler only returns from that handler, so
    // the results are carried out through focusedOnText and preview and checked after the click
    // returns.
    void statusBarThroughTheMainWindow()
    {
        app::MainWindow main(*context);
        main.show();
        QString preview;
        bool focusedOnText = false;
        test::ModalDriver driver;
        driver.onNextModal([&](QWidget* modal) {
            QCOMPARE(modal->objectName(), QStringLiteral("StatusBar"));
            QCOMPARE(modal->windowTitle(), QStringLiteral("Status Bar Scrolling Text"));
            QVERIFY(!get<QLabel>(modal, "Picture1")->pixmap().isNull());
            auto* text = get<QLineEdit>(modal, "Text1");
            // The window's own focus child: independent of when the window gets activated.
            focusedOnText = modal->focusWidget() == text;
            QTest::keyClicks(text, QStringLiteral(" Welcome to my home page "));
            // Set before Command1 is pressed, so that it handles the preview window the click
            // opens; Command2 closes that preview.
            driver.onNextModal([&](QWidget* previewWindow) {
                preview = get<QPlainTextEdit>(previewWindow, "Text1")->toPlainText();
                get<QPushButton>(previewWindow, "Command2")->click();
            });
            get<QPushButton>(modal, "Command1")->click();
        });
        // The click returns only after the modal windows opened through it have been handled.
        main.findChild<QToolButton*>("SSCommand5")->click();
        QVERIFY2(driver.failures.isEmpty(), qPrintable(driver.failures.join('\n')));
        QVERIFY(focusedOnText);

        StatusBarSettings expected;
        expected.text = " Welcome to my home page ";
        const std::string page = generateStatusBarPage(expected).generated().text;
        QCOMPARE(context->generatedCode, page);
        QVERIFY(page.find("        var msg  =\" Welcome to my home page \";\r\n") != std::string::npos);
        QCOMPARE(services.messages, QStringList{advice()});
        QVERIFY(!preview.isEmpty());
        // The preview holds the same page with each "\r\n" turned into "\n".
        QCOMPARE(preview, ui::toQt(page).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        main.close();
    }

    // Command2 is Cancel in the fade window, unlike the password window where Command1 is. Closing
    // the status bar window after typing must also leave "kept" in place and show no message.
    void cancelAndCloseWriteNothing()
    {
        context->generatedCode = "kept";
        gui::FadeWindow fade(*context, nullptr);
        fade.show();
        get<QLineEdit>(&fade, "Text1")->setText(QStringLiteral("1,2,3"));
        get<QPushButton>(&fade, "Command2")->click();
        gui::StatusBarWindow status(*context, nullptr);
        status.show();
        get<QLineEdit>(&status, "Text1")->setText(QStringLiteral("x"));
        status.close();
        QCOMPARE(context->generatedCode, std::string("kept"));
        QVERIFY(services.messages.isEmpty());
    }

    // SSCommand1 is the help button in all three windows. The topics are expected in the loop's
    // order: fade, password, status bar.
    void helpButtonsOpenTheirTopics()
    {
        gui::FadeWindow fade(*context, nullptr);
        gui::PasswordWindow password(*context, nullptr);
        gui::StatusBarWindow status(*context, nullptr);
        for (QWidget* w : {static_cast<QWidget*>(&fade), static_cast<QWidget*>(&password),
                           static_cast<QWidget*>(&status)})
            get<QToolButton>(w, "SSCommand1")->click();
        QCOMPARE(services.helpTopics,
                 (QStringList{QStringLiteral("Fade"), QStringLiteral("Password"), QStringLiteral("StatusBar")}));
    }
};

// Builds the application and runs every private slot, each wrapped by init and cleanup.
QTEST_MAIN(PagesWindowTest)
#include "pages_windows_test.moc"
