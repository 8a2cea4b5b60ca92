// The dynamic button window and its properties dialog.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "ModalDriver.h"
#include "ScriptedServices.h"
#include "WindowTest.h"
#include "app/MainWindow.h"
#include "snippet/Fields.h"
#include "snippet/Messages.h"
#include "text/AppletPropsWindow.h"
#include "text/Button.h"
#include "text/DynaButWindow.h"
#include "ui/PickColor.h"
#include "ui/Text.h"

using namespace quillon;

namespace {

// The exact text Done must write after fillWorkedExampleButton, fillWorkedExampleProperties and
// OK. Each PARAM traces back to one control. The three TEXT parts come from Text5, Text22 and
// Text24. The three IMAGE parts come from Text2, Text6 and Text23. SOUND is over.au followed by an
// empty part, because the other sound box is left blank. Lines end in CRLF; the preview check
// turns these into LF.
const char* const kWorkedExample =
    "<APPLET CODE=VozuvuRIDA3.class HEIGHT=40 WIDTH=120>\r\n"
    "<PARAM NAME=TEXT VALUE=\"Home|Home|Home\">\r\n"
    "<PARAM NAME=URL VALUE=\"index.html\">\r\n"
    "<PARAM NAME=TARGET VALUE=\"_Top\">\r\n"
    "<PARAM NAME=IMAGE VALUE=\"home.gif|home2.gif|home3.gif\">\r\n"
    "<PARAM NAME=SOUND VALUE=\"over.au|\">\r\n"
    "<PARAM NAME=FONTNAME VALUE=\"Arial\">\r\n"
    "<PARAM NAME=FONTSIZE VALUE=\"12\">\r\n"
    "<PARAM NAME=BGCOLOR VALUE=\"0,0,255\">\r\n"
    "<PARAM NAME=TEXTCOLOR VALUE=\"255,255,255\">\r\n"
    "<PARAM NAME=TEXTALIGN VALUE=\"center\">\r\n"
    "<PARAM NAME=VTEXTALIGN VALUE=\"center\">\r\n"
    "<PARAM NAME=HIGHLIGHT VALUE=\"2\">\r\n"
    "<A HREF=\"index.html\"  TARGET=\"_Top\"><IMG SRC=\"home.gif\" border=0></A>\r\n"
    "</APPLET>\r\n";

// Converts a UTF-8 literal so that message constants and captions compare as QString.
QString q(const char* text)
{
    return QString::fromUtf8(text);
}

using test::child;

// Gathers every entry's text in list order, so a whole combo list can be compared in one QCOMPARE.
// An empty box gives an empty list.
QStringList items(const QComboBox* box)
{
    QStringList list;
    for (int i = 0; i < box->count(); ++i)
        list << box->itemText(i);
    return list;
}

// Turns any iterable whose entries ui::toQt accepts into a QStringList. This lets combo contents
// be compared with TargetFrameList and ColorList.
template <typename List>
QStringList toList(const List& list)
{
    QStringList out;
    for (const auto& entry : list)
        out << ui::toQt(entry);
    return out;
}

}  // namespace

// Every slot builds its windows on the shared context and scripted services that WindowTest
// supplies. init and cleanup bracket each slot with startTest and finishTest.
class ButtonWindowsTest : public QObject, public test::WindowTest {
    Q_OBJECT

private:

    // Presses the properties button; `step` works the dialog and closes it.
    void inProperties(gui::DynaButWindow& window, const std::function<void(QWidget*)>& step)
    {
        // ran proves the callback fired. Without it, a dialog that never opened would pass,
        // because the QCOMPARE and step inside the callback would never run.
        bool ran = false;
        test::ModalDriver driver;
        driver.onNextModal([&](QWidget* modal) {
            ran = true;
            QCOMPARE(modal->objectName(), QStringLiteral("AppletProps"));
            step(modal);
        });
        // On the button window, Command6 opens the properties dialog. Inside the dialog, Command6
        // is the font button instead.
        child<QPushButton>(&window, "Command6")->click();
        QVERIFY(ran);
        QVERIFY(driver.failures.isEmpty());
    }

