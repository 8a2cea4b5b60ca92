// The engine's descriptions of the generators' settings and the windows
// agree: each described caption is one the window shows, each control
// starts in the window as described, with the described entries.
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>
#include <functional>
#include <map>

#include "EveryWindow.h"
#include "WindowTest.h"
#include "app/Applets.h"
#include "forms/GeneratorForms.h"

using namespace quillon;

namespace {

// A caption as the description holds it: access keys gone.
QString plain(QString text)
{
    // Doubled ampersands stand for one literal ampersand. They are parked as \x01 before the
    // single ampersands (access-key marks) are removed, then put back as one ampersand. For
    // example, "Save && &Quit" becomes "Save & Quit"; without the parking step both ampersands
    // would vanish.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// Every caption the window holds now: labels, frame titles, buttons, menu
// entries and the list headers.
QStringList captions(QWidget* window)
{
    // Label texts are taken as written. Group titles, button texts and action texts go through
    // plain first.
    QStringList out;
    for (auto* w : window->findChildren<QLabel*>())
        out << w->text();
    for (auto* w : window->findChildren<QGroupBox*>())
        out << plain(w->title());
    for (auto* w : window->findChildren<QAbstractButton*>())
        out << plain(w->text());
    for (auto* a : window->findChildren<QAction*>())
        out << plain(a->text());
    // Views without a model are skipped. Each other view adds every horizontal header of its
    // model, so a five-column list contributes five captions.
    for (auto* view : window->findChildren<QAbstractItemView*>()) {
        if (auto* model = view->model()) {
            for (int column = 0; column < model->columnCount(); ++column)
                out << model->headerData(column, Qt::Horizontal).toString();
        }
    }
    return out;
}

// Keeps the described order, because the QStringList comparisons that use it are order-sensitive.
QStringList qt(const std::vector<std::string>& list)
{
    QStringList out;
    for (const auto& s : list)
        out << QString::fromStdString(s);
    return out;
}

// Entries in index order, so the window's list must match the description in content and in order.
QStringList items(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// What is wrong with one control's start in the window: empty when nothing.
QString startProblem(QWidget* window, const Control& c)
{
    // The checks below run in a fixed order and the first mismatch is returned, so a later check
    // is reached only when the earlier ones pass. `where` prefixes each message with the key and
    // the object name.
    const QString name = QString::fromStdString(c.name);
    const QString start = QString::fromStdString(c.start);
    const QString where = QString::fromStdString(c.key) + u' ' + name + QStringLiteral(": ");
    // Project controls are menu actions found by object name; only whether one exists is checked,
    // with no start value.
    if (c.kind == ControlKind::Project)
        return window->findChild<QAction*>(name) ? QString() : where + QStringLiteral("no menu entry");
    QWidget* w = window->findChild<QWidget*>(name);
    if (!w)
        return where + QStringLiteral("no such control");
    // Text controls must hold the start string exactly, and the message carries the text actually
    // shown.
    if (auto* line = qobject_cast<QLineEdit*>(w); line && line->text() != start)
        return where + line->text();
    if (auto* text = qobject_cast<QPlainTextEdit*>(w); text && text->toPlainText() != start)
        return where + text->toPlainText();
    if (auto* label = qobject_cast<QLabel*>(w); label && label->text() != start)
        return where + label->text();
    // Only the exact start "true" expects a checked box; any other start, such as "1", expects it
    // unchecked.
    if (auto* check = qobject_cast<QCheckBox*>(w); check && check->isChecked() != (c.start == "true"))
        return where + QStringLiteral("checked the other way");
    // Sliders with a non-empty shownFor are skipped here, since their value and range depend on a
    // chooser and checkControls checks them per chosen value.
    if (auto* slider = qobject_cast<QSlider*>(w); slider && c.shownFor.empty()) {
        if (slider->value() != start.toInt() || slider->minimum() != c.min || slider->maximum() != c.max)
            return where + QStringLiteral("%1 from %2 to %3").arg(slider->value()).arg(slider->minimum()).arg(slider->maximum());
    }
    if (auto* box = qobject_cast<QComboBox*>(w)) {
        if (box->currentText() != start)
            return where + box->currentText();
        if (box->isEditable() != c.editable)
            return where + QStringLiteral("editable the other way");
        // Transition combos have their entries left unchecked; all others must list exactly the
        // described entries.
        if (c.kind != ControlKind::Transition && items(box) != qt(c.entries))
            return where + items(box).join(u'|');
    }
    // The radio group's control is a container whose radio buttons, in findChildren order, must
    // carry entryLabels. The expected checked caption is the label at start's index in entries:
    // with entries {"a","b"}, labels {"One","Two"} and start "b", "Two" must be checked. A start
    // not among the entries expects no checked button.
    if (c.kind == ControlKind::Radio) {
        QStringList labels;
        QString chosen;
        for (auto* radio : w->findChildren<QRadioButton*>()) {
            labels << radio->text();
            if (radio->isChecked())
                chosen = radio->text();
        }
        if (labels != qt(c.entryLabels))
            return where + labels.join(u'|');
        const auto at = std::find(c.entries.begin(), c.entries.end(), c.start);
        const QString expected =
            at == c.entries.end() ? QString() : QString::fromStdString(c.entryLabels[std::size_t(at - c.entries.begin())]);
        if (chosen != expected)
            return where + QStringLiteral("chosen: ") + chosen;
    }
    // An empty string means the control starts as described.
    return {};
}

// Sets what decides which controls show (the image effects' picker, the
// password type, the clock's time zone choice) to one value.
void choose(QWidget* window, const Control& chooser, const std::string& value)
{
    QWidget* w = window->findChild<QWidget*>(QString::fromStdString(chooser.name));
    // Setting the index alone does not emit activated, which Qt emits only for user choices, so it
    // is emitted here to run whatever the window connects to it.
    if (auto* box = qobject_cast<QComboBox*>(w)) {
        const int index = box->findText(QString::fromStdString(value));
        box->setCurrentIndex(index);
        emit box->activated(index);
        return;
    }
    // For a radio group, the value is mapped to its caption through the matching index in entries
    // and entryLabels. The button with that caption is then clicked, which emits its signals as a
    // user click would.
    const auto at = std::find(chooser.entries.begin(), chooser.entries.end(), value);
    const QString caption = QString::fromStdString(chooser.entryLabels[std::size_t(at - chooser.entries.begin())]);
    for (auto* radio : w->findChildren<QRadioButton*>()) {
        if (radio->text() == caption)
            radio->click();
    }
}

using WindowMaker = std::function<std::unique_ptr<QWidget>(ui::AppContext&)>;

// The window (or dialog) that holds a form's controls.
const std::map<std::string, WindowMaker>& makers()
{
    // Built once on first use; keys are the forms' window names. Lookups use at(), which throws
    // for a name missing here. ImgProps is made with an empty FrameEntry.
    static const std::map<std::string, WindowMaker> list{
        {"Typer", [](ui::AppContext& c) { return std::make_unique<gui::TyperWindow>(c, nullptr); }},
        {"Swirly", [](ui::AppContext& c) { return std::make_unique<gui::SwirlyWindow>(c, nullptr); }},
        {"Clock", [](ui::AppContext& c) { return std::make_unique<gui::ClockWindow>(c, nullptr); }},
        {"DynaBut", [](ui::AppContext& c) { return std::make_unique<gui::DynaButWindow>(c, nullptr); }},
        {"AppletProps", [](ui::AppContext& c) { return std::make_unique<gui::AppletPropsWindow>(c, nullptr); }},
        {"StatusBar", [](ui::AppContext& c) { return std::make_unique<gui::StatusBarWindow>(c, nullptr); }},
        {"Fade", [](ui::AppContext& c) { return std::make_unique<gui::FadeWindow>(c, nullptr); }},
        {"Password", [](ui::AppContext& c) { return std::make_unique<gui::PasswordWindow>(c, nullptr); }},
        {"ImageEffects", [](ui::AppContext& c) { return std::make_unique<gui::ImageEffectsWindow>(c, nullptr); }},
        {"Anim", [](ui::AppContext& c) { return std::make_unique<gui::AnimWindow>(c, nullptr); }},
        {"ImgProps", [](ui::AppContext& c) { return std::make_unique<gui::ImgPropsWindow>(c, FrameEntry{}, nullptr); }},
        {"AnimWizard", [](ui::AppContext& c) { return std::make_unique<gui::AnimWizardWindow>(c, nullptr); }},
        {"BBWizard", [](ui::AppContext& c) { return std::make_unique<gui::BBWizardWindow>(c, nullptr); }},
    };
    return list;
}

// Where a sub-form's or a row's fields sit: their own dialog, or the window itself.
std::string fieldsWindow(const std::string& window, const Control& c)
{
    // Fields under "properties" live in the AppletProps dialog whatever the window, and Anim's
    // "frames" fields in ImgProps. All other fields sit in the same window.
    if (c.key == "properties")
        return "AppletProps";
    if (window == "Anim" && c.key == "frames")
        return "ImgProps";
    return window;
}

}  // namespace

class FormsAgreeTest : public QObject, quillon::test::WindowTest {
    Q_OBJECT

private:
    // Checks the controls in a fresh window of the given form name.
    void checkControls(const std::string& window, const std::vector<Control>& controls, const std::string& form)
    {
        // Each call makes its own window, so start values are read before anything has been
        // changed. Recursive calls for fields build theirs separately.
        auto made = makers().at(window)(*context);
        QWidget* w = made.get();
        const QStringList shown = captions(w);
        for (const auto& c : controls) {
            const QString what = QString::fromStdString(form + "." + c.key);
            // The file of a frame is the editor's list (the frames' own caption), not a field of the dialog.
            if (window == "ImgProps" && c.key == "file")
                continue;
            // Controls shown only for some chooser values have no fixed caption; theirs are
            // checked per value in the second loop.
            if (c.shownFor.empty()) {
                QVERIFY2(shown.contains(QString::fromStdString(c.label)),
                         qPrintable(what + QStringLiteral(": no caption \"") + QString::fromStdString(c.label) + u'"'));
            }
            const QString problem = startProblem(w, c);
            QVERIFY2(problem.isEmpty(), qPrintable(what + QStringLiteral(" starts otherwise: ") + problem));
            // The form path grows with each level, e.g. "Anim" becomes "Anim.frames", so failures
            // name the nested field.
            if (!c.fields.empty())
                checkControls(fieldsWindow(window, c), c.fields, form + "." + c.key);
        }
        // The captions and ranges each value of a chooser shows.
        for (const auto& c : controls) {
            for (const auto& s : c.shownFor) {
                // A fresh window for every chooser value keeps choices from piling up. The chooser
                // is found by shownWith among the same controls.
                auto fresh = makers().at(window)(*context);
                choose(fresh.get(), *findControl(controls, c.shownWith), s.value);
                const QString what = QString::fromStdString(form + "." + c.key + " for " + s.value);
                QVERIFY2(captions(fresh.get()).contains(QString::fromStdString(s.label)),
                         qPrintable(what + QStringLiteral(": no caption \"") + QString::fromStdString(s.label) + u'"'));
                auto* control = fresh->findChild<QWidget*>(QString::fromStdString(c.name));
                // The window is never shown, so visibility is judged relative to it with
                // isVisibleTo rather than isVisible.
                QVERIFY2(control && control->isVisibleTo(fresh.get()), qPrintable(what + QStringLiteral(": hidden")));
                if (auto* slider = qobject_cast<QSlider*>(control)) {
                    QCOMPARE(slider->value(), s.start);
                    QCOMPARE(slider->minimum(), s.min);
                    QCOMPARE(slider->maximum(), s.max);
                }
            }
        }
    }

private slots:
    // QtTest calls init and cleanup around every test function, so startTest and finishTest
    // bracket each one.
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    // The forms in the main window's order, with its captions and words.
    void theFormsFollowTheMainWindow()
    {
        const auto& forms = generatorForms();
        // Forms and applets are paired by index, so count, order, window, caption and summary must
        // all agree.
        QCOMPARE(forms.size(), app::applets().size());
        for (std::size_t i = 0; i < forms.size(); ++i) {
            const app::Applet& applet = app::applets()[i];
            QCOMPARE(QString::fromStdString(forms[i].window), QString::fromLatin1(applet.window));
            QCOMPARE(QString::fromStdString(forms[i].caption), QString::fromLatin1(applet.title));
            QCOMPARE(QString::fromStdString(forms[i].summary), QString::fromLatin1(applet.description));
        }
    }

    void eachFormAgreesWithItsWindow_data()
    {
        // One data row per form, named after it, so each form passes or fails on its own.
        QTest::addColumn<QString>("form");
        for (const auto& f : generatorForms())
            QTest::newRow(f.name.c_str()) << QString::fromStdString(f.name);
    }

    void eachFormAgreesWithItsWindow()
    {
        QFETCH(QString, form);
        const GeneratorForm& f = *findGeneratorForm(form.toStdString());
        // This window is made only to check its object name and title. It is released before
        // checkControls builds its own windows.
        auto window = makers().at(f.window)(*context);
        QCOMPARE(window->objectName(), QString::fromStdString(f.window));
        QCOMPARE(window->windowTitle(), QString::fromStdString(f.title));
        window.reset();
        checkControls(f.window, f.controls, f.name);
    }
};

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is declared in
// this .cpp.
QTEST_MAIN(FormsAgreeTest)
#include "forms_agree_test.moc"
