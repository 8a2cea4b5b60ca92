// The animation editor's frame list: one table of FrameEntry rows, in the
// five columns the editor shows.
#pragma once

#include "animator/AnimatorTag.h"
#include "animator/EditListModel.h"

namespace quillon::gui {

template <>
struct RowColumns<FrameEntry> {
    static const std::string& cell(const FrameEntry& row, int column)
    {
        switch (column) {
        case 1:
            return row.pause;
        case 2:
            return row.transition;
        case 3:
            return row.url;
        case 4:
            return row.sound;
        default:
            return row.file;
        }
    }
};

using FrameListModel = EditListModel<FrameEntry>;

// Texts the animator windows share.
inline constexpr const char* kSoundFilter = "All Files (*.*)|*.*|AU Files (*.au)|*.au";

}  // namespace quillon::gui
