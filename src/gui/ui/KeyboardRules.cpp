#include "ui/KeyboardRules.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace quillon::ui {

namespace {

const char* const kRulesName = "KeyboardRules";

bool isTextBox(const QObject* object)
{
    // An editable combo box gets the key first and hands it to its line edit.
    return qobject_cast<const QLineEdit*>(object) || qobject_cast<const QPlainTextEdit*>(object) ||
           qobject_cast<const QTextEdit*>(object) || qobject_cast<const QComboBox*>(object) ||
           qobject_cast<const QAbstractSpinBox*>(object);
}

// The printable character of a key press, or a null QChar.
QChar typedChar(const QKeyEvent* key)
{
    const QString text = key->text();
    if (text.size() != 1 || !text.at(0).isPrint() || text.at(0).isSpace())
        return {};
    return text.at(0);
}

bool isStrayAltKey(const QKeyEvent* key)
{
    // Alt alone (with or without Shift). Ctrl+Alt is AltGr on Windows and
    // types characters such as the euro sign, so it is left alone.
    const auto modifiers = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return modifiers == Qt::AltModifier && !typedChar(key).isNull();
}

// Handles a letter typed into an open menu; false leaves the key to the menu.
bool moveToAccessKey(QMenu* menu, const QKeyEvent* key)
{
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier && modifiers != Qt::AltModifier && modifiers != Qt::ShiftModifier)
        return false;
    const QChar typed = typedChar(key);
    if (typed.isNull())
        return false;
    const int wanted = typed.toUpper().unicode();

    const QList<QAction*> actions = menu->actions();
    QList<QAction*> matches;
    bool heldByOthers = false;  // by a hidden or greyed entry
    qsizetype after = -1;       // first match after the entry shown now
    const qsizetype current = actions.indexOf(menu->activeAction());
    for (qsizetype i = 0; i < actions.size(); ++i) {
        QAction* action = actions[i];
        if (action->isSeparator())
            continue;
        const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
        if (mnemonic.isEmpty() || (mnemonic[0].key() & 0xffff) != wanted)
            continue;
        if (!action->isVisible() || !action->isEnabled()) {
            heldByOthers = true;
            continue;
        }
        if (after < 0 && current >= 0 && i > current)
            after = matches.size();
        matches << action;
    }
    // A key that only hidden or greyed entries hold does nothing: Qt would
    // stop on such an entry and never reach an enabled one with the same key.
    // A key that no entry holds is left to Qt.
    if (matches.isEmpty())
        return heldByOthers;
    menu->setActiveAction(matches.value(after < 0 ? 0 : after));
    if (matches.size() == 1) {
        // Enter opens it the way the menu opens any entry: closing first.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(menu, &enter);
    }
    return true;
}

class KeyboardRules : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (auto* menu = qobject_cast<QMenu*>(watched))
            return moveToAccessKey(menu, key);
        return isTextBox(watched) && isStrayAltKey(key);
    }
};

}  // namespace

void installKeyboardRules()
{
#ifdef Q_OS_MACOS
    // Option (Alt) types characters there, and menus follow the system.
    return;
#else
    auto* app = QCoreApplication::instance();
    if (!app || app->findChild<QObject*>(QLatin1String(kRulesName), Qt::FindDirectChildrenOnly))
        return;
    auto* rules = new KeyboardRules(app);
    rules->setObjectName(QLatin1String(kRulesName));
    app->installEventFilter(rules);
#endif
}

void addCloseKeys(QWidget* window)
{
    QList<QKeySequence> keys{QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Close)) {
        if (!keys.contains(key))
            keys << key;
    }
    auto* closing = new QAction(window);
    closing->setShortcuts(keys);
    closing->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(closing, &QAction::triggered, window, &QWidget::close);
    window->addAction(closing);
}

}  // namespace quillon::ui
