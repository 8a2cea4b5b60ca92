// The animation wizard and the billboard wizard.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

#include "ScriptedServices.h"
#include "WindowTest.h"
#include "animator/AnimWizardWindow.h"
#include "animator/AnimatorTag.h"
#include "animator/BBWizardWindow.h"
#include "animator/Billboard.h"
#include "snippet/Fields.h"
#include "ui/ImagePicker.h"
#include "ui/PickColor.h"
#include "ui/Text.h"

using namespace quillon;

namespace {

// Shown when the width or height box is empty at Done. doneRefusals clears the width box and
// expects this to be the last message, with the wizard still on the applet page.
const QString kSizeMessage = QStringLiteral("Applet width and height properties are required.  Please enter them.");
// The last part of the single message that Done shows in both worked examples. It comes after the
// class advice and a folder notice that differs between the two wizards.
const QString kExplorer = QStringLiteral(
    "- Internet Explorer 3.02 will not display this applet when loading it from your local hard drive.  You must "
    "use Netscape or upload it to your Web server to preview it.  See Troubleshooting in the help file for more.");
// The first part of the Done message. Each worked example joins it to a wizard-specific middle
// part and kExplorer, with two CR-LF pairs between the parts.
const QString kClassAdvice = QStringLiteral(
    "You will need to include the VirozirOVAZ25.class file with your Web page in order for this applet to run.");

const QString kAnimImageTitle = QStringLiteral("Choose Animation Images");
const QString kBBImageTitle = QStringLiteral("Choose Billboard Images");
const QString kAppletTitle = QStringLiteral("Set Applet Properties");
// This title has two blanks before "Properties". The state table expects it when the per-image
// page is reached from the image page or from another image.
const QString kFromImagePage = QStringLiteral("Set Billboard  Properties");
// This title has one blank. The state table expects it only when Previous on the applet page leads
// back to the per-image page.
const QString kFromAppletPage = QStringLiteral("Set Billboard Properties");

std::string notices()
{
    return "<PARAM NAME=COPYRIGHT VALUE=\"" + std::string(kAnimatorCopyright) + "\">\r\n" +
           "<PARAM NAME=DOCUMENTATION VALUE=\"" + std::string(kAnimatorDocumentation) + "\">\r\n" +
           "<PARAM NAME=SOUNDACTIVATIONS VALUE=\"auto\">\r\n";
}

using test::child;

// Finds a push button by its object name. As the state table's eventButton array shows, Command7
// is the image page's Next, Command6 the middle page's Next, Command5 that page's Previous,
// Command4 the applet page's Previous and Command2 Done.
QPushButton* button(QWidget* window, const char* name)
{
    return child<QPushButton>(window, name);
}

// Reads the page heading label. Tests compare it with the title constants to tell which page is
// showing, because the heading changes with each page.
QString title(QWidget* window)
{
    return child<QLabel>(window, "Label11")->text();
}

// Picks an entry as a user does: the box changes and reports the choice.
void choose(QComboBox* box, const QString& entry)
{
    // findText with its default flags needs an exact, case-sensitive match, so callers must give
    // the entry's full text, including any padding blanks.
    const int index = box->findText(entry);
    // When the entry is missing, QVERIFY2 fails and returns only from this helper. The calling
    // test goes on but is already marked failed, and the entry text is printed.
    QVERIFY2(index >= 0, qPrintable(entry));
    // Setting the index alone does not emit activated, because Qt emits that signal only for user
    // interaction. So the signal is emitted by hand, which lets the wizard's handlers for a user's
    // pick run.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

QStringList entries(const gui::WizardImagePage& page)
{
    // Copies the image list rows into Qt strings, so that they can be compared with QStringList
    // literals and printed readably on failure.
    QStringList list;
    for (const auto& entry : page.images().rows())
        list << ui::toQt(entry);
    return list;
}

// Either wizard, for what both do the same way.
struct Wizard {
    // Used only in failure messages, to tell the two wizards apart.
    const char* name;
    // Builds the wizard with no parent for the given context. The caller owns the window through
    // the unique_ptr.
    std::function<std::unique_ptr<gui::WizardWindow>(ui::AppContext&)> open;
    // The single message Done must show when the image list is empty.
    QString imageMessage;
    // The heading expected after that refusal sends the user back to the image page.
    QString imageTitle;
    // From the image page's Next to the applet page.
    std::function<void(gui::WizardWindow*)> toAppletPage;
};

// Finds the image page by its object name, so that the shared tests can reach it through the base
// class. findChild returns null if no child has that name.
gui::WizardImagePage* imagePageOf(gui::WizardWindow* w)
{
    return w->findChild<gui::WizardImagePage*>(QStringLiteral("Picture1"));
}

// Both wizards in a fixed order. Tests that loop over this array run the same steps and checks on
// each.
const Wizard kWizards[] = {
    {"animation wizard",
     [](ui::AppContext& c) -> std::unique_ptr<gui::WizardWindow> {
         return std::make_unique<gui::AnimWizardWindow>(c, nullptr);
     },
     QStringLiteral("You must enter an image into the Animation Image List."), kAnimImageTitle,
     [](gui::WizardWindow* w) {
         // The animation wizard has exactly one page between the image page and the applet page,
         // so two Next clicks always reach the applet page.
         button(w, "Command7")->click();
         button(w, "Command6")->click();
     }},
    {"billboard wizard",
     [](ui::AppContext& c) -> std::unique_ptr<gui::WizardWindow> {
         return std::make_unique<gui::BBWizardWindow>(c, nullptr);
     },
     QStringLiteral("You must enter an image into the Billboard Image List."), kBBImageTitle,
     [](gui::WizardWindow* w) {
         // The billboard wizard has one per-image page that steps through the images. The loop
         // clicks Next until that page is left. With three images, the third click leads to the
         // applet page, as the state table's tenth row shows.
         auto* bb = static_cast<gui::BBWizardWindow*>(w);
         button(w, "Command7")->click();
         while (bb->currentPage() == bb->perImagePage())
             button(w, "Command6")->click();
     }},
};

}  // namespace

// QObject makes the private slots runnable by QtTest. context and services are the application
// context the wizards write to and the scripted services that record messages, dialog requests,
// help topics and the clipboard, and that answer dialogs from queued replies.
class WizardWindowsTest : public QObject, public test::WindowTest {
    Q_OBJECT

private:
    // Holds the pictures folder of the current test. It stays null in tests that never call
    // makePictures, and cleanup deletes it after each test.
    std::unique_ptr<QTemporaryDir> folder_;

    // A folder of real pictures, the program's own folder, where the wizards start.
    void makePictures(const QStringList& names)
    {
        // Replaces any earlier folder, which deletes it, so each call starts with only the given
        // names.
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        // One small blue image is saved under every name. It only has to be a readable picture for
        // the picker and its preview.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::blue);
        for (const QString& name : names) {
            // The format follows the suffix: only .jpg names are saved as JPEG, and every other
            // name, .gif and .txt included, holds PNG data.
            const char* format = name.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) ? "JPG" : "PNG";
            QVERIFY(image.save(folder_->filePath(name), format));
        }
        // The wizards start their picker in the program folder, so this makes the temporary folder
        // the one they list.
        context->programFolder = folder_->path();
    }

