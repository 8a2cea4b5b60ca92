/*
 * Filters every event of the application and swallows a paste into a line edit or a multi-line
 * text box when the clipboard, or for a middle click the selection, holds no text.
 * installPasteGuard hangs one named guard on the application object and installs it as an
 * application-wide event filter; the name lets later calls find it and return without adding a
 * second one.
 */
#include "ui/PasteGuard.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace quillon::ui {

namespace {

const char* const kGuardName = "PasteGuard";

bool isMultiLineBox(const QObject* object)
{
    return qobject_cast<const QPlainTextEdit*>(object) || qobject_cast<const QTextEdit*>(object);
}

// A key goes to the box itself; a click to a multi-line box's viewport.
bool isTextBox(const QObject* object)
{
    return qobject_cast<const QLineEdit*>(object) || isMultiLineBox(object);
}

bool isClickedTextBox(const QObject* object)
{
    if (qobject_cast<const QLineEdit*>(object))
        return true;
    // A multi-line box gets its mouse events on its viewport, whose parent is the scroll area that
    // is the box itself; a line edit is matched directly.
    const auto* area = object ? qobject_cast<const QAbstractScrollArea*>(object->parent()) : nullptr;
    return area && area->viewport() == object && isMultiLineBox(area);
}

bool holdsText(QClipboard::Mode mode)
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    return data && data->hasText();
}

class PasteGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            // Returning true drops the key when the clipboard has no text; with text the key goes
            // on to the box.
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) && isTextBox(watched))
                return !holdsText(QClipboard::Clipboard);
            return false;
        case QEvent::MouseButtonRelease:
            // The middle button pastes the selection where the system has one.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton && isClickedTextBox(watched) &&
                QGuiApplication::clipboard()->supportsSelection())
                return !holdsText(QClipboard::Selection);
            return false;
        default:
            return false;
        }
    }
};

}  // namespace

void installPasteGuard()
{
    auto* app = QCoreApplication::instance();
    if (!app || app->findChild<QObject*>(QLatin1String(kGuardName), Qt::FindDirectChildrenOnly))
        return;
    auto* guard = new PasteGuard(app);
    guard->setObjectName(QLatin1String(kGuardName));
    app->installEventFilter(guard);
}

}  // namespace quillon::ui
