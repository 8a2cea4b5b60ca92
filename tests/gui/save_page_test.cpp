// "Save as page..." from every generator window: opened from the main
// window, Done, then the preview's button writes the page (and the player
// beside an applet's page).
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "ModalDriver.h"
#include "ScriptedServices.h"
#include "WindowTest.h"
#include "animator/AnimWindow.h"
#include "animator/BBWizardWindow.h"
#include "animator/WizardPages.h"
#include "app/MainWindow.h"
#include "player/PlayerPage.h"
#include "ui/Text.h"

using namespace quillon;

namespace {

using test::child;

// Sets a named child's text in one step; names and values here are ASCII, so fromLatin1 keeps them
// as they are.
void type(QWidget* window, const char* name, const char* text)
{
    child(window, name)->setText(QString::fromLatin1(text));
}

void click(QWidget* window, const char* name)
{
    // Clicks a named push button; its handlers run before click() returns, including any modal
    // window they open.
    child<QPushButton>(window, name)->click();
}

// Picks an entry as a user does: the box changes and reports the choice.
void choose(QComboBox* box, const char* entry)
{
    // findText matches the whole entry; -1 for an entry not in the list fails with the entry as
    // message.
    const int index = box->findText(QString::fromLatin1(entry));
    QVERIFY2(index >= 0, entry);
    box->setCurrentIndex(index);
    // setCurrentIndex alone never emits activated(), which Qt keeps for user choices, so it is
    // emitted here for handlers that listen only to that.
    emit box->activated(index);
}

// The pictures lie in the program's folder, where the pickers start.
void addPictures(ui::ImagePicker* picker, QWidget* window)
{
    // Each name is chosen in the picker and then added with Command1; the names are bare, matching
    // the two files init() writes.
    for (const char* name : {"one.png", "two.png"}) {
        picker->chooseFile(QString::fromLatin1(name));
        click(window, "Command1");
    }
}

// The wizards' pictures, then on from the image page to the applet page.
void wizardToAppletPage(QWidget* w, QWidget* perImagePage)
{
    auto* wizard = qobject_cast<gui::WizardWindow*>(w);
    QVERIFY(wizard);
    // The pictures are added on the wizard's page named Picture1.
    addPictures(wizard->findChild<gui::WizardImagePage*>(QStringLiteral("Picture1"))->picker(), w);
    // Command7 leaves the picture page; Command6 is clicked at least once and again while the
    // wizard still stands on perImagePage, so a null page, as the animation wizard passes, means
    // one click as long as currentPage() is not null.
    click(w, "Command7");
    do
        click(w, "Command6");
    while (wizard->currentPage() == perImagePage);
    type(w, "Text20", "120");
    type(w, "Text21", "90");
}

// The image-effect window shows one effect at a time: Combo1 picks it, then the size goes into
// Text5 and Text6 and the first picture into Text1.
void imageEffect(QWidget* w, const char* effect)
{
    choose(child<QComboBox>(w, "Combo1"), effect);
    type(w, "Text5", "120");
    type(w, "Text6", "90");
    type(w, "Text1", "one.png");
}

// One generator window as the main window reaches it; the data-driven test below runs one row
// each.
struct Row {
    const char* name;
    const char* button;  // the main window's picture button
    const char* window;  // the window it opens
    // The button that runs Done in that window.
    const char* done;
    bool applet;            // an applet tag, or a page of its own
    const char* codeStart;  // what the window writes
    // The least each window needs for Done to succeed.
    void (*fill)(QWidget* window, test::ScriptedServices& services);
};

// The four image effects share a button and a window and differ only in the effect chosen; a row's
// codeStart tells which generator made the code.
const Row kRows[] = {
    {"typewriter", "SSCommand3", "Typer", "Command1", true, "<APPLET CODE=Zurodureze3.class ",
     [](QWidget* w, test::ScriptedServices&) {
         child<QPlainTextEdit>(w, "Text16")->setPlainText(QStringLiteral("Welcome!"));
         type(w, "Text13", "300");
         type(w, "Text12", "50");
     }},
    {"swirly text", "SSCommand4", "Swirly", "Command1", true, "<APPLET CODE=ColorSwirl.class ",
     [](QWidget* w, test::ScriptedServices&) {
         child<QPlainTextEdit>(w, "Text7")->setPlainText(QStringLiteral("Hello there"));
         type(w, "Text10", "300");
         type(w, "Text11", "60");
     }},
    {"clock", "SSCommand8", "Clock", "Command1", true, "<APPLET CODE=Clock1.class ",
     [](QWidget* w, test::ScriptedServices&) {
         type(w, "Text1", "200");
         type(w, "Text2", "30");
     }},
    {"dynamic button", "SSCommand2", "DynaBut", "Command18", true, "<APPLET CODE=VozuvuRIDA3.class ",
     [](QWidget* w, test::ScriptedServices&) {
         type(w, "Text5", "Home");
         // The handler must be set before Command6 is clicked, because the properties dialog is
         // modal and the click returns only when it has closed.
         test::ModalDriver props;
         props.onNextModal([](QWidget* dialog) {
             type(dialog, "Text26", "120");
             type(dialog, "Text25", "40");
             click(dialog, "Command1");
         });
         click(w, "Command6");
         QVERIFY(props.failures.isEmpty());
     }},
    {"animation editor", "SSCommand1", "Anim", "Command2", true, "<APPLET CODE=VirozirOVAZ25 ",
     [](QWidget* w, test::ScriptedServices& services) {
         auto* editor = qobject_cast<gui::AnimWindow*>(w);
         QVERIFY(editor);
         addPictures(editor->picker(), w);
         type(w, "Text20", "120");
         type(w, "Text21", "90");
         // Queued before Done is clicked, which happens only after fill returns.
         services.queueAnswer(ui::Services::Answer::No);  // no project file
     }},
    {"animation wizard", "SSCommand9", "AnimWizard", "Command2", true, "<APPLET CODE=VirozirOVAZ25 ",
     [](QWidget* w, test::ScriptedServices&) { wizardToAppletPage(w, nullptr); }},
    {"billboard wizard", "SSCommand10", "BBWizard", "Command2", true, "<APPLET CODE=VirozirOVAZ25 ",
     [](QWidget* w, test::ScriptedServices&) {
         auto* wizard = qobject_cast<gui::BBWizardWindow*>(w);
         QVERIFY(wizard);
         // The billboard wizard has its own per-picture page; the walk goes past it to the applet
         // page.
         wizardToAppletPage(w, wizard->perImagePage());
     }},
    {"image fade", "SSCommand11", "ImageEffects", "Command1", true, "<APPLET CODE=AnFade.class ",
     [](QWidget* w, test::ScriptedServices&) {
         // Image Fade needs a second picture in Text2; the other effects need only one.
         imageEffect(w, "Image Fade");
         type(w, "Text2", "two.png");
     }},
    {"cube", "SSCommand11", "ImageEffects", "Command1", true, "<APPLET CODE=TmapCube.class ",
     [](QWidget* w, test::ScriptedServices&) { imageEffect(w, "Image Cube"); }},
    {"ripple", "SSCommand11", "ImageEffects", "Command1", true, "<APPLET CODE=ripple.class ",
     [](QWidget* w, test::ScriptedServices&) { imageEffect(w, "Image Ripple"); }},
    {"lake", "SSCommand11", "ImageEffects", "Command1", true, "<APPLET CODE=Lake.class ",
     [](QWidget* w, test::ScriptedServices&) { imageEffect(w, "Lake Reflection"); }},
    {"fade page", "SSCommand6", "Fade", "Command1", false, "<html>\r\n",
     [](QWidget* w, test::ScriptedServices&) {
         type(w, "Text1", "0,0,0");
         type(w, "Text2", "255,255,255");
     }},
    {"password page", "SSCommand7", "Password", "Command2", false, "<HTML>\r\n",
     [](QWidget* w, test::ScriptedServices&) {
         type(w, "Text1", "bluebird");
         type(w, "Text2", "members.html");
     }},
    {"status bar page", "SSCommand5", "StatusBar", "Command1", false, "<!DOCTYPE HTML ",
     [](QWidget* w, test::ScriptedServices&) { type(w, "Text1", "Welcome to my home page"); }},
};

std::string contents(const QString& path)
{
    QFile file(path);
    // A missing file reads as "(missing)", which no expected page equals and which shows plainly
    // in the failure.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("(missing)");
}

}  // namespace