    void addFile(gui::WizardWindow* w, const QString& name)
    {
        // Chooses the file as the picker would, checks that the choice took, and then clicks Add.
        // Where the new entry lands depends on the list's selection, as imageListEditing shows.
        auto* page = imagePageOf(w);
        page->picker()->chooseFile(name);
        QCOMPARE(page->picker()->chosenFile(), name);
        button(w, "Command1")->click();
    }

    // The per-image page's boxes: URL, direction, target.
    static QStringList boxes(gui::BBWizardWindow* w)
    {
        // The order matches Typed and Row::loaded in the state table. The direction is read as the
        // box's shown text, which after a reload is the stored code rather than its description.
        return {child(w, "Text2")->text(), child<QComboBox>(w, "Combo1")->currentText(),
                child<QComboBox>(w, "Combo3")->currentText()};
    }

private slots:
    // Every test function starts from a fresh context and fresh services.
    void init() { startTest(); }
    void cleanup()
    {
        finishTest();
        // Removes the pictures folder, so the next test's makePictures starts empty.
        folder_.reset();
    }

    void animationWizardWorkedExample()
    {
        // notes.txt is saved too, so the folder holds a name that is not a picture name.
        makePictures({QStringLiteral("a1.gif"), QStringLiteral("a2.gif"), QStringLiteral("notes.txt")});
        auto w = openShown<gui::AnimWizardWindow>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Animation Wizard"));
        QCOMPARE(title(w.get()), kAnimImageTitle);
        // Compared in canonical form, which resolves symbolic links and dot segments in the
        // temporary path, because the picker reports its folder that way.
        QCOMPARE(w->imagePage()->picker()->folder(), QDir(folder_->path()).canonicalPath());

        addFile(w.get(), QStringLiteral("a1.gif"));
        addFile(w.get(), QStringLiteral("a2.gif"));
        QCOMPARE(entries(*w->imagePage()), (QStringList{QStringLiteral("a1.gif"), QStringLiteral("a2.gif")}));

        button(w.get(), "Command7")->click();
        QCOMPARE(w->currentPage(), w->animationPage());
        QCOMPARE(title(w.get()), QStringLiteral("Set Animation Properties"));
        child(w.get(), "Text2")->setText(QStringLiteral("next.html"));
        choose(child<QComboBox>(w.get(), "Combo2"), QStringLiteral("_Blank"));
        // The scripted open-file dialog will return this path for the next request.
        services.queueOpenFile(QStringLiteral("/sounds/Chime.AU"));
        button(w.get(), "Command3")->click();
        // From the queued path "/sounds/Chime.AU" only the file name is kept, in lower case.
        QCOMPARE(child(w.get(), "Text3")->text(), QStringLiteral("chime.au"));
        QCOMPARE(services.fileRequests.last().title, QStringLiteral("Browse..."));
        // The filter string alternates descriptions and patterns, separated by bars.
        QCOMPARE(services.fileRequests.last().filter, QStringLiteral("All Files (*.*)|*.*|AU Files (*.au)|*.au"));
        QCOMPARE(services.fileRequests.last().selectedEntry, 2);

        button(w.get(), "Command6")->click();
        QCOMPARE(w->currentPage(), w->appletPage());
        QCOMPARE(title(w.get()), kAppletTitle);
        child(w.get(), "Text20")->setText(QStringLiteral("120"));
        child(w.get(), "Text21")->setText(QStringLiteral("90"));
        // The colour entry's text carries padding, but the generated BGCOLORS keeps only the
        // triple "0,0,0".
        choose(child<QComboBox>(w.get(), "Combo4"), QStringLiteral("Black  -               0,0,0"));
        choose(child<QComboBox>(w.get(), "Combo1"), QStringLiteral("Middle"));
        // "2 times" is written as CYCLES 2.
        choose(child<QComboBox>(w.get(), "Combo3"), QStringLiteral("2 times"));
        button(w.get(), "Command2")->click();

        // PAUSES is 100 although no pause was typed in this example. URLS and TARGETS each hold
        // the single value typed on the animation page, and every line ends in CR-LF.
        QCOMPARE(context->generatedCode, "<APPLET CODE=VirozirOVAZ25 WIDTH=120 HEIGHT=90 ALIGN=Middle>\r\n" +
                                             notices() +
                                             "<PARAM NAME=FRAMES VALUE=\"a1.gif|a2.gif\">\r\n"
                                             "<PARAM NAME=PAUSES VALUE=\"100\">\r\n"
                                             "<PARAM NAME=SOUNDS VALUE=\"chime.au|null\">\r\n"
                                             "<PARAM NAME=TRANSITIONS VALUE=\"overwrite\">\r\n"
                                             "<PARAM NAME=URLS VALUE=\"next.html\">\r\n"
                                             "<PARAM NAME=TARGETS VALUE=\"_Blank\">\r\n"
                                             "<PARAM NAME=CYCLES VALUE=\"2\">\r\n"
                                             "<PARAM NAME=BGCOLORS VALUE=\"0,0,0\">\r\n"
                                             "</APPLET>\r\n");
        // Exactly one message follows Done. Its middle part names sound files among the files that
        // must share the folder.
        QCOMPARE(services.messages,
                 QStringList{kClassAdvice + QStringLiteral("\r\n\r\nAll images, sound files, the HTML file with the "
                                                           "animation applet HTML code and the "
                                                           "VirozirOVAZ25.class file MUST reside in the same "
                                                           "directory!\r\n\r\n") +
                             kExplorer});
        // Done both hides the wizard and accepts it.
        QVERIFY(!w->isVisible());
        QCOMPARE(w->result(), int(QDialog::Accepted));
    }

