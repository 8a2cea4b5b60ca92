// The animation editor, its frame properties dialog and the image picker.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include <sys/stat.h>

#include "ModalDriver.h"
#include "NumberCheckAgreement.h"
#include "ScriptedServices.h"
#include "WindowTest.h"
#include "animator/AnimWindow.h"
#include "animator/AnimatorTag.h"
#include "animator/ImgPropsWindow.h"
#include "animator/ProjectFile.h"
#include "snippet/Messages.h"
#include "ui/ImagePicker.h"
#include "ui/PickColor.h"
#include "ui/QtServices.h"
#include "ui/Text.h"

using namespace quillon;

namespace {

// The editor's title; every question below begins with it.
const QString kCaption = QStringLiteral("Animations/Billboards/Slideshows");
const QString kSizeMessage = QStringLiteral("Applet width and height properties are required.  Please enter them.");
const QString kImageMessage = QStringLiteral("You must enter an image into the Animation Image List.");
// The caption, then two sentences joined by CR LF, matching the message text exactly.
const QString kSaveQuestion = kCaption + QStringLiteral(": Do you want to save this animation as a file?\r\n"
                                                        "By saving as a file you can later edit your animation.");
const QString kReturnQuestion = kCaption + QStringLiteral(": Do you want to save this animation before exiting?");
const QString kOpenQuestion =
    kCaption + QStringLiteral(": Do you want to save this animation before opening another one?");
const QString kNewQuestion = kCaption + QStringLiteral(": Do you want to save this animation before starting a new one?");

// The tag Done writes for workedExampleEndToEnd. sun1.gif's untouched fields come out as a pause
// of 100 and null elsewhere, sun2.gif's as set in its dialog, and every line ends in CR LF.
std::string workedExample()
{
    return std::string("<APPLET CODE=VirozirOVAZ25 WIDTH=120 HEIGHT=90>\r\n") +
           "<PARAM NAME=COPYRIGHT VALUE=\"" + std::string(kAnimatorCopyright) + "\">\r\n" +
           "<PARAM NAME=DOCUMENTATION VALUE=\"" + std::string(kAnimatorDocumentation) + "\">\r\n" +
           "<PARAM NAME=SOUNDACTIVATIONS VALUE=\"auto\">\r\n"
           "<PARAM NAME=FRAMES VALUE=\"sun1.gif|sun2.gif\">\r\n"
           "<PARAM NAME=PAUSES VALUE=\"100|-1\">\r\n"
           "<PARAM NAME=SOUNDS VALUE=\"null|chime.au\">\r\n"
           "<PARAM NAME=TRANSITIONS VALUE=\"null|slidein(3)\">\r\n"
           "<PARAM NAME=URLS VALUE=\"null|next.html\">\r\n"
           "<PARAM NAME=CYCLES VALUE=\"0\">\r\n"
           "<PARAM NAME=BGCOLORS VALUE=\"255,255,255\">\r\n"
           "</APPLET>\r\n";
}

using test::child;

// Picks an entry as a user does: the box changes and reports the choice.
void choose(QComboBox* box, const QString& entry)
{
    // findText matches exactly; a missing entry fails the test with the entry's text.
    const int index = box->findText(entry);
    QVERIFY2(index >= 0, qPrintable(entry));
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, and the windows react to activated, so it is
    // emitted by hand.
    emit box->activated(index);
}

// The fields in FrameEntry's order: file, pause, transition, URL, sound. Omitted ones are empty.
FrameEntry frame(const char* file, const char* pause = "", const char* transition = "", const char* url = "",
                 const char* sound = "")
{
    return FrameEntry{file, pause, transition, url, sound};
}

QStringList filesOf(const gui::AnimWindow& w)
{
    QStringList list;
    // Each row's file name, in row order, for comparing whole lists.
    for (const auto& row : const_cast<gui::AnimWindow&>(w).frames().rows())
        list << ui::toQt(row.file);
    return list;
}

// A file system whose drives below /media fail as a broken, locked or empty drive would.
class FailingDrives : public ui::PickerFileSystem {
public:
    // Four drives: the real root and three under /media that fail in different ways.
    QList<Drive> drives() override
    {
        return {{QStringLiteral("/"), QStringLiteral("/")},
                {QStringLiteral("/media/broken"), QStringLiteral("broken")},
                {QStringLiteral("/media/locked"), QStringLiteral("locked")},
                {QStringLiteral("/media/cdrom"), QStringLiteral("cdrom")}};
    }
    // Prefixes are tested in order, broken first and then locked, so any other path under /media/
    // (such as cdrom) reports NotReady.
    Failure enter(const QString& folder) override
    {
        if (folder.startsWith(QStringLiteral("/media/broken")))
            return Failure::IoError;
        if (folder.startsWith(QStringLiteral("/media/locked")))
            return Failure::PermissionDenied;
        if (folder.startsWith(QStringLiteral("/media/")))
            return Failure::NotReady;
        // Every other folder goes to the real file system.
        return real->enter(folder);
    }
    QStringList subfolders(const QString& folder) override { return real->subfolders(folder); }
    QStringList imageFiles(const QString& folder) override { return real->imageFiles(folder); }

    // The system file system handles everything outside the failing drives.
    std::shared_ptr<ui::PickerFileSystem> real = ui::systemFileSystem();
};

}  // namespace

class AnimatorWindowsTest : public QObject, public test::WindowTest {
    Q_OBJECT

private:
    // Owned by the test, so the pictures live until cleanup resets it.
    std::unique_ptr<QTemporaryDir> folder_;

