// The project reader under fuzzing: a .qla file's bytes are read as the
// program opens a file, made into the editor's tag, written back and
// opened again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "animator/AnimatorTag.h"
#include "animator/ProjectFile.h"
#include "animator/TextEncoding.h"

using namespace quillon;

namespace {

// CR LF ends every line, and nothing else breaks one.
bool crLfOnly(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            return false;
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            return false;
    }
    return true;
}

bool hasQuote(const AnimationProject& p)
{
    const auto quote = [](const std::string& s) { return s.find('"') != std::string::npos; };
    if (quote(p.width) || quote(p.height) || quote(p.loop))
        return true;
    for (const auto& f : p.frames) {
        if (quote(f.file) || quote(f.pause) || quote(f.transition) || quote(f.url) || quote(f.sound))
            return true;
    }
    return false;
}

// How rows come back from a file: never-set fields as their placeholders.
AnimationProject withPlaceholders(AnimationProject p)
{
    for (auto& f : p.frames) {
        if (f.pause.empty())
            f.pause = kDefaultPause;
        for (auto* field : {&f.transition, &f.url, &f.sound}) {
            if (field->empty())
                *field = kNoValue;
        }
    }
    return p;
}

std::string tagOf(const AnimationProject& p)
{
    AnimationSettings s;
    applyProject(p, s);
    s.backgroundColor = "1,2,3";
    const auto r = generateAnimation(s);
    return r.refused() ? "refused: " + r.refusal().message : r.generated().text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto text = decodeTextFile(bytes);
    FUZZ_CHECK(isValidUtf8(text));

    // Refused for a NUL byte (binary or UTF-16) or too many frames, and only for those.
    const auto read = projectRecordOf("fuzz.qla", bytes);
    const bool binary = textShape(bytes).shape != TextShape::Text;
    if (!read.ok()) {
        FUZZ_CHECK(read.error.starts_with("\"fuzz.qla\" ") && read.error.ends_with("."));
        FUZZ_CHECK(binary || ProjectRecord(text).frameCount() > kMaxProjectFrames);
        return 0;
    }
    FUZZ_CHECK(!binary && text.find('\0') == std::string::npos);
    const auto& record = read.record;
    const auto project = record.project();
    FUZZ_CHECK(!project.frames.empty());
    FUZZ_CHECK(project.frames.size() == record.frameCount());
    FUZZ_CHECK(project == parseProject(text));

    // The tag from the rows and the tag from the lists as they lie agree.
    AnimationFields fields;
    fields.width = record.width();
    fields.height = record.height();
    fields.loop = record.loop();
    fields.backgroundColor = "1,2,3";
    const auto fromRows = tagOf(project);
    const auto fromRecord = generateAnimation(fields, record.frames());
    FUZZ_CHECK(fromRecord.refused() == fromRows.starts_with("refused: "));
    if (!fromRecord.refused()) {
        const auto& tag = fromRecord.generated().text;
        FUZZ_CHECK(tag == fromRows);
        FUZZ_CHECK(tag.starts_with("<APPLET CODE=VirozirOVAZ25 WIDTH="));
        FUZZ_CHECK(tag.ends_with("</APPLET>\r\n"));
        FUZZ_CHECK(crLfOnly(tag));
    }

    // Written back: one line, the same from rows and from the lists.
    const auto written = formatProject(project);
    FUZZ_CHECK(written == formatProject(record.width(), record.height(), record.loop(), record.frames()));
    FUZZ_CHECK(written.ends_with("\r\n"));
    FUZZ_CHECK(written.find_first_of("\r\n") == written.size() - 2);
    // Whatever the program writes, it opens.
    FUZZ_CHECK(projectRecordOf("fuzz.qla", written).ok());

    // Read again: what has no double quote inside comes back with its
    // placeholders, writes the same record and gives the same tag.
    const auto again = parseProject(written);
    if (!hasQuote(project)) {
        FUZZ_CHECK(again == withPlaceholders(project));
        FUZZ_CHECK(formatProject(again) == written);
        FUZZ_CHECK(tagOf(again) == fromRows);
    }
    return 0;
}