    void billboardWorkedExample()
    {
        makePictures({QStringLiteral("sun.gif"), QStringLiteral("moon.gif"), QStringLiteral("star.jpg")});
        auto w = openShown<gui::BBWizardWindow>();
        QCOMPARE(w->windowTitle(), QStringLiteral("Billboard Wizard"));
        QCOMPARE(title(w.get()), kBBImageTitle);
        // The names are added in this order, which becomes the FRAMES order. star.jpg holds real
        // JPEG data.
        for (const char* name : {"sun.gif", "moon.gif", "star.jpg"})
            addFile(w.get(), QString::fromLatin1(name));

        button(w.get(), "Command7")->click();
        QCOMPARE(title(w.get()), kFromImagePage);
        // The label numbers images from 1, with two blanks after "Image".
        QCOMPARE(child<QLabel>(w.get(), "Label6")->text(), QStringLiteral("Image  1:"));
        QCOMPARE(child<QLabel>(w.get(), "Label12")->text(), QStringLiteral("sun.gif"));
        choose(child<QComboBox>(w.get(), "Combo1"), QStringLiteral("From left to right"));
        // "From left to right" shows picture 3 and is written as scroll(8), the first entry of
        // TRANSITIONS below.
        QCOMPARE(w->directionPicture(), 3);
        // Next stores the first image's boxes and loads the second image's boxes, which have never
        // been saved.
        button(w.get(), "Command6")->click();

        QCOMPARE(child<QLabel>(w.get(), "Label6")->text(), QStringLiteral("Image  2:"));
        QCOMPARE(child<QLabel>(w.get(), "Label12")->text(), QStringLiteral("moon.gif"));
        // The second image's direction is left empty, and the expected TRANSITIONS shows it
        // written as scroll(2).
        child(w.get(), "Text2")->setText(QStringLiteral("moon.html"));
        choose(child<QComboBox>(w.get(), "Combo3"), QStringLiteral("_Blank"));
        button(w.get(), "Command6")->click();

        child(w.get(), "Text2")->setText(QStringLiteral("star.html"));
        // "From bottom to top" shows picture 4 and is written as scroll(6).
        choose(child<QComboBox>(w.get(), "Combo1"), QStringLiteral("From bottom to top"));
        QCOMPARE(w->directionPicture(), 4);
        choose(child<QComboBox>(w.get(), "Combo3"), QStringLiteral("_Top"));
        button(w.get(), "Command6")->click();

        QCOMPARE(w->currentPage(), w->appletPage());
        QCOMPARE(title(w.get()), kAppletTitle);
        child(w.get(), "Text20")->setText(QStringLiteral("200"));
        child(w.get(), "Text21")->setText(QStringLiteral("100"));
        // The scripted colour dialog will return white for the next request.
        services.queueColor(QColor(255, 255, 255));
        // Picking through the colour swatch puts the triple into the colour box's text.
        child<ui::PickColor>(w.get(), "Label16")->pick();
        QCOMPARE(child<QComboBox>(w.get(), "Combo4")->currentText(), QStringLiteral("255,255,255"));
        choose(child<QComboBox>(w.get(), "Combo2"), QStringLiteral("Middle"));
        // The typed 2 becomes PAUSES 2000 in the result.
        child(w.get(), "Text1")->setText(QStringLiteral("2"));
        button(w.get(), "Command2")->click();

        QCOMPARE(context->generatedCode, "<APPLET CODE=VirozirOVAZ25 WIDTH=200 HEIGHT=100 ALIGN=Middle>\r\n" +
                                             notices() +
                                             "<PARAM NAME=TARGETS VALUE=\"|_Blank|_Top\">\r\n"
                                             "<PARAM NAME=FRAMES VALUE=\"sun.gif|moon.gif|star.jpg\">\r\n"
                                             "<PARAM NAME=PAUSES VALUE=\"2000\">\r\n"
                                             "<PARAM NAME=TRANSITIONS VALUE=\"scroll(8)|scroll(2)|scroll(6)\">\r\n"
                                             "<PARAM NAME=URLS VALUE=\"|moon.html|star.html\">\r\n"
                                             "<PARAM NAME=CYCLES VALUE=\"0\">\r\n"
                                             "<PARAM NAME=BGCOLORS VALUE=\"255,255,255\">\r\n"
                                             "</APPLET>\r\n");
        // Unlike the animation message, the middle part names no sound files.
        QCOMPARE(services.messages,
                 QStringList{kClassAdvice + QStringLiteral("\r\n\r\nAll images, the HTML file with the animation "
                                                           "applet HTML code and the VirozirOVAZ25.class file MUST "
                                                           "reside in the same directory!\r\n\r\n") +
                             kExplorer});
        QVERIFY(!w->isVisible());
        QCOMPARE(w->result(), int(QDialog::Accepted));
    }

    void openingState()
    {
        auto anim = openShown<gui::AnimWizardWindow>();
        struct Box {
            const char* name;
            int entries;
            QString text;
        };
        // Combo3 shows "0 - Infinite" while its index is -1: the text sits in the edit field
        // without any item being chosen.
        for (const Box& b : {Box{"Combo1", 9, {}}, Box{"Combo2", 4, {}}, Box{"Combo3", 11, "0 - Infinite"},
                             Box{"Combo4", 8, {}}}) {
            auto* box = child<QComboBox>(anim.get(), b.name);
            // Each box must have this entry count, show this text and be editable. The box name is
            // printed on failure.
            QVERIFY2(box->count() == b.entries && box->currentText() == b.text && box->isEditable(), b.name);
            QCOMPARE(box->currentIndex(), -1);
        }
        QCOMPARE(child(anim.get(), "Text2")->text(), QStringLiteral("http://"));
        QCOMPARE(anim->currentPage(), static_cast<QWidget*>(anim->imagePage()));
        QVERIFY(!anim->animationPage()->isVisible() && !anim->appletPage()->isVisible());
        // The image page's Next is the default button, so Enter goes on from the first page.
        QVERIFY(button(anim.get(), "Command7")->isDefault());
        anim->close();

        auto bb = openShown<gui::BBWizardWindow>();
        // The billboard's colour box starts with no entries at all, while the animation wizard's
        // has eight. Its applet colour is set through the swatch.
        for (const Box& b : {Box{"Combo1", 4, {}}, Box{"Combo2", 9, {}}, Box{"Combo3", 4, {}}, Box{"Combo4", 0, {}}}) {
            auto* box = child<QComboBox>(bb.get(), b.name);
            QVERIFY2(box->count() == b.entries && box->currentText() == b.text && box->isEditable(), b.name);
        }
        // The first direction entry is "From left to right", which shows picture 3 elsewhere.
        QCOMPARE(child<QComboBox>(bb.get(), "Combo1")->itemText(0), QStringLiteral("From left to right"));
        QCOMPARE(bb->currentPage(), static_cast<QWidget*>(bb->imagePage()));
        QCOMPARE(bb->directionPicture(), 1);  // the empty direction: scroll(2), from the top
        // Enter presses the forward button of the page that shows.
        button(bb.get(), "Command7")->click();
        QVERIFY(button(bb.get(), "Command6")->isDefault());
        // Only one button is default at a time: the hidden page's Next loses it.
        QVERIFY(!button(bb.get(), "Command7")->isDefault());
        bb->close();
    }

    // The background list keeps its entries' texts, and draws them so that
    // the colour triples start in one column.
    void colorListLinesUpTheTriples()
    {
        // The animation wizard is used because its colour box is filled from ColorList.
        auto w = openShown<gui::AnimWizardWindow>();
        auto* box = child<QComboBox>(w.get(), "Combo4");
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        QStringList expected;
        // ColorList is the source of the entries, so the shown texts must match it entry for
        // entry, padding included.
        for (const auto& entry : ColorList)
            expected << ui::toQt(entry);
        QCOMPARE(texts, expected);

        // Where each drawn entry's triple starts: the ink after its widest gap.
        QAbstractItemView* view = box->view();
        QAbstractItemDelegate* delegate = box->itemDelegate();
        QList<int> starts;
        for (int i = 0; i < box->count(); ++i) {
            // Builds the style option the popup view would pass, sized by the delegate's own hint.
            // Each entry is then painted alone into an image of exactly that size.
            QStyleOptionViewItem option;
            option.initFrom(view);
            option.widget = view;
            option.font = view->font();
            option.state = QStyle::State_Enabled;
            const QModelIndex index = box->model()->index(i, 0);
            option.rect = QRect(QPoint(0, 0), delegate->sizeHint(option, index));
            QImage image(option.rect.size(), QImage::Format_RGB32);
            // A white background makes any pixel with a grey level under 128 count as ink.
            image.fill(Qt::white);
            QPainter painter(&image);
            delegate->paint(&painter, option, index);
            painter.end();
            // Records each column x that holds at least one dark pixel. The inner break keeps one
            // record per column, so the list rises strictly.
            QList<int> ink;
            for (int x = 0; x < image.width(); ++x) {
                for (int y = 0; y < image.height(); ++y) {
                    if (qGray(image.pixel(x, y)) < 128) {
                        ink << x;
                        break;
                    }
                }
            }
            // At least three inked columns are needed before gaps between them mean anything.
            QVERIFY2(ink.size() > 2, qPrintable(texts[i]));
            // Picks the column after the widest gap, and a strict comparison keeps the earlier of
            // equal gaps. For example, columns 2,3,4,20,21,40,41 give gaps 1,1,16,1,19,1, so start
            // is 40.
            int start = ink.first();
            int gap = 0;
            for (qsizetype k = 1; k < ink.size(); ++k) {
                if (ink[k] - ink[k - 1] > gap) {
                    gap = ink[k] - ink[k - 1];
                    start = ink[k];
                }
            }
            starts << start;

        }
        // Every entry's triple must start in the same column as the first entry's.
        QCOMPARE(starts, QList<int>(box->count(), starts.first()));
        w->close();
    }

