#include "animator/ProjectFile.h"

#include <new>

#include "animator/TextEncoding.h"
#include "io/FileAccess.h"

namespace quillon {

AnimationProject projectOf(const AnimationSettings& s)
{
    return AnimationProject{s.width, s.height, s.loop, s.frames};
}

void applyProject(const AnimationProject& project, AnimationSettings& s)
{
    s.width = project.width;
    s.height = project.height;
    s.loop = project.loop;
    s.frames = project.frames;
}

std::string formatProject(const AnimationProject& project)
{
    return formatProject(project.width, project.height, project.loop, FrameRows(project.frames));
}

std::string formatProject(std::string_view width, std::string_view height, std::string_view loop,
                          const FrameSource& frames)
{
    std::string record;
    record.reserve(width.size() + height.size() + loop.size() + 3 * 3 + projectListsSize(frames) + 2);
    for (const auto field : {width, height, loop}) {
        if (!record.empty())
            record.push_back(',');
        record.push_back('"');
        record.append(field);
        record.push_back('"');
    }
    appendProjectLists(record, frames);
    record.append("\r\n");
    return record;
}

namespace {

// Comma-separated fields, quoted or not, the way the old reader took them.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text_(text) {}

    // The next field; empty once the text is used up.
    std::string_view next()
    {
        while (pos_ < text_.size() && text_[pos_] == ' ')
            ++pos_;
        if (pos_ >= text_.size())
            return {};
        std::string_view field;
        if (text_[pos_] == '"') {
            // Runs to the next double quote: commas inside belong to the text.
            // A record is one line, so an unclosed quote ends with the line:
            // no field ever holds a line break.
            const auto close = std::min(text_.size(), text_.find_first_of("\"\r\n", pos_ + 1));
            field = text_.substr(pos_ + 1, close - pos_ - 1);
            pos_ = close;
            if (pos_ < text_.size() && text_[pos_] == '"') {
                // Anything between the closing quote and the separator is dropped.
                pos_ = std::min(text_.size(), text_.find_first_of(",\r\n", pos_ + 1));
            }
        } else {
            const auto end = std::min(text_.size(), text_.find_first_of(",\r\n", pos_));
            field = text_.substr(pos_, end - pos_);
            pos_ = end;
        }
        skipSeparator();
        return field;
    }

private:
    void skipSeparator()
    {
        if (pos_ >= text_.size())
            return;
        if (text_[pos_] == ',') {
            ++pos_;
        } else if (text_[pos_] == '\r') {
            ++pos_;
            if (pos_ < text_.size() && text_[pos_] == '\n')
                ++pos_;
        } else if (text_[pos_] == '\n') {
            ++pos_;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

ProjectRecord::ProjectRecord(std::string text) : text_(std::move(text))
{
    FieldReader reader(text_);
    for (std::size_t i = 0; i < 8; ++i) {
        const auto field = reader.next();
        start_[i] = field.empty() ? 0 : static_cast<std::size_t>(field.data() - text_.data());
        size_[i] = field.size();
    }
}

std::size_t ProjectRecord::frameCount() const
{
    return ValueListReader::entryCount(field(3));
}

ProjectRecord::Frames ProjectRecord::frames() const
{
    Frames f;
    f.files_ = field(3);
    f.pauses_ = field(4);
    f.sounds_ = field(5);
    f.transitions_ = field(6);
    f.urls_ = field(7);
    f.count_ = frameCount();
    return f;
}

void ProjectRecord::Frames::forEach(const std::function<void(const FrameView&)>& visit) const
{
    ValueListReader files(files_), pauses(pauses_), sounds(sounds_), transitions(transitions_), urls(urls_);
    for (std::size_t i = 0; i < count_; ++i) {
        FrameView f;
        f.file = files.next();
        f.pause = pauses.next();
        f.sound = sounds.next();
        f.transition = transitions.next();
        f.url = urls.next();
        visit(f);
    }
}

AnimationProject ProjectRecord::project() const
{
    AnimationProject project{std::string(width()), std::string(height()), std::string(loop()), {}};
    const auto list = frames();
    project.frames.reserve(list.size());
    list.forEach([&](const FrameView& f) {
        project.frames.push_back(FrameEntry{std::string(f.file), std::string(f.pause), std::string(f.transition),
                                            std::string(f.url), std::string(f.sound)});
    });
    return project;
}

AnimationProject parseProject(std::string_view text)
{
    return ProjectRecord(std::string(text)).project();
}

namespace {

std::string quoted(const std::filesystem::path& file)
{
    const auto name = file.u8string();
    return "\"" + std::string(name.begin(), name.end()) + "\"";
}

ProjectSaveResult saveFailure(const std::filesystem::path& file, const std::string& why)
{
    return {"Cannot save " + quoted(file) + ": " + why + ".", why};
}

ProjectSaveResult saveFailure(const std::filesystem::path& file, const FileOutcome& outcome)
{
    switch (outcome.problem) {
    case FileProblem::Folder:
        return saveFailure(file, "it is a folder");
    case FileProblem::NotRegular:
        return {quoted(file) + " is not a regular file.", "it is not a regular file"};
    case FileProblem::ReadOnly:
        return {quoted(file) + " is read-only.", "it is read-only"};
    case FileProblem::NoMemory:
        return saveFailure(file, "not enough memory");
    default:
        return saveFailure(file, systemMessage(outcome.error));
    }
}

ProjectRecordResult loadFailure(const std::filesystem::path& file, const FileOutcome& outcome)
{
    const auto failure = [&](const char* verb, const std::string& why) {
        return ProjectRecordResult{{}, std::string("Cannot ") + verb + " " + quoted(file) + ": " + why + ".", why};
    };
    switch (outcome.problem) {
    case FileProblem::Folder:
        return failure("open", "it is a folder");
    case FileProblem::NotRegular:
        return {{}, quoted(file) + " is not a regular file.", "it is not a regular file"};
    case FileProblem::TooLarge:
        return {{}, quoted(file) + " is larger than 64 MiB.", "it is larger than 64 MiB"};
    case FileProblem::NoMemory:
        return failure("read", "not enough memory");
    default:
        return failure(outcome.opened ? "read" : "open", systemMessage(outcome.error));
    }
}

ProjectRecordResult notEnoughMemory(const std::filesystem::path& file)
{
    return loadFailure(file, FileOutcome{FileProblem::NoMemory});
}

}  // namespace

ProjectSaveResult writeProjectText(const std::filesystem::path& file, std::string_view record)
{
    const auto outcome = replaceFile(file, record);
    return outcome.ok() ? ProjectSaveResult{} : saveFailure(file, outcome);
}

ProjectSaveResult writeProjectFile(const std::filesystem::path& file, const AnimationProject& project)
{
    std::string record;
    try {
        record = formatProject(project);
    } catch (const std::bad_alloc&) {
        return saveFailure(file, FileOutcome{FileProblem::NoMemory});
    }
    return writeProjectText(file, record);
}

ProjectRecordResult readProjectRecord(const std::filesystem::path& file)
{
    try {
        std::string bytes;
        const auto outcome = readRegularFile(file, kMaxInputBytes, bytes);
        if (!outcome.ok())
            return loadFailure(file, outcome);
        ProjectRecord record(decodeTextFile(std::move(bytes)));
        if (record.frameCount() > kMaxProjectFrames)
            return {{}, quoted(file) + " has more than 1 000 000 frames.", "it has more than 1 000 000 frames"};
        return {std::move(record), {}, {}};
    } catch (const std::bad_alloc&) {
        return notEnoughMemory(file);
    }
}

ProjectLoadResult readProjectFile(const std::filesystem::path& file)
{
    auto read = readProjectRecord(file);
    if (!read.ok())
        return {{}, std::move(read.error), std::move(read.reason)};
    try {
        return {read.record.project(), {}, {}};
    } catch (const std::bad_alloc&) {
        read = notEnoughMemory(file);
        return {{}, std::move(read.error), std::move(read.reason)};
    }
}

}  // namespace quillon
