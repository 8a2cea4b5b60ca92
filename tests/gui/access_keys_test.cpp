// Access keys: in every window each Alt+letter reaches one control, and
// every button with a caption has a letter of its own. Enter after a colour
// is picked from the keyboard.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>
#include <algorithm>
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
#include "animator/WizardPages.h"
#include "ui/FontDialog.h"
#include "ui/PickColor.h"

using namespace quillon;

namespace {

// Who answers each Alt+letter among the controls a window shows now.
QStringList accessKeyProblems(QWidget* window)
{
    // A multimap, so that every control claiming the same key stays listed; a key counts as a
    // problem only when it has more than one holder.
    QMultiMap<QString, QString> holders;
    QStringList problems;
    // Records the Alt+letter that QKeySequence::mnemonic finds in a caption (the letter after '&')
    // under its key text, and returns whether there was one so that a caption without a key can be
    // flagged.
    auto hold = [&](const QString& text, const QString& who) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            holders.insert(key.toString(), who);
        return !key.isEmpty();
    };
    // findChildren reaches every descendant, so controls inside stacked pages, group boxes and
    // frames are checked as well as direct children.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // isVisibleTo(window) works before the window is shown and skips pages a wizard or stack
        // hides, so a hidden page may reuse the letters of the shown one.
        if (!w->isVisibleTo(window))
            continue;
        // A label for reports: the object name and the "text" property in quotes; a widget without
        // that property gives empty quotes.
        const QString who = w->objectName() + QStringLiteral(" \"") + w->property("text").toString() + u'"';
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const bool has = hold(button->text(), who);
            // Only a push button with a caption must have a key; check boxes and radio buttons are
            // registered only when they have one, and a push button with no caption is excused.
            if (!has && qobject_cast<QPushButton*>(button) && !button->text().isEmpty())
                problems << QStringLiteral("no access key: ") + who;
        } else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) {
            // A label counts only when it has a buddy; without one its letter would move the focus
            // nowhere.
            hold(label->text(), who);
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            // Each visible menu title claims its letter against the window's other controls.
            for (QAction* menu : bar->actions()) {
                if (menu->isVisible())
                    hold(menu->text(), QStringLiteral("menu \"") + menu->text() + u'"');
            }
        }
    }
    // For example, "&Save" and "&Size" both give the key "Alt+S", so one problem names both
    // holders.
    for (const QString& key : holders.uniqueKeys()) {
        if (holders.count(key) > 1)
            problems << key + QStringLiteral(" shared by ") + QStringList(holders.values(key)).join(QStringLiteral(", "));
    }
    return problems;
}

// The field showing a colour's triple: the one the swatch fills.
QWidget* fieldShowing(QWidget* window, const QString& triple)
{
    // A line edit inside a combo box is passed over here, so that an editable combo box is
    // returned as itself by the second loop.
    for (auto* line : window->findChildren<QLineEdit*>()) {
        if (line->isVisible() && line->text() == triple && !qobject_cast<QComboBox*>(line->parentWidget()))
            return line;
    }
    // A combo box matches on its current text, which covers both editable boxes and boxes with a
    // list of triples.
    for (auto* box : window->findChildren<QComboBox*>()) {
        if (box->isVisible() && box->currentText() == triple)
            return box;
    }
    return nullptr;
}

}  // namespace