    // Each row: the state, the event (after typing into the boxes), the next
    // state, what was saved into which row and what the boxes then hold.
    void billboardStateTable()
    {
        auto w = openShown<gui::BBWizardWindow>();
        // Entries are added straight to the list, without the picker, so no pictures folder is
        // needed.
        for (const char* name : {"a.gif", "b.gif", "c.gif"})
            w->imagePage()->images().add(name);

        enum Page { Images, PerImage, Applet };
        // The order of these events matches the eventButton array below, which the loop indexes by
        // event.
        enum Event { ImageNext, PerImageNext, PerImagePrevious, AppletPrevious };
        struct Typed {
            const char* url;
            const char* direction;
            const char* target;
        };
        struct Row {
            Page from;
            // fromPosition is checked only when the row starts on the per-image page.
            std::size_t fromPosition;
            std::optional<Typed> typed;
            Event event;
            Page to;
            std::size_t toPosition;
            // When savedRow is empty, no stored row may change during the event.
            std::optional<std::size_t> savedRow;
            // Compared as stored: the URL, the transition code and the target.
            BillboardRow saved;
            QStringList loaded;  // the boxes afterwards
            QString title;
            QString number;  // the image number label afterwards
        };
        const QStringList fresh{QStringLiteral("http://"), QString(), QString()};
        const Row rows[] = {
            {Images, 0, std::nullopt, ImageNext, PerImage, 0, std::nullopt, {}, fresh, kFromImagePage, "Image  1:"},
            {PerImage, 0, Typed{"a.html", "From right to left", "_Self"}, PerImageNext, PerImage, 1, 0,
             {"a.html", "scroll(4)", "_Self"}, fresh, kFromImagePage, "Image  2:"},
            {PerImage, 1, std::nullopt, PerImageNext, PerImage, 2, 1, {"", "scroll(2)", ""}, fresh, kFromImagePage,
             "Image  3:"},
            {PerImage, 2, Typed{"http://", "", "_Top"}, PerImagePrevious, PerImage, 1, 2, {"", "scroll(2)", "_Top"},
             {"http://", "scroll(2)", ""}, kFromImagePage, "Image  2:"},
            {PerImage, 1, std::nullopt, PerImagePrevious, PerImage, 0, 1, {"", "scroll(2)", ""},
             {"a.html", "scroll(4)", "_Self"}, kFromImagePage, "Image  1:"},
            {PerImage, 0, Typed{"a.html", "From right to left", "_Self"}, PerImagePrevious, Images, 0, 0,
             {"a.html", "scroll(4)", "_Self"}, {"a.html", "From right to left", "_Self"}, kBBImageTitle,
             "Image  1:"},
            // Back from the image page, the boxes are not reloaded: they keep what position 0 left in them.
            {Images, 0, std::nullopt, ImageNext, PerImage, 0, std::nullopt, {},
             {"a.html", "From right to left", "_Self"}, kFromImagePage, "Image  1:"},
            {PerImage, 0, std::nullopt, PerImageNext, PerImage, 1, 0, {"a.html", "scroll(4)", "_Self"},
             {"http://", "scroll(2)", ""}, kFromImagePage, "Image  2:"},
            {PerImage, 1, Typed{"b.html", "From top to bottom", ""}, PerImageNext, PerImage, 2, 1,
             {"b.html", "scroll(2)", ""}, {"http://", "scroll(2)", "_Top"}, kFromImagePage, "Image  3:"},
            {PerImage, 2, Typed{"c.html", "From left to right", "_Top"}, PerImageNext, Applet, 3, 2,
             {"c.html", "scroll(8)", "_Top"}, {"c.html", "From left to right", "_Top"}, kAppletTitle, "Image  3:"},
            // From the applet page: the last row loaded, the labels untouched, one blank in the title.
            {Applet, 3, std::nullopt, AppletPrevious, PerImage, 2, std::nullopt, {}, {"c.html", "scroll(8)", "_Top"},
             kFromAppletPage, "Image  3:"},
            {PerImage, 2, std::nullopt, PerImageNext, Applet, 3, 2, {"c.html", "scroll(8)", "_Top"},
             {"c.html", "scroll(8)", "_Top"}, kAppletTitle, "Image  3:"},
        };
        // Maps the table's page names onto the wizard's page widgets.
        auto pageOf = [&](Page p) -> QWidget* {
            return p == Images ? static_cast<QWidget*>(w->imagePage()) : p == PerImage ? w->perImagePage()
                                                                                       : w->appletPage();
        };
        const char* eventButton[] = {"Command7", "Command6", "Command5", "Command4"};
        int line = 0;
        for (const Row& r : rows) {
            // Failure messages name the table row, counted from 1.
            const QByteArray at = "row " + QByteArray::number(++line);
            QVERIFY2(w->currentPage() == pageOf(r.from), at);
            if (r.from == PerImage)
                QVERIFY2(w->position() == r.fromPosition, at);
            // A snapshot taken before the event, so that each row that should not change is
            // compared with its earlier value.
            const BillboardImageSettings before = w->imageSettings();
            if (r.typed) {
                child(w.get(), "Text2")->setText(QString::fromLatin1(r.typed->url));
                // setEditText types a text without choosing an item, so a description such as
                // "From right to left" reaches the save as typed text.
                child<QComboBox>(w.get(), "Combo1")->setEditText(QString::fromLatin1(r.typed->direction));
                child<QComboBox>(w.get(), "Combo3")->setEditText(QString::fromLatin1(r.typed->target));
            }
            button(w.get(), eventButton[r.event])->click();

            QVERIFY2(w->currentPage() == pageOf(r.to), at);
            if (r.to != Images)
                QVERIFY2(w->position() == r.toPosition, at);
            // Exactly the row named by savedRow may differ from the snapshot. With three images,
            // positions 0 to 2 cover every stored row.
            for (std::size_t p = 0; p < 3; ++p) {
                const BillboardRow expected = r.savedRow && *r.savedRow == p ? r.saved : before.row(p);
                QVERIFY2(w->imageSettings().row(p) == expected, at + " saved row " + QByteArray::number(p));
            }
            // On failure, the boxes' actual texts are printed joined by bars.
            QVERIFY2(boxes(w.get()) == r.loaded, at + " boxes: " + boxes(w.get()).join('|').toUtf8());
            QVERIFY2(title(w.get()) == r.title, at);
            QVERIFY2(child<QLabel>(w.get(), "Label6")->text() == r.number, at);
            // Moving between pages never adds or drops stored rows.
            QCOMPARE(w->imageCount(), std::size_t(3));
        }
        w->close();
    }

