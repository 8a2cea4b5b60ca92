// Animation project files (.qla): one record of eight double-quoted texts.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "animator/AnimatorTag.h"

namespace quillon {

// What a project file keeps of the editor: not the background colour.
struct AnimationProject {
    std::string width;
    std::string height;
    std::string loop;
    std::vector<FrameEntry> frames;

    bool operator==(const AnimationProject&) const = default;
};

inline constexpr std::string_view kProjectFileFilter = "All Files (*.*)|*.*|Quillon Animation (*.qla)|*.qla";

AnimationProject projectOf(const AnimationSettings& s);
// Width, height, loop and frames replaced; the background stays.
void applyProject(const AnimationProject& project, AnimationSettings& s);

// The record: width, height, loop and the five frame lists (placeholders
// filled in), each in double quotes, commas between, CR LF at the end.
std::string formatProject(const AnimationProject& project);

// Reads a record leniently: missing fields are empty, short lists give
// empty entries, and the row count comes from the frame names (at least
// one row, however many entries there are).
AnimationProject parseProject(std::string_view text);

struct ProjectSaveResult {
    std::string error;   // empty when the file was written
    std::string reason;  // the error without the file's name, for sentences of a window's own
    bool ok() const { return error.empty(); }
};

struct ProjectLoadResult {
    AnimationProject project;
    std::string error;   // empty when the file was read
    std::string reason;  // the error without the file's name
    bool ok() const { return error.empty(); }
};

// Written as UTF-8 into a temporary file beside the target, then renamed
// over it: a failed save leaves the old file as it was.
ProjectSaveResult writeProjectFile(const std::filesystem::path& file, const AnimationProject& project);

// A file that cannot be opened or read is an error; its content, however
// short, is read leniently. Text that is not UTF-8 is read as Windows-1252.
ProjectLoadResult readProjectFile(const std::filesystem::path& file);

}  // namespace quillon
