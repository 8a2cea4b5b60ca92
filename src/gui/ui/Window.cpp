/*
 * Provides the shared dialog behaviour of the program's windows, plus helpers for placing and
 * sizing them. The Window constructor wires up F1 help, menu help, the keyboard rules and the
 * paste guard. On the first show, showEvent adds the live-preview entry when resultNow gives a
 * result, attaches the single-line validator, fixes the size and centres the window.
 * openLivePreview creates the live window on first use and reuses it afterwards. finishDone turns
 * an engine result into either a refusal message with the focus moved, or stored code and an
 * accepted dialog, and runGeneratorWindow shows the preview only after an accepted exec.
 */
#include "ui/Window.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QShortcut>
#include <QToolButton>

#include "preview/PreviewWindow.h"
#include "ui/FitToScreen.h"
#include "ui/HelpButton.h"
#include "ui/ImagePicker.h"
#include "ui/KeyboardRules.h"
#include "ui/LivePreview.h"
#include "ui/MenuHelp.h"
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
    // Centres the whole frame, title bar included, within the screen's full geometry; for example,
    // a 1920x1080 screen at 0,0 and a 400x300 frame give the position 760,390.
    window->move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

void makeModalToOpeners(QWidget* dialog)
{
    // A dialog with a parent blocks only that parent's window chain; one without a parent falls
    // back to blocking the whole application.
    dialog->setWindowModality(dialog->parentWidget() ? Qt::WindowModal : Qt::ApplicationModal);
}

namespace {

// Layouts cache their size hints; after a change of look, recompute from
// the innermost widgets outwards.
QSize freshSizeHint(QWidget* area)
{
    const auto widgets = area->findChildren<QWidget*>();
    // findChildren lists each widget before its descendants, so walking the list backwards
    // invalidates inner layouts before the outer ones that sum them.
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
    // Each dimension grows separately, so the width may come from one look and the height from
    // another: looks of 300x200 and 250x400 reserve 300x400.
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
    // These flags give the window a title bar and a close button only, with no minimize or
    // maximize button, and ask Windows for a fixed-size frame.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    // WindowShortcut makes F1 fire while focus is anywhere inside this window, including its child
    // widgets, but not while it is in other windows.
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &Window::showHelp);
    // The same in its menus, where the open menu holds the keyboard.
    installMenuHelp(this, context_.services);
    installKeyboardRules();
    installPasteGuard();
}

int Window::exec()
{
    // Modality is decided on each exec, so a parent assigned after construction is still taken
    // into account.
    makeModalToOpeners(this);
    return QDialog::exec();
}

void Window::showHelp()
{
    services().showHelp(this, objectName());
}

void Window::showEvent(QShowEvent* event)
{
    // placed_ limits this block to the first show; later shows leave the size and position as they
    // were.
    if (!placed_) {
        placed_ = true;
        // resultNow is asked only here, so a window that gives no result at its first show never
        // gets the F5 shortcut or the button.
        if (resultNow())
            addLivePreviewEntry();
        // This runs at show time rather than in the constructor, so line edits that subclasses
        // create after the base constructor are covered too.
        keepSingleLine(this);
        if (layout())
            layout()->setSizeConstraint(QLayout::SetFixedSize);
        // adjustSize settles the size first, so that fitToScreen and centerOnScreen both work with
        // the final frame size.
        adjustSize();
        fitToScreen(this);
        centerOnScreen(this);
        keepInRoom(this);
    }
    QDialog::showEvent(event);
}

