#include "ui/MenuHelp.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

#include "ui/Services.h"

namespace quillon::ui {

namespace {

bool isPlainF1(const QEvent* event)
{
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->key() == Qt::Key_F1 && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Watches the whole application rather than each menu: context menus are
// made as they open, long after the window was built.
class MenuHelp : public QObject {
public:
    MenuHelp(QWidget* window, Services& services) : QObject(window), window_(window), services_(services) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto* menu = qobject_cast<QMenu*>(watched);
        if (!menu || !isPlainF1(event))
            return false;
        // A submenu hangs from its menu, a menu from its bar or control.
        QMenu* outermost = menu;
        while (auto* above = qobject_cast<QMenu*>(outermost->parentWidget()))
            outermost = above;
        QWidget* owner = outermost->parentWidget();
        if (!owner || owner->window() != window_)
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            // The key is the menu's, not a shortcut's such as Help, Contents.
            event->accept();
            return true;
        }
        const QAction* entry = menu->activeAction();
        QString topic = entry ? entry->data().toString() : QString();
        if (topic.isEmpty())
            topic = window_->objectName();
        // The menus give way to the help, as they do to any window they open.
        for (QWidget* open = menu; open; open = open == outermost ? nullptr : open->parentWidget())
            open->close();
        if (auto* bar = qobject_cast<QMenuBar*>(owner)) {
            bar->setActiveAction(nullptr);
            // Opened from the keyboard, the bar keeps the focus (and lights
            // its first menu again on the way back) until Escape hands it on.
            if (bar->hasFocus()) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(bar, &escape);
            }
        }
        services_.showHelp(window_, topic);
        return true;
    }

private:
    QWidget* window_;
    Services& services_;
};

}  // namespace

void installMenuHelp(QWidget* window, Services& services)
{
    QCoreApplication::instance()->installEventFilter(new MenuHelp(window, services));
}

}  // namespace quillon::ui
