#include "ui/FitToScreen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace quillon::ui {

namespace {

// The title bar and borders the window manager adds. Before the first
// showing they are not known yet: a title bar's worth is kept free.
QSize frameExtra(const QWidget* window)
{
    const QSize known = window->frameGeometry().size() - window->size();
    if (known.height() > 0)
        return known;
    const int title = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return {8, title + 8};
}

QPushButton* defaultButton(QWidget* window)
{
    const auto buttons = window->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->isDefault() && !button->isHidden())
            return button;
    }
    return nullptr;
}

// The layout, nested in `outer` without a widget between, whose own items
// hold `widget`; its parent layout is set in `parent`.
QLayout* layoutHolding(QLayout* outer, QWidget* widget, QLayout*& parent)
{
    for (int i = 0; i < outer->count(); ++i) {
        QLayoutItem* item = outer->itemAt(i);
        if (item->widget() == widget)
            return outer;
        if (QLayout* inner = item->layout()) {
            if (QLayout* found = layoutHolding(inner, widget, parent)) {
                if (found == inner && !parent)
                    parent = outer;
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace

QRect roomFor(const QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void keepInRoom(QWidget* window)
{
    const QRect room = roomFor(window);
    if (room.isEmpty())
        return;
    const QSize extra = frameExtra(window);
    QRect frame(window->pos(), window->size() + extra);
    frame.moveLeft(std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())));
    frame.moveTop(std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
    if (frame.topLeft() != window->pos())
        window->move(frame.topLeft());
}

bool fitToScreen(QWidget* window)
{
    QLayout* settings = window->layout();
    const QRect room = roomFor(window);
    if (!settings || room.isEmpty())
        return false;
    const QSize most = room.size() - frameExtra(window);
    const QSize wanted = window->size().expandedTo(window->sizeHint());
    if (wanted.width() <= most.width() && wanted.height() <= most.height())
        return false;

    // The row of the default button (Done, OK) stays below the scrolling part.
    QLayout* row = nullptr;
    if (QPushButton* main = defaultButton(window)) {
        QLayout* parent = nullptr;
        row = layoutHolding(settings, main, parent);
        if (row == settings || !parent) {
            row = nullptr;
        } else {
            parent->removeItem(row);
            row->setParent(nullptr);
        }
    }
    QWidget* menuBar = settings->menuBar();
    settings->setMenuBar(nullptr);

    // Moving a control to a new parent hides it until a queued show; the
    // window is being shown now, so they are shown again here, at once.
    QList<QWidget*> shown;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isHidden() && !child->isWindow())
            shown << child;
    }

    const QMargins margins = settings->contentsMargins();
    settings->setSizeConstraint(QLayout::SetFixedSize);
    auto* content = new QWidget(window);
    content->setObjectName(QStringLiteral("ScrolledSettings"));
    // Made inside the window, so moving the controls keeps their tab order.
    content->setLayout(settings);
    settings->setContentsMargins(margins.left(), margins.top(), margins.right(), row ? 0 : margins.bottom());

    auto* scroll = new QScrollArea(window);
    scroll->setObjectName(QStringLiteral("SettingsScroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    // A control the keyboard reaches is scrolled into sight.
    QObject::connect(qApp, &QApplication::focusChanged, scroll, [scroll](QWidget*, QWidget* now) {
        if (!now || !scroll->widget()->isAncestorOf(now))
            return;
        // The settings may have grown since (a list filled): place them first.
        scroll->widget()->layout()->activate();
        // The whole control, where Qt would show only a text box's caret.
        const QRect area(now->mapTo(scroll->widget(), QPoint(0, 0)), now->size());
        scroll->ensureVisible(area.center().x(), area.center().y(), area.width() / 2 + 6, area.height() / 2 + 6);
    });

    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    auto* column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->setMenuBar(menuBar);
    column->addWidget(scroll, 1);
    if (row) {
        row->setContentsMargins(margins.left(), margins.bottom(), margins.right(), margins.bottom());
        column->addLayout(row);
    }
    scroll->show();
    content->show();
    for (QWidget* child : shown)
        child->show();
    column->activate();

    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    const QSize inside = content->sizeHint();
    const int below = (row ? row->sizeHint().height() : 0) + (menuBar ? menuBar->sizeHint().height() : 0);
    QSize size(inside.width(), inside.height() + below);
    if (size.height() > most.height())
        size.rwidth() += bar;
    if (size.width() > most.width())
        size.rheight() += bar;
    window->setMaximumSize(most);
    window->resize(size.boundedTo(most));
    return true;
}

}  // namespace quillon::ui