// The button sits beside the window's help button; F5 works without it.
void Window::addLivePreviewEntry()
{
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WindowShortcut);
    connect(f5, &QShortcut::activated, this, &Window::openLivePreview);
    // The live window goes with the window it shows.
    connect(this, &QDialog::finished, this, [this] {
        if (live_)
            live_->close();
    });

    // A tool button like the help, so it takes none of the window's access keys.
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("LivePreview"));
    button->setText(tr("Live Preview"));
    button->setToolTip(tr("Shows the page playing beside this window (F5)"));
    button->setAccessibleName(tr("Live Preview"));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(button, &QToolButton::clicked, this, &Window::openLivePreview);
    // A subclass that places the button itself returns true, and the fallback placement below is
    // skipped.
    if (takeLivePreviewButton(button))
        return;

    // Beside the help button; in a window without one, before its default button.
    QWidget* anchor = findChild<HelpButton*>();
    // after is 1 to put the button to the right of the help button, and 0 to put it just left of
    // the default button.
    int after = 1;
    if (!anchor) {
        after = 0;
        for (auto* push : findChildren<QPushButton*>()) {
            if (push->isDefault()) {
                anchor = push;
                break;
            }
        }
    }
    // Searches every box layout for the one that directly holds the anchor; indexOf gives -1 for
    // layouts that do not hold it.
    for (auto* row : findChildren<QBoxLayout*>()) {
        const int at = anchor ? row->indexOf(anchor) : -1;
        if (at < 0)
            continue;
        // For example, a help button at index 3 puts the new button at 4, while a default button
        // at index 2 puts it at 2 and pushes the default button to 3.
        row->insertWidget(at + after, button);
        // Made as the window shows, after its children were shown.
        button->show();
        // The tab order is set only when the button follows the help button, so Tab moves from the
        // help button to Live Preview.
        if (after)
            QWidget::setTabOrder(anchor, button);
        return;
    }
    // Elsewhere, below everything.
    if (auto* whole = qobject_cast<QBoxLayout*>(layout())) {
        whole->addWidget(button, 0, Qt::AlignRight);
        button->show();
    }
}

void Window::openLivePreview()
{
    // The settings are evaluated on every request, so F5 does nothing while the current settings
    // yield no result.
    const auto result = resultNow();
    if (!result)
        return;
    if (!live_) {
        // Asked before the module loads: starting the engine here would end
        // the program.
        if (const QString refusal = liveViewInstalled() ? liveViewRefusal() : QString(); !refusal.isEmpty()) {
            offerPageInstead(services(), this, *result, refusal);
            return;
        }
        LiveViewModule* module = liveViewModule();
        if (!module) {
            // Without a module, the same offer appears with no reason given.
            offerPageInstead(services(), this, *result);
            return;
        }
        live_ = new LiveWindow(*this, *module);
        // WA_ShowWithoutActivating keeps the keyboard in this window when the live window first
        // appears.
        live_->setAttribute(Qt::WA_ShowWithoutActivating);
    }
    LiveWindow* live = liveWindow();
    // again is true when the live window is already visible, meaning this is a repeated request.
    const bool again = live->isVisible();
    if (!again) {
        live->placeBesideGenerator();
        live->show();
    }
    // Asked for again, it comes back in front and takes the keys; opened,
    // it stands in front and typing goes on in the settings.
    live->setWindowState(live->windowState() & ~Qt::WindowMinimized);
    live->raise();
    if (again)
        live->activateWindow();
    else
        activateWindow();
    // A live window with no stop reason plays at once; one that has stopped is restarted through
    // playAgain.
    if (live->stoppedBecause().isEmpty())
        live->playNow();
    else
        live->playAgain();
}

LiveWindow* Window::liveWindow() const
{
    // live_ is only ever assigned a LiveWindow, and a null pointer stays null.
    return static_cast<LiveWindow*>(live_.data());
}

QString Window::pictureFolder() const
{
    if (!browsedFolder_.isEmpty())
        return browsedFolder_;
    if (auto* picker = findChild<ImagePicker*>(); picker && !picker->folder().isEmpty())
        return picker->folder();
    return context_.startFolder;
}

bool Window::finishDone(const GeneratorResult& result)
{
    // A refusal returns false without touching the context, so any code generated earlier stays as
    // it was.
    if (result.refused()) {
        const auto& refusal = result.refusal();
        services().message(this, toQt(refusal.message));
        if (!refusal.focus.empty()) {
            // focus names a widget by its object name; a name that no child has leaves the focus
            // where it was.
            if (auto* field = findChild<QWidget*>(toQt(refusal.focus)))
                field->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    // Code, folder and title are stored before accept, so they are already in place when exec
    // returns to the opener.
    context_.generatedCode = result.generated().text;
    context_.generatedFolder = pictureFolder();
    context_.generatedTitle = windowTitle();
    services().message(this, toQt(result.generated().advice));
    accept();
    return true;
}

void runGeneratorWindow(AppContext& context, QDialog& window)
{
    // A rejected or closed window shows no preview.
    if (window.exec() != QDialog::Accepted)
        return;
    PreviewWindow preview(context, context.mainWindow);
    preview.exec();
}

}  // namespace quillon::ui
