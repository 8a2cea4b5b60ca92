// The editing rules of the animator windows' image lists: rows with one
// selected row or none. Each operation is planned first (where a row goes in
// or comes out, and what is selected afterwards) and then applied, so a view
// can announce exactly that one change instead of rebuilding the list.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace quillon {

using Selection = std::optional<std::size_t>;

// Where a paste leaves the selection.
enum class PasteRule {
    FollowRow,  // the editor: the selected row stays selected, one lower; none selected: row 0
    KeepIndex,  // the wizards: the selection is not moved
};

struct ListEdit {
    enum class Kind { None, Insert, Remove, Clear };
    Kind kind = Kind::None;
    std::size_t row = 0;  // where a row goes in (Insert) or comes out (Remove)
    Selection selection;  // the selection afterwards

    bool operator==(const ListEdit&) const = default;
};

// Add: at the end when nothing or the last row is selected, else just
// before the selected row, which stays selected.
ListEdit planAdd(std::size_t count, Selection selected);
// Paste: just before the selected row, or at the end when none is.
ListEdit planPaste(std::size_t count, Selection selected, PasteRule rule);
// Cut and delete: the selected row goes; afterwards none is selected.
ListEdit planRemoveSelected(std::size_t count, Selection selected);
ListEdit planDeselect();
ListEdit planClearAll();
// A click, or the program choosing a row; out of range chooses none.
ListEdit planSelect(std::size_t count, Selection row);

template <typename Row>
struct EditList {
    std::vector<Row> rows;
    Selection selected;

    void apply(const ListEdit& edit, Row row = {})
    {
        switch (edit.kind) {
        case ListEdit::Kind::Insert:
            rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(edit.row), std::move(row));
            break;
        case ListEdit::Kind::Remove:
            rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(edit.row));
            break;
        case ListEdit::Kind::Clear:
            rows.clear();
            break;
        case ListEdit::Kind::None:
            break;
        }
        selected = edit.selection;
    }

    const Row* selectedRow() const { return selected ? &rows[*selected] : nullptr; }

    // Plan and apply in one step, for callers with nobody to tell.
    ListEdit add(Row row) { return run(planAdd(rows.size(), selected), std::move(row)); }
    ListEdit paste(Row row, PasteRule rule) { return run(planPaste(rows.size(), selected, rule), std::move(row)); }
    ListEdit removeSelected() { return run(planRemoveSelected(rows.size(), selected)); }
    ListEdit deselect() { return run(planDeselect()); }
    ListEdit clearAll() { return run(planClearAll()); }
    ListEdit select(Selection row) { return run(planSelect(rows.size(), row)); }

private:
    ListEdit run(const ListEdit& edit, Row row = {})
    {
        apply(edit, std::move(row));
        return edit;
    }
};

}  // namespace quillon
