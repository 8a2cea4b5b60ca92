#include "animator/ProjectFile.h"

#include <array>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

#include "animator/TextEncoding.h"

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
    const auto c = buildFrameColumns(project.frames, ColumnUse::ProjectFile);
    const std::array<std::string_view, 8> fields{
        project.width,          project.height,     project.loop,
        c.frames.text(),        c.pauses.text(),    c.sounds.text(),
        c.transitions.text(),   c.urls.text(),
    };
    std::size_t size = 2 + 8 * 3;
    for (const auto f : fields)
        size += f.size();
    std::string record;
    record.reserve(size);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i != 0)
            record.push_back(',');
        record.push_back('"');
        record.append(fields[i]);
        record.push_back('"');
    }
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

AnimationProject parseProject(std::string_view text)
{
    FieldReader reader(text);
    AnimationProject project;
    project.width = reader.next();
    project.height = reader.next();
    project.loop = reader.next();
    const auto files = reader.next();
    const auto pauses = reader.next();
    const auto sounds = reader.next();
    const auto transitions = reader.next();
    const auto urls = reader.next();

    ValueListReader fileEntries(files), pauseEntries(pauses), soundEntries(sounds), transitionEntries(transitions),
        urlEntries(urls);
    // Filled in place: large animations are read without moving each row.
    project.frames.resize(ValueListReader::entryCount(files));
    for (auto& f : project.frames) {
        f.file = fileEntries.next();
        f.pause = pauseEntries.next();
        f.sound = soundEntries.next();
        f.transition = transitionEntries.next();
        f.url = urlEntries.next();
    }
    return project;
}

namespace {

std::string quoted(const std::filesystem::path& file)
{
    const auto name = file.u8string();
    return "\"" + std::string(name.begin(), name.end()) + "\"";
}

std::string reason(int error)
{
    return error != 0 ? std::generic_category().message(error) : std::string("unknown error");
}

std::filesystem::path temporaryBeside(const std::filesystem::path& target)
{
    std::random_device seed;
    std::mt19937_64 random(seed());
    static constexpr char kHex[] = "0123456789abcdef";
    std::string suffix;
    for (int i = 0; i < 12; ++i)
        suffix.push_back(kHex[random() % 16]);
    auto name = "." + target.filename().string() + "." + suffix + ".tmp";
    return target.parent_path() / name;
}

ProjectSaveResult saveFailure(const std::filesystem::path& file, const std::string& why)
{
    return {"Cannot save " + quoted(file) + ": " + why + ".", why};
}

ProjectLoadResult loadFailure(const char* verb, const std::filesystem::path& file, const std::string& why)
{
    return {{}, std::string("Cannot ") + verb + " " + quoted(file) + ": " + why + ".", why};
}

}  // namespace

ProjectSaveResult writeProjectFile(const std::filesystem::path& file, const AnimationProject& project)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // Saving through a link replaces the file it points at, not the link.
    fs::path target = file;
    if (fs::is_symlink(file, ec)) {
        const auto resolved = fs::canonical(file, ec);
        if (!ec)
            target = resolved;
    }
    if (fs::is_directory(target, ec))
        return saveFailure(file, "it is a folder");

    const auto record = formatProject(project);
    const auto temporary = temporaryBeside(target);
    {
        errno = 0;
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return saveFailure(file, reason(errno));
        out.write(record.data(), static_cast<std::streamsize>(record.size()));
        out.flush();
        const int writeError = errno;
        const bool written = static_cast<bool>(out);
        out.close();
        if (!written || out.fail()) {
            const int error = writeError != 0 ? writeError : errno;
            fs::remove(temporary, ec);
            return saveFailure(file, reason(error));
        }
    }
    // A replaced file keeps its permissions.
    const auto old = fs::status(target, ec);
    if (!ec && fs::exists(old))
        fs::permissions(temporary, old.permissions(), ec);

    fs::rename(temporary, target, ec);
    if (ec) {
        const auto message = ec.message();
        fs::remove(temporary, ec);
        return saveFailure(file, message);
    }
    return {};
}

ProjectLoadResult readProjectFile(const std::filesystem::path& file)
{
    std::error_code ec;
    if (std::filesystem::is_directory(file, ec))
        return loadFailure("open", file, "it is a folder");
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return loadFailure("open", file, reason(errno));
    std::string bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
    if (in.bad())
        return loadFailure("read", file, reason(errno));
    return {parseProject(decodeTextFile(bytes)), {}, {}};
}

}  // namespace quillon
