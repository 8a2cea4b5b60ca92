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

// The most frames a project may have: past it a small file could ask for
// more memory than the machine has.
inline constexpr std::size_t kMaxProjectFrames = 1'000'000;

// The record: width, height, loop and the five frame lists (placeholders
// filled in), each in double quotes, commas between, CR LF at the end.
std::string formatProject(const AnimationProject& project);
std::string formatProject(std::string_view width, std::string_view height, std::string_view loop,
                          const FrameSource& frames);
// The size of that record, measured without making it.
std::size_t projectRecordSize(std::string_view width, std::string_view height, std::string_view loop,
                              const FrameSource& frames);

// A record as read, kept whole: its fields are views into the text, and its
// frames are split from the lists as they are handed out, so that reading
// a project takes little more memory than its file.
class ProjectRecord {
public:
    ProjectRecord() = default;
    // Reads leniently: missing fields are empty, short lists give empty
    // entries, and the row count comes from the frame names (at least one
    // row, however many entries there are).
    explicit ProjectRecord(std::string text);

    std::string_view width() const { return field(0); }
    std::string_view height() const { return field(1); }
    std::string_view loop() const { return field(2); }
    std::size_t frameCount() const;

    class Frames final : public FrameSource {
    public:
        std::size_t size() const override { return count_; }
        void forEach(const std::function<void(const FrameView&)>& visit) const override;

    private:
        friend class ProjectRecord;
        std::string_view files_, pauses_, sounds_, transitions_, urls_;
        std::size_t count_ = 0;
    };
    // Valid while the record lives and is not moved.
    Frames frames() const;

    // The frames as rows, as the editor holds them.
    AnimationProject project() const;

private:
    std::string_view field(std::size_t index) const { return std::string_view(text_).substr(start_[index], size_[index]); }

    std::string text_;
    std::size_t start_[8] = {};
    std::size_t size_[8] = {};
};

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

struct ProjectRecordResult {
    ProjectRecord record;
    std::string error;   // empty when the file was read
    std::string reason;  // the error without the file's name
    bool ok() const { return error.empty(); }
};

// Written as UTF-8 through replaceFile (io/FileAccess.h): a failed save
// leaves the old file as it was. Only a regular file (links followed) that
// its user may write is replaced. A record that opening would refuse (too
// large, too many frames, a NUL byte) is not written, and the error is the
// one opening would give.
ProjectSaveResult writeProjectFile(const std::filesystem::path& file, const AnimationProject& project);
ProjectSaveResult writeProjectFile(const std::filesystem::path& file, std::string_view width,
                                   std::string_view height, std::string_view loop, const FrameSource& frames);
ProjectSaveResult writeProjectText(const std::filesystem::path& file, std::string_view record);

// A file that cannot be opened or read is an error, and so is anything but
// a regular file, a file larger than 64 MiB, a NUL byte (binary or UTF-16
// text), a record of more than kMaxProjectFrames frames, and running out
// of memory. Its content, however short, is read leniently. Text that is
// not UTF-8 is read as Windows-1252.
ProjectLoadResult readProjectFile(const std::filesystem::path& file);
ProjectRecordResult readProjectRecord(const std::filesystem::path& file);
// The same for bytes already read; `file` only names them in messages.
ProjectRecordResult projectRecordOf(const std::filesystem::path& file, std::string bytes);

}  // namespace quillon