    // Fills the dialog so that OK confirms the worked example's values. Text26 takes the width 120
    // and Text25 the height 40, in that order. The font comes from the queued font answer. Index 1
    // of each alignment box is center, and Text30 sets highlight 2. The dialog is left open for
    // the caller to confirm or cancel.
    static void fillWorkedExampleProperties(QWidget* props, test::ScriptedServices& services)
    {
        child(props, "Text26")->setText(QStringLiteral("120"));
        child(props, "Text25")->setText(QStringLiteral("40"));
        // The font answer is queued before the Command6 click that asks for it, so the scripted
        // services have it ready.
        services.queueFont(ui::FontChoice{QStringLiteral("Arial"), 12});
        child<QPushButton>(props, "Command6")->click();
        child<QComboBox>(props, "Combo1")->setCurrentIndex(1);  // Blue from the list
        services.queueColor(QColor(255, 255, 255));            // White from the colour dialog
        child<ui::PickColor>(props, "Label3")->pick();
        child<QComboBox>(props, "Combo3")->setCurrentIndex(1);
        child<QComboBox>(props, "Combo4")->setCurrentIndex(1);
        child(props, "Text30")->setText(QStringLiteral("2"));
    }

    // Fills the button window for the worked example. Browse answers become bare lower-case names:
    // C:\Pics\Home.GIF is written as home.gif into Text2, and /sounds/Over.AU as over.au into
    // Text28. All three texts are Home, and target index 3 is _Top.
    static void fillWorkedExampleButton(QWidget* window, test::ScriptedServices& services)
    {
        services.queueOpenFile(QStringLiteral("C:\\Pics\\Home.GIF"));
        child<QPushButton>(window, "Command5")->click();
        child(window, "Text5")->setText(QStringLiteral("Home"));
        child(window, "Text6")->setText(QStringLiteral("home2.gif"));
        child(window, "Text22")->setText(QStringLiteral("Home"));
        services.queueOpenFile(QStringLiteral("/sounds/Over.AU"));
        child<QPushButton>(window, "Command16")->click();
        child(window, "Text23")->setText(QStringLiteral("home3.gif"));
        child(window, "Text24")->setText(QStringLiteral("Home"));
        child(window, "Text27")->setText(QStringLiteral("index.html"));
        child<QComboBox>(window, "Combo1")->setCurrentIndex(3);  // _Top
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

    void captionsAndLists()
    {
        gui::DynaButWindow window(*context, nullptr);
        QCOMPARE(window.windowTitle(), QStringLiteral("Dynamic Button"));
        QStringList frames;
        for (auto* frame : window.findChildren<QGroupBox*>())
            frames << frame->title();
        QCOMPARE(frames, (QStringList{
                             q("Button properties when mouse pointer is not interacting with the button:"),
                             q("Button properties when mouse pointer is moved over the button:"),
                             q("Button properties when mouse pointer is clicked on the button:"),
                         }));
        auto* target = child<QComboBox>(&window, "Combo1");
        QVERIFY(target->isEditable());
        // The target box is editable and already holds the frame list, yet it starts with index -1
        // and empty text.
        QCOMPARE(items(target), toList(TargetFrameList));
        QCOMPARE(target->currentIndex(), -1);
        QCOMPARE(target->currentText(), QString());
        for (const char* name : {"Command5", "Command9", "Command14", "Command16", "Command15"})
            QCOMPARE(QString(child<QPushButton>(&window, name)->text()).remove(u'&'), QStringLiteral("Browse..."));

        gui::AppletPropsWindow props(*context, nullptr);
        QCOMPARE(props.windowTitle(), QStringLiteral("Applet Properties"));
        for (const char* name : {"Combo1", "Combo2"}) {
            auto* colour = child<QComboBox>(&props, name);
            QVERIFY(colour->isEditable());
            QCOMPARE(items(colour), toList(ColorList));
        }
        auto* horizontal = child<QComboBox>(&props, "Combo3");
        auto* vertical = child<QComboBox>(&props, "Combo4");
        QVERIFY(!horizontal->isEditable());
        QVERIFY(!vertical->isEditable());
        // The alignment boxes are not editable, so only these three words can reach TEXTALIGN and
        // VTEXTALIGN; index 1 is center in both lists.
        QCOMPARE(items(horizontal), (QStringList{q("left"), q("center"), q("right")}));
        QCOMPARE(items(vertical), (QStringList{q("top"), q("center"), q("bottom")}));
        // The colour boxes show the longest entry whole.
        props.show();
        auto* white = child<QComboBox>(&props, "Combo2");
        // show() comes first so that the line edit has its laid-out width before it is measured
        // against entry 7.
        white->setCurrentIndex(7);
        QVERIFY(white->lineEdit()->width() >= white->fontMetrics().horizontalAdvance(white->currentText()));
        // reject closes the dialog without OK, so nothing is confirmed in the context.
        props.reject();
    }

    void doneRefusesUntilThePropertiesAreConfirmedInThisOpening()
    {
        // An earlier opening's OK: the sizes are cleared as the window opens, the lines stay.
        context->buttonProperties = ButtonProperties{" HEIGHT=40", " WIDTH=120", "<PARAM NAME=HIGHLIGHT VALUE=\"3\">\r\n"};
        // Opening clears heightAttribute and widthAttribute but keeps propertyLines, so a leftover
        // OK from an earlier opening cannot satisfy Done's size check.
        gui::DynaButWindow window(*context, nullptr);
        window.show();
        QCOMPARE(context->buttonProperties.heightAttribute, std::string());
        QCOMPARE(context->buttonProperties.widthAttribute, std::string());
        QCOMPARE(context->buttonProperties.propertyLines, std::string("<PARAM NAME=HIGHLIGHT VALUE=\"3\">\r\n"));

        child(&window, "Text5")->setText(QStringLiteral("Go"));
        child<QPushButton>(&window, "Command18")->click();
        // Only the size message appears even though Text5 has text, so the size check runs before
        // the image-or-text check.
        QCOMPARE(services.messages, QStringList{q(kButtonSizeRequired)});
        QVERIFY(window.isVisible());

        // Cancel in the dialog does not confirm anything.
        inProperties(window, [](QWidget* props) {
            child(props, "Text26")->setText(QStringLiteral("50"));
            // In the dialog, Command2 is Cancel and Command1 is OK.
            child<QPushButton>(props, "Command2")->click();
        });
        child<QPushButton>(&window, "Command18")->click();
        QCOMPARE(services.messages, (QStringList{q(kButtonSizeRequired), q(kButtonSizeRequired)}));

        // OK with nothing entered: 100 by 100, no lines; the image-or-text check comes next.
        child(&window, "Text5")->clear();
        // OK with every field blank still confirms. The sizes default to 100, and the earlier
        // HIGHLIGHT line is dropped, as the code checked below shows.
        inProperties(window, [](QWidget* props) { child<QPushButton>(props, "Command1")->click(); });
        child<QPushButton>(&window, "Command18")->click();
        // last() is used because the list still holds the two earlier size messages.
        QCOMPARE(services.messages.last(), q(kButtonImageOrTextRequired));
        QVERIFY(window.isVisible());
        QCOMPARE(context->generatedCode, std::string());

        child(&window, "Text5")->setText(QStringLiteral("Go"));
        child<QPushButton>(&window, "Command18")->click();
        // Traced: TEXT is Go followed by two empty parts, and URL falls back to kProductUrl
        // because no link was typed. The anchor keeps an empty HREF and SRC. No font, colour or
        // image lines appear because none were confirmed.
        QCOMPARE(context->generatedCode, std::string("<APPLET CODE=VozuvuRIDA3.class HEIGHT=100 WIDTH=100>\r\n"
                                                     "<PARAM NAME=TEXT VALUE=\"Go||\">\r\n"
                                                     "<PARAM NAME=URL VALUE=\"") +
                                             std::string(kProductUrl) +
                                             "\">\r\n"
                                             "<A HREF=\"\" ><IMG SRC=\"\" border=0></A>\r\n"
                                             "</APPLET>\r\n");
        // An accepted result and a hidden window show that Done closes the window once the code is
        // written.
        QCOMPARE(window.result(), int(QDialog::Accepted));
        QVERIFY(!window.isVisible());
    }

    void okThenDoneWritesTheWorkedExample()
    {
        gui::DynaButWindow window(*context, nullptr);
        window.show();
        fillWorkedExampleButton(&window, services);
        QCOMPARE(child(&window, "Text2")->text(), QStringLiteral("home.gif"));
        QCOMPARE(child(&window, "Text28")->text(), QStringLiteral("over.au"));
        // Each Browse click records one request. Image requests offer three filter pairs and sound
        // requests two, and both preselect entry 2.
        QCOMPARE(services.fileRequests.size(), 2);
        const auto& image = services.fileRequests[0];
        QCOMPARE(image.title, QStringLiteral("Browse..."));
        QCOMPARE(image.filter, q("All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|JPG Files (*.jpg)|*.jpg"));
        QCOMPARE(image.selectedEntry, 2);
        QCOMPARE(services.fileRequests[1].filter, q("All Files (*.*)|*.*|AU Files (*.au)|*.au"));
        QCOMPARE(services.fileRequests[1].selectedEntry, 2);

        inProperties(window, [this](QWidget* props) {
            fillWorkedExampleProperties(props, services);
            QCOMPARE(child(props, "Text4")->text(), QStringLiteral("Arial"));
            QCOMPARE(child(props, "Text3")->text(), QStringLiteral("12"));
            QCOMPARE(child<QComboBox>(props, "Combo2")->currentText(), QStringLiteral("255,255,255"));
            child<QPushButton>(props, "Command1")->click();
        });
        // OK returns to the button window, which stays open; code is written only by Done.
        QVERIFY(window.isVisible());
        QCOMPARE(context->generatedCode, std::string());

        child<QPushButton>(&window, "Command18")->click();
        QCOMPARE(context->generatedCode, std::string(kWorkedExample));
        // A successful Done shows exactly one message, the buttonAdvice text.
        QCOMPARE(services.messages, QStringList{ui::toQt(buttonAdvice())});
        QCOMPARE(window.result(), int(QDialog::Accepted));
    }

    void reopenedPropertiesStartEmptyAndCancelKeepsTheLastOk()
    {
        gui::DynaButWindow window(*context, nullptr);
        window.show();
        inProperties(window, [this](QWidget* props) {
            fillWorkedExampleProperties(props, services);
            child<QPushButton>(props, "Command1")->click();
        });
        // A copy of the first OK's result, kept so later steps can be compared against it.
        const ButtonProperties confirmed = context->buttonProperties;
        QCOMPARE(confirmed.heightAttribute, std::string(" HEIGHT=40"));
        QCOMPARE(confirmed.widthAttribute, std::string(" WIDTH=120"));

        inProperties(window, [](QWidget* props) {
            // A reopened dialog shows none of the confirmed values. Every box and combo is blank,
            // and the colour label reads Select again.
            for (const char* name : {"Text26", "Text25", "Text4", "Text3", "Text30"})
                QVERIFY2(child(props, name)->text().isEmpty(), name);
            for (const char* name : {"Combo1", "Combo2", "Combo3", "Combo4"}) {
                auto* box = child<QComboBox>(props, name);
                QVERIFY2(box->currentIndex() == -1 && box->currentText().isEmpty(), name);
            }
            QCOMPARE(child<ui::PickColor>(props, "Label3")->text(), QStringLiteral("Select"));
            child(props, "Text26")->setText(QStringLiteral("999"));
            child<QPushButton>(props, "Command2")->click();
        });
        // Cancel in the second opening leaves all three parts from the first OK untouched.
        QCOMPARE(context->buttonProperties.heightAttribute, confirmed.heightAttribute);
        QCOMPARE(context->buttonProperties.widthAttribute, confirmed.widthAttribute);
        QCOMPARE(context->buttonProperties.propertyLines, confirmed.propertyLines);

        // Cancel keeps the lines for a Done in this opening too.
        child(&window, "Text5")->setText(QStringLiteral("Home"));
        child<QPushButton>(&window, "Command18")->click();
        QVERIFY(context->generatedCode.find(confirmed.propertyLines) != std::string::npos);
        // Done still uses the sizes 40 and 120 confirmed by the earlier OK, even though the latest
        // dialog was cancelled.
        QVERIFY(context->generatedCode.starts_with("<APPLET CODE=VozuvuRIDA3.class HEIGHT=40 WIDTH=120>\r\n"));

        // The lines outlive the window; a new opening still needs an OK.
        gui::DynaButWindow again(*context, nullptr);
        // Constructing a new window, even without showing it, already clears the sizes.
        QCOMPARE(context->buttonProperties.propertyLines, confirmed.propertyLines);
        QCOMPARE(context->buttonProperties.heightAttribute, std::string());
    }

    void cancelledDialogsChangeNothing()
    {
        gui::DynaButWindow window(*context, nullptr);
        window.show();
        auto* sound = child(&window, "Text29");
        sound->setText(QStringLiteral("typed.au"));
        // nullopt answers the file request as a cancelled dialog, so the typed text stays.
        services.queueOpenFile(std::nullopt);
        child<QPushButton>(&window, "Command15")->click();
        QCOMPARE(sound->text(), QStringLiteral("typed.au"));
        services.queueOpenFile(QStringLiteral("/x/Click.AU"));
        child<QPushButton>(&window, "Command15")->click();
        // The chosen path /x/Click.AU is reduced to the bare lower-case name.
        QCOMPARE(sound->text(), QStringLiteral("click.au"));

        inProperties(window, [this](QWidget* props) {
            child(props, "Text4")->setText(QStringLiteral("Courier"));
            child(props, "Text3")->setText(QStringLiteral("9"));
            // A cancelled font dialog leaves both boxes as typed.
            services.queueFont(std::nullopt);
            child<QPushButton>(props, "Command6")->click();
            QCOMPARE(child(props, "Text4")->text(), QStringLiteral("Courier"));
            QCOMPARE(child(props, "Text3")->text(), QStringLiteral("9"));
            services.queueFont(ui::FontChoice{QStringLiteral("Times New Roman"), 10.5});
            child<QPushButton>(props, "Command6")->click();
            QCOMPARE(child(props, "Text4")->text(), QStringLiteral("Times New Roman"));
            // A fractional size is written as 10.5, not rounded.
            QCOMPARE(child(props, "Text3")->text(), QStringLiteral("10.5"));
            child<QPushButton>(props, "Command2")->click();
        });
        // Both font requests reached the services, the cancelled one included.
        QCOMPARE(services.fontDialogs, 2);

        // Preset so the check below proves that Cancel leaves earlier generated code alone.
        context->generatedCode = "earlier";
        // On the button window, Command1 is Cancel and Command18 is Done.
        child<QPushButton>(&window, "Command1")->click();  // Cancel
        QCOMPARE(window.result(), int(QDialog::Rejected));
        QCOMPARE(context->generatedCode, std::string("earlier"));
    }

    void fromTheMainWindowToThePreview()
    {
        app::MainWindow main(*context);
        main.show();
        QString previewText;
        test::ModalDriver driver;
        // The outer callback works the button window. The inner driver, props, handles the
        // properties dialog that opens from inside it.
        driver.onNextModal([&](QWidget* window) {
            QCOMPARE(window->objectName(), QStringLiteral("DynaBut"));
            fillWorkedExampleButton(window, services);
            test::ModalDriver props;
            props.onNextModal([&](QWidget* dialog) {
                fillWorkedExampleProperties(dialog, services);
                child<QPushButton>(dialog, "Command1")->click();
            });
            child<QPushButton>(window, "Command6")->click();
            // Registered again before Done, so the next modal, the code preview, is handled here.
            // Command2 closes the preview.
            driver.onNextModal([&](QWidget* preview) {
                previewText = child<QPlainTextEdit>(preview, "Text1")->toPlainText();
                child<QPushButton>(preview, "Command2")->click();
            });
            child<QPushButton>(window, "Command18")->click();
        });
        // SSCommand2 on the main window opens the button window as a modal.
        child<QToolButton>(&main, "SSCommand2")->click();
        QVERIFY(driver.failures.isEmpty());
        QCOMPARE(context->generatedCode, std::string(kWorkedExample));
        // The preview shows the same code with CRLF turned into LF.
        QCOMPARE(previewText, q(kWorkedExample).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        main.close();
    }
};

QTEST_MAIN(ButtonWindowsTest)
#include "button_windows_test.moc"
