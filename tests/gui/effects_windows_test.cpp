// The image effects window: one panel reconfigured per effect.
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

#include "ModalDriver.h"
#include "ScriptedServices.h"
#include "WindowTest.h"
#include "app/MainWindow.h"
#include "effects/ImageEffects.h"
#include "effects/ImageEffectsWindow.h"
#include "ui/HelpButton.h"
#include "ui/PickColor.h"
#include "ui/Text.h"

using namespace quillon;

namespace {

// The visibility a control would have once its window is on screen.
bool shown(QWidget* w)
{
    // A null widget counts as hidden.
    return w && w->isVisibleTo(w->window());
}

}  // namespace

class EffectsWindowTest : public QObject, public test::WindowTest {
    Q_OBJECT

private:
    // Owned for one slot: openWindow creates it and cleanup destroys it.
    std::unique_ptr<gui::ImageEffectsWindow> window;

    // Looks up a control of type T by object name anywhere in the window. A missing name stops the
    // whole run with qFatal, so no caller dereferences null.
    template <typename T>
    T* get(const char* name)
    {
        auto* w = window->findChild<T*>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QLineEdit* edit(const char* name) { return get<QLineEdit>(name); }
    QString caption(const char* name) { return get<QLabel>(name)->text(); }

    // What the picker does when the user picks an entry from its list.
    void choose(int index)
    {
        auto* picker = get<QComboBox>("Combo1");
        picker->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, so the signal a user's pick sends is emitted by
        // hand here.
        emit picker->activated(index);
    }

    void openWindow()
    {
        // Waiting for activation makes the focus checks in later slots meaningful.
        window = std::make_unique<gui::ImageEffectsWindow>(*context, nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

private slots:
    void init()
    {
        startTest();
    }

    void cleanup()
    {
        // The window is destroyed before finishTest runs.
        window.reset();
        finishTest();
    }

    void opensWithPreviewPanelAndNothingChosen()
    {
        openWindow();
        QCOMPARE(window->windowTitle(), QStringLiteral("Image Effects"));
        auto* picker = get<QComboBox>("Combo1");
        // Four effects, first Image Fade and last Lake Reflection, with nothing selected at the
        // start.
        QCOMPARE(picker->count(), 4);
        QCOMPARE(picker->itemText(0), QStringLiteral("Image Fade"));
        QCOMPARE(picker->itemText(3), QStringLiteral("Lake Reflection"));
        QCOMPARE(picker->currentIndex(), -1);
        QCOMPARE(picker->currentText(), QString());
        QCOMPARE(caption("Label2"), QStringLiteral("Select an image effect from the pull-down box above."));
        // At the start only Picture4 is visible; the three effect panels are hidden.
        QVERIFY(shown(get<QFrame>("Picture4")));
        QVERIFY(!shown(get<QLabel>("Picture3")));
        QVERIFY(!shown(get<QFrame>("Picture2")));
        QVERIFY(!shown(get<QFrame>("Picture1")));
        QVERIFY(!window->findChild<ui::HelpButton*>());  // no help button
        QApplication::processEvents();
        // An editable combo can hand focus to its line edit, so either widget counts as the picker
        // having focus.
        QVERIFY(QApplication::focusWidget() == picker || QApplication::focusWidget() == picker->lineEdit());
        auto* target = get<QComboBox>("Combo2");
        // Combo2 already holds four entries although it starts hidden.
        QCOMPARE(target->count(), 4);
        QCOMPARE(target->currentText(), QString());
    }

    void previewShowsPictureWithoutChoosing()
    {
        openWindow();
        // A preview button shows a picture and its description without selecting anything in the
        // picker.
        get<QPushButton>("Command6")->click();  // Image Ripple
        auto* picture = get<QLabel>("Picture3");
        QVERIFY(shown(picture));
        QVERIFY(!picture->pixmap().isNull());
        const QImage ripple = picture->pixmap().toImage();
        QCOMPARE(caption("Label2"),
                 QStringLiteral("This applet ripples the given image (GIFs only) producing waves on the image."));
        QCOMPARE(get<QComboBox>("Combo1")->currentIndex(), -1);
        QVERIFY(!shown(get<QFrame>("Picture2")));

        get<QPushButton>("Command5")->click();  // Image Cube: another picture
        // Each preview button loads a different picture.
        QVERIFY(picture->pixmap().toImage() != ripple);

        // Choosing an effect puts both preview parts away for good.
        choose(0);
        QVERIFY(!shown(picture));
        QVERIFY(!shown(get<QFrame>("Picture4")));
        QVERIFY(shown(get<QFrame>("Picture2")));
    }

    void oneSizeWhateverIsChosenOrPreviewed()
    {
        openWindow();
        QApplication::processEvents();
        // Taken after processEvents, so pending layout requests have settled before the reference
        // geometry is recorded.
        const QRect start = window->geometry();
        auto* doneButton = get<QPushButton>("Command1");
        const QPoint doneAt = doneButton->mapTo(window.get(), QPoint(0, 0));
        // Checks that the window geometry and the Done position are unchanged. It also checks that
        // each visible panel lies inside the window and is at least as tall as its
        // height-for-width or size-hint height.
        const auto check = [&](const QString& what) {
            QApplication::processEvents();  // the layout's own requests
            QVERIFY2(window->geometry() == start, qPrintable(what));
            QVERIFY2(doneButton->mapTo(window.get(), QPoint(0, 0)) == doneAt, qPrintable(what));
            // Each panel on show gets all the room it asks for, inside the window.
            for (const char* name : {"Picture1", "Picture2", "Picture3", "Picture4"}) {
                auto* panel = get<QWidget>(name);
                // Hidden panels are skipped; only the ones on show must fit.
                if (!panel->isVisible())
                    continue;
                const QRect place(panel->mapTo(window.get(), QPoint(0, 0)), panel->size());
                QVERIFY2(window->rect().contains(place), qPrintable(what + QLatin1Char(' ') + QLatin1String(name)));
                const int wanted = panel->hasHeightForWidth() ? panel->heightForWidth(panel->width())
                                                              : panel->sizeHint().height();
                QVERIFY2(panel->height() >= wanted, qPrintable(what + QLatin1Char(' ') + QLatin1String(name)));
            }
        };
        for (const char* preview : {"Command4", "Command5", "Command6", "Command7"}) {
            get<QPushButton>(preview)->click();
            check(QStringLiteral("preview ") + QLatin1String(preview));
            // A failing QVERIFY2 inside the lambda only returns from the lambda, so the loop
            // checks currentTestFailed to stop at the first failure.
            if (QTest::currentTestFailed())
                return;
        }
        // The order goes back to Cube and Fade after Lake, so switching back to an earlier effect
        // is checked too.
        for (const int effect : {0, 1, 2, 3, 1, 0}) {
            choose(effect);
            check(QStringLiteral("effect %1").arg(effect));
            if (QTest::currentTestFailed())
                return;
        }
    }

    void rippleThenFadeRestoresTheFadeRows()
    {
        openWindow();
        choose(2);  // Image Ripple
        QVERIFY(!shown(edit("Text2")));
        QVERIFY(!shown(get<QLabel>("Label4")));
        QVERIFY(!shown(get<QPushButton>("Command3")));
        QCOMPARE(caption("Label5"), QStringLiteral("Number of frames (speed):"));
        QCOMPARE(caption("Label10"), QStringLiteral("Large number (25) makes slow animation"));
        QCOMPARE(caption("Label7"), QStringLiteral("Image Width:"));
        // Ripple sets Slider2 to 1..50, starting at 20, with ticks every 2.
        auto* slider = get<QSlider>("Slider2");
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), 50);
        QCOMPARE(slider->value(), 20);
        QCOMPARE(slider->tickInterval(), 2);
        // Moved off the default so the Fade check below proves that choosing resets the slider
        // rather than keeping 44.
        slider->setValue(44);

        choose(0);  // Image Fade
        QVERIFY(shown(get<QLabel>("Label4")));
        QVERIFY(shown(edit("Text2")));
        QVERIFY(shown(get<QPushButton>("Command3")));
        QVERIFY(!shown(get<QLabel>("Label8")));
        QCOMPARE(caption("Label4"), QStringLiteral("Image #2 filename:"));
        QCOMPARE(caption("Label3"), QStringLiteral("Image #1 filename:"));
        QCOMPARE(caption("Label5"), QStringLiteral("Pause after each fade:"));
        QCOMPARE(caption("Label10"), QStringLiteral("seconds"));
        QVERIFY(shown(edit("Text4")));
        QVERIFY(!shown(get<QComboBox>("Combo2")));
        QCOMPARE(caption("Label7"), QStringLiteral("Applet Width:"));
        QCOMPARE(caption("Label15"), QStringLiteral("Speed of Fade:"));
        QCOMPARE(caption("Label13"), QStringLiteral("Slow"));
        QCOMPARE(caption("Label14"), QStringLiteral("Fast"));
        QCOMPARE(slider->minimum(), 1);
        // Fade sets the same slider to 1..255, starting at 125, with ticks every 15.
        QCOMPARE(slider->maximum(), 255);
        QCOMPARE(slider->value(), 125);
        QCOMPARE(slider->tickInterval(), 15);
        QVERIFY(!shown(get<QFrame>("Picture1")));
        // left(33) compares only the opening words of the long description.
        QCOMPARE(caption("Label2").left(33), QStringLiteral("This applet fades from one image "));
        QApplication::processEvents();
        // Choosing Fade puts focus in Text5.
        QCOMPARE(QApplication::focusWidget(), edit("Text5"));
    }

    void cubeAndLakeLayouts()
    {
        openWindow();
        choose(1);  // Image Cube
        // Cube shows the Label8 colour picker and Picture1. It hides the second Browse button, the
        // Label5 row and the target box.
        QVERIFY(shown(get<QLabel>("Label8")));
        QVERIFY(!shown(get<QPushButton>("Command3")));
        QCOMPARE(caption("Label4"), QStringLiteral("Background Color:"));
        QVERIFY(!shown(get<QLabel>("Label5")));
        QVERIFY(!shown(edit("Text4")));
        QVERIFY(!shown(get<QComboBox>("Combo2")));
        QVERIFY(shown(get<QFrame>("Picture1")));
        QCOMPARE(get<QSlider>("Slider2")->value(), 70);
        // Cube's rotation slider Slider1(0) runs 1..75 and starts at 10, while Slider2 starts at
        // 70.
        auto* rotation = get<QSlider>("Slider1(0)");
        QCOMPARE(rotation->minimum(), 1);
        QCOMPARE(rotation->maximum(), 75);
        QCOMPARE(rotation->value(), 10);

        choose(3);  // Lake Reflection
        // Lake hides Picture1, the colour picker, the second Browse button, the speed captions and
        // Slider2, and shows the target box.
        QVERIFY(!shown(get<QFrame>("Picture1")));
        QVERIFY(!shown(get<QLabel>("Label8")));
        QVERIFY(!shown(get<QPushButton>("Command3")));
        QCOMPARE(caption("Label4"), QStringLiteral("URL to link to:"));
        QCOMPARE(caption("Label5"), QStringLiteral("Name of Frame to target:"));
        QVERIFY(shown(get<QComboBox>("Combo2")));
        QVERIFY(!shown(edit("Text4")));
        QVERIFY(!shown(get<QLabel>("Label10")));
        for (const char* name : {"Label15", "Label13", "Label14"})
            QVERIFY2(!shown(get<QLabel>(name)), name);
        QVERIFY(!shown(get<QSlider>("Slider2")));
    }

    void choosingEmptiesBoxesButKeepsTargetSlidersAndColour()
    {
        openWindow();
        choose(3);  // Lake Reflection
        for (const char* name : {"Text1", "Text2", "Text5", "Text6"})
            edit(name)->setText(QStringLiteral("x"));
        get<QComboBox>("Combo2")->setEditText(QStringLiteral("_Top"));
        choose(1);  // Image Cube
        // The value 42 set on Slider1(1) must survive the switches below and reach roty.
        get<QSlider>("Slider1(1)")->setValue(42);
        services.queueColor(QColor(255, 255, 255));
        get<ui::PickColor>("Label8")->pick();
        // The picker writes the chosen colour into Text2 as decimal R,G,B.
        QCOMPARE(edit("Text2")->text(), QStringLiteral("255,255,255"));

        choose(2);  // Image Ripple
        edit("Text4")->setText(QStringLiteral("25"));
        choose(3);  // Lake Reflection again
        // Every choice empties the text boxes, including Text4 as typed under Ripple.
        for (const char* name : {"Text1", "Text2", "Text4", "Text5", "Text6"})
            QVERIFY2(edit(name)->text().isEmpty(), name);
        // The target text, the slider and the remembered colour survive the switch.
        QCOMPARE(get<QComboBox>("Combo2")->currentText(), QStringLiteral("_Top"));
        QCOMPARE(get<QSlider>("Slider1(1)")->value(), 42);

        // Back on the cube the box is empty, so Done falls back to grey;
        // after typing into the box the remembered white is used.
        choose(1);
        edit("Text5")->setText(QStringLiteral("256"));
        edit("Text6")->setText(QStringLiteral("256"));
        edit("Text1")->setText(QStringLiteral("c.gif"));
        // Text2 holds x, not a colour, yet Done writes 255 for backr, backg and backb from the
        // remembered white.
        edit("Text2")->setText(QStringLiteral("x"));
        window->done();
        const std::string text = context->generatedCode;
        QVERIFY2(text.find("<param name=backr value=\"255\">\r\n<param name=backg value=\"255\">\r\n"
                           "<param name=backb value=\"255\">\r\n") != std::string::npos,
                 text.c_str());
        // roty takes the 42 from Slider1(1).
        QVERIFY(text.find("<param name=roty value=\"42\">\r\n") != std::string::npos);
    }

    void doneBeforeAnyChoiceRefusesWithoutMovingFocus()
    {
        openWindow();
        auto* picker = get<QComboBox>("Combo1");
        picker->setFocus();
        // done() is called directly here and through Command1 below; both paths give the same
        // refusals.
        window->done();
        // With no effect chosen, the size message is the one shown.
        QCOMPARE(services.messages, QStringList{QStringLiteral("Please input values for applet width and height.")});
        QVERIFY(window->isVisible());
        QCOMPARE(context->generatedCode, std::string());
        QApplication::processEvents();
        // The refusal leaves focus on the picker.
        QVERIFY(QApplication::focusWidget() == picker || QApplication::focusWidget() == picker->lineEdit());

        // With sizes but a missing image, the image message; focus unmoved.
        choose(0);
        edit("Text5")->setText(QStringLiteral("320"));
        edit("Text6")->setText(QStringLiteral("240"));
        edit("Text1")->setText(QStringLiteral("a.gif"));
        edit("Text1")->setFocus();
        get<QPushButton>("Command1")->click();
        // With sizes filled but only image 1 given, the message asks for both images and focus
        // stays in Text1.
        QCOMPARE(services.messages.last(), QStringLiteral("Please input values for image #1 and image #2."));
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), edit("Text1"));