    // The URL box's caret stands after its tenth character, or at its end.
    void urlCaret()
    {
        auto w = openShown<gui::BBWizardWindow>();
        w->imagePage()->images().add("a.gif");
        w->imagePage()->images().add("b.gif");
        auto* url = child(w.get(), "Text2");
        button(w.get(), "Command7")->click();
        QCOMPARE(url->cursorPosition(), 7);
        url->setText(QStringLiteral("http://example.com/a.html"));
        button(w.get(), "Command6")->click();
        QCOMPARE(url->text(), QStringLiteral("http://"));
        QCOMPARE(url->cursorPosition(), 7);
        // The next image's page puts the focus in the URL box.
        QCOMPARE(QApplication::focusWidget(), url);
        button(w.get(), "Command5")->click();
        // Two Previous clicks store both images and lead back to the image page. The box keeps
        // position 0's 25-character URL.
        button(w.get(), "Command5")->click();  // to the image page with position 0's URL in the box
        button(w.get(), "Command7")->click();
        // That URL is longer than ten characters, so the caret stands after its tenth character
        // rather than at the end.
        QCOMPARE(url->cursorPosition(), 10);
        w->close();
    }

    // Back at an image, the box shows the stored code and its picture;
    // moving on without touching it keeps the code.
    void returningShowsTheStoredCodeAndPicture()
    {
        // Two images give one Next from the first image to the second, and a second Next to the
        // applet page.
        auto w = openShown<gui::BBWizardWindow>();
        for (const char* name : {"a.gif", "b.gif"})
            w->imagePage()->images().add(name);
        auto* direction = child<QComboBox>(w.get(), "Combo1");
        button(w.get(), "Command7")->click();
        choose(direction, QStringLiteral("From left to right"));
        QCOMPARE(w->directionPicture(), 3);
        button(w.get(), "Command6")->click();
        QCOMPARE(direction->currentText(), QString());  // a row never saved: empty, which
        QCOMPARE(w->directionPicture(), 1);             // is written as scroll(2), from the top
        // The picture label's tooltip names the direction it shows.
        QCOMPARE(child<QLabel>(w.get(), "Picture3")->toolTip(), QStringLiteral("From top to bottom"));
        choose(direction, QStringLiteral("From right to left"));
        // "From right to left" shows picture 2 and is stored as scroll(4).
        QCOMPARE(w->directionPicture(), 2);

        // Previous stores image 2 and loads image 1. The box then shows the stored code scroll(8),
        // not its text, and the picture still follows it.
        button(w.get(), "Command5")->click();
        QCOMPARE(direction->currentText(), QStringLiteral("scroll(8)"));
        QCOMPARE(w->directionPicture(), 3);
        // Image 1's box is left untouched, so its code is saved again unchanged.
        button(w.get(), "Command6")->click();
        QCOMPARE(direction->currentText(), QStringLiteral("scroll(4)"));
        QCOMPARE(w->directionPicture(), 2);
        button(w.get(), "Command6")->click();
        // Both codes survive the round trip: scroll(8) for image 1 and scroll(4) for image 2.
        QCOMPARE(w->imageSettings().row(0).transition, std::string("scroll(8)"));
        QCOMPARE(w->imageSettings().row(1).transition, std::string("scroll(4)"));

        // Every code and every text shows its own picture.
        button(w.get(), "Command4")->click();
        for (const auto& d : kBillboardDirections) {
            // Typing "x" first makes sure each code that follows is a change of the box's text.
            direction->setEditText(QStringLiteral("x"));
            direction->setEditText(ui::toQt(d.code));
            QCOMPARE(w->directionPicture(), d.picture);
            // The described text must show the same picture as its code.
            choose(direction, ui::toQt(d.text));
            QCOMPARE(w->directionPicture(), d.picture);
        }
        w->close();
    }

    void typedDirectionNotInTheListKeepsTheTransition()
    {
        auto w = openShown<gui::BBWizardWindow>();
        w->imagePage()->images().add("a.gif");
        auto* direction = child<QComboBox>(w.get(), "Combo1");
        button(w.get(), "Command7")->click();
        choose(direction, QStringLiteral("From left to right"));
        // Typing a text that is not in the list leaves the picture at 3, set by the earlier
        // choice.
        direction->setEditText(QStringLiteral("diagonal"));
        QCOMPARE(w->directionPicture(), 3);
        button(w.get(), "Command6")->click();  // a row never saved keeps its empty transition
        QCOMPARE(w->imageSettings().row(0), (BillboardRow{"", "", ""}));

        button(w.get(), "Command4")->click();
        choose(direction, QStringLiteral("From top to bottom"));
        button(w.get(), "Command6")->click();
        // "From top to bottom" is stored as scroll(2).
        QCOMPARE(w->imageSettings().row(0).transition, std::string("scroll(2)"));
        // None of these typed texts is taken: an unknown word, a lower-case form of a listed text,
        // and a code typed by hand. Each leaves the stored scroll(2) in place.
        for (const char* typed : {"sideways", "from left to right", "scroll(6)"}) {
            button(w.get(), "Command4")->click();
            direction->setEditText(QString::fromLatin1(typed));
            button(w.get(), "Command6")->click();
            QVERIFY2(w->imageSettings().row(0).transition == "scroll(2)", typed);
        }
        w->close();
    }

    void doneRefusals()
    {
        // The same refusals are checked on both wizards.
        for (const Wizard& wizard : kWizards) {
            auto w = wizard.open(*context);
            w->show();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
            // A marker that shows whether Done generated anything. messages is cleared so that
            // only this test's messages count.
            context->generatedCode = "before";
            services.messages.clear();

            // No images: Next never refuses; Done sends the user back to the image page.
            wizard.toAppletPage(w.get());
            child(w.get(), "Text20")->setText(QStringLiteral("1"));
            child(w.get(), "Text21")->setText(QStringLiteral("2"));
            button(w.get(), "Command2")->click();
            // Exactly one message is shown, and it is the wizard's own image message.
            QVERIFY2(services.messages == QStringList{wizard.imageMessage}, wizard.name);
            QVERIFY2(w->currentPage() == imagePageOf(w.get()), wizard.name);
            QVERIFY2(title(w.get()) == wizard.imageTitle, wizard.name);
            // Back on the image page, Next is the default button again.
            QVERIFY2(button(w.get(), "Command7")->isDefault(), wizard.name);

            // No width: the applet page stays, the focus in the width box.
            imagePageOf(w.get())->images().add("a.gif");
            wizard.toAppletPage(w.get());
            child(w.get(), "Text20")->clear();
            // The focus is moved to the height box first, to show that the refusal moves it to the
            // width box.
            child(w.get(), "Text21")->setFocus();
            button(w.get(), "Command2")->click();
            QVERIFY2(services.messages.last() == kSizeMessage, wizard.name);
            QVERIFY2(title(w.get()) == kAppletTitle, wizard.name);
            QCOMPARE(QApplication::focusWidget(), child(w.get(), "Text20"));
            // The height typed earlier is left as it was.
            QCOMPARE(child(w.get(), "Text21")->text(), QStringLiteral("2"));
            QCOMPARE(context->generatedCode, std::string("before"));
            // The refusal keeps the wizard open.
            QVERIFY(w->isVisible());
            w->close();
        }
    }

