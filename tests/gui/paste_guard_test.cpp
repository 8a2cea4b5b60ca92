// Pasting into the program's text boxes when nothing owns the clipboard or
// the selection. Run on a real X server with no other client: the offscreen
// platform always has a clipboard of its own and never shows the fault.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include "WindowTest.h"
#include "preview/PreviewWindow.h"
#include "text/TyperWindow.h"

using namespace quillon;
using test::child;

class PasteGuardTest : public QObject, public test::WindowTest {
    Q_OBJECT

    enum class Way { Keys, ShiftInsert, MiddleClick };

    // Pastes into `box` the way a user does; a crash ends the run.
    static void paste(QWidget* box, Way way)
    {
        box->setFocus();
        switch (way) {
        case Way::Keys:
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            break;
        case Way::ShiftInsert:
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Way::MiddleClick: {
            auto* area = qobject_cast<QAbstractScrollArea*>(box);
            QWidget* target = area ? area->viewport() : box;
            QTest::mouseClick(target, Qt::MiddleButton, {}, QPoint(5, 5));
            break;
        }
        }
    }

    static QString textOf(QWidget* box)
    {
        if (auto* line = qobject_cast<QLineEdit*>(box))
            return line->text();
        return qobject_cast<QPlainTextEdit*>(box)->toPlainText();
    }

    // Every way of pasting into every kind of box, with nothing to paste and
    // then with text of the program's own, which must still arrive.
    void pasteEverywhere(QWidget* window, const QList<QWidget*>& boxes)
    {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (QWidget* box : boxes) {
            for (Way way : {Way::Keys, Way::ShiftInsert, Way::MiddleClick}) {
                const QString before = textOf(box);
                paste(box, way);
                QCOMPARE(textOf(box), before);
            }
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"), QClipboard::Clipboard);
        for (QWidget* box : boxes) {
            paste(box, Way::Keys);
            QVERIFY2(textOf(box).contains(QStringLiteral("pasted")), qPrintable(box->objectName()));
        }
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server of its own (the test command starts one)");
    }
    void init()
    {
        // Nothing on the clipboard or the selection at the start of each case.
        QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
        QGuiApplication::clipboard()->clear(QClipboard::Selection);
        startTest();
    }
    void cleanup() { finishTest(); }

    void typewriterBoxesPasteNothingFromAnEmptyClipboard()
    {
        gui::TyperWindow window(*context, nullptr);
        window.show();
        pasteEverywhere(&window, {child<QPlainTextEdit>(&window, "Text16"), child<QLineEdit>(&window, "Text13")});
        window.close();
    }

    void codePreviewPastesNothingFromAnEmptyClipboard()
    {
        context->generatedCode = "<APPLET CODE=\"Clock1.class\">\r\n</APPLET>";
        ui::PreviewWindow window(*context, nullptr);
        window.show();
        pasteEverywhere(&window, {child<QPlainTextEdit>(&window, "Text1")});
        window.close();
    }
};

QTEST_MAIN(PasteGuardTest)
#include "paste_guard_test.moc"
