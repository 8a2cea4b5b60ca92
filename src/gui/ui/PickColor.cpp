#include "ui/PickColor.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "snippet/Fields.h"
#include "ui/Spoken.h"
#include "ui/Text.h"

namespace quillon::ui {

QString colorTripleOf(const QColor& color)
{
    // The engine's form: red in the low byte.
    const auto value = static_cast<std::uint32_t>(color.red()) | (static_cast<std::uint32_t>(color.green()) << 8) |
                       (static_cast<std::uint32_t>(color.blue()) << 16);
    return toQt(ColorTriple(value));
}

namespace {

// A label would be read as static text that can only take the focus; the
// swatch is read as a button that can be pressed, named by what it sets.
class PickColorAccessible : public QAccessibleWidget {
public:
    explicit PickColorAccessible(PickColor* swatch) : QAccessibleWidget(swatch, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return swatch()->spokenName();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return QStringList(pressAction()) << QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Queued: the colour dialog is modal and the caller must not wait on it.
        QMetaObject::invokeMethod(swatch(), &PickColor::pick, Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction())
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    PickColor* swatch() const { return static_cast<PickColor*>(widget()); }
};

QAccessibleInterface* pickColorAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1StringView(PickColor::staticMetaObject.className()))
        return new PickColorAccessible(static_cast<PickColor*>(object));
    return nullptr;
}

}  // namespace

PickColor::PickColor(ColorDialog& dialog, QWidget* parent) : QLabel(tr("Select"), parent), dialog_(dialog)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pickColorAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFrameShape(QFrame::Box);
    setAlignment(Qt::AlignCenter);
    setMinimumWidth(52);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setToolTip(tr("Choose a colour"));
}

PickColor::PickColor(ColorDialog& dialog, QComboBox* target, QWidget* parent) : PickColor(dialog, parent)
{
    combo_ = target;
}

PickColor::PickColor(ColorDialog& dialog, QLineEdit* target, QWidget* parent) : PickColor(dialog, parent)
{
    line_ = target;
}

void PickColor::pick()
{
    const auto color = dialog_.choose(window());
    if (!color)
        return;  // a cancelled dialog leaves the field as the user left it
    QPalette pal = palette();
    pal.setColor(QPalette::Window, *color);
    setPalette(pal);
    setAutoFillBackground(true);
    setText(QString());
    picked_ = *color;
    const QString triple = colorTripleOf(*color);
    if (combo_)
        combo_->setEditText(triple);
    if (line_)
        line_->setText(triple);
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    emit colorPicked(*color);
}

QString PickColor::spokenName() const
{
    QWidget* field = combo_ ? static_cast<QWidget*>(combo_) : static_cast<QWidget*>(line_);
    QString caption;
    // The field's own label names the swatch; it may change with what the window shows.
    const QList<QLabel*> labels = window()->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        if (label->buddy() == field && label != this) {
            caption = spokenCaption(label->text());
            break;
        }
    }
    // A caption used in two frames gets its frame's title, so the swatches differ.
    const auto sameCaption = std::count_if(labels.begin(), labels.end(), [&](const QLabel* label) {
        return label->buddy() && spokenCaption(label->text()) == caption;
    });
    if (!caption.isEmpty() && sameCaption > 1) {
        for (QWidget* up = parentWidget(); up && up != window(); up = up->parentWidget()) {
            if (auto* frame = qobject_cast<QGroupBox*>(up)) {
                caption = spokenCaption(frame->title()) + QStringLiteral(", ") + caption;
                break;
            }
        }
    }
    if (caption.isEmpty() && field)
        caption = field->accessibleName();
    if (caption.isEmpty())
        caption = tr("Colour");
    return caption + QStringLiteral(": ") + (picked_ ? colorTripleOf(*picked_) : tr("none chosen"));
}

void PickColor::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        pick();
    QLabel::mouseReleaseEvent(event);
}

void PickColor::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The focus mark: the frame in the highlight colour, as a focused button
    // shows it, with an inner line that stands out on any picked colour.
    QPainter painter(this);
    const QRect outer = rect().adjusted(1, 1, -2, -2);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(outer);
    const QColor back = autoFillBackground() ? palette().color(QPalette::Window) : palette().color(backgroundRole());
    painter.setPen(QPen(back.lightness() > 140 ? Qt::black : Qt::white, 1, Qt::DotLine));
    painter.drawRect(outer.adjusted(2, 2, -2, -2));
}

void PickColor::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        pick();
        return;
    }
    QLabel::keyPressEvent(event);
}

}  // namespace quillon::ui