// WindowTest supplies context, services and the start and finish steps that each test function
// runs through.
class AccessKeysTest : public QObject, public test::WindowTest {
    Q_OBJECT

private slots:
    // QtTest calls init before each test function and cleanup after it, so every test function
    // starts fresh.
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    void uniquePerWindow()
    {
        QStringList problems;
        // windowCases lists every window under test, and each case builds its own window here.
        for (const auto& c : test::windowCases()) {
            auto window = c.make(*context);
            // state names what the window shows now (a wizard page or a chooser entry), so each
            // reported problem says where it was found.
            auto check = [&](const QString& state) {
                for (const QString& problem : accessKeyProblems(window.get()))
                    problems << QString::fromLatin1(c.name) + u' ' + state + QStringLiteral(": ") + problem;
            };
            // A wizard shows one page at a time, each with the buttons around it.
            test::eachState(window.get(), c, check);
        }
        // All the problems are gathered first, so a single run reports every window at once.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    // On a swatch Space and Enter open the colour dialog, and a pick leaves
    // the focus there; once the focus moves on, Enter presses the window's
    // default button again.
    void enterAfterAKeyboardPick()
    {
        QStringList problems;
        // Counts the swatches visited across all windows; the final check needs at least 14.
        int swatches = 0;
        for (const auto& c : test::windowCases()) {
            auto window = c.make(*context);
            // The window must be shown and active so that key clicks and the focus behave as they
            // do for a user.
            window->show();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
            // A wizard's swatch is on a later page: add an image and go on.
            auto* images = window->findChild<gui::WizardImagePage*>();
            // With an image in the list, the default button can move the wizard forward to the
            // page that holds a swatch.
            if (images)
                images->images().add("a.gif");
            // At most five presses of the default button, stopping as soon as any swatch is
            // visible; windows without an image page skip the loop because images is null.
            for (int step = 0; step < 5 && images; ++step) {
                const auto shown = window->findChildren<ui::PickColor*>();
                if (std::any_of(shown.begin(), shown.end(), [](auto* s) { return s->isVisible(); }))
                    break;
                if (QPushButton* forward = test::defaultButton(window.get()))
                    forward->click();
            }
            auto checkShown = [&](const QString& state) {
                for (auto* swatch : window->findChildren<ui::PickColor*>()) {
                    if (!swatch->isVisible())
                        continue;
                    ++swatches;
                    const QString who =
                        QString::fromLatin1(c.name) + u' ' + state + u' ' + swatch->objectName() + QStringLiteral(": ");
                    // The default button is the one Enter must press once the focus has left the
                    // swatch.
                    QPushButton* done = test::defaultButton(window.get());
                    if (!done) {
                        problems << who + QStringLiteral("no default button");
                        continue;
                    }
                    // Only whether it is pressed counts here, not what it does.
                    QObject::disconnect(done, &QAbstractButton::clicked, nullptr, nullptr);
                    // Counts presses from here on, for this swatch only.
                    QSignalSpy pressed(done, &QAbstractButton::clicked);
                    // Dialog starts are counted from this point, so the check below covers only
                    // this swatch's two keys.
                    const qsizetype starts = services.colorDialogStarts.size();
                    // The colours change with the swatch count, so each pick differs from the
                    // last. Two are queued, one for the dialog that Space opens and one for the
                    // dialog that Enter opens; the second is the one a field must show.
                    const QColor first(10, 20, 30 + swatches), second(40, 50, 60 + swatches);
                    services.queueColor(first);
                    services.queueColor(second);
                    // TabFocusReason gives the swatch the focus as Tab would.
                    swatch->setFocus(Qt::TabFocusReason);
                    QTest::keyClick(swatch, Qt::Key_Space);
                    // The pick must leave the focus on the swatch, or the Return below would go to
                    // another control.
                    if (QApplication::focusWidget() != swatch)
                        problems << who + QStringLiteral("the focus left the swatch after a pick");
                    QTest::keyClick(swatch, Qt::Key_Return);
                    // Exactly two starts are wanted: one from Space and one from Return.
                    if (services.colorDialogStarts.size() != starts + 2)
                        problems << who + QStringLiteral("Space and Enter opened the dialog ") +
                                        QString::number(services.colorDialogStarts.size() - starts) +
                                        QStringLiteral(" times");
                    // Return on the swatch must open the dialog, not press the default button.
                    if (!pressed.isEmpty())
                        problems << who + QStringLiteral("Enter on the swatch pressed ") + done->objectName();
                    QTest::keyClick(swatch, Qt::Key_Tab);
                    // Tab must move on, or the next step would still be testing the swatch.
                    if (QApplication::focusWidget() == swatch)
                        problems << who + QStringLiteral("Tab kept the focus on the swatch");
                    // The field is found by the second colour's triple, which is the last pick.
                    QWidget* field = fieldShowing(window.get(), ui::colorTripleOf(second));
                    if (!field) {
                        problems << who + QStringLiteral("no field shows the colour picked");
                        continue;
                    }
                    field->setFocus(Qt::BacktabFocusReason);
                    // The key goes to whatever holds the focus now, which for an editable combo
                    // box can be its inner line edit rather than the box.
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    // Exactly one press: Return in the field must press the default button, and
                    // the swatch's own Return must not have counted.
                    if (pressed.size() != 1)
                        problems << who + QStringLiteral("Enter in ") + field->objectName() + QStringLiteral(" pressed ") +
                                        done->objectName() + u' ' + QString::number(pressed.size()) +
                                        QStringLiteral(" times");
                }
            };
            checkShown(QStringLiteral("as opened"));
            // chooser names a combo box whose entries show different sets of controls, so every
            // entry is checked in turn.
            if (c.chooser) {
                auto* box = test::child<QComboBox>(window.get(), c.chooser);
                for (int entry = 0; entry < box->count(); ++entry) {
                    box->setCurrentIndex(entry);
                    // activated is emitted by hand because setCurrentIndex alone does not emit it,
                    // and the window acts on that signal.
                    emit box->activated(entry);
                    checkShown(box->itemText(entry));
                }
            }
            // Hidden, not closed: a window with picked colours would ask to save.
            window->hide();
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        // A lower bound, so the test cannot pass by finding no swatches; the message gives the
        // actual count.
        QVERIFY2(swatches >= 14, qPrintable(QString::number(swatches)));
    }
};

QTEST_MAIN(AccessKeysTest)
#include "access_keys_test.moc"
