// What a screen reader meets: in every window each control that can be
// acted on has a name, and each colour swatch is a button that can be
// pressed and says the colour it chose.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "EveryWindow.h"
#include "WindowTest.h"
#include "animator/AnimWindow.h"
#include "animator/AnimWizardWindow.h"
#include "animator/BBWizardWindow.h"
#include "animator/ImgPropsWindow.h"
#include "app/AboutBox.h"
#include "app/MainWindow.h"
#include "effects/ImageEffectsWindow.h"
#include "pages/FadeWindow.h"
#include "pages/PasswordWindow.h"
#include "pages/StatusBarWindow.h"
#include "preview/PreviewWindow.h"
#include "text/AppletPropsWindow.h"
#include "text/ClockWindow.h"
#include "text/DynaButWindow.h"
#include "text/SwirlyWindow.h"
#include "text/TyperWindow.h"
#include "ui/FontDialog.h"
#include "ui/ImagePicker.h"
#include "ui/PickColor.h"
#include "ui/QtServices.h"

using namespace quillon;

namespace {

using test::WindowCase;
using test::windowCases;
using test::eachState;

// The roles of controls a user acts on or reads a value from.
bool needsName(QAccessible::Role role)
{
    // Roles a user acts on or reads a value from; other roles, such as labels, frames and
    // groupings, may stay unnamed.
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::Slider:
    case QAccessible::SpinBox:
    case QAccessible::EditableText:
        return true;
    default:
        return false;
    }
}

// The object name, the class and the numeric role; "?" when the interface has no QObject behind
// it.
QString describe(QAccessibleInterface* iface)
{
    QObject* o = iface->object();
    return (o ? o->objectName() + u' ' + QString::fromLatin1(o->metaObject()->className()) : QStringLiteral("?")) +
           QStringLiteral(" role ") + QString::number(iface->role());
}

// Walks the tree under a window as a screen reader would.
void walk(QAccessibleInterface* iface, const std::function<void(QAccessibleInterface*)>& visit)
{
    // An invisible node ends its branch, just as for a screen reader; a null child interface ends
    // it too.
    if (!iface || iface->state().invisible)
        return;
    visit(iface);
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), visit);
}

QStringList treeProblems(QWidget* window)
{
    QStringList problems;
    // Two controls of one name leave a listener guessing which does what.
    QMultiMap<QString, QString> named;
    // The walk starts at the window's own interface and takes in everything below it.
    walk(QAccessible::queryAccessibleInterface(window), [&](QAccessibleInterface* iface) {
        QObject* o = iface->object();
        // The line inside an editable box is named by the box around it.
        if (o && qobject_cast<QComboBox*>(o->parent()) && iface->role() == QAccessible::EditableText)
            return;
        // A swatch must act as a button: the Button role, a press action, and the ability to take
        // the focus.
        if (qobject_cast<ui::PickColor*>(o)) {
            if (iface->role() != QAccessible::Button)
                problems << QStringLiteral("swatch not a button: ") + describe(iface);
            if (!iface->actionInterface() ||
                !iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
                problems << QStringLiteral("swatch cannot be pressed: ") + describe(iface);
            if (!iface->state().focusable)
                problems << QStringLiteral("swatch cannot take the focus: ") + describe(iface);
        }
        // Swatches need a name whatever role they report, because their role is what the checks
        // above test.
        if (needsName(iface->role()) || qobject_cast<ui::PickColor*>(o)) {
            const QString name = iface->text(QAccessible::Name);
            // A name of only spaces counts as none.
            if (name.trimmed().isEmpty())
                problems << QStringLiteral("no name: ") + describe(iface);
            else
                named.insert(name, describe(iface));
        }
    });
    // Duplicates are reported per name, listing every control that shares it.
    for (const QString& name : named.uniqueKeys()) {
        if (named.count(name) > 1)
            problems << QStringLiteral("one name for several controls: \"") + name + QStringLiteral("\": ") +
                            QStringList(named.values(name)).join(QStringLiteral(", "));
    }
    return problems;
}

// Each problem on a line of its own: a long failure message is cut short.
bool reported(const QStringList& problems)
{
    // qWarning prints each problem on its own line. The function returns true only when the list
    // is empty, so QVERIFY2 passes exactly then.
    for (const QString& problem : problems)
        qWarning("%s", qPrintable(problem));
    return problems.isEmpty();
}

}  // namespace