    // The image page's editing, the same in both wizards.
    void imageListEditing()
    {
        // d.gif is the only file in the folder, so it is row 0 of the file list.
        makePictures({QStringLiteral("d.gif")});
        for (const Wizard& wizard : kWizards) {
            auto w = wizard.open(*context);
            w->show();
            auto* page = imagePageOf(w.get());
            auto& images = page->images();
            for (const char* name : {"a.gif", "b.gif", "c.gif"})
                images.add(name);

            // A click in the file list chooses the file and shows its preview.
            auto* files = page->picker()->fileList();
            const QRect row = files->visualRect(files->model()->index(0, 0));
            QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, row.center());
            QCOMPARE(page->picker()->chosenFile(), QStringLiteral("d.gif"));
            // The click also fills the preview thumbnail.
            QVERIFY(!page->picker()->thumbnail()->pixmap().isNull());

            images.select(2);  // Add with the last entry selected: after it
            addFile(w.get(), QStringLiteral("d.gif"));
            // Added after the last entry, with the selection left at index 2.
            QCOMPARE(entries(*page), QString("a.gif b.gif c.gif d.gif").split(' '));
            QCOMPARE(images.selection(), Selection(2));

            images.select(3);  // Paste with the last entry selected: before it, selection not moved
            services.clipboard = QStringLiteral("x.gif");
            child<QToolButton>(w.get(), "SSCommand3")->click();
            // x.gif goes in at index 3 and d.gif moves to 4. Index 3 stays selected, which now
            // holds x.gif.
            QCOMPARE(entries(*page), QString("a.gif b.gif c.gif x.gif d.gif").split(' '));
            QCOMPARE(images.selection(), Selection(3));

            images.select(1);  // Add in the middle: before the selected entry, which stays selected
            addFile(w.get(), QStringLiteral("d.gif"));
            // d.gif goes in at index 1, and the selection moves to 2 so that it follows b.gif.
            QCOMPARE(entries(*page), QString("a.gif d.gif b.gif c.gif x.gif d.gif").split(' '));
            QCOMPARE(images.selection(), Selection(2));

            child<QToolButton>(w.get(), "SSCommand1")->click();  // cut b.gif
            // Cut puts the entry's text on the clipboard and clears the selection.
            QCOMPARE(services.clipboard, QStringLiteral("b.gif"));
            QCOMPARE(images.selection(), Selection());
            child<QToolButton>(w.get(), "SSCommand3")->click();  // nothing selected: at the end
            // The list is now a d c x d b.
            QCOMPARE(entries(*page).last(), QStringLiteral("b.gif"));

            images.select(0);
            child<QToolButton>(w.get(), "SSCommand2")->click();  // copy
            // Copy writes only the selected entry, and delete then removes it, leaving five
            // entries.
            QCOMPARE(services.clipboard, QStringLiteral("a.gif"));
            child<QToolButton>(w.get(), "SSCommand4")->click();  // delete
            QCOMPARE(entries(*page), QString("d.gif c.gif x.gif d.gif b.gif").split(' '));

            // Nothing selected: cut, copy and delete do nothing; an empty clipboard pastes an empty entry.
            services.clipboard.clear();
            for (const char* tool : {"SSCommand1", "SSCommand2", "SSCommand4"})
                child<QToolButton>(w.get(), tool)->click();
            // With nothing selected, the three tools change neither the list nor the clipboard.
            QCOMPARE(images.rows().size(), std::size_t(5));
            QCOMPARE(services.clipboard, QString());
            child<QToolButton>(w.get(), "SSCommand3")->click();
            // With nothing selected, paste appends, here an empty entry.
            QCOMPARE(entries(*page).last(), QString());
            services.clipboard = QStringLiteral("two\r\nlines.gif");
            child<QToolButton>(w.get(), "SSCommand3")->click();
            // The CR-LF pair in a pasted text becomes a single blank.
            QCOMPARE(entries(*page).last(), QStringLiteral("two lines.gif"));

            // Enter in the file list adds the chosen file, no file chosen adds an empty entry.
            images.deselect();
            page->picker()->chooseFile(QStringLiteral("d.gif"));
            // Return in the file list adds the chosen file, as Add does.
            QTest::keyClick(page->picker()->fileList(), Qt::Key_Return);
            QCOMPARE(entries(*page).last(), QStringLiteral("d.gif"));
            // An empty choice followed by Add appends an empty entry.
            page->picker()->chooseFile({});
            button(w.get(), "Command1")->click();
            QCOMPARE(entries(*page).last(), QString());
            // Neither Return in the file list nor Add leaves the image page.
            QVERIFY2(w->currentPage() == page, wizard.name);
            w->close();
        }
    }

    // The image list's keys act on its entries; Tab and Shift+Tab leave the
    // list; Enter goes on, as the page's Next does.
    void imageListKeys()
    {
        const QStringList abc{QStringLiteral("a.gif"), QStringLiteral("b.gif"), QStringLiteral("c.gif")};
        struct Case {
            const char* name;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            // An empty Selection means nothing is selected, both before and after.
            Selection before, after;
            QStringList entries;
            bool listKeepsFocus;
        };
        const Case cases[] = {
            {"Home", Qt::Key_Home, {}, Selection(2), Selection(0), abc, true},
            {"Home with none selected", Qt::Key_Home, {}, {}, Selection(0), abc, true},
            {"End", Qt::Key_End, {}, Selection(0), Selection(2), abc, true},
            {"Down", Qt::Key_Down, {}, Selection(0), Selection(1), abc, true},
            {"Delete", Qt::Key_Delete, {}, Selection(1), {}, {abc[0], abc[2]}, true},
            {"keypad Delete", Qt::Key_Delete, Qt::KeypadModifier, Selection(0), {}, {abc[1], abc[2]}, true},
            {"Delete with none selected", Qt::Key_Delete, {}, {}, {}, abc, true},
            {"Tab", Qt::Key_Tab, {}, Selection(1), Selection(1), abc, false},
            {"Shift+Tab", Qt::Key_Tab, Qt::ShiftModifier, Selection(1), Selection(1), abc, false},
        };
        for (const Wizard& wizard : kWizards) {
            auto w = wizard.open(*context);
            w->show();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
            auto* page = imagePageOf(w.get());
            auto& images = page->images();
            auto* list = child<QListView>(w.get(), "List1");
            for (const auto& c : cases) {
                const QString who = QString::fromLatin1(wizard.name) + u' ' + QString::fromLatin1(c.name);
                // The list is reset before each case, so every case starts from a b c.
                images.replaceAll({"a.gif", "b.gif", "c.gif"});
                images.select(c.before);
                list->setFocus();
                // The key must reach the list itself, so the test checks it has the focus.
                QVERIFY(list->hasFocus());
                QTest::keyClick(list, c.key, c.modifiers);
                QVERIFY2(images.selection() == c.after, qPrintable(who));
                QVERIFY2(entries(*page) == c.entries, qPrintable(who));
                // Only Tab and Shift+Tab move the focus out of the list.
                QVERIFY2(list->hasFocus() == c.listKeepsFocus, qPrintable(who));
                // None of these keys changes the page.
                QVERIFY2(w->currentPage() == page, qPrintable(who));
            }

            // Enter leaves the list alone and goes on to the next page.
            images.replaceAll({"a.gif", "b.gif"});
            images.select(1);
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Return);
            // With two images and one selected, Return moves on to the next page, leaves the
            // entries alone and shows no message.
            QVERIFY2(w->currentPage() != page, wizard.name);
            QCOMPARE(entries(*page), abc.first(2));
            QVERIFY(services.messages.isEmpty());
            w->close();
        }
    }

    void backAndForthKeepsEveryField()
    {
        auto w = openShown<gui::AnimWizardWindow>();
        w->imagePage()->images().add("a.gif");
        const std::vector<std::pair<const char*, QString>> lines{
            {"Text1", "250"}, {"Text2", "http://x.example/"}, {"Text3", "s.au"}, {"Text20", "120"}, {"Text21", "90"}};
        const std::vector<std::pair<const char*, QString>> combos{
            {"Combo1", "Bottom(Default)"}, {"Combo2", "frame1"}, {"Combo3", "5 times"}, {"Combo4", "0,128,0"}};
        for (const auto& [name, text] : lines)
            child(w.get(), name)->setText(text);
        for (const auto& [name, text] : combos)
            child<QComboBox>(w.get(), name)->setEditText(text);
        // Next twice and then Previous twice, done two times, so the walk ends on the image page.
        for (const char* step : {"Command7", "Command6", "Command4", "Command5", "Command7", "Command6", "Command4",
                                 "Command5"})
            button(w.get(), step)->click();
        QCOMPARE(w->currentPage(), static_cast<QWidget*>(w->imagePage()));
        // Every line and box still holds what was typed, even texts that no list entry matches.
        for (const auto& [name, text] : lines)
            QVERIFY2(child(w.get(), name)->text() == text, name);
        for (const auto& [name, text] : combos)
            QVERIFY2(child<QComboBox>(w.get(), name)->currentText() == text, name);
        QCOMPARE(entries(*w->imagePage()), QStringList{QStringLiteral("a.gif")});
        w->close();

        auto bb = openShown<gui::BBWizardWindow>();
        bb->imagePage()->images().add("a.gif");
        button(bb.get(), "Command7")->click();
        child(bb.get(), "Text2")->setText(QStringLiteral("a.html"));
        // With one image, a single Next leaves the per-image page for the applet page.
        button(bb.get(), "Command6")->click();
        const std::vector<std::pair<const char*, QString>> applet{
            {"Text20", "200"}, {"Text21", "100"}, {"Text1", "1.5"}};
        for (const auto& [name, text] : applet)
            child(bb.get(), name)->setText(text);
        // Free texts that match no list entry are kept as typed.
        child<QComboBox>(bb.get(), "Combo4")->setEditText(QStringLiteral("navy"));
        child<QComboBox>(bb.get(), "Combo2")->setEditText(QStringLiteral("Left"));
        // Previous twice reaches the image page, and two Next clicks come back to the applet page.
        for (const char* step : {"Command4", "Command5", "Command7", "Command6"})
            button(bb.get(), step)->click();
        QCOMPARE(bb->currentPage(), bb->appletPage());
        for (const auto& [name, text] : applet)
            QVERIFY2(child(bb.get(), name)->text() == text, name);
        QCOMPARE(child<QComboBox>(bb.get(), "Combo4")->currentText(), QStringLiteral("navy"));
        QCOMPARE(child<QComboBox>(bb.get(), "Combo2")->currentText(), QStringLiteral("Left"));
        // The URL typed before the round trip is still stored for image 1.
        QCOMPARE(bb->imageSettings().row(0).url, std::string("a.html"));
        bb->close();
    }

    // A stray Escape keeps the wizard and its work; the title bar's close
    // discards it without a question and generates nothing.
    void escapeKeepsTheWizardTheTitleBarDiscardsIt()
    {
        for (const Wizard& wizard : kWizards) {
            auto w = wizard.open(*context);
            w->show();
            // A marker that shows whether closing generated anything.
            context->generatedCode = "before";
            imagePageOf(w.get())->images().add("a.gif");
            wizard.toAppletPage(w.get());
            child(w.get(), "Text20")->setText(QStringLiteral("1"));
            child(w.get(), "Text21")->setText(QStringLiteral("2"));
            // Escape in the width box leaves the wizard shown and the typed width in place.
            QTest::keyClick(child(w.get(), "Text20"), Qt::Key_Escape);
            QVERIFY2(w->isVisible(), wizard.name);
            QCOMPARE(child(w.get(), "Text20")->text(), QStringLiteral("1"));
            // close() stands for the title bar's close button and ends with a Rejected result.
            w->close();
            QCOMPARE(w->result(), int(QDialog::Rejected));
            QCOMPARE(context->generatedCode, std::string("before"));
            // Closing records no message, so no question is asked before the work is discarded.
            QVERIFY(services.messages.isEmpty());
        }
    }

    // No limit of 21 rows: every image has its own row.
    void billboardOfThirtyImages()
    {
        auto w = openShown<gui::BBWizardWindow>();
        const int count = 30;
        std::string frames, urls, transitions, targets;
        for (int i = 0; i < count; ++i) {
            w->imagePage()->images().add("i" + std::to_string(i) + ".gif");
            // The expected code cycles through kBillboardDirections, and the separator is left out
            // before the first entry.
            const auto& d = kBillboardDirections[static_cast<std::size_t>(i) % kBillboardDirections.size()];
            const std::string sep = i ? "|" : "";
            frames += sep + "i" + std::to_string(i) + ".gif";
            urls += sep + "u" + std::to_string(i) + ".html";
            transitions += sep + std::string(d.code);
            // Odd images get _Top and even ones an empty target, so TARGETS begins with an empty
            // entry.
            targets += sep + (i % 2 ? "_Top" : "");
        }
        button(w.get(), "Command7")->click();
        for (int i = 0; i < count; ++i) {
            // The label counts from 1, while the file names count from 0.
            QCOMPARE(child<QLabel>(w.get(), "Label6")->text(), QStringLiteral("Image  %1:").arg(i + 1));
            QCOMPARE(child<QLabel>(w.get(), "Label12")->text(), QStringLiteral("i%1.gif").arg(i));
            child(w.get(), "Text2")->setText(QStringLiteral("u%1.html").arg(i));
            choose(child<QComboBox>(w.get(), "Combo1"),
                   ui::toQt(kBillboardDirections[static_cast<std::size_t>(i) % 4].text));
            child<QComboBox>(w.get(), "Combo3")->setEditText(i % 2 ? QStringLiteral("_Top") : QString());
            button(w.get(), "Command6")->click();
        }
        QCOMPARE(w->currentPage(), w->appletPage());
        // Thirty Next clicks give exactly thirty stored rows.
        QCOMPARE(w->imageSettings().size(), std::size_t(count));

        // Back to the 25th image: its own settings come back.
        for (int i = 0; i < 6; ++i)
            button(w.get(), i ? "Command5" : "Command4")->click();
        QCOMPARE(w->position(), std::size_t(24));
        QCOMPARE(child(w.get(), "Text2")->text(), QStringLiteral("u24.html"));
        // 24 % 4 is 0, so image 25 got the first direction, which comes back as its stored code
        // scroll(8).
        QCOMPARE(child<QComboBox>(w.get(), "Combo1")->currentText(), QStringLiteral("scroll(8)"));
        // Six Next clicks, from position 24 through 29, store each row again and return to the
        // applet page.
        for (int i = 24; i < count; ++i)
            button(w.get(), "Command6")->click();

        child(w.get(), "Text20")->setText(QStringLiteral("300"));
        child(w.get(), "Text21")->setText(QStringLiteral("60"));
        button(w.get(), "Command2")->click();
        // No alignment or colour was chosen, so the APPLET line has no ALIGN and there is no
        // BGCOLORS line. PAUSES defaults to 1000.
        QCOMPARE(context->generatedCode, "<APPLET CODE=VirozirOVAZ25 WIDTH=300 HEIGHT=60>\r\n" + notices() +
                                             "<PARAM NAME=TARGETS VALUE=\"" + targets + "\">\r\n" +
                                             "<PARAM NAME=FRAMES VALUE=\"" + frames + "\">\r\n" +
                                             "<PARAM NAME=PAUSES VALUE=\"1000\">\r\n" +
                                             "<PARAM NAME=TRANSITIONS VALUE=\"" + transitions + "\">\r\n" +
                                             "<PARAM NAME=URLS VALUE=\"" + urls + "\">\r\n" +
                                             "<PARAM NAME=CYCLES VALUE=\"0\">\r\n" + "</APPLET>\r\n");
    }

    // F1 opens each wizard's own topic, and the help document has it.
    void helpTopics()
    {
        // The help document is read from the source tree, relative to this test's source folder.
        QFile help(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../src/gui/help/quillon-help.html"));
        QVERIFY(help.open(QIODevice::ReadOnly));
        const QString document = QString::fromUtf8(help.readAll());
        for (const Wizard& wizard : kWizards) {
            auto w = wizard.open(*context);
            w->show();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
            QTest::keyClick(w.get(), Qt::Key_F1);
            // The help topic asked for is the window's object name.
            QCOMPARE(services.helpTopics.last(), w->objectName());
            // The document must hold an anchor with that name.
            QVERIFY2(document.contains(QStringLiteral("<a name=\"%1\">").arg(w->objectName())), wizard.name);
            w->close();
        }
    }

    // On every page Live Preview stands in the row of the page's buttons, at
    // its left, and Tab goes from it to them.
    void livePreviewInEachPagesButtonRow()
    {
        struct Page {
            const char* first;    // the row's first button
            const char* forward;  // Next or Done
        };
        // Pages in order: image, middle, applet. On the image page, Next is both the row's first
        // button and its forward button.
        const Page pages[] = {{"Command7", "Command7"}, {"Command5", "Command6"}, {"Command4", "Command2"}};
        // The vertical centre in window coordinates, so buttons with different parents can be
        // compared.
        const auto centreY = [](QWidget* w) { return w->mapTo(w->window(), w->rect().center()).y(); };
        for (const Wizard& wizard : kWizards) {
            auto w = wizard.open(*context);
            // One image gives each wizard exactly one middle page to pass.
            imagePageOf(w.get())->images().add("a.gif");
            w->show();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
            auto* live = child<QToolButton>(w.get(), "LivePreview");
            for (const Page& page : pages) {
                // Pending events are handled first, so the geometry checked below is the settled
                // one.
                QApplication::sendPostedEvents();
                QPushButton* first = button(w.get(), page.first);
                QPushButton* forward = button(w.get(), page.forward);
                QVERIFY2(forward->isVisible() && forward->isDefault(), page.forward);
                // Live Preview belongs to the page that is showing, so it moves with the pages.
                QVERIFY2(live->isVisible() && live->parentWidget() == w->currentPage(), page.forward);
                QVERIFY2(std::abs(centreY(live) - centreY(forward)) <= 1, page.forward);
                // Its right edge must lie left of the first button's left edge.
                QVERIFY2(live->mapTo(w.get(), live->rect().topRight()).x() <
                             first->mapTo(w.get(), QPoint(0, 0)).x(),
                         page.forward);
                // Tab from Live Preview reaches the row's first button, and Shift+Tab goes back.
                live->setFocus(Qt::TabFocusReason);
                QTest::keyClick(live, Qt::Key_Tab);
                QVERIFY2(QApplication::focusWidget() == first, page.forward);
                QTest::keyClick(first, Qt::Key_Tab, Qt::ShiftModifier);
                QVERIFY2(QApplication::focusWidget() == live, page.forward);
                // The last page's forward button is Done, which is not pressed.
                if (page.forward != pages[2].forward)
                    forward->click();
            }
            w->close();
        }
    }

    // A second billboard does not inherit the links and directions of the first.
    void perImageSettingsStartEmptyAtEachOpening()
    {
        // Two openings in a row. Only the first one types values for image 2.
        for (int opening = 0; opening < 2; ++opening) {
            auto w = openShown<gui::BBWizardWindow>();
            for (const char* name : {"a.gif", "b.gif"})
                w->imagePage()->images().add(name);
            button(w.get(), "Command7")->click();
            button(w.get(), "Command6")->click();
            // On both openings, image 2 starts with fresh boxes.
            QCOMPARE(boxes(w.get()), (QStringList{QStringLiteral("http://"), QString(), QString()}));
            if (opening == 0) {
                child(w.get(), "Text2")->setText(QStringLiteral("first.html"));
                choose(child<QComboBox>(w.get(), "Combo1"), QStringLiteral("From right to left"));
                child<QComboBox>(w.get(), "Combo3")->setEditText(QStringLiteral("_Top"));
            }
            button(w.get(), "Command6")->click();
            child(w.get(), "Text20")->setText(QStringLiteral("10"));
            child(w.get(), "Text21")->setText(QStringLiteral("10"));
            button(w.get(), "Command2")->click();
            const bool first = opening == 0;
            // Image 1 is never edited, so its URL is always empty. Image 2's URL is first.html
            // only on the first opening.
            QVERIFY(context->generatedCode.find(first ? "URLS VALUE=\"|first.html\"" : "URLS VALUE=\"|\"") !=
                    std::string::npos);
            // An untouched row is written as scroll(2), so the second opening gives scroll(2) for
            // both images.
            QVERIFY(context->generatedCode.find(first ? "TRANSITIONS VALUE=\"scroll(2)|scroll(4)\""
                                                      : "TRANSITIONS VALUE=\"scroll(2)|scroll(2)\"") !=
                    std::string::npos);
        }
    }
};

// Creates the application and runs each private slot as a test, with init before and cleanup after
// each one.
QTEST_MAIN(WizardWindowsTest)
#include "wizard_windows_test.moc"
