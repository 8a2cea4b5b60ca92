/*
 * Builds a font dialog from two pairs of a box and a list: name, and size. Typing in a box moves
 * its list's selection with signals blocked. Selecting in a list writes the entry into its box.
 * Every change of either box's text runs refresh, which enables OK and updates the sample only
 * while choice() makes a font. One anchored pattern is both the size box's validator and the test
 * in pointSizeOf, so a size has at most four whole digits and two decimals, with a point.
 */
#include "ui/FontDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace quillon::ui {

namespace {

// Whole points or hundredths, as typed; the decimal sign is always a point,
// as it is written into the tag.
const QRegularExpression kSizePattern(
    QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{0,4}(\\.[0-9]{0,2})?")));

// Six significant digits and no trailing zeros: 12.0 gives "12" and 10.5 gives "10.5", so a whole
// size reads exactly as its list entry.
QString sizeText(double points)
{
    return QString::number(points, 'g', 6);
}

// Selects the first entry that starts with `text` without touching the box.
void followInList(QListWidget* list, const QString& text)
{
    // Blocked so that moving the row does not fire itemSelectionChanged. That signal would
    // overwrite the text being typed with the whole entry, turning "Ar" into the first family that
    // starts with it.
    const QSignalBlocker quiet(list);
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().startsWith(text, Qt::CaseInsensitive)) {
            list->setCurrentRow(i);
            list->scrollToItem(list->item(i), QAbstractItemView::PositionAtTop);
            return;
        }
    }
    // When no entry starts with the text, the list shows nothing selected or current.
    list->clearSelection();
    list->setCurrentRow(-1);
}

}  // namespace

std::optional<double> pointSizeOf(const QString& text)
{
    if (!kSizePattern.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double points = text.toDouble(&ok);
    if (!ok || points <= 0)
        return std::nullopt;
    return points;
}

FontDialog::FontDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(tr("Font"));

    auto* nameLabel = new QLabel(tr("&Font:"), this);
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("FontName"));
    nameLabel->setBuddy(name_);
    names_ = new QListWidget(this);
    names_->setObjectName(QStringLiteral("FontNames"));
    names_->setAccessibleName(tr("Fonts"));
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isPrivateFamily(family))
            names_->addItem(family);
    }
    names_->setMinimumWidth(220);

    auto* sizeLabel = new QLabel(tr("&Size:"), this);
    size_ = new QLineEdit(this);
    size_->setObjectName(QStringLiteral("FontSize"));
    size_->setValidator(new QRegularExpressionValidator(kSizePattern, size_));
    size_->setMaximumWidth(80);
    sizeLabel->setBuddy(size_);
    sizes_ = new QListWidget(this);
    sizes_->setObjectName(QStringLiteral("FontSizes"));
    sizes_->setAccessibleName(tr("Sizes"));
    for (const int points : QFontDatabase::standardSizes())
        sizes_->addItem(QString::number(points));
    sizes_->setMaximumWidth(80);

    auto* sampleBox = new QGroupBox(tr("Sample"), this);
    sample_ = new QLabel(QStringLiteral("AaBbYyZz"), sampleBox);
    sample_->setObjectName(QStringLiteral("Sample"));
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setFixedHeight(60);
    auto* sampleLayout = new QVBoxLayout(sampleBox);
    sampleLayout->addWidget(sample_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setObjectName(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("Cancel"));
    // Platforms differ in whether the standard captions carry access keys.
    ok_->setText(tr("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout;
    grid->addWidget(nameLabel, 0, 0);
    grid->addWidget(sizeLabel, 0, 1);
    grid->addWidget(name_, 1, 0);
    grid->addWidget(size_, 1, 1);
    grid->addWidget(names_, 2, 0);
    grid->addWidget(sizes_, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(sampleBox);
    layout->addWidget(buttons);

    connect(name_, &QLineEdit::textEdited, this, &FontDialog::nameTyped);
    connect(size_, &QLineEdit::textEdited, this, &FontDialog::sizeTyped);
    connect(name_, &QLineEdit::textChanged, this, &FontDialog::refresh);
    connect(size_, &QLineEdit::textChanged, this, &FontDialog::refresh);
    // A box takes what the user selects in its list (a click, the arrow
    // keys), not the entry that a list makes current as it gets the focus.
    const auto follow = [this](QListWidget* list, QLineEdit* box) {
        // setText changes the box's text, so refresh runs. It is not textEdited, so nameTyped and
        // sizeTyped do not feed back into the list. An emptied selection writes nothing, so the
        // clearing done while typing never empties the box.
        connect(list, &QListWidget::itemSelectionChanged, this, [list, box] {
            const auto selected = list->selectedItems();
            if (!selected.isEmpty())
                box->setText(selected.first()->text());
        });
    };
    follow(names_, name_);
    follow(sizes_, size_);

    // Starts on the program's own font, so OK answers at once.
    const QFont start = QApplication::font();
    name_->setText(start.family());
    followInList(names_, start.family());
    // pointSizeF is -1 when the application font is set in pixels; 10 points is used then.
    const double startSize = start.pointSizeF() > 0 ? start.pointSizeF() : 10;
    size_->setText(sizeText(startSize));
    // Here a prefix match, unlike the exact match sizeTyped uses.
    followInList(sizes_, size_->text());
    refresh();
    name_->setFocus();
}

void FontDialog::nameTyped(const QString& text)
{
    followInList(names_, text);
}

void FontDialog::sizeTyped(const QString& text)
{
    // The list shows a whole size only when it is the size typed.
    const QSignalBlocker quiet(sizes_);
    // Exact match: typing "1" does not highlight "10", and "10.5" leaves no entry current.
    const auto items = sizes_->findItems(text, Qt::MatchExactly);
    sizes_->clearSelection();
    sizes_->setCurrentItem(items.isEmpty() ? nullptr : items.first());
}

std::optional<FontChoice> FontDialog::choice() const
{
    const auto points = pointSizeOf(size_->text());
    // The name only has to be non-blank; it is returned untrimmed, as typed.
    if (name_->text().trimmed().isEmpty() || !points)
        return std::nullopt;
    return FontChoice{name_->text(), *points};
}

void FontDialog::refresh()
{
    const auto font = choice();
    ok_->setEnabled(font.has_value());
    if (font) {
        // The sample stays a sample: very large sizes are shown smaller.
        QFont shown(font->family);
        // A 72-point choice is shown at 36, and 10.5 is shown as chosen; choice() still reports
        // the real size. While no font is made, the sample keeps its last font.
        shown.setPointSizeF(std::min(font->pointSize, 36.0));
        sample_->setFont(shown);
    }
}

}  // namespace quillon::ui