class AccessibilityTest : public QObject, public test::WindowTest {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Interfaces are built only while something listens.
        QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
    }
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    void everyControlNamed()
    {
        QStringList problems;
        for (const auto& c : windowCases()) {
            auto window = c.make(*context);
            // The window is shown, because the accessible interfaces of hidden widgets report
            // invisible and the walk would skip them.
            window->show();
            eachState(window.get(), c, [&](const QString& state) {
                for (const QString& problem : treeProblems(window.get()))
                    problems << QString::fromLatin1(c.name) + u' ' + state + QStringLiteral(": ") + problem;
            });
            // Closing is fine here: no colour has been picked in this test.
            window->close();
        }
        QVERIFY2(reported(problems), "see the warnings above");
    }

    // Pressing a swatch through its interface opens the colour dialog, and
    // its name then carries the colour chosen.
    void swatchPressedNamesColour()
    {
        QStringList problems;
        int swatches = 0;
        for (const auto& c : windowCases()) {
            auto window = c.make(*context);
            window->show();
            eachState(window.get(), c, [&](const QString& state) {
                for (auto* swatch : window->findChildren<ui::PickColor*>()) {
                    if (!swatch->isVisible())
                        continue;
                    ++swatches;
                    const QString who = QString::fromLatin1(c.name) + u' ' + state + u' ' + swatch->objectName();
                    // The interface a screen reader would use for this swatch.
                    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(swatch);
                    const QString before = iface->text(QAccessible::Name);
                    // Before a pick the name must read "<caption>: none chosen"; a leading ':'
                    // means the caption part is empty.
                    if (!before.endsWith(QStringLiteral(": none chosen")) || before.startsWith(u':'))
                        problems << who + QStringLiteral(" before a pick: ") + before;
                    // The red part is 10 + swatches % 200, so it stays between 10 and 209 and
                    // differs from one swatch to the next.
                    const QColor colour(10 + swatches % 200, 20, 30);
                    services.queueColor(colour);
                    // The swatch is pressed through its action interface, as a screen reader would
                    // press it, not by a click.
                    if (auto* actions = iface->actionInterface())
                        actions->doAction(QAccessibleActionInterface::pressAction());
                    // Two passes over the event loop before the name is read, so that events
                    // posted during the first pass are handled too.
                    QCoreApplication::processEvents();
                    QCoreApplication::processEvents();
                    const QString after = iface->text(QAccessible::Name);
                    // For example, "Text Color: none chosen" loses the 11 characters of "none
                    // chosen", leaving "Text Color: ", and the picked colour's triple is appended.
                    const QString want = before.chopped(QStringLiteral("none chosen").size()) + ui::colorTripleOf(colour);
                    if (after != want)
                        problems << who + QStringLiteral(" after a pick: \"") + after + QStringLiteral("\", wanted \"") +
                                        want + u'"';
                }
            });
            // Hidden, not closed: a window with picked colours would ask to save.
            window->hide();
        }
        QVERIFY2(reported(problems), "see the warnings above");
        // At least 14 swatches across all windows, so an empty search cannot pass.
        QVERIFY(swatches >= 14);
    }

    // Names taken from captions, frames and effects, as a listener hears them.
    void namesAsHeard_data()
    {
        // Columns: the window case name, the chooser entry to pick (or -1 for none), the control's
        // object name, and the name expected.
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("effect");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        auto row = [](const char* tag, const char* window, int effect, const char* control, const char* name) {
            QTest::newRow(tag) << QString::fromLatin1(window) << effect << QString::fromLatin1(control)
                               << QString::fromLatin1(name);
        };
        // Rows with -1 read the name of a control that shows as soon as the window opens.
        row("typer text swatch", "typer", -1, "Label1", "Text Color: none chosen");
        row("typer back swatch", "typer", -1, "Label2", "Backgroud Color: none chosen");
        row("fade-in swatch", "fade", -1, "Label5", "Fade-in, Fade from this color: none chosen");
        row("fade-out swatch", "fade", -1, "Label8", "Fade-out, Fade from this color: none chosen");
        row("over browse", "dynamic button", -1, "Command9", "Browse for the image under the mouse pointer");
        row("target box", "dynamic button", -1, "Combo1",
            "Button properties when mouse pointer is clicked on the button, Name of Frame to target");
        row("normal text", "dynamic button", -1, "Text5",
            "Button properties when mouse pointer is not interacting with the button, "
            "Text you wish to be on the button");
        row("over sound", "dynamic button", -1, "Text28",
            "Button properties when mouse pointer is moved over the button, Play this sound");
        // Effect 0 selects the chooser's first entry before the name is read.
        row("fade pause", "image effects", 0, "Text4", "Pause after each fade");
        row("fade slider", "image effects", 0, "Slider2", "Speed of Fade");
        row("second browse", "image effects", 0, "Command3", "Browse for Image #2 filename");
    }
    void namesAsHeard()
    {
        QFETCH(QString, window);
        QFETCH(int, effect);
        QFETCH(QString, control);
        QFETCH(QString, name);
        const WindowCase* c = nullptr;
        // The case is found by its name; with duplicate names the last match wins.
        for (const auto& candidate : windowCases()) {
            if (window == QLatin1StringView(candidate.name))
                c = &candidate;
        }
        QVERIFY(c);
        auto w = c->make(*context);
        w->show();
        // A non-negative effect is chosen as a user would: set the index, then report activation.
        if (effect >= 0) {
            auto* box = test::child<QComboBox>(w.get(), c->chooser);
            box->setCurrentIndex(effect);
            emit box->activated(effect);
        }
        auto* target = test::child<QWidget>(w.get(), control.toLatin1().constData());
        // The name is read while the window is still shown, before close.
        const QString heard = QAccessible::queryAccessibleInterface(target)->text(QAccessible::Name);
        w->close();
        QCOMPARE(heard, name);
    }

    // Help that shows only while the pointer is over a control is also that
    // control's description (a caption's field's, for a caption).
    void hoverHelpIsDescription_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("helpBox");
        QTest::addColumn<int>("fewest");
        // fewest is the least number of controls that must show hover help, for example 9 in the
        // typer window.
        QTest::newRow("typer") << QStringLiteral("typer") << QStringLiteral("Label34") << 9;
        QTest::newRow("main") << QStringLiteral("main") << QStringLiteral("Label2") << 11;
    }
    void hoverHelpIsDescription()
    {
        QFETCH(QString, window);
        QFETCH(QString, helpBox);
        QFETCH(int, fewest);
        const WindowCase* c = nullptr;
        for (const auto& candidate : windowCases()) {
            if (window == QLatin1StringView(candidate.name))
                c = &candidate;
        }
        QVERIFY(c);
        auto w = c->make(*context);
        w->show();
        auto* help = test::child<QLabel>(w.get(), helpBox.toLatin1().constData());
        QStringList problems;
        int helped = 0;
        // Each visible control other than the help box gets a synthetic Enter event, as when the
        // pointer moves over it.
        for (QWidget* control : w->findChildren<QWidget*>()) {
            if (!control->isVisible() || control == help)
                continue;
            // The help box is cleared first, so any text read afterwards came from this control's
            // Enter event.
            help->clear();
            QEvent enter(QEvent::Enter);
            QCoreApplication::sendEvent(control, &enter);
            const QString shown = help->text();
            if (shown.isEmpty())
                continue;
            ++helped;
            auto* caption = qobject_cast<QLabel*>(control);
            // A caption with a buddy hands its help to the buddy field, so the description is read
            // there.
            QWidget* described = caption && caption->buddy() ? caption->buddy() : control;
            const QString heard = QAccessible::queryAccessibleInterface(described)->text(QAccessible::Description);
            if (heard != shown)
                problems << control->objectName() + QStringLiteral(": \"") + heard + QStringLiteral("\" for \"") + shown +
                                u'"';
        }
        w->close();
        QVERIFY2(reported(problems), "see the warnings above");
        // helped guards against a window whose hover help shows nothing at all.
        QVERIFY2(helped >= fewest, qPrintable(QString::number(helped)));
    }

    // The help window, which the scripted services do not build.
    void helpWindowNamed()
    {
        // Real services pointed at the help file, since the scripted services used by the other
        // tests build no help window.
        ui::QtServices real(QStringLiteral(QUILLON_HELP_FILE));
        real.showHelp(nullptr, QStringLiteral("Main"));
        QWidget* viewer = nullptr;
        // The viewer is found among the top-level widgets by its object name; with several matches
        // the last one wins.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("HelpViewer"))
                viewer = w;
        }
        QVERIFY(viewer);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(viewer);
        // The viewer must be announced as a window with a name, and its browser must have a name
        // of its own.
        QCOMPARE(iface->role(), QAccessible::Window);
        QVERIFY(!iface->text(QAccessible::Name).isEmpty());
        // The problems are gathered before the viewer closes, and reported only after close so the
        // viewer does not stay open on failure.
        const QStringList problems = treeProblems(viewer);
        auto* browser = viewer->findChild<QWidget*>(QStringLiteral("HelpBrowser"));
        QVERIFY(browser);
        QVERIFY(!QAccessible::queryAccessibleInterface(browser)->text(QAccessible::Name).isEmpty());
        viewer->close();
        QVERIFY2(reported(problems), "see the warnings above");
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
