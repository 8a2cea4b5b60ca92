/*
 * Plans each list edit from the row count and the current selection without touching any rows;
 * EditList::apply carries the plan out. Each plan first drops a selection that lies past the end.
 */
#include "animator/EditList.h"

namespace quillon {

namespace {

// A selection that no longer names a row counts as none.
Selection valid(std::size_t count, Selection selected)
{
    return selected && *selected < count ? selected : std::nullopt;
}

}  // namespace

ListEdit planAdd(std::size_t count, Selection selected)
{
    selected = valid(count, selected);
    // Example: with count 3 and row 0 selected, the plan is Insert at 0 with selection 1, so the
    // old row keeps its selection one lower. With row 2 selected, the plan is Insert at 3 and the
    // selection stays 2.
    if (!selected || *selected + 1 == count)
        return {ListEdit::Kind::Insert, count, selected};
    return {ListEdit::Kind::Insert, *selected, *selected + 1};
}

ListEdit planPaste(std::size_t count, Selection selected, PasteRule rule)
{
    selected = valid(count, selected);
    const std::size_t at = selected ? *selected : count;
    if (rule == PasteRule::KeepIndex)
        return {ListEdit::Kind::Insert, at, selected};
    return {ListEdit::Kind::Insert, at, selected ? *selected + 1 : 0};
}

ListEdit planRemoveSelected(std::size_t count, Selection selected)
{
    selected = valid(count, selected);
    if (!selected)
        return {ListEdit::Kind::None, 0, std::nullopt};
    return {ListEdit::Kind::Remove, *selected, std::nullopt};
}

ListEdit planDeselect()
{
    return {ListEdit::Kind::None, 0, std::nullopt};
}

ListEdit planClearAll()
{
    return {ListEdit::Kind::Clear, 0, std::nullopt};
}

ListEdit planSelect(std::size_t count, Selection row)
{
    return {ListEdit::Kind::None, 0, valid(count, row)};
}

}  // namespace quillon