class SavePageTest : public QObject, public test::WindowTest {
    Q_OBJECT

private:
    // Lives as long as the test object; init() writes both pictures into it again before each row.
    QTemporaryDir pictures_;

private slots:
    void init()
    {
        startTest();
        QVERIFY(pictures_.isValid());
        // A 120 by 90 solid picture, saved under both names so the pickers find real PNG files.
        QImage image(120, 90, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        for (const char* name : {"one.png", "two.png"})
            QVERIFY(image.save(pictures_.filePath(QString::fromLatin1(name)), "PNG"));
        // Every generator that asks for pictures reads them from here by bare name.
        context->programFolder = pictures_.path();
    }

    void cleanup() { finishTest(); }

    void savedFromEachWindow_data()
    {
        // One row per kRows entry, named after it and carrying its index.
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kRows)); ++i)
            QTest::newRow(kRows[i].name) << i;
    }

    void savedFromEachWindow()
    {
        QFETCH(int, row);
        const Row& r = kRows[row];
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString page = folder.filePath(QStringLiteral("page.html"));

        // A real main window opens each generator the way a user does, through its picture button.
        app::MainWindow main(*context);
        main.show();
        QString opened;
        bool saved = false;
        test::ModalDriver driver;
        // The first modal is the generator: it is filled, then the preview's handler is set before
        // Done is clicked, because Done shows the preview modally and the click returns only after
        // the preview closes.
        driver.onNextModal([&](QWidget* window) {
            opened = window->objectName();
            r.fill(window, services);
            driver.onNextModal([&](QWidget* preview) {
                // Answers queued for the save dialog and the browser question that SavePage
                // raises.
                services.queueSaveFile(page);
                services.queueAnswer(ui::Services::Answer::No);  // not opened in a browser here
                click(preview, "SavePage");
                // Set only after SavePage has returned, so it shows that Done reached the preview;
                // Command2 then closes the preview.
                saved = true;
                click(preview, "Command2");
            });
            click(window, r.done);
        });
        // Returns only after the generator and the preview have both closed.
        child<QToolButton>(&main, r.button)->click();
        main.close();
        QVERIFY2(driver.failures.isEmpty(), qPrintable(driver.failures.join(", ")));
        QCOMPARE(opened, QString::fromLatin1(r.window));
        QVERIFY2(saved, "Done did not reach the preview");

        const std::string code = context->generatedCode;
        // The code is printed when it starts otherwise, so a wrong generator is easy to spot.
        QVERIFY2(code.starts_with(r.codeStart), code.c_str());
        // Whether the code counts as an applet tag must agree with the row, since that decides how
        // the page is written.
        QCOMPARE(isAppletSnippet(code), r.applet);
        // The player would be written beside the page under kPlayerFileName.
        const QString player = folder.filePath(ui::toQt(kPlayerFileName));
        if (r.applet) {
            // An applet tag is saved wrapped in playerPage(), with the player script copied beside
            // it.
            QCOMPARE(contents(page), playerPage(code));
            QCOMPARE(contents(player), std::string(playerScript()));
        } else {
            // Any other code is a page of its own, written unchanged and with no player.
            QCOMPARE(contents(page), code);
            QVERIFY(!QFile::exists(player));
        }
        // The last question is the offer to open the saved page, answered No above.
        QCOMPARE(services.questions.last(),
                 QStringLiteral("The page has been saved. Do you want to open it in your browser?"));
    }
};

QTEST_MAIN(SavePageTest)
#include "save_page_test.moc"
