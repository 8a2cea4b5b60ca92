/*
 * Converts between the editor's animation settings and the one-line project record, and reads and
 * writes project files. Saving measures the record, formats it, then runs the same refusals
 * opening applies before replacing the file. Reading loads the bytes, refuses binary or UTF-16
 * content, decodes them to UTF-8 and keeps the text whole in a ProjectRecord whose fields are
 * offsets into it. Each public entry turns std::bad_alloc into a not-enough-memory result instead
 * of throwing. Every result carries a full message and a reason without the file's name.
 */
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
    // FrameRows presents the frame vector as a FrameSource, so both overloads share one formatter.
    return formatProject(project.width, project.height, project.loop, FrameRows(project.frames));
}

// Example: width "10", height "20" and loop "0" give 5 characters, 6 quotes, 2 commas and CR LF,
// so 15 plus whatever projectListsSize counts.
std::size_t projectRecordSize(std::string_view width, std::string_view height, std::string_view loop,
                              const FrameSource& frames)
{
    // Three quoted texts and two commas, the lists, CR LF.
    return width.size() + height.size() + loop.size() + 3 * 2 + 2 + projectListsSize(frames) + 2;
}

std::string formatProject(std::string_view width, std::string_view height, std::string_view loop,
                          const FrameSource& frames)
{
    std::string record;
    // Reserved to the measured size, so the buffer need not grow again when the measure is exact.
    record.reserve(projectRecordSize(width, height, loop, frames));
    for (const auto field : {width, height, loop}) {
        // A comma goes before every field but the first; the record is empty only before the first
        // field, even when width itself is empty.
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
        // Leading spaces are skipped, so `"a", "b"` reads as a and b.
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
            // Example: for `"a,b",x` the close is at 4, so the field is a,b and the comma inside
            // stays part of it.
            field = text_.substr(pos_ + 1, close - pos_ - 1);
            pos_ = close;
            if (pos_ < text_.size() && text_[pos_] == '"') {
                // Anything between the closing quote and the separator is dropped.
                pos_ = std::min(text_.size(), text_.find_first_of(",\r\n", pos_ + 1));
            }
        } else {
            // An unquoted field ends at a comma, a line break or the end of the text.
            const auto end = std::min(text_.size(), text_.find_first_of(",\r\n", pos_));
            field = text_.substr(pos_, end - pos_);
            pos_ = end;
        }
        // Consumes one comma, CR LF, lone CR or lone LF. A second comma is left in place, so the
        // next call returns an empty field.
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

namespace {

// Rows come from the frame names, as ProjectRecord counts them.
std::size_t frameCountOf(std::string_view text)
{
    // Skips width, height and loop and counts the frame-name entries without building a
    // ProjectRecord, so a record about to be saved is checked without copying it.
    FieldReader reader(text);
    for (int i = 0; i < 3; ++i)
        reader.next();
    return ValueListReader::entryCount(reader.next());
}

}  // namespace

ProjectRecord::ProjectRecord(std::string text) : text_(std::move(text))
{
    // Three sizes, then the five frame lists; fields past the end of the text come back empty.
    FieldReader reader(text_);
    for (std::size_t i = 0; i < 8; ++i) {
        const auto field = reader.next();
        // Offsets into text_ are kept instead of views, and field() rebuilds each view from them.
        // An empty field is given offset 0, because the empty view next() returns at the end of
        // the text does not point into it.
        start_[i] = field.empty() ? 0 : static_cast<std::size_t>(field.data() - text_.data());
        size_[i] = field.size();
    }
}

std::size_t ProjectRecord::frameCount() const
{
    // Counted from the frame names alone; the other lists are read only up to this count.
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
    // The five lists are read in step, one entry each per row. Rows stop at count_, so surplus
    // entries in the other lists are never read.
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
    // Each view is copied into owned strings, so the project does not depend on the record once it
    // is built.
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
    // The text is copied into a temporary record, which is dropped once the project has been
    // built.
    return ProjectRecord(std::string(text)).project();
}

namespace {

std::string quoted(const std::filesystem::path& file)
{
    // Since C++20, u8string returns std::u8string, so its bytes are copied into a std::string.
    const auto name = file.u8string();
    return "\"" + std::string(name.begin(), name.end()) + "\"";
}

// What opening refuses in a file it could read, as said of the file ("it
// ..."). Saving asks the same of its record, so that every project it
// writes opens again.
constexpr std::string_view kTooLarge = "it is larger than 64 MiB";
constexpr std::string_view kTooManyFrames = "it has more than 1 000 000 frames";

// Checked before the text is decoded: its size and what shows it is no 8-bit text.
std::string bytesRefusal(std::string_view bytes)
{
    // The size is checked before textShape scans the bytes. An empty result means the bytes may be
    // opened.
    if (bytes.size() > kMaxInputBytes)
        return std::string(kTooLarge);
    const auto found = textShape(bytes);
    // nulAt counts from 1, so a NUL as the very first byte is reported as byte 1.
    const auto at = [&] { return "a NUL byte at byte " + std::to_string(found.nulAt); };
    switch (found.shape) {
    case TextShape::Text:
        return {};
    case TextShape::Binary:
        return "it holds " + at() + ", which no project file has";
    // nulAt is 0 here only when a byte order mark alone marked the text as UTF-16.
    case TextShape::Utf16:
        return "it is UTF-16 text (" + (found.nulAt > 0 ? at() : "a UTF-16 byte order mark") +
               "): save it as UTF-8 or Windows-1252 text";
    }
    // Reached only if shape holds a value outside the enum.
    return {};
}

// "it is ..." said of the file by its name.
std::string sentence(const std::filesystem::path& file, std::string_view reason)
{
    // substr(3) drops the leading "it ", so each reason passed here must begin with those three
    // characters. For a.qla and kTooLarge, the result is "a.qla" (in quotes) followed by "is
    // larger than 64 MiB."
    return quoted(file) + " " + std::string(reason.substr(3)) + ".";
}

ProjectSaveResult saveFailure(const std::filesystem::path& file, const std::string& why)
{
    return {"Cannot save " + quoted(file) + ": " + why + ".", why};
}

ProjectSaveResult saveFailure(const std::filesystem::path& file, const FileOutcome& outcome)
{
    // Read-only files and files that are not regular are stated plainly, without "Cannot save".
    // Other problems fall back to the system's message for outcome.error.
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
        return {{}, sentence(file, kTooLarge), std::string(kTooLarge)};
    case FileProblem::NoMemory:
        return failure("read", "not enough memory");
    default:
        // The verb follows outcome.opened, so a system error is reported as failing to open or to
        // read, according to the step where it happened.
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
    auto refusal = bytesRefusal(record);
    // The frame count is checked only on records that pass the byte checks. This matches the order
    // opening uses: size, then NUL bytes, then frames.
    if (refusal.empty() && frameCountOf(record) > kMaxProjectFrames)
        refusal = kTooManyFrames;
    if (!refusal.empty())
        return {sentence(file, refusal), refusal};
    const auto outcome = replaceFile(file, record);
    return outcome.ok() ? ProjectSaveResult{} : saveFailure(file, outcome);
}

ProjectSaveResult writeProjectFile(const std::filesystem::path& file, std::string_view width,
                                   std::string_view height, std::string_view loop, const FrameSource& frames)
{
    // Measured first: a record too large to open is never made.
    if (projectRecordSize(width, height, loop, frames) > kMaxInputBytes)
        return {sentence(file, kTooLarge), std::string(kTooLarge)};
    std::string record;
    try {
        // Formatting can still run out of memory after the measure has passed; that becomes an
        // ordinary save error.
        record = formatProject(width, height, loop, frames);
    } catch (const std::bad_alloc&) {
        return saveFailure(file, FileOutcome{FileProblem::NoMemory});
    }
    // The finished record still goes through writeProjectText, which checks it for a NUL byte and
    // for too many frames.
    return writeProjectText(file, record);
}

ProjectSaveResult writeProjectFile(const std::filesystem::path& file, const AnimationProject& project)
{
    return writeProjectFile(file, project.width, project.height, project.loop, FrameRows(project.frames));
}

ProjectRecordResult projectRecordOf(const std::filesystem::path& file, std::string bytes)
{
    if (auto refusal = bytesRefusal(bytes); !refusal.empty())
        return {{}, sentence(file, refusal), std::move(refusal)};
    try {
        // decodeTextFile takes the buffer; UTF-8 input comes back in that same buffer.
        ProjectRecord record(decodeTextFile(std::move(bytes)));
        if (record.frameCount() > kMaxProjectFrames)
            return {{}, sentence(file, kTooManyFrames), std::string(kTooManyFrames)};
        return {std::move(record), {}, {}};
    } catch (const std::bad_alloc&) {
        return notEnoughMemory(file);
    }
}

ProjectRecordResult readProjectRecord(const std::filesystem::path& file)
{
    try {
        std::string bytes;
        // The reader is given the size limit, and loadFailure turns its TooLarge outcome into the
        // same sentence bytesRefusal gives.
        const auto outcome = readRegularFile(file, kMaxInputBytes, bytes);
        if (!outcome.ok())
            return loadFailure(file, outcome);
        return projectRecordOf(file, std::move(bytes));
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
        // Building the project copies every frame, so this step has its own memory guard. read is
        // reused to produce the message.
        return {read.record.project(), {}, {}};
    } catch (const std::bad_alloc&) {
        read = notEnoughMemory(file);
        return {{}, std::move(read.error), std::move(read.reason)};
    }
}

}  // namespace quillon