    // A folder of real pictures, where the picker starts.
    void makePictures(const QStringList& names)
    {
        // Each call makes a new temporary folder and deletes the previous one.
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        // One 40×30 red picture is saved under every name given, as JPG when the name ends in .jpg
        // (in any case) and as PNG otherwise, so "sun1.gif" holds PNG data.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        for (const QString& name : names) {
            const char* format = name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) ? "JPG" : "PNG";
            QVERIFY(image.save(folder_->filePath(name), format));
        }
        // Both the program folder and the start folder point at the pictures, so the picker opens
        // there.
        context->programFolder = folder_->path();
        context->startFolder = folder_->path();
    }

    void addFile(gui::AnimWindow& w, const QString& name)
    {
        // The file is chosen in the picker first, then Add (Command1) puts it in the frame list.
        w.picker()->chooseFile(name);
        QCOMPARE(w.picker()->chosenFile(), name);
        child<QPushButton>(&w, "Command1")->click();
    }

    void clickCell(gui::AnimWindow& w, int row, int column, bool twice = false)
    {
        auto* table = child<QTableView>(&w, "List1");
        // Clicks the centre of the cell's rectangle in viewport coordinates.
        const QRect cell = table->visualRect(table->model()->index(row, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        // The double click follows a single click, as a user's would.
        if (twice)
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Runs `step` on the frame properties dialog that `open` brings up.
    void inProperties(const std::function<void()>& open, const std::function<void(QWidget*)>& step)
    {
        // ran shows that the dialog actually opened; without it a step that never ran would pass
        // silently.
        bool ran = false;
        test::ModalDriver driver;
        // The driver takes the next modal dialog, checks that it is the properties dialog, and
        // runs the step while that dialog's loop is active.
        driver.onNextModal([&](QWidget* modal) {
            ran = true;
            QCOMPARE(modal->objectName(), QStringLiteral("ImgProps"));
            step(modal);
        });
        open();
        // The driver's own failures, such as a modal it could not handle, fail the test here.
        QVERIFY(ran);
        QVERIFY(driver.failures.isEmpty());
    }

    void menu(gui::AnimWindow& w, const char* action)
    {
        // Menu entries are found by their object names, such as mnuOpen.
        auto* entry = w.findChild<QAction*>(QString::fromLatin1(action));
        QVERIFY(entry);
        entry->trigger();
    }

    // Closes an editor that holds unsaved work, answering No to its question.
    void discard(gui::AnimWindow& w)
    {
        // The No answer has to be queued before close, because the close asks at once.
        services.queueAnswer(ui::Services::Answer::No);
        w.close();
        QVERIFY(!w.isVisible());
    }

    // A project file as the editor's Save writes it.
    static void writeProject(const QString& file, const AnimationProject& project)
    {
        // encodeName gives the file name in the local 8-bit encoding that writeProjectFile takes.
        QVERIFY(writeProjectFile(QFile::encodeName(file).toStdString(), project).ok());
    }

private slots:
    void init() { startTest(); }
    void cleanup()
    {
        finishTest();
        // The pictures folder is deleted after the windows are finished with.
        folder_.reset();
    }

    void workedExampleEndToEnd()
    {
        makePictures({QStringLiteral("sun1.gif"), QStringLiteral("sun2.gif")});
        auto w = openShown<gui::AnimWindow>();
        QCOMPARE(w->windowTitle(), kCaption);
        // The picker reports the canonical path, which may differ from the temporary folder's path
        // if that path runs through a link.
        QCOMPARE(w->picker()->folder(), QDir(folder_->path()).canonicalPath());
        // Set Properties stays disabled until a row has been selected once.
        QVERIFY(!child<QPushButton>(w.get(), "SetPropsButton")->isEnabled());
        // The loop box starts at "0 - Infinite", which becomes CYCLES 0 in the tag.
        QCOMPARE(child<QComboBox>(w.get(), "Combo3")->currentText(), QStringLiteral("0 - Infinite"));

        addFile(*w, QStringLiteral("sun1.gif"));
        addFile(*w, QStringLiteral("sun2.gif"));
        QCOMPARE(filesOf(*w), (QStringList{QStringLiteral("sun1.gif"), QStringLiteral("sun2.gif")}));

        // A double click on row 1, column 0 opens that row's properties.
        inProperties([&] { clickCell(*w, 1, 0, true); },
                     [&](QWidget* props) {
                         child(props, "Text1")->setText(QStringLiteral("-1"));
                         choose(child<QComboBox>(props, "Combo3"), QStringLiteral("slidein"));
                         // Picking "3-Northeast corner" after slidein is stored as slidein(3).
                         choose(child<QComboBox>(props, "Combo1"), QStringLiteral("3-Northeast corner"));
                         child(props, "Text2")->setText(QStringLiteral("next.html"));
                         // The browse answer "/sounds/Chime.AU" becomes "chime.au" in the row:
                         // only the file name is kept, and it is lower-cased.
                         services.queueOpenFile(QStringLiteral("/sounds/Chime.AU"));
                         child<QPushButton>(props, "Command3")->click();
                         // Command1 is the dialog's OK button.
                         child<QPushButton>(props, "Command1")->click();
                     });
        QCOMPARE(w->frames().rows()[1], frame("sun2.gif", "-1", "slidein(3)", "next.html", "chime.au"));
        // An untouched row stays empty in the list; the default pause and the null placeholders
        // appear only in the generated tag.
        QCOMPARE(w->frames().rows()[0], frame("sun1.gif"));

        child(w.get(), "Text20")->setText(QStringLiteral("120"));
        child(w.get(), "Text21")->setText(QStringLiteral("90"));
        services.queueColor(QColor(255, 255, 255));
        // pick() takes the queued colour, and the background field shows it as a triple.
        child<ui::PickColor>(w.get(), "Label16")->pick();
        QCOMPARE(child(w.get(), "Text1")->text(), QStringLiteral("255,255,255"));

        // Done asks whether to save; the No answer generates the tag without writing a file.
        services.queueAnswer(ui::Services::Answer::No);
        child<QPushButton>(w.get(), "Command2")->click();
        QCOMPARE(services.questions, QStringList{kSaveQuestion});
        QCOMPARE(context->generatedCode, workedExample());
        // After generating, the editor shows animatorAdvice(true) as its only message.
        QCOMPARE(services.messages, QStringList{ui::toQt(animatorAdvice(true))});
        QVERIFY(!w->isVisible());
        // Done closes the editor with Accepted, unlike the ways of closing that reject.
        QCOMPARE(w->result(), int(QDialog::Accepted));
    }

    // A click in any column selects the whole row and enables Set Properties
    // for good; with no row selected it explains instead of opening.
    void selectionAndSetProperties()
    {
        auto w = openShown<gui::AnimWindow>();
        for (const char* name : {"a.gif", "b.gif", "c.gif"})
            w->frames().add(frame(name));
        auto* setProps = child<QPushButton>(w.get(), "SetPropsButton");
        // With no row selected yet, Set Properties is still disabled.
        QVERIFY(!setProps->isEnabled());
        // A click in a column other than the file column must still select the whole row.
        clickCell(*w, 1, 2);  // the transition column
        QCOMPARE(w->frames().selection(), Selection(1));
        auto* table = child<QTableView>(w.get(), "List1");
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        // Five selected indexes are the five columns of that one row.
        QCOMPARE(table->selectionModel()->selectedIndexes().size(), 5);
        QVERIFY(setProps->isEnabled());

        child<QPushButton>(w.get(), "Command3")->click();  // Deselect
        QVERIFY(table->selectionModel()->selectedRows().isEmpty());
        // Set Properties stays enabled after Deselect, so clicking it explains instead of opening
        // the dialog.
        QVERIFY(setProps->isEnabled());
        setProps->click();
        QCOMPARE(services.messages, QStringList{QStringLiteral("Select an image in the list first.")});
        discard(*w);
    }

    // Cut, copy and paste go through the clipboard; a pasted row has empty
    // properties and the selected row stays selected, one lower.
    void editToolsUseTheClipboard()
    {
        auto w = openShown<gui::AnimWindow>();
        w->frames().replaceAll({frame("a.gif", "250"), frame("b.gif", "-1", "shutter"), frame("c.gif")});
        w->frames().select(1);
        // Cut puts only the file name on the clipboard, removes the row and clears the selection.
        child<QToolButton>(w.get(), "SSCommand1")->click();  // cut
        QCOMPARE(services.clipboard, QStringLiteral("b.gif"));
        QCOMPARE(filesOf(*w), (QStringList{QStringLiteral("a.gif"), QStringLiteral("c.gif")}));
        QCOMPARE(w->frames().selection(), Selection());

        w->frames().select(1);
        // Paste inserts before the selected row. The pasted row carries only the file, without
        // b.gif's -1 or shutter, and the selection moves down to 2, where c.gif now sits.
        child<QToolButton>(w.get(), "SSCommand3")->click();  // paste before c.gif
        QCOMPARE(w->frames().rows()[1], frame("b.gif"));
        QCOMPARE(w->frames().selection(), Selection(2));

        w->frames().select(0);
        child<QToolButton>(w.get(), "SSCommand2")->click();  // copy
        QCOMPARE(services.clipboard, QStringLiteral("a.gif"));
        // A clipboard text with CR LF in it is pasted as one name, with the break turned into a
        // space.
        services.clipboard = QStringLiteral("two\r\nlines.gif");
        w->frames().deselect();
        child<QToolButton>(w.get(), "SSCommand3")->click();  // paste at the end
        QCOMPARE(w->frames().rows().back().file, std::string("two lines.gif"));
        QCOMPARE(w->frames().selection(), Selection(0));

        // Delete removes the selected row, a.gif, so b.gif becomes the first row.
        child<QToolButton>(w.get(), "SSCommand4")->click();  // delete a.gif
        QCOMPARE(filesOf(*w).first(), QStringLiteral("b.gif"));
        // Command7 clears the whole list.
        child<QPushButton>(w.get(), "Command7")->click();  // clear all
        QVERIFY(w->frames().rows().empty());
        w->close();
    }

    // The frame list's keys act on rows; Tab and Shift+Tab leave the list.
    void frameListKeys()
    {
        const QStringList abc{QStringLiteral("a.gif"), QStringLiteral("b.gif"), QStringLiteral("c.gif")};
        struct Case {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            Selection before, after;
            QStringList files;
            bool listKeepsFocus;
        };
        // Home and End select the first and the last row, Delete removes the selected row and
        // selects nothing, and Tab in either direction leaves the list with the selection
        // unchanged.
        const Case cases[] = {
            {"Home", Qt::Key_Home, {}, Selection(1), Selection(0), abc, true},
            {"Home with none selected", Qt::Key_Home, {}, {}, Selection(0), abc, true},
            {"End", Qt::Key_End, {}, Selection(0), Selection(2), abc, true},
            {"Delete", Qt::Key_Delete, {}, Selection(1), {}, {abc[0], abc[2]}, true},
            {"Delete with none selected", Qt::Key_Delete, {}, {}, {}, abc, true},
            {"Tab", Qt::Key_Tab, {}, Selection(1), Selection(1), abc, false},
            {"Shift+Tab", Qt::Key_Tab, Qt::ShiftModifier, Selection(1), Selection(1), abc, false},
        };
        auto w = openShown<gui::AnimWindow>();
        auto* table = child<QTableView>(w.get(), "List1");
        for (const auto& c : cases) {
            // Each case starts again from the rows a, b and c.
            w->frames().replaceAll({frame("a.gif"), frame("b.gif"), frame("c.gif")});
            w->frames().select(c.before);
            table->setFocus();
            QVERIFY(table->hasFocus());
            // The key goes to the table, which must hold the focus first, as the QVERIFY above
            // checks.
            QTest::keyClick(table, c.key, c.modifiers);
            QVERIFY2(w->frames().selection() == c.after, c.name);
            QVERIFY2(filesOf(*w) == c.files, c.name);
            QVERIFY2(table->hasFocus() == c.listKeepsFocus, c.name);
        }

        // Enter opens the selected row's properties instead of pressing Done.
        w->frames().replaceAll({frame("a.gif"), frame("b.gif")});
        w->frames().select(1);
        table->setFocus();
        // Return on the table opens the selected row's properties; the window staying visible
        // afterwards shows that Done was not pressed.
        inProperties([&] { QTest::keyClick(table, Qt::Key_Return); },
                     [&](QWidget* props) {
                         child(props, "Text1")->setText(QStringLiteral("300"));
                         child<QPushButton>(props, "Command1")->click();
                     });
        QCOMPARE(w->frames().rows()[1], frame("b.gif", "300"));
        QVERIFY(w->isVisible());
        // With no row selected Enter does nothing at all.
        w->frames().deselect();
        // Keypad Enter needs KeypadModifier to arrive as the keypad key.
        QTest::keyClick(table, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(services.messages.isEmpty());
        QVERIFY(w->isVisible());
        discard(*w);
    }

    void propertiesDialogOpening()
    {
        struct Case {
            FrameEntry row;
            QString transition, direction, directionLabel;
            bool directionEnabled;
            int directionEntries;
            bool describes;
        };
        // Each case gives the row, then the expected transition text, direction text, direction
        // label, whether direction is enabled, the number of direction entries, and whether the
        // description label has text. slidein offers 9 directions and scroll 5, shutter disables
        // direction, and an unknown name such as wobble is shown with an empty label and no
        // description.
        const Case cases[] = {
            {frame("a.gif"), {}, {}, QStringLiteral("Direction:"), true, 0, false},
            {frame("a.gif", "250", "slidein(3)"), QStringLiteral("slidein"), QStringLiteral("3"),
             QStringLiteral("Slide In from:"), true, 9, true},
            {frame("a.gif", "", "shutter"), QStringLiteral("shutter"), {}, QStringLiteral("Direction:"), false, 0,
             true},
            {frame("a.gif", "", "overwrite"), QStringLiteral("overwrite"), {}, QStringLiteral("Direction:"), true,
             0, true},
            {frame("a.gif", "", "scroll(r)"), QStringLiteral("scroll"), QStringLiteral("r"),
             QStringLiteral("Scroll In from:"), true, 5, true},
            {frame("a.gif", "", "wobble"), QStringLiteral("wobble"), {}, {}, true, 0, false},
            // A project's placeholder for no transition shows as none.
            {frame("a.gif", "100", "null"), {}, {}, QStringLiteral("Direction:"), true, 0, false},
        };
        for (const auto& c : cases) {
            gui::ImgPropsWindow d(*context, c.row, nullptr);
            const QString name = ui::toQt(c.row.transition);
            QCOMPARE(child<QComboBox>(&d, "Combo3")->currentText(), c.transition);
            // The transition box holds 9 entries whatever the row holds.
            QCOMPARE(child<QComboBox>(&d, "Combo3")->count(), 9);
            QCOMPARE(child<QComboBox>(&d, "Combo1")->currentText(), c.direction);
            QCOMPARE(child<QLabel>(&d, "Label6")->text(), c.directionLabel);
            QVERIFY2(child<QComboBox>(&d, "Combo1")->isEnabled() == c.directionEnabled, qPrintable(name));
            QCOMPARE(child<QComboBox>(&d, "Combo1")->count(), c.directionEntries);
            // Label5 holds the chosen transition's description; it is empty for no transition and
            // for an unknown one.
            QCOMPARE(!child<QLabel>(&d, "Label5")->text().isEmpty(), c.describes);
            QCOMPARE(child(&d, "Text1")->text(), ui::toQt(c.row.pause));
            QCOMPARE(child(&d, "Text2")->text(), QString());  // no "http://" for a row without URL
            QVERIFY(!child<QCheckBox>(&d, "Check1")->isChecked());
        }
        // A stored pause below -2 warns while the dialog opens; -1 leaves the box unchecked.
        gui::ImgPropsWindow low(*context, frame("a.gif", "-5"), nullptr);
        // Exactly one message comes from opening the dialog on the -5 pause.
        QCOMPARE(services.messages.size(), 1);
        QVERIFY(services.messages.first().startsWith(QStringLiteral("Enter a number greater than -3 for Pauses.\r\n")));
        gui::ImgPropsWindow click(*context, frame("a.gif", "-1"), nullptr);
        // A pause of -1 from the row leaves the check box unchecked and the pause field enabled.
        QVERIFY(!child<QCheckBox>(&click, "Check1")->isChecked());
        QVERIFY(child(&click, "Text1")->isEnabled());
    }

    void propertiesDialogOk()
    {
        using Steps = std::function<void(QWidget*)>;
        // Builds a step that picks an entry in the given box by its text.
        auto pick = [](const char* box, const char* entry) {
            return [=](QWidget* d) { choose(child<QComboBox>(d, box), QString::fromLatin1(entry)); };
        };
        struct Case {
            const char* name;
            FrameEntry row;
            std::vector<Steps> steps;
            FrameEntry expected;
            int messages;
        };
        // On OK an empty pause becomes 100. random and squish with no direction get "(r)", shutter
        // is stored bare, and overwrite keeps the direction 3 left in the box by the earlier
        // slidein choice.
        const std::vector<Case> cases{
            {"untouched row gets the default pause", frame("a.gif"), {}, frame("a.gif", "100"), 0},
            {"random", frame("a.gif"), {pick("Combo3", "random")}, frame("a.gif", "100", "random(r)"), 0},
            {"shutter is stored bare", frame("a.gif"), {pick("Combo3", "shutter")}, frame("a.gif", "100", "shutter"),
             0},
            {"overwrite keeps a direction still in the box",
             frame("a.gif"),
             {pick("Combo3", "slidein"), pick("Combo1", "3-Northeast corner"), pick("Combo3", "overwrite")},
             frame("a.gif", "100", "overwrite(3)"),
             0},
            {"squish without a direction", frame("a.gif"), {pick("Combo3", "squish")},
             frame("a.gif", "100", "squish(r)"), 0},
            {"a typed direction character",
             frame("a.gif"),
             {pick("Combo3", "slidein"), [](QWidget* d) { child<QComboBox>(d, "Combo1")->setEditText("4"); }},
             frame("a.gif", "100", "slidein(4)"),
             0},
            {"a typed name changes nothing else",
             frame("a.gif"),
             {[](QWidget* d) {
                 // Text typed with setEditText emits no activated, so no description or directions
                 // appear, yet OK still stores slidein(r).
                 child<QComboBox>(d, "Combo3")->setEditText("slidein");
                 QVERIFY(child<QLabel>(d, "Label5")->text().isEmpty());
                 QCOMPARE(child<QComboBox>(d, "Combo1")->count(), 0);
             }},
             frame("a.gif", "100", "slidein(r)"),
             0},
            {"check box sets -1 and disables",
             frame("a.gif", "250"),
             {[](QWidget* d) {
                 child<QCheckBox>(d, "Check1")->setChecked(true);
                 QVERIFY(!child(d, "Text1")->isEnabled());
             }},
             frame("a.gif", "-1"),
             0},
            {"unchecking empties the pause",
             frame("a.gif", "250"),
             {[](QWidget* d) {
                 child<QCheckBox>(d, "Check1")->setChecked(true);
                 child<QCheckBox>(d, "Check1")->setChecked(false);
             }},
             frame("a.gif", "100"),
             0},
            {"a pause below -2 warns but is kept",
             frame("a.gif"),
             {[](QWidget* d) { child(d, "Text1")->setText("-3"); }},
             frame("a.gif", "-3"),
             1},
            {"the placeholder stays when no transition is chosen", frame("a.gif", "100", "null"), {},
             frame("a.gif", "100", "null"), 0},
            {"a chosen transition replaces the placeholder", frame("a.gif", "100", "null"),
             {pick("Combo3", "shutter")}, frame("a.gif", "100", "shutter"), 0},
            {"a reopened code keeps its direction",
             frame("a.gif", "250", "slidein(3)", "x.html", "s.au"),
             {},
             frame("a.gif", "250", "slidein(3)", "x.html", "s.au"),
             0},
        };
        // Each case gets a fresh dialog, and messages are cleared so that the count is per case.
        for (const auto& c : cases) {
            services.messages.clear();
            gui::ImgPropsWindow d(*context, c.row, nullptr);
            for (const auto& step : c.steps)
                step(&d);
            // ok() is called directly, so no modal loop or driver is needed; row() then gives the
            // stored entry.
            d.ok();
            QVERIFY2(d.row() == c.expected, c.name);
            QVERIFY2(services.messages.size() == c.messages, c.name);
        }
        // Cancel writes nothing back into the editor.
        auto w = openShown<gui::AnimWindow>();
        w->frames().add(frame("a.gif", "250"));
        w->frames().select(0);
        // Through the editor: 999 is typed and a browse is cancelled, then Command2, the Cancel
        // button, must leave the row as it was.
        inProperties([&] { child<QPushButton>(w.get(), "SetPropsButton")->click(); },
                     [&](QWidget* props) {
                         child(props, "Text1")->setText(QStringLiteral("999"));
                         services.queueOpenFile(std::nullopt);
                         // A cancelled browse leaves the sound field empty rather than filling in
                         // anything.
                         child<QPushButton>(props, "Command3")->click();  // a cancelled browse
                         QCOMPARE(child(props, "Text3")->text(), QString());
                         child<QPushButton>(props, "Command2")->click();
                     });
        QCOMPARE(w->frames().rows()[0], frame("a.gif", "250"));
        discard(*w);
    }

    // A project stores a frame without transition as "null". OK on its
    // unchanged properties leaves the row, the saved mark and the tag alone.
    void openedPlaceholderSurvivesOk()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sun.qla"));
        // The project's fields are width, height, loop text and frames.
        const AnimationProject project{"120", "90", "0 - Infinite",
                                       {frame("sun1.gif"), frame("sun2.gif", "-1", "slidein(3)", "next.html")}};
        writeProject(file, project);
        auto w = openShown<gui::AnimWindow>();
        services.queueOpenFile(file);
        menu(*w, "mnuOpen");
        // Opening fills in what the row left empty: pause 100, and "null" for transition, URL and
        // sound.
        const FrameEntry opened = frame("sun1.gif", "100", "null", "null", "null");
        QCOMPARE(w->frames().rows().size(), std::size_t(2));
        QCOMPARE(w->frames().rows()[0], opened);

        QStringList shown;  // the transition box and the direction label
        inProperties([&] { clickCell(*w, 0, 2, true); },
                     [&](QWidget* props) {
                         shown << child<QComboBox>(props, "Combo3")->currentText()
                               << child<QLabel>(props, "Label6")->text();
                         child<QPushButton>(props, "Command1")->click();
                     });
        // The dialog shows the "null" placeholder as no transition, with the plain Direction:
        // label.
        QCOMPARE(shown, (QStringList{QString(), QStringLiteral("Direction:")}));
        QCOMPARE(w->frames().rows()[0], opened);
        QVERIFY(w->isSaved());

        child<QPushButton>(w.get(), "Command2")->click();  // no save question: nothing changed
        AnimationSettings s;
        // The expected tag is built from the project itself, so Done must generate what the file
        // held.
        applyProject(project, s);
        QCOMPARE(context->generatedCode, animationEditorTag(s));
    }

    // Cancel, Escape, the title bar and Return to Main menu ask the same
    // question while work is unsaved: Cancel, or a save that did not write,
    // keeps the editor; No closes it; Yes closes it once the file is written.
    void everyWayOfClosingAsks()
    {
        QTemporaryDir dir;
        using Close = std::function<void(gui::AnimWindow&)>;
        // The four ways of closing, each taken through the same three answers below.
        const std::pair<const char*, Close> ways[] = {
            {"Cancel", [](gui::AnimWindow& w) { child<QPushButton>(&w, "Command4")->click(); }},
            {"Escape", [](gui::AnimWindow& w) { QTest::keyClick(child(&w, "Text20"), Qt::Key_Escape); }},
            {"title bar", [](gui::AnimWindow& w) { w.close(); }},
            {"Return to Main menu", [this](gui::AnimWindow& w) { menu(w, "mnuReturn"); }},
        };
        int written = 0;
        for (const auto& [name, close] : ways) {
            auto w = openShown<gui::AnimWindow>();
            w->frames().add(frame("a.gif"));
            services.questions.clear();
            // Cancel keeps the editor open.
            services.queueAnswer(ui::Services::Answer::Cancel);
            close(*w);
            QVERIFY2(w->isVisible(), name);
            // Yes followed by a cancelled save dialog keeps it open too; nothing was written.
            services.queueAnswer(ui::Services::Answer::Yes);
            services.queueSaveFile(std::nullopt);
            close(*w);
            QVERIFY2(w->isVisible(), name);
            // Both attempts asked the same return question.
            QCOMPARE(services.questions, QStringList(2, kReturnQuestion));

            // The ways alternate: Cancel gets No, Escape Yes, the title bar No, Return to Main
            // menu Yes; written++ % 2 gives 0, 1, 0, 1.
            const bool save = (written++ % 2) == 1;
            services.queueAnswer(save ? ui::Services::Answer::Yes : ui::Services::Answer::No);
            const QString file = dir.filePath(QString::fromLatin1(name) + QStringLiteral(".qla"));
            if (save)
                services.queueSaveFile(file);
            close(*w);
            QVERIFY2(!w->isVisible(), name);
            // Every way closes with Rejected, even after a save, unlike Done.
            QCOMPARE(w->result(), int(QDialog::Rejected));
            QCOMPARE(QFile::exists(file), save);
        }
        // No way of closing generates a tag.
        QVERIFY(context->generatedCode.empty());
    }

    // New, Open and closing ask only when they would lose work: frames or
    // typed applet fields that no save or open holds.
    void questionsOnlyWhenWorkWouldBeLost()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("one.qla"));
        // The file the opening cases load, with one frame and loop "2 times".
        writeProject(file, AnimationProject{"120", "90", "2 times", {frame("a.gif")}});
        using Step = std::function<void(gui::AnimWindow&)>;
        const Step openFile = [&](gui::AnimWindow& w) {
            services.queueOpenFile(file);
            menu(w, "mnuOpen");
        };
        struct Case {
            const char* name;
            std::vector<Step> steps;
            bool asks;
        };
        // The loop box alone does not count as work, and neither does a frame added and deleted
        // again. Typed size or background fields and frames do count, as does a loop changed after
        // opening.
        const std::vector<Case> cases{
            {"a fresh editor", {}, false},
            {"the loop box alone",
             {[](gui::AnimWindow& w) { child<QComboBox>(&w, "Combo3")->setEditText(QStringLiteral("2 times")); }},
             false},
            {"a frame added and deleted again",
             {[](gui::AnimWindow& w) {
                 w.frames().add(frame("a.gif"));
                 w.frames().select(0);
                 w.frames().removeSelected();
             }},
             false},
            {"a typed width", {[](gui::AnimWindow& w) { child(&w, "Text20")->setText(QStringLiteral("1")); }}, true},
            {"a typed height", {[](gui::AnimWindow& w) { child(&w, "Text21")->setText(QStringLiteral("1")); }}, true},
            {"a typed background", {[](gui::AnimWindow& w) { child(&w, "Text1")->setText(QStringLiteral("1,2,3")); }},
             true},
            {"a frame", {[](gui::AnimWindow& w) { w.frames().add(frame("a.gif")); }}, true},
            {"an opened project", {openFile}, false},
            {"an opened project, a frame's properties OK'd unchanged",
             {openFile,
              [&](gui::AnimWindow& w) {
                  inProperties([&] { clickCell(w, 0, 0, true); },
                               [](QWidget* props) { child<QPushButton>(props, "Command1")->click(); });
              }},
             false},
            {"an opened project, its loop changed",
             {openFile, [](gui::AnimWindow& w) { child<QComboBox>(&w, "Combo3")->setEditText(QStringLiteral("3 times")); }},
             true},
        };
        struct Action {
            const char* entry;  // a File menu entry, or Escape
            QString question;
        };
        // A null entry stands for Escape in the width field, which asks the return question.
        const Action actions[] = {{"mnuOpen", kOpenQuestion}, {"mnuNew", kNewQuestion}, {nullptr, kReturnQuestion}};
        for (const Case& c : cases) {
            for (const Action& action : actions) {
                const QByteArray what = QByteArray(c.name) + " / " + (action.entry ? action.entry : "Escape");
                auto w = openShown<gui::AnimWindow>();
                for (const Step& step : c.steps)
                    step(*w);
                services.questions.clear();
                // When a question is expected, Cancel answers it; otherwise Open needs a cancelled
                // file dialog, since it goes straight to choosing a file.
                if (c.asks)
                    services.queueAnswer(ui::Services::Answer::Cancel);
                else if (action.entry == QByteArray("mnuOpen"))
                    services.queueOpenFile(std::nullopt);
                if (action.entry)
                    menu(*w, action.entry);
                else
                    QTest::keyClick(child(w.get(), "Text20"), Qt::Key_Escape);
                // Exactly the action's question when work would be lost, and none otherwise.
                QVERIFY2(services.questions == (c.asks ? QStringList{action.question} : QStringList{}), what);
                // After a Cancel the work is still there, so closing needs the No that discard
                // supplies.
                if (c.asks)
                    discard(*w);
                else
                    w->close();
                // The scripted services' own complaints are included in the failure text.
                QVERIFY2(services.problems().isEmpty(), what + ": " + services.problems().toUtf8());
            }
        }
    }

    void numberChecksAreTheEngines()
    {
        auto w = openShown<gui::AnimWindow>();
        // The editor is checked against the table named "Anim", and the properties dialog below
        // against "ImgProps".
        test::expectNumberChecksAsTable(*w, "Anim", services);
        w->close();
        gui::ImgPropsWindow d(*context, frame("a.gif"), nullptr);
        test::expectNumberChecksAsTable(d, "ImgProps", services);
    }

    void doneAndSaveRefusals()
    {
        auto w = openShown<gui::AnimWindow>();
        // A marker: if the code still reads "before" afterwards, nothing was generated.
        context->generatedCode = "before";
        child(w.get(), "Text21")->setFocus();
        // With no frames Done refuses with the image message, and the focus stays where it was.
        child<QPushButton>(w.get(), "Command2")->click();
        QCOMPARE(services.messages, QStringList{kImageMessage});
        QCOMPARE(QApplication::focusWidget(), child(w.get(), "Text21"));

        w->frames().add(frame("a.gif"));
        // A width of 0 warns at once, and the typed text is kept.
        child(w.get(), "Text20")->setText(QStringLiteral("0"));  // warns, stays
        QCOMPARE(services.messages.last(), QStringLiteral("Enter a positive number for Applet Width."));
        QCOMPARE(child(w.get(), "Text20")->text(), QStringLiteral("0"));
        child(w.get(), "Text21")->setFocus();
        services.messages.clear();
        child<QPushButton>(w.get(), "Command2")->click();
        // With a frame present but no height, the size message follows.
        QCOMPARE(services.messages, QStringList{kSizeMessage});
        // The focus moves to the width field only once pending events have run.
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), child(w.get(), "Text20"));

        // Save refuses the same way, without moving the focus.
        child(w.get(), "Text21")->setFocus();
        // Save gives the same refusal but leaves the focus in the height field.
        menu(*w, "mnuSave");
        QCOMPARE(services.messages.last(), kSizeMessage);
        QCOMPARE(QApplication::focusWidget(), child(w.get(), "Text21"));
        QCOMPARE(context->generatedCode, std::string("before"));
        QVERIFY(w->isVisible());

        // Done, Yes, a cancelled save dialog: nothing generated, and the question comes again.
        child(w.get(), "Text21")->setText(QStringLiteral("90"));
        // Yes to the save question followed by a cancelled save dialog stops Done, and the next
        // Done asks again.
        services.queueAnswer(ui::Services::Answer::Yes);
        services.queueSaveFile(std::nullopt);
        child<QPushButton>(w.get(), "Command2")->click();
        QCOMPARE(context->generatedCode, std::string("before"));
        services.queueAnswer(ui::Services::Answer::Cancel);
        child<QPushButton>(w.get(), "Command2")->click();
        // Two save questions, one for each Done.
        QCOMPARE(services.questions, (QStringList{kSaveQuestion, kSaveQuestion}));
        QVERIFY(w->isVisible());
        discard(*w);
    }

    // The saved mark is set only by a written file (or Done), and cleared by every change.
    void savedMarkFollowsTheWork()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("anim.qla"));
        auto w = openShown<gui::AnimWindow>();

        // A refused Save (no frames) does not count as saved.
        menu(*w, "mnuSave");
        // The refused Save shows the image message and no file dialog.
        QCOMPARE(services.messages, QStringList{kImageMessage});
        QVERIFY(!w->isSaved());

        w->frames().add(frame("a.gif"));
        child(w.get(), "Text20")->setText(QStringLiteral("120"));
        child(w.get(), "Text21")->setText(QStringLiteral("90"));
        // A cancelled dialog leaves the work unsaved.
        services.queueSaveFile(std::nullopt);  // a cancelled save dialog
        menu(*w, "mnuSave");
        QVERIFY(!w->isSaved());
        // The filter is in description|pattern pairs; entry 2 counts those pairs from 1, so it is
        // "Quillon Animation (*.qla)".
        QCOMPARE(services.fileRequests.last().filter,
                 QStringLiteral("All Files (*.*)|*.*|Quillon Animation (*.qla)|*.qla"));
        QCOMPARE(services.fileRequests.last().selectedEntry, 2);

        services.queueSaveFile(file);
        menu(*w, "mnuSave");
        QVERIFY(w->isSaved());
        QVERIFY(QFile::exists(file));

        // Every kind of change clears the mark again.
        const std::vector<std::function<void()>> changes{
            [&] { child(w.get(), "Text20")->setText(QStringLiteral("121")); },
            [&] { child(w.get(), "Text21")->setText(QStringLiteral("91")); },
            [&] { child(w.get(), "Text1")->setText(QStringLiteral("0,0,0")); },
            [&] { child<QComboBox>(w.get(), "Combo3")->setEditText(QStringLiteral("2 times")); },
            [&] { w->frames().add(frame("b.gif")); },
            [&] {
                w->frames().select(0);
                w->frames().replaceSelected(frame("a.gif", "250"));
            },
        };
        // Each change follows a fresh save, so every kind is shown to clear the mark on its own.
        for (const auto& change : changes) {
            services.queueSaveFile(file);
            menu(*w, "mnuSave");
            QVERIFY(w->isSaved());
            change();
            QVERIFY(!w->isSaved());
        }

        // Unsaved work: Return asks, and Cancel stays.
        services.queueAnswer(ui::Services::Answer::Cancel);
        menu(*w, "mnuReturn");
        QCOMPARE(services.questions, QStringList{kReturnQuestion});
        QVERIFY(w->isVisible());
        // A save that fails shows why and the editor stays.
        services.queueAnswer(ui::Services::Answer::Yes);
        // A file in a folder that does not exist makes the save fail; the message shows the path
        // with native separators.
        services.queueSaveFile(dir.filePath(QStringLiteral("missing/anim.qla")));
        menu(*w, "mnuReturn");
        QCOMPARE(services.messages.last(),
                 QStringLiteral("The animation could not be saved to %1: No such file or directory.")
                     .arg(QDir::toNativeSeparators(dir.filePath(QStringLiteral("missing/anim.qla")))));
        QVERIFY(w->isVisible());
        // Saved: Return closes without a question.
        services.queueSaveFile(file);
        menu(*w, "mnuSave");
        menu(*w, "mnuReturn");
        // Two questions in all, the Cancel one and the Yes one; the final Return asked nothing.
        QCOMPARE(services.questions.size(), 2);
        QVERIFY(!w->isVisible());
        // Closing through Return to Main menu gives Rejected.
        QCOMPARE(w->result(), int(QDialog::Rejected));
    }

    // Open asks before replacing unsaved work, changes nothing when cancelled
    // or when the file cannot be read, and brings back what Save wrote.
    void openKeepsTheWorkUntilAFileIsRead()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("sun.qla"));
        auto w = openShown<gui::AnimWindow>();
        w->frames().add(frame("sun1.gif"));
        w->frames().add(frame("sun2.gif", "-1", "slidein(3)", "next.html", "chime.au"));
        child(w.get(), "Text20")->setText(QStringLiteral("120"));
        child(w.get(), "Text21")->setText(QStringLiteral("90"));
        child(w.get(), "Text1")->setText(QStringLiteral("255,255,255"));

        // Cancel to the open question leaves both rows.
        services.queueAnswer(ui::Services::Answer::Cancel);
        menu(*w, "mnuOpen");
        QCOMPARE(services.questions, QStringList{kOpenQuestion});
        QCOMPARE(w->frames().rows().size(), std::size_t(2));

        services.queueAnswer(ui::Services::Answer::No);
        // No, then a cancelled open dialog: the rows stay.
        services.queueOpenFile(std::nullopt);
        menu(*w, "mnuOpen");
        QCOMPARE(w->frames().rows().size(), std::size_t(2));

        services.queueAnswer(ui::Services::Answer::No);
        // A folder chosen as the file is refused with its own reason, and the fields keep their
        // values.
        services.queueOpenFile(dir.path());  // a folder cannot be read
        menu(*w, "mnuOpen");
        QCOMPARE(services.messages.last(), QStringLiteral("The animation %1 could not be opened: it is a folder.")
                                               .arg(QDir::toNativeSeparators(dir.path())));
        QCOMPARE(w->frames().rows().size(), std::size_t(2));
        QCOMPARE(child(w.get(), "Text20")->text(), QStringLiteral("120"));

        services.queueSaveFile(file);
        menu(*w, "mnuSave");
        // reset clears the recorded questions and messages, so the check below sees only New.
        services.reset();
        menu(*w, "mnuNew");  // asks nothing once saved
        QVERIFY(services.questions.isEmpty());
        QVERIFY(w->frames().rows().empty());
        QCOMPARE(child(w.get(), "Text20")->text(), QString());
        QCOMPARE(child(w.get(), "Text1")->text(), QString());

        services.queueOpenFile(file);  // an emptied editor has nothing to lose: no question
        menu(*w, "mnuOpen");
        // The reopened rows carry the placeholders that Open fills in, and sun2.gif's own values.
        QCOMPARE(w->frames().rows()[0], frame("sun1.gif", "100", "null", "null", "null"));
        QCOMPARE(w->frames().rows()[1], frame("sun2.gif", "-1", "slidein(3)", "next.html", "chime.au"));
        QCOMPARE(child(w.get(), "Text21")->text(), QStringLiteral("90"));
        // A project just opened counts as saved.
        QVERIFY(w->isSaved());
        w->close();
    }

    // A project that cannot be taken is reported with the reason, and the
    // editor keeps all it held: too many frames, or a file that is no file.
    void openRefusesWhatItCannotTake()
    {
        QTemporaryDir dir;
        const QString many = dir.filePath(QStringLiteral("many.qla"));
        QFile out(many);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Three short fields and a fourth holding a million '|' separators, which split into 1 000
        // 001 pieces, one more than the limit in the expected reason.
        out.write("\"1\",\"2\",\"3\",\"" + QByteArray(1'000'000, '|') + "\"\r\n");
        out.close();
        const QString fifo = dir.filePath(QStringLiteral("fifo.qla"));
        // mkfifo makes a named pipe, which is not a regular file.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // A picture picked through "All Files", and a project saved as UTF-16.
        const QString jpeg = dir.filePath(QStringLiteral("photo.jpg"));
        const QString utf16 = dir.filePath(QStringLiteral("wide.qla"));
        // Each file gets its fixed bytes; the expected reasons below give where the first NUL byte
        // of each lies.
        for (const auto& [file, bytes] :
             {std::pair{jpeg, QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF\x00\x01\x01", 13) + QByteArray(64, 'F')},
              std::pair{utf16, QByteArray("\xff\xfe\"\x00" "1\x00\"\x00,\x00", 10)}}) {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }

        auto w = openShown<gui::AnimWindow>();
        w->frames().add(frame("sun1.gif", "-1", "slidein(3)", "next.html", "chime.au"));
        w->frames().add(frame("sun2.gif"));
        w->frames().select(1);
        child(w.get(), "Text20")->setText(QStringLiteral("120"));
        child(w.get(), "Text21")->setText(QStringLiteral("90"));
        child(w.get(), "Text1")->setText(QStringLiteral("1,2,3"));
        child<QComboBox>(w.get(), "Combo3")->setEditText(QStringLiteral("2 times"));
        // A copy of the rows, to check after each refused open that nothing changed.
        const auto rows = w->frames().rows();

        const std::pair<QString, QString> cases[] = {
            {many, QStringLiteral("it has more than 1 000 000 frames")},
            {fifo, QStringLiteral("it is not a regular file")},
            {jpeg, QStringLiteral("it holds a NUL byte at byte 5, which no project file has")},
            {utf16, QStringLiteral("it is UTF-16 text (a NUL byte at byte 4): save it as UTF-8 or Windows-1252 text")},
        };
        QStringList messages;
        // Messages accumulate, so each open must add exactly its own line.
        for (const auto& [file, reason] : cases) {
            services.queueAnswer(ui::Services::Answer::No);
            services.queueOpenFile(file);
            menu(*w, "mnuOpen");
            messages << QStringLiteral("The animation %1 could not be opened: %2.")
                            .arg(QDir::toNativeSeparators(file), reason);
            QCOMPARE(services.messages, messages);
            // After every refusal the rows, the table, the selection, every field and the unsaved
            // state are all as they were before.
            QVERIFY(w->frames().rows() == rows);
            QCOMPARE(child<QTableView>(w.get(), "List1")->model()->rowCount(), 2);
            QVERIFY(w->frames().selection() == Selection(1));
            QCOMPARE(child(w.get(), "Text20")->text(), QStringLiteral("120"));
            QCOMPARE(child(w.get(), "Text21")->text(), QStringLiteral("90"));
            QCOMPARE(child(w.get(), "Text1")->text(), QStringLiteral("1,2,3"));
            QCOMPARE(child<QComboBox>(w.get(), "Combo3")->currentText(), QStringLiteral("2 times"));
            QVERIFY(!w->isSaved());
        }
        discard(*w);
    }

    // Save writes only what Open takes back: a project over the size a
    // project may have is refused with opening's reason, the old file stays,
    // and Done that asked for the save stops as for any failed save.
    void saveRefusesWhatOpenWouldRefuse()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("big.qla"));
        // The old file's bytes are kept, to show that a refused save leaves them untouched.
        writeProject(file, AnimationProject{"1", "2", "3", {frame("old.gif")}});
        QFile before(file);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray old = before.readAll();
        before.close();

        auto w = openShown<gui::AnimWindow>();
        // A file name of 64 × 1024 × 1024 = 67 108 864 characters plus ".gif" pushes the project
        // past the 64 MiB that opening would take.
        w->frames().add(frame((std::string(64 * 1024 * 1024, 'n') + ".gif").c_str()));
        child(w.get(), "Text20")->setText(QStringLiteral("120"));
        child(w.get(), "Text21")->setText(QStringLiteral("90"));
        context->generatedCode = "before";
        // The reason is the one opening would give, with the path in native separators.
        const QString refusal = QStringLiteral("The animation could not be saved to %1: it is larger than 64 MiB.")
                                    .arg(QDir::toNativeSeparators(file));

        services.queueSaveFile(file);
        menu(*w, "mnuSave");
        QCOMPARE(services.messages, QStringList{refusal});

        services.queueAnswer(ui::Services::Answer::Yes);
        services.queueSaveFile(file);
        // Done with Yes tries the same save, gets the same refusal, and generates nothing.
        child<QPushButton>(w.get(), "Command2")->click();
        QCOMPARE(services.messages, (QStringList{refusal, refusal}));
        QCOMPARE(context->generatedCode, std::string("before"));
        QVERIFY(w->isVisible());

        QFile after(file);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), old);
        // Only big.qla is left in the folder: no temporary or partial file remains.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("big.qla")});
        discard(*w);
    }

    // The real save dialog of the program asks before replacing a file.
    void saveDialogConfirmsReplacing()
    {
        // The real services, to check the dialog the program itself shows.
        ui::QtServices real;
        bool ran = false;
        test::ModalDriver driver;
        // The driver inspects the real QFileDialog and rejects it.
        driver.onNextModal([&](QWidget* modal) {
            ran = true;
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
            // Overwrite confirmation must not be switched off.
            QVERIFY(!dialog->testOption(QFileDialog::DontConfirmOverwrite));
            // Entry 2 of the project filter preselects "Quillon Animation (*.qla)".
            QCOMPARE(dialog->selectedNameFilter(), QStringLiteral("Quillon Animation (*.qla)"));
            dialog->reject();
        });
        const auto file = real.saveFile(nullptr, ui::FileRequest{QStringLiteral("Save Animation"),
                                                                  ui::toQt(kProjectFileFilter), 2, {}});
        QVERIFY(ran);
        // A rejected dialog gives no file.
        QVERIFY(!file);
        QVERIFY(driver.failures.isEmpty());
    }

    void thousandFrameProject()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("big.qla"));
        AnimationProject project{"320", "240", "3 times", {}};
        // The files f0.gif to f999.gif, each with a pause of 50.
        for (int i = 0; i < 1000; ++i)
            project.frames.push_back(frame(("f" + std::to_string(i) + ".gif").c_str(), "50"));
        QVERIFY(writeProjectFile(QFile::encodeName(file).toStdString(), project).ok());

        auto w = openShown<gui::AnimWindow>();
        services.queueOpenFile(file);
        menu(*w, "mnuOpen");
        // The table must show all 1000 rows.
        QCOMPARE(child<QTableView>(w.get(), "List1")->model()->rowCount(), 1000);
        QCOMPARE(w->frames().rows()[999].file, std::string("f999.gif"));
        // Changing the background makes Done ask; No generates without saving.
        child(w.get(), "Text1")->setText(QStringLiteral("0,0,0"));
        services.queueAnswer(ui::Services::Answer::No);
        child<QPushButton>(w.get(), "Command2")->click();
        AnimationSettings s;
        applyProject(project, s);
        // The expected tag is the project's with the changed background.
        s.backgroundColor = "0,0,0";
        QCOMPARE(context->generatedCode, animationEditorTag(s));
    }

    void pickerListsAndPreview()
    {
        // A mix of names: notes.txt and c.png must not appear in the list below, while SUN.GIF's
        // upper-case extension does.
        makePictures({QStringLiteral("b.gif"), QStringLiteral("SUN.GIF"), QStringLiteral("a.jpg"),
                      QStringLiteral("notes.txt"), QStringLiteral("c.png")});
        QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("more")));
        auto w = openShown<gui::AnimWindow>();
        auto* files = child<QListView>(w.get(), "File1");
        QStringList shown;
        for (int i = 0; i < files->model()->rowCount(); ++i)
            shown << files->model()->index(i, 0).data().toString();
        // The order ignores case: a.jpg, b.gif, then SUN.GIF.
        QCOMPARE(shown, (QStringList{QStringLiteral("a.jpg"), QStringLiteral("b.gif"), QStringLiteral("SUN.GIF")}));

        // No file chosen: Add adds an empty row.
        child<QPushButton>(w.get(), "Command1")->click();
        QCOMPARE(filesOf(*w), QStringList{QString()});

        // The chosen file shows a preview; Enter in the file list adds it.
        const QRect sun = files->visualRect(files->model()->index(2, 0));
        // Row 2 is SUN.GIF in that order.
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, sun.center());
        QCOMPARE(w->picker()->chosenFile(), QStringLiteral("SUN.GIF"));
        // Choosing a file fills the Thumbnail label with a preview.
        QVERIFY(!child<QLabel>(w.get(), "Thumbnail")->pixmap().isNull());
        // Return in the file list adds the chosen file to the frames.
        QTest::keyClick(files, Qt::Key_Return);
        QCOMPARE(filesOf(*w).last(), QStringLiteral("SUN.GIF"));
        QVERIFY(w->isVisible());  // Enter did not press Done

        // The folder list enters a subfolder; the next editor opens there.
        auto* folders = child<QListWidget>(w.get(), "Dir1");
        // Exactly one folder entry ends with "more".
        const auto found = folders->findItems(QStringLiteral("more"), Qt::MatchEndsWith);
        QCOMPARE(found.size(), 1);
        folders->setCurrentItem(found.first());
        QTest::keyClick(folders, Qt::Key_Return);
        // The expected folder is built from the canonical path, as the picker reports it.
        const QString more = QDir(folder_->path()).canonicalPath() + QStringLiteral("/more");
        QCOMPARE(w->picker()->folder(), more);
        // The new subfolder holds no pictures, so the file list is empty.
        QCOMPARE(files->model()->rowCount(), 0);
        discard(*w);
        // A new editor opens in the folder the last one left.
        auto again = openShown<gui::AnimWindow>();
        QCOMPARE(again->picker()->folder(), more);
        again->close();
    }

    // The folder list finds a folder by its typed name, and still shows each
    // level further right than the one above it.
    void folderListFindsTypedNames()
    {
        makePictures({});
        const QDir dir(folder_->path());
        QVERIFY(dir.mkdir(QStringLiteral("more")) && dir.mkdir(QStringLiteral("misc")));
        auto w = openShown<gui::AnimWindow>();
        auto* folders = child<QListWidget>(w.get(), "Dir1");
        const int firstSub = folders->count() - 2;  // the two subfolders follow the path down

        // Where each row's picture starts: its first pixel unlike the row's far end.
        const QImage shot = folders->viewport()->grab().toImage();
        // For each row, the x where its picture starts, found by scanning the grabbed image.
        QList<int> starts;
        for (int row = 0; row < folders->count(); ++row) {
            const QRect rect = folders->visualItemRect(folders->item(row));
            // The background is sampled one pixel inside the row's right end, at its vertical
            // centre.
            const QRgb background = shot.pixel(rect.right() - 1, rect.center().y());
            int start = -1;
            // Columns are scanned from left to right, and within each column every pixel of the
            // row; the first x that differs from the background is where the row starts.
            for (int x = rect.left(); x < rect.right() && start < 0; ++x) {
                for (int y = rect.top(); y <= rect.bottom() && start < 0; ++y) {
                    if (shot.pixel(x, y) != background)
                        start = x;
                }
            }
            starts << start;
        }
        // Each row down to the first subfolder starts further right than the row above it.
        for (int row = 1; row <= firstSub; ++row)
            QVERIFY2(starts[row] > starts[row - 1], qPrintable(QString::number(row)));
        // The two subfolders are siblings and start at the same x.
        QCOMPARE(starts[firstSub + 1], starts[firstSub]);

        folders->setFocus();
        // Typing "mo" selects "more", not "misc", as keyboard search matches the typed prefix.
        QTest::keyClicks(folders, QStringLiteral("mo"));
        QCOMPARE(folders->currentItem()->text(), QStringLiteral("more"));
        QTest::keyClick(folders, Qt::Key_Return);
        QCOMPARE(w->picker()->folder(), dir.canonicalPath() + QStringLiteral("/more"));
        w->close();
    }

    void driveErrors()
    {
        makePictures({QStringLiteral("a.gif")});
        // Shared with the context before the editor opens, so the picker lists and enters drives
        // through it.
        auto failing = std::make_shared<FailingDrives>();
        context->fileSystem = failing;
        auto w = openShown<gui::AnimWindow>();
        const QString before = w->picker()->folder();
        struct Case {
            const char* drive;
            const char* message;
        };
        // The message shown for each failing drive.
        const Case cases[] = {{"/media/broken", "Drive I/O error."},
                              {"/media/locked", "Permission denied."},
                              {"/media/cdrom", "Drive not ready."}};
        int beeps = 0;
        for (const auto& c : cases) {
            auto* drives = child<QComboBox>(w.get(), "Drive1");
            // Drives are found by their path, stored as item data.
            const int index = drives->findData(QString::fromLatin1(c.drive));
            QVERIFY(index >= 0);
            drives->setCurrentIndex(index);
            emit drives->activated(index);
            QCOMPARE(services.messages.last(), QString::fromLatin1(c.message));
            // Each failure beeps once more.
            QCOMPARE(services.beeps, ++beeps);
            QCOMPARE(drives->currentData().toString(), QString::fromLatin1(c.drive));  // the chosen drive stays shown
            QCOMPARE(w->picker()->folder(), before);
            // The file list still shows a.gif from the folder the editor was in.
            QCOMPARE(child<QListView>(w.get(), "File1")->model()->rowCount(), 1);
        }
        // A drive never visited opens at its root.
        w->picker()->chooseDrive(QStringLiteral("/"));
        // The temporary folder is on the root drive, so choosing "/" returns to the remembered
        // folder rather than the root.
        QCOMPARE(w->picker()->folder(), before);  // the program's drive: its remembered folder
        w->close();
    }
};

// QTEST_MAIN creates the application and runs every private slot, with init and cleanup around
// each.
QTEST_MAIN(AnimatorWindowsTest)
#include "animator_windows_test.moc"
