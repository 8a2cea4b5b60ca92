/*
 * Holds the Qt side of the animator's image lists. cellText shortens very long cell texts. attach
 * hands a view's own row choice to select(). perform wraps each change to the engine's list in
 * Qt's matching begin and end notifications, then pushes the engine's selection back to every
 * attached view. The syncing_ flag stops those program-made selection changes from coming back in
 * through select().
 */
#include "animator/EditListModel.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

namespace quillon::gui {

namespace {

// Bytes kept at each end of a long cell: more characters than any column shows.
constexpr std::size_t kCellEndBytes = 4096;

// UTF-8 continuation bytes have the bit form 10xxxxxx.
bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

QString cellText(std::string_view text)
{
    // Texts up to 8192 bytes are shown whole.
    if (text.size() <= 2 * kCellEndBytes)
        return ui::toQt(text);
    std::size_t headEnd = kCellEndBytes;
    // headEnd moves back onto a lead byte, so the head stops before a character rather than in the
    // middle of one.
    while (headEnd > 0 && isContinuationByte(text[headEnd]))
        --headEnd;
    std::size_t tailStart = text.size() - kCellEndBytes;
    while (tailStart < text.size() && isContinuationByte(text[tailStart]))
        ++tailStart;
    // A 10000-byte ASCII text shows its first 4096 bytes, an ellipsis (U+2026), then its last 4096
    // bytes.
    return ui::toQt(text.substr(0, headEnd)) + QChar(0x2026) + ui::toQt(text.substr(tailStart));
}

EditListModelBase::EditListModelBase(QStringList headings, QObject* parent)
    : QAbstractTableModel(parent), headings_(std::move(headings))
{
}

int EditListModelBase::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant EditListModelBase::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headings_.size())
        return headings_[section];
    return {};
}

void EditListModelBase::attach(QAbstractItemView* view)
{
    view->setModel(this);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    views_ << view;
    // A destroyed view is dropped, so showSelection never reaches a deleted view.
    connect(view, &QObject::destroyed, this, [this, view] { views_.removeAll(view); });
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, view] {
        // Selection changes made by perform or showSelection are ignored here, so they do not loop
        // back into select().
        if (syncing_)
            return;
        const auto rows = view->selectionModel()->selectedRows();
        const Selection chosen =
            rows.isEmpty() ? Selection{} : Selection{static_cast<std::size_t>(rows.constFirst().row())};
        // Only a real change reaches select(), so a view showing the engine's own choice does not
        // start another edit.
        if (chosen != selection())
            select(chosen);
    });
}

void EditListModelBase::perform(const ListEdit& edit, const std::function<void()>& apply)
{
    const Selection before = selection();
    // syncing_ covers apply() too, because Qt's row notifications can change a view's selection
    // while the rows change.
    syncing_ = true;
    switch (edit.kind) {
    case ListEdit::Kind::Insert:
        beginInsertRows({}, static_cast<int>(edit.row), static_cast<int>(edit.row));
        apply();
        endInsertRows();
        break;
    case ListEdit::Kind::Remove:
        beginRemoveRows({}, static_cast<int>(edit.row), static_cast<int>(edit.row));
        apply();
        endRemoveRows();
        break;
    case ListEdit::Kind::Clear:
        beginResetModel();
        apply();
        endResetModel();
        break;
    case ListEdit::Kind::None:
        apply();
        break;
    }
    syncing_ = false;
    showSelection(selection());
    if (edit.kind != ListEdit::Kind::None)
        emit edited();
    // Every real edit reports the selection even when it is unchanged; a selection-only edit
    // reports it only when it moved.
    if (edit.kind != ListEdit::Kind::None || selection() != before)
        emit selectionChanged(selection());
}

void EditListModelBase::rowChanged(int row)
{
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    emit edited();
}

void EditListModelBase::showSelection(Selection selection)
{
    syncing_ = true;
    for (QAbstractItemView* view : views_) {
        auto* model = view->selectionModel();
        if (!selection) {
            model->clearSelection();
            continue;
        }
        const QModelIndex at = index(static_cast<int>(*selection), 0);
        // ClearAndSelect with Rows leaves the whole row as the only selection and makes it
        // current.
        model->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        view->scrollTo(at);
    }
    syncing_ = false;
}

}  // namespace quillon::gui
