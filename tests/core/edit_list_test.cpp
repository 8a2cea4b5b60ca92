// The image lists' editing rules, as tables: each row is a list before, one
// operation, and the list and selection after.
#include <gtest/gtest.h>

#include <string>

#include "animator/EditList.h"

using quillon::EditList;
using quillon::ListEdit;
using quillon::PasteRule;
using quillon::Selection;

namespace {

// One value for each EditList operation the table can run. The two pastes differ only in their
// PasteRule.
enum class Op { Add, PasteEditor, PasteWizard, Remove, Deselect, ClearAll };

// Selections use std::nullopt for none. An index past the end also counts as none, as the last
// table row shows.
struct Case {
    const char* name;
    const char* before;  // one letter a row
    Selection selected;
    Op op;
    const char* after;  // the new row is "N"
    Selection selectedAfter;
};

std::string lettersOf(const EditList<char>& list)
{
    return std::string(list.rows.begin(), list.rows.end());
}

// Every operation inserts the same row 'N', so the expected list can be read straight from the
// after string. The final return only covers values outside the enum.
ListEdit run(EditList<char>& list, Op op)
{
    switch (op) {
    case Op::Add:
        return list.add('N');
    case Op::PasteEditor:
        return list.paste('N', PasteRule::FollowRow);
    case Op::PasteWizard:
        return list.paste('N', PasteRule::KeepIndex);
    case Op::Remove:
        return list.removeSelected();
    case Op::Deselect:
        return list.deselect();
    case Op::ClearAll:
        return list.clearAll();
    }
    return {};
}

// Add puts the new row before the selected one and moves the selection with it, except when the
// last row is selected: there the row goes after and the selection stays. FollowRow pastes always
// insert before the selection and move it along, and select row 0 when nothing was selected.
// KeepIndex leaves the index unchanged. Removing clears the selection.
const Case kCases[] = {
    {"add to empty list", "", std::nullopt, Op::Add, "N", std::nullopt},
    {"add, none selected: end", "abc", std::nullopt, Op::Add, "abcN", std::nullopt},
    {"add, last selected: after it", "abc", 2, Op::Add, "abcN", 2},
    {"add, first selected: before it, it stays selected", "abc", 0, Op::Add, "Nabc", 1},
    {"add, middle selected", "abc", 1, Op::Add, "aNbc", 2},
    {"add, only row selected: after it", "a", 0, Op::Add, "aN", 0},
    {"editor paste, middle selected: before it, selection follows", "abc", 1, Op::PasteEditor, "aNbc", 2},
    {"editor paste, last selected: before it", "abc", 2, Op::PasteEditor, "abNc", 3},
    {"editor paste, none selected: end, row 0 selected", "abc", std::nullopt, Op::PasteEditor, "abcN", 0},
    {"editor paste into empty list", "", std::nullopt, Op::PasteEditor, "N", 0},
    {"wizard paste, last selected: before it, index kept", "abc", 2, Op::PasteWizard, "abNc", 2},
    {"wizard paste, none selected: end, none selected", "abc", std::nullopt, Op::PasteWizard, "abcN", std::nullopt},
    {"remove selected", "abc", 1, Op::Remove, "ac", std::nullopt},
    {"remove last", "abc", 2, Op::Remove, "ab", std::nullopt},
    {"remove with none selected does nothing", "abc", std::nullopt, Op::Remove, "abc", std::nullopt},
    {"deselect", "abc", 1, Op::Deselect, "abc", std::nullopt},
    {"clear all", "abc", 0, Op::ClearAll, "", std::nullopt},
    {"a stale selection counts as none", "ab", 5, Op::Add, "abN", std::nullopt},
};

}  // namespace

TEST(EditList, OperationsTable)
{
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EditList<char> list;
        for (const char* p = c.before; *p; ++p)
            list.rows.push_back(*p);
        list.selected = c.selected;
        run(list, c.op);
        EXPECT_EQ(lettersOf(list), c.after);
        EXPECT_EQ(list.selected, c.selectedAfter);
    }
}

// A view is told of exactly one change, at the row that really changed.
TEST(EditList, PlansNameTheRowThatChanges)
{
    // With row 0 selected, planAdd inserts at 0 and names 1 as the new selection, matching the
    // table's add-before-first row. With the last row selected it inserts at 3 and keeps 2.
    EXPECT_EQ(quillon::planAdd(3, 0), (ListEdit{ListEdit::Kind::Insert, 0, 1}));
    EXPECT_EQ(quillon::planAdd(3, 2), (ListEdit{ListEdit::Kind::Insert, 3, 2}));
    EXPECT_EQ(quillon::planRemoveSelected(3, 1), (ListEdit{ListEdit::Kind::Remove, 1, std::nullopt}));
    EXPECT_EQ(quillon::planRemoveSelected(3, std::nullopt).kind, ListEdit::Kind::None);
    EXPECT_EQ(quillon::planSelect(3, 7).selection, std::nullopt);
}

// A selection equal to the row count names no row: every plan treats it as
// none, while one less still names the last row.
TEST(EditList, ASelectionAtTheRowCountIsNone)
{
    using quillon::planAdd, quillon::planPaste, quillon::planRemoveSelected, quillon::planSelect;
    // Counts of zero, one and three cover an empty list, a single row and a list with a middle
    // row.
    for (const std::size_t count : {std::size_t(0), std::size_t(1), std::size_t(3)}) {
        SCOPED_TRACE(count);
        const Selection none;
        EXPECT_EQ(planAdd(count, count), planAdd(count, none));
        EXPECT_EQ(planPaste(count, count, PasteRule::FollowRow), planPaste(count, none, PasteRule::FollowRow));
        EXPECT_EQ(planPaste(count, count, PasteRule::KeepIndex), planPaste(count, none, PasteRule::KeepIndex));
        EXPECT_EQ(planRemoveSelected(count, count), planRemoveSelected(count, none));
        EXPECT_EQ(planSelect(count, count), planSelect(count, none));
        if (count > 0) {
            EXPECT_EQ(planSelect(count, count - 1).selection, Selection(count - 1));
            EXPECT_EQ(planRemoveSelected(count, count - 1), (ListEdit{ListEdit::Kind::Remove, count - 1, none}));
        }
    }
}

// Cut then paste moves a name, not its properties.
TEST(EditList, CutThenPasteKeepsOnlyTheName)
{
    struct Row {
        std::string file, pause;
    };
    EditList<Row> list;
    list.rows = {{"a.gif", "250"}, {"b.gif", "-1"}, {"c.gif", ""}};
    list.selected = 1;
    // Only the file name is kept before removing, so the pasted row starts with an empty pause.
    const std::string cut = list.selectedRow()->file;
    list.removeSelected();
    // Removal leaves nothing selected, so row 0 is chosen. The FollowRow paste then goes in front
    // of it and the selection moves to 1, which is a.gif with its pause of 250.
    list.select(0);
    list.paste(Row{cut, {}}, PasteRule::FollowRow);
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_EQ(list.rows[0].file, "b.gif");
    EXPECT_EQ(list.rows[0].pause, "");
    EXPECT_EQ(list.rows[1].pause, "250");
    EXPECT_EQ(list.selected, Selection(1));
}