        // An empty height sends the focus to the width box.
        edit("Text6")->clear();
        get<QPushButton>("Command1")->click();
        QCOMPARE(services.messages.last(), QStringLiteral("Please input values for applet width and height."));
        QApplication::processEvents();
        // An empty height sends focus to the width box Text5, not the height box.
        QCOMPARE(QApplication::focusWidget(), edit("Text5"));
        QCOMPARE(context->generatedCode, std::string());
        QVERIFY(window->isVisible());
    }

    void typedNameLeavesPanelAndDoneFollowsIt()
    {
        openWindow();
        choose(2);  // Image Ripple
        edit("Text5")->setText(QStringLiteral("150"));
        edit("Text6")->setText(QStringLiteral("100"));
        edit("Text1")->setText(QStringLiteral("w.gif"));
        auto* picker = get<QComboBox>("Combo1");
        // The typing happens in the focused picker, so Tab really leaves it.
        picker->setFocus();
        QApplication::processEvents();
        QVERIFY(QApplication::focusWidget() == picker || QApplication::focusWidget() == picker->lineEdit());
        picker->lineEdit()->selectAll();
        // Typing a name changes the picker's text while the panel stays on Ripple, as the captions
        // below show.
        QTest::keyClicks(picker->lineEdit(), QStringLiteral("Lake Reflection"));
        QTest::keyClick(picker->lineEdit(), Qt::Key_Tab);
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), edit("Text5"));
        QCOMPARE(picker->currentText(), QStringLiteral("Lake Reflection"));
        // Ripple's captions and box values remain, whereas choose empties the boxes.
        QCOMPARE(caption("Label5"), QStringLiteral("Number of frames (speed):"));
        QCOMPARE(caption("Label7"), QStringLiteral("Image Width:"));
        QVERIFY(shown(edit("Text4")));
        QCOMPARE(edit("Text1")->text(), QStringLiteral("w.gif"));
        QCOMPARE(edit("Text5")->text(), QStringLiteral("150"));

        // Enter in the picker presses Done, which follows the typed name.
        picker->setFocus();
        QApplication::processEvents();
        // Done follows the typed name, so Lake code is written from the Ripple boxes. WIDTH comes
        // from Text5's 150 and the image from Text1.
        QTest::keyClick(picker->lineEdit(), Qt::Key_Return);
        QVERIFY(!window->isVisible());
        // Exactly one message, the note about including the effect's class file.
        QCOMPARE(services.messages.size(), 1);
        QVERIFY(services.messages.first().startsWith(QStringLiteral("You will need to include the Lake.class file")));
        QCOMPARE(context->generatedCode, std::string("<APPLET CODE=Lake.class WIDTH=\"150\" HEIGHT=\"194\">\r\n"
                                                     "<param name=image value=\"w.gif\">\r\n"
                                                     "<IMG SRC=\"w.gif\">\r\n"
                                                     "</APPLET>\r\n"));
    }

    void typedNameOfNoEffectIsRefused()
    {
        openWindow();
        choose(0);
        edit("Text5")->setText(QStringLiteral("1"));
        edit("Text6")->setText(QStringLiteral("1"));
        // A name not in the list is refused with kNoSuchEffect even though both sizes are filled,
        // and nothing is written.
        get<QComboBox>("Combo1")->setEditText(QStringLiteral("Mirror"));
        window->done();
        QCOMPARE(services.messages.last(), ui::toQt(kNoSuchEffect));
        QVERIFY(window->isVisible());
        QCOMPARE(context->generatedCode, std::string());
    }

    void keyboardChoiceReconfigures()
    {
        openWindow();
        auto* picker = get<QComboBox>("Combo1");
        picker->setFocus();
        // Down on a focused picker with nothing chosen selects the first entry, and this keyboard
        // path reconfigures the panel without an explicit emit.
        QTest::keyClick(picker, Qt::Key_Down);
        QCOMPARE(picker->currentText(), QStringLiteral("Image Fade"));
        QVERIFY(shown(get<QFrame>("Picture2")));
        QCOMPARE(caption("Label3"), QStringLiteral("Image #1 filename:"));
    }

    void browseButtonsPutBareLowerCaseNames()
    {
        openWindow();
        choose(0);
        edit("Text2")->setText(QStringLiteral("kept.gif"));
        // Queued answers are used in click order. The path goes to Command12 and fills Text1;
        // nullopt goes to Command3 and leaves Text2 as typed.
        services.queueOpenFile(QStringLiteral("C:\\Images\\Photo.GIF"));
        services.queueOpenFile(std::nullopt);
        get<QPushButton>("Command12")->click();
        get<QPushButton>("Command3")->click();
        // C:\Images\Photo.GIF is reduced to photo.gif.
        QCOMPARE(edit("Text1")->text(), QStringLiteral("photo.gif"));
        QCOMPARE(edit("Text2")->text(), QStringLiteral("kept.gif"));
        QCOMPARE(services.fileRequests.size(), 2);
        for (const auto& request : services.fileRequests) {
            QCOMPARE(request.title, QStringLiteral("Browse..."));
            QCOMPARE(request.filter,
                     QStringLiteral("All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|JPG Files (*.jpg)|*.jpg"));
            QCOMPARE(request.selectedEntry, 2);
            // Both requests share the title, filter and entry 2, and preset no file name.
            QCOMPARE(request.fileName, QString());
        }
    }

    void colourLabelUsesTheMainWindowsDialog()
    {
        services.queueColor(QColor(0x11, 0x22, 0x33));
        // The Cube picker uses the context's mainColorDialog, so last() on it records the colour
        // just picked.
        ui::ColorDialog& shared = context->mainColorDialog;
        openWindow();
        choose(1);
        get<ui::PickColor>("Label8")->pick();
        QCOMPARE(shared.last(), QColor(0x11, 0x22, 0x33));
        // 0x11, 0x22 and 0x33 are written in decimal as 17,34,51. Done then splits them into
        // backr, backg and backb.
        QCOMPARE(edit("Text2")->text(), QStringLiteral("17,34,51"));
        edit("Text5")->setText(QStringLiteral("300"));
        edit("Text6")->setText(QStringLiteral("300"));
        edit("Text1")->setText(QStringLiteral("cube.gif"));
        window->done();
        QVERIFY(context->generatedCode.find("<param name=backr value=\"17\">\r\n<param name=backg value=\"34\">\r\n"
                                            "<param name=backb value=\"51\">\r\n") != std::string::npos);
    }

    void doneEndToEndFromTheMainWindow()
    {
        app::MainWindow main(*context);
        main.show();
        QString shownCode;
        test::ModalDriver driver;
        driver.onNextModal([&](QWidget* modal) {
            QCOMPARE(modal->objectName(), QStringLiteral("ImageEffects"));
            auto* picker = modal->findChild<QComboBox*>("Combo1");
            // Same steps as choose(); the modal is reached through the callback's pointer, not the
            // window member.
            picker->setCurrentIndex(0);
            emit picker->activated(0);
            modal->findChild<QLineEdit*>("Text5")->setText(QStringLiteral("320"));
            modal->findChild<QLineEdit*>("Text6")->setText(QStringLiteral("240"));
            modal->findChild<QLineEdit*>("Text1")->setText(QStringLiteral("first.gif"));
            modal->findChild<QLineEdit*>("Text2")->setText(QStringLiteral("second.gif"));
            // A pause of 2 typed in Text4 appears in the code as pause 2000.
            modal->findChild<QLineEdit*>("Text4")->setText(QStringLiteral("2"));
            driver.onNextModal([&](QWidget* preview) {
                shownCode = preview->findChild<QPlainTextEdit*>("Text1")->toPlainText();
                preview->findChild<QPushButton*>("Command2")->click();
            });
            modal->findChild<QPushButton*>("Command1")->click();
        });
        // SSCommand11 opens the effects window as a modal. The callback fills in Fade and presses
        // Done, and the nested callback reads the preview that follows.
        main.findChild<QToolButton*>("SSCommand11")->click();
        QVERIFY2(driver.failures.isEmpty(), qPrintable(driver.failures.join(", ")));
        // Traced: WIDTH and HEIGHT come quoted from Text5 and Text6, and image1 and image2 from
        // Text1 and Text2. speed is Fade's untouched slider default of 125, and IMG SRC repeats
        // image 1.
        const std::string expected = "<APPLET CODE=AnFade.class WIDTH=\"320\" HEIGHT=\"240\">\r\n"
                                     "<param name=image1 value=\"first.gif\">\r\n"
                                     "<param name=image2 value=\"second.gif\">\r\n"
                                     "<param name=res value=\"1\">\r\n"
                                     "<param name=pause value=\"2000\">\r\n"
                                     "<param name=speed value=\"125\">\r\n"
                                     "<IMG SRC=\"first.gif\">\r\n"
                                     "</APPLET>\r\n";
        QCOMPARE(context->generatedCode, expected);
        QCOMPARE(shownCode, ui::toQt(expected).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // Exactly one message, which starts with the include note for AnFade.class and ends by
        // pointing to the help file.
        QCOMPARE(services.messages.size(), 1);
        QVERIFY(services.messages.first().startsWith(
            QStringLiteral("You will need to include the AnFade.class file with your HTML document")));
        QVERIFY(services.messages.first().endsWith(QStringLiteral("See Troubleshooting in the help file for more.")));
        main.close();
    }
};

QTEST_MAIN(EffectsWindowTest)
#include "effects_windows_test.moc"
