#include "ui/Window.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QShortcut>

#include "preview/PreviewWindow.h"
#include "ui/FitToScreen.h"
#include "ui/KeyboardRules.h"
#include "ui/PasteGuard.h"
#include "ui/SingleLine.h"
#include "ui/Text.h"

namespace quillon::ui {

void centerOnScreen(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize size = window->frameGeometry().size();
    window->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void makeModalToOpeners(QWidget* dialog)
{
    dialog->setWindowModality(dialog->parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
}

namespace {

// Layouts cache their size hints; after a change of look, recompute from
// the innermost widgets outwards.
QSize freshSizeHint(QWidget* area)
{
    const auto widgets = area->findChildren<QWidget*>();
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it) {
        if ((*it)->layout())
            (*it)->layout()->invalidate();
        (*it)->updateGeometry();
    }
    if (area->layout()) {
        area->layout()->invalidate();
        area->layout()->activate();
    }
    return area->sizeHint();
}

}  // namespace

void reserveLargest(QWidget* area, const std::vector<std::function<void()>>& looks)
{
    QSize largest(0, 0);
    for (const auto& look : looks) {
        look();
        largest = largest.expandedTo(freshSizeHint(area));
    }
    area->setMinimumSize(largest);
}

Window::Window(AppContext& context, const QString& name, const QString& caption, QWidget* parent)
    : QDialog(parent), context_(context)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &Window::showHelp);
    installKeyboardRules();
    installPasteGuard();
}

int Window::exec()
{
    makeModalToOpeners(this);
    return QDialog::exec();
}

void Window::showHelp()
{
    services().showHelp(this, objectName());
}

void Window::showEvent(QShowEvent* event)
{
    if (!placed_) {
        placed_ = true;
        keepSingleLine(this);
        if (layout())
            layout()->setSizeConstraint(QLayout::SetFixedSize);
        adjustSize();
        fitToScreen(this);
        centerOnScreen(this);
        keepInRoom(this);
    }
    QDialog::showEvent(event);
}

bool Window::finishDone(const GeneratorResult& result)
{
    if (result.refused()) {
        const auto& refusal = result.refusal();
        services().message(this, toQt(refusal.message));
        if (!refusal.focus.empty()) {
            if (auto* field = findChild<QWidget*>(toQt(refusal.focus)))
                field->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    context_.generatedCode = result.generated().text;
    services().message(this, toQt(result.generated().advice));
    accept();
    return true;
}

void runGeneratorWindow(AppContext& context, QDialog& window)
{
    if (window.exec() != QDialog::Accepted)
        return;
    PreviewWindow preview(context, context.mainWindow);
    preview.exec();
}

}  // namespace quillon::ui
