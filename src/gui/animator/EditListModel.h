// An image list of the animator windows shown through Qt's model/view:
// the rows and their one selection live in the engine's EditList; this
// model announces each edit to the views as the one change it is, and
// keeps a view's selection in step with the engine's.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <functional>
#include <string_view>

#include "animator/EditList.h"
#include "ui/Text.h"

class QAbstractItemView;

namespace quillon::gui {

// The Qt side, written once for every kind of row.
class EditListModelBase : public QAbstractTableModel {
    Q_OBJECT
public:
    EditListModelBase(QStringList headings, QObject* parent);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    virtual Selection selection() const = 0;
    // A row chosen in a view (or by the program); out of range chooses none.
    virtual void select(Selection row) = 0;

    // Whole-row, single selection in the view, following the engine's.
    void attach(QAbstractItemView* view);

signals:
    // After every edit and every change of the selected row.
    void selectionChanged(quillon::Selection selection);
    // After any change of the rows or their texts.
    void edited();

protected:
    // Announces the edit around apply(), which changes the engine's list.
    void perform(const ListEdit& edit, const std::function<void()>& apply);
    void rowChanged(int row);

private:
    void showSelection(Selection selection);

    QStringList headings_;
    QList<QAbstractItemView*> views_;
    bool syncing_ = false;
};

// What a cell shows of its text. The views elide the middle of a long text,
// and laying out megabytes only to elide them would freeze the window, so a
// text longer than any screen is cut in the middle first (at whole characters).
QString cellText(std::string_view text);

// Column texts of a kind of row.
template <typename Row>
struct RowColumns;

template <>
struct RowColumns<std::string> {
    static const std::string& cell(const std::string& row, int) { return row; }
};

template <typename Row>
class EditListModel : public EditListModelBase {
public:
    using EditListModelBase::EditListModelBase;

    const EditList<Row>& list() const { return list_; }
    const std::vector<Row>& rows() const { return list_.rows; }
    const Row* selectedRow() const { return list_.selectedRow(); }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(list_.rows.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return {};
        return cellText(RowColumns<Row>::cell(list_.rows[static_cast<std::size_t>(index.row())], index.column()));
    }

    Selection selection() const override { return list_.selected; }
    void select(Selection row) override { run(planSelect(list_.rows.size(), row)); }

    void add(Row row) { run(planAdd(list_.rows.size(), list_.selected), std::move(row)); }
    void paste(Row row, PasteRule rule) { run(planPaste(list_.rows.size(), list_.selected, rule), std::move(row)); }
    void removeSelected() { run(planRemoveSelected(list_.rows.size(), list_.selected)); }
    void deselect() { run(planDeselect()); }
    void clearAll() { run(planClearAll()); }

    // Replaces the selected row's texts (the frame properties' OK).
    void replaceSelected(Row row)
    {
        if (!list_.selected)
            return;
        list_.rows[*list_.selected] = std::move(row);
        rowChanged(static_cast<int>(*list_.selected));
    }

    // Every row at once (a project opened); nothing selected.
    void replaceAll(std::vector<Row> rows)
    {
        beginResetModel();
        list_.rows = std::move(rows);
        list_.selected.reset();
        endResetModel();
        emit selectionChanged(list_.selected);
        emit edited();
    }

private:
    void run(const ListEdit& edit, Row row = {})
    {
        perform(edit, [&] { list_.apply(edit, std::move(row)); });
    }

    EditList<Row> list_;
};

}  // namespace quillon::gui
