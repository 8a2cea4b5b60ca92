/*
 * Tests the animation project record at three levels: formatting and lenient parsing of its single
 * quoted line, detection and conversion of text encodings, and the file functions that save and
 * open it. Helpers build sample projects (example, manyFrames) and a scratch folder per test.
 * Tests check exact bytes, error texts and reasons, and that a save leaves no extra name in the
 * folder. Saving is exercised against permissions, owners, hard and symbolic links, special files,
 * size limits and low memory, and a failed save must leave the old file. Tests needing pipes,
 * /proc or processes are skipped under WebAssembly or guarded by death-test support.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "animator/AnimatorTag.h"
#include "animator/ProjectFile.h"
#include "animator/TextEncoding.h"
#include "io/FileAccess.h"

namespace quillon {
// What only the host's own file system has; WebAssembly's emulation of it
// (node's, for these tests; memory, in the page) has not.
#ifdef __EMSCRIPTEN__
#define SKIP_IN_WEBASSEMBLY(what) GTEST_SKIP() << "no " what " in WebAssembly"
#else
// The native form is a no-op expression, so `SKIP_IN_WEBASSEMBLY("x");` stays a valid statement;
// the WebAssembly form returns from the enclosing function through GTEST_SKIP, so it belongs
// directly in a test body.
#define SKIP_IN_WEBASSEMBLY(what) (void)0
#endif

namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
class Folder {
public:
    Folder()
    {
        // mkdtemp rewrites the trailing six X characters in place, which is why it is given the
        // mutable buffer of a std::string; throwing stops the test before it runs without a
        // folder.
        std::string pattern = (fs::temp_directory_path() / "quillon-project-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
    }
    ~Folder()
    {
        std::error_code ec;
        // The error_code overload keeps the destructor from throwing; a folder that cannot be
        // removed is left behind silently.
        fs::remove_all(dir_, ec);
    }
    fs::path operator/(const std::string& name) const { return dir_ / name; }
    // Lists only the top level, in directory order; callers compare against a single name or a
    // count, so the order never matters.
    std::vector<std::string> names() const
    {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_))
            out.push_back(e.path().filename().string());
        return out;
    }

private:
    fs::path dir_;
};

void writeBytes(const fs::path& file, const std::string& bytes)
{
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the caller's next line; binary mode keeps CR LF exactly as given.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string readBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // A missing or unreadable file gives an empty string, since the failed stream yields an empty
    // iterator range.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
}

std::string quotedName(const fs::path& file)
{
    // Matches how error messages name a file: the path in double quotes, with nothing inside
    // escaped.
    return "\"" + file.string() + "\"";
}

AnimationProject example()
{
    // Frame fields are file, pause, transition, url, sound; the first frame leaves every optional
    // field empty so placeholders must be written, the second fills them all.
    return {"120",
            "90",
            "0 - Infinite",
            {{"sun1.gif", "", "", "", ""}, {"sun2.gif", "-1", "slidein(3)", "next.html", "chime.au"}}};
}

AnimationProject manyFrames(int count)
{
    AnimationProject p{"100", "80", "3 times", {}};
    for (int i = 0; i < count; ++i) {
        const auto n = std::to_string(i);
        // Each optional field varies on its own period: transition is empty when i is a multiple
        // of 3, url for even i, and sound is set only for multiples of 5; e.g. i = 1 gives
        // "f1.gif", "1", "slidein(3)", "p1.html", "".
        p.frames.push_back({"f" + n + ".gif", n, i % 3 ? "slidein(3)" : "", i % 2 ? "p" + n + ".html" : "",
                            i % 5 ? "" : "s" + n + ".au"});
    }
    return p;
}

// How rows come back: empty fields as the placeholders the file holds.
FrameEntry withPlaceholders(FrameEntry f)
{
    // Mirrors what parsing returns: an empty pause reads back as "100" and empty transition, url
    // or sound as "null"; the frame file is left as it was.
    if (f.pause.empty())
        f.pause = "100";
    for (auto* field : {&f.transition, &f.url, &f.sound}) {
        if (field->empty())
            *field = "null";
    }
    return f;
}

TEST(ProjectFormat, WorkedExample)
{
    // Eight quoted fields, then CR LF: width, height, loop, then per-frame columns joined by '|'
    // in the order file, pause, sound, transition, url, so sound comes before transition and url,
    // unlike FrameEntry's member order.
    EXPECT_EQ(formatProject(example()),
              "\"120\",\"90\",\"0 - Infinite\",\"sun1.gif|sun2.gif\",\"100|-1\",\"null|chime.au\","
              "\"null|slidein(3)\",\"null|next.html\"\r\n");
}

TEST(ProjectFormat, NoFramesAndTextsAsTyped)
{
    // With no frames every column is empty: placeholders are only written per frame, so none
    // appear here.
    EXPECT_EQ(formatProject({"", "", "", {}}), "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
    // Nothing is escaped: the comma, the inner quote and the '|' are written as typed, which is
    // why a record cannot always be read back as it was.
    EXPECT_EQ(formatProject({"1,5", "a\"b", "7", {{"x|y.gif", "", "Random", "", ""}}}),
              "\"1,5\",\"a\"b\",\"7\",\"x|y.gif\",\"100\",\"null\",\"Random\",\"null\"\r\n");
}

TEST(ProjectParse, WorkedExampleComesBackWithPlaceholders)
{
    // Parsing does not turn placeholders back into empty fields, so the first frame returns with
    // "100" and "null" where it had empty strings.
    const auto p = parseProject(formatProject(example()));
    EXPECT_EQ(p.width, "120");
    EXPECT_EQ(p.height, "90");
    EXPECT_EQ(p.loop, "0 - Infinite");
    ASSERT_EQ(p.frames.size(), 2u);
    EXPECT_EQ(p.frames[0], (FrameEntry{"sun1.gif", "100", "null", "null", "null"}));
    EXPECT_EQ(p.frames[1], (FrameEntry{"sun2.gif", "-1", "slidein(3)", "next.html", "chime.au"}));
}

TEST(ProjectParse, LenientRecords)
{
    struct Case {
        const char* name;
        std::string text;
        AnimationProject expected;
    };
    // The all-empty row: even empty text yields one, because an empty frame-name column still
    // splits into one name.
    const FrameEntry empty{};
    // Row count comes from the frame-name column alone; every other column fills rows by position,
    // so missing entries stay empty and extra ones are dropped, e.g. pauses "5|6" against names
    // "a|b|c" give 5, 6 and "".
    const Case cases[] = {
        {"empty text", "", {"", "", "", {empty}}},
        {"two fields", "\"120\",\"90\"\r\n", {"120", "90", "", {empty}}},
        {"no line end", "\"1\",\"2\",\"3\",\"a|b\"", {"1", "2", "3", {{"a", "", "", "", ""}, {"b", "", "", "", ""}}}},
        {"fewer pauses than frames", "\"1\",\"2\",\"3\",\"a|b|c\",\"5|6\",\"s\",\"t\",\"u\"\r\n",
         {"1", "2", "3", {{"a", "5", "t", "u", "s"}, {"b", "6", "", "", ""}, {"c", "", "", "", ""}}}},
        {"more sounds than frames", "\"1\",\"2\",\"3\",\"a\",\"5\",\"s|x|y\",\"t\",\"u\"\r\n",
         {"1", "2", "3", {{"a", "5", "t", "u", "s"}}}},
        {"empty frame names count", "\"\",\"\",\"\",\"||\",\"\",\"\",\"\",\"\"\r\n",
         {"", "", "", {empty, empty, empty}}},
        {"unquoted fields", "120,90,0 - Infinite,a.gif|b.gif,1|2,null|null,null|null,null|null\r\n",
         {"120",
          "90",
          "0 - Infinite",
          {{"a.gif", "1", "null", "null", "null"}, {"b.gif", "2", "null", "null", "null"}}}},
        {"blanks before fields skipped, after kept", "  \"1\",   \"2\", 3 ,\"a\"",
         {"1", "2", "3 ", {{"a", "", "", "", ""}}}},
        {"comma inside quotes", "\"1\",\"2\",\"3\",\"a\",\"1\",\"null\",\"null\",\"p.cgi?a=1,b=2\"\r\n",
         {"1", "2", "3", {{"a", "1", "null", "p.cgi?a=1,b=2", "null"}}}},
        {"text after a closing quote dropped", "\"1\"x,\"2\"\r\n", {"1", "2", "", {empty}}},
        {"unclosed quote runs to the end", "\"1\",\"2,3", {"1", "2,3", "", {empty}}},
        {"line end separates fields", "\"1\"\r\n\"2\"\n\"3\"", {"1", "2", "3", {empty}}},
        // An unclosed quote ends with its line: no field holds CR or LF.
        {"last field unclosed", "\"1\",\"2\",\"3\",\"a.gif\",\"5\",\"s\",\"t\",\"u\r\n",
         {"1", "2", "3", {{"a.gif", "5", "t", "u", "s"}}}},
        {"frame names unclosed", "\"1\",\"2\",\"3\",\"a.gif|b.gif\r\n",
         {"1", "2", "3", {{"a.gif", "", "", "", ""}, {"b.gif", "", "", "", ""}}}},
        {"first field unclosed", "\"120\r\n", {"120", "", "", {empty}}},
        {"unclosed before a lone LF", "\"120\n\"90\"", {"120", "90", "", {empty}}},
        {"unclosed before a lone CR", "\"120\r", {"120", "", "", {empty}}},
        {"a second record is not read", "\"1\",\"2\",\"3\",\"a\",\"\",\"\",\"\",\"\"\r\n\"9\",\"9\"\r\n",
         {"1", "2", "3", {{"a", "", "", "", ""}}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseProject(c.text), c.expected) << c.name;
}

TEST(ProjectParse, EveryFrameIsRead)
{
    // For each count the parsed rows must number exactly that count, each equal to the original
    // once placeholders are filled in.
    for (const int count : {31, 32, 40, 1000}) {
        const auto original = manyFrames(count);
        const auto back = parseProject(formatProject(original));
        ASSERT_EQ(back.frames.size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(back.frames[static_cast<std::size_t>(i)], withPlaceholders(original.frames[static_cast<std::size_t>(i)]));
    }
}

TEST(ProjectRoundTrip, ReopenedAnimationGivesTheSameTag)
{
    for (auto project : {example(), manyFrames(40)}) {
        // Appended to every project so the tag must also carry a Random transition through the
        // round trip.
        project.frames.push_back({"r.gif", "", "Random", "", ""});  // TRANSITIONLIST must survive too
        AnimationSettings before;
        applyProject(project, before);
        // Set after applyProject, and to the same text on both sides, so the tag comparison covers
        // only what the record stores.
        before.backgroundColor = "1,2,3";

        AnimationSettings after;
        after.backgroundColor = "1,2,3";  // not stored: the editor keeps its own
        // Settings to project, to record text, back to a project and into fresh settings; equal
        // tags mean the placeholders written for empty fields produce the same tag as the empty
        // fields did.
        applyProject(parseProject(formatProject(projectOf(before))), after);
        EXPECT_EQ(animationEditorTag(after), animationEditorTag(before));
        EXPECT_NE(animationEditorTag(after).find("TRANSITIONLIST"), std::string::npos);
    }
}

TEST(ProjectRoundTrip, WhatDoesNotComeBackWhole)
{
    // Documented limits of the record: a "|" inside an entry splits it,
    // and no frames come back as one empty row.
    const auto split = parseProject(formatProject({"1", "2", "3", {{"a|b", "", "", "", ""}}}));
    // The name "a|b" is split on its bar into two rows, "a" and "b".
    EXPECT_EQ(split.frames.size(), 2u);
    const auto none = parseProject(formatProject({"1", "2", "3", {}}));
    // An empty frame list is written as empty columns, and an empty name column reads back as one
    // empty row.
    EXPECT_EQ(none, (AnimationProject{"1", "2", "3", {FrameEntry{}}}));
}

TEST(TextEncoding, Utf8Validation)
{
    // Each pair is bytes and whether isValidUtf8 must accept them.
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"plain", true},
        {"caf\xC3\xA9", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x98\x80", true},
        {"\xF4\x8F\xBF\xBF", true},
        {"caf\xE9", false},             // Windows-1252
        {"\xC0\xAF", false},            // overlong
        {"\xE0\x80\xAF", false},        // overlong
        {"\xED\xA0\x80", false},        // surrogate
        {"\xF4\x90\x80\x80", false},    // past U+10FFFF
        {"\xE2\x82", false},            // cut short
        {"\xE2\x28\xAC", false},        // bad continuation
        {"\x80", false},
    };
    for (const auto& [bytes, valid] : cases)
        EXPECT_EQ(isValidUtf8(bytes), valid) << bytes;
}

TEST(TextEncoding, Windows1252BecomesUtf8)
{
    // Adjacent literals such as "\x93q" keep the hex escape from running into the next character,
    // since a hex escape takes every hex digit that follows it.
    EXPECT_EQ(windows1252ToUtf8("caf\xE9 na\xEFve \x80 \x93q\x94 \x81\xFF"),
              "caf\xC3\xA9 na\xC3\xAFve \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D \xC2\x81\xC3\xBF");
    // A leading prefix is stripped before valid UTF-8, valid UTF-8 passes unchanged, and text that
    // fails validation goes through windows1252ToUtf8, so the last three calls give the same
    // result.
    EXPECT_EQ(decodeTextFile("\xEF\xBB\xBF" "caf\xC3\xA9"), "caf\xC3\xA9");
    EXPECT_EQ(decodeTextFile("caf\xC3\xA9"), "caf\xC3\xA9");
    EXPECT_EQ(decodeTextFile("caf\xE9"), "caf\xC3\xA9");
}

// ASCII as UTF-16, with or without its byte order mark.
std::string utf16(std::string_view ascii, bool bigEndian, bool mark)
{
    // Each ASCII character becomes two bytes with the NUL first for big-endian, e.g. "1" becomes
    // '1','\0' little-endian and '\0','1' big-endian.
    std::string out = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const char c : ascii) {
        out.push_back(bigEndian ? '\0' : c);
        out.push_back(bigEndian ? c : '\0');
    }
    return out;
}

// A short record whose UTF-16 forms the shape and refusal tests use.
const std::string kUtf16Record = "\"1\",\"2\",\"3\",\"a.gif\"\r\n";
// The length is given explicitly because the literal holds NUL bytes; without it the string would
// stop at the first one.
const std::string kJpegStart("\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0\xFF\xDB\0\x43\0", 25);

TEST(TextEncoding, NulBytesTellBinaryFromUtf16)
{
    struct Case {
        const char* name;
        std::string bytes;
        TextShape shape;
        // nulAt counts from 1, with 0 for none: in "\"1\",\"a\0b\"" the NUL is at index 6, so
        // nulAt is 7; little-endian UTF-16 without a mark has its first NUL at index 1, so 2.
        std::size_t nulAt;
    };
    // Alternating NULs alone do not make UTF-16: NULs in both bytes of a pair, or beside control
    // codes, must still give Binary.
    const Case cases[] = {
        {"empty", "", TextShape::Text, 0},
        {"UTF-8", "caf\xC3\xA9", TextShape::Text, 0},
        {"Windows-1252 that starts like a mark", "\xFFp\xFE", TextShape::Text, 0},
        {"NUL inside a record", std::string("\"1\",\"a\0b\"", 9), TextShape::Binary, 7},
        {"JPEG", kJpegStart, TextShape::Binary, 5},
        {"NULs in every other byte, then in both", std::string("a\0b\0\0\0", 6), TextShape::Binary, 2},
        {"NULs in every other byte, beside control codes", std::string("\0C\0\x08", 4), TextShape::Binary, 1},
        {"UTF-16LE with its mark", utf16(kUtf16Record, false, true), TextShape::Utf16, 4},
        {"UTF-16LE without", utf16(kUtf16Record, false, false), TextShape::Utf16, 2},
        {"UTF-16BE with its mark", utf16(kUtf16Record, true, true), TextShape::Utf16, 3},
        {"UTF-16BE without", utf16(kUtf16Record, true, false), TextShape::Utf16, 1},
        {"a mark alone", "\xFF\xFE", TextShape::Utf16, 0},
        {"UTF-16LE of one character", std::string("x\0", 2), TextShape::Utf16, 2},
    };
    for (const auto& c : cases) {
        const auto found = textShape(c.bytes);
        EXPECT_EQ(found.shape, c.shape) << c.name;
        EXPECT_EQ(found.nulAt, c.nulAt) << c.name;
    }
}

TEST(ProjectFile, SaveThenOpen)
{
    Folder dir;
    const auto file = dir / "anim.qla";
    auto project = example();
    // A comma and non-ASCII bytes in a url must survive, since the field is quoted and the text is
    // saved as it stands.
    project.frames[0].url = "caf\xC3\xA9.html,x";
    ASSERT_TRUE(writeProjectFile(file, project).ok());
    EXPECT_EQ(readBytes(file), formatProject(project));  // UTF-8 as it stands, no byte order mark

    const auto loaded = readProjectFile(file);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    EXPECT_EQ(loaded.project.frames[0], (FrameEntry{"sun1.gif", "100", "null", "caf\xC3\xA9.html,x", "null"}));
    EXPECT_EQ(loaded.project.frames[1], project.frames[1]);
    // The save's temporary name must be gone once it succeeds.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"anim.qla"});  // no temporary left behind
}

TEST(ProjectFile, NameWithoutExtensionIsUsedAsGiven)
{
    Folder dir;
    ASSERT_TRUE(writeProjectFile(dir / "anim", example()).ok());
    EXPECT_EQ(dir.names(), std::vector<std::string>{"anim"});
}

TEST(ProjectFile, ReplacesAnExistingFileKeepingItsPermissions)
{
    Folder dir;
    const auto file = dir / "anim.qla";
    // The old content is longer than the new record, so a save that only overwrote in place would
    // leave a tail; the 0640 mode must survive too.
    writeBytes(file, std::string(5000, 'x'));
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(writeProjectFile(file, example()).ok());
    EXPECT_EQ(readBytes(file), formatProject(example()));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The file is replaced by a new one: a hard link elsewhere keeps the old text.
TEST(ProjectFile, SavingMakesANewFile)
{
    SKIP_IN_WEBASSEMBLY("hard links");
    Folder dir;
    const auto file = dir / "anim.qla";
    writeBytes(file, "old");
    // A second name for the same file: if the save rewrote it in place, other.qla would show the
    // new text.
    fs::create_hard_link(file, dir / "other.qla");
    ASSERT_TRUE(writeProjectFile(file, example()).ok());
    EXPECT_EQ(readBytes(file), formatProject(example()));
    EXPECT_EQ(readBytes(dir / "other.qla"), "old");
}

// Owners and users need processes: none in WebAssembly.
#if GTEST_HAS_DEATH_TEST
std::pair<uid_t, gid_t> ownerOf(const fs::path& file)
{
    struct stat st {};
    ::stat(file.c_str(), &st);
    return {st.st_uid, st.st_gid};
}

TEST(ProjectFile, SavingKeepsTheOwnerAndGroupWhereTheSaverMayGiveThem)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to give files to other users";
    Folder dir;
    // The folder is opened to everyone so the child below, no longer root, can create its
    // temporary there.
    fs::permissions(dir / "", fs::perms::all);
    const auto file = dir / "anim.qla";
    writeBytes(file, "old");
    // The file gets owner 4001 and group 4002, neither of which is the saver's.
    ASSERT_EQ(::chown(file.c_str(), 4001, 4002), 0);
    ASSERT_EQ(::chmod(file.c_str(), 0664), 0);

    // Root may give both back.
    ASSERT_TRUE(writeProjectFile(file, example()).ok());
    EXPECT_EQ(ownerOf(file), (std::pair<uid_t, gid_t>{4001, 4002}));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0664));

    // Another user of the file's group: the group stays, the owner is the saver.
    EXPECT_EXIT(
        {
            const gid_t groups[] = {4002};
            const bool becameUser = ::setgroups(1, groups) == 0 && ::setgid(4003) == 0 && ::setuid(4004) == 0;
            std::_Exit(becameUser && writeProjectFile(file, manyFrames(3)).ok() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(readBytes(file), formatProject(manyFrames(3)));
    // The saver cannot give the file to 4001, so it becomes the owner, while the group it belongs
    // to is kept.
    EXPECT_EQ(ownerOf(file), (std::pair<uid_t, gid_t>{4004, 4002}));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0664));
}
#endif

TEST(ProjectFile, SavingThroughALinkKeepsTheLink)
{
    Folder dir;
    writeBytes(dir / "real.qla", "old");
    fs::create_symlink(dir / "real.qla", dir / "link.qla");
    ASSERT_TRUE(writeProjectFile(dir / "link.qla", example()).ok());
    // The save writes through the link to its target and leaves the link itself in place.
    EXPECT_TRUE(fs::is_symlink(dir / "link.qla"));
    EXPECT_EQ(readBytes(dir / "real.qla"), formatProject(example()));
}

TEST(ProjectFile, OpensWindows1252Files)
{
    Folder dir;
    const auto file = dir / "old.qla";
    // Bytes that are not valid UTF-8 make the whole file read as Windows-1252; "\xFC" "ber" is
    // split so the escape does not take the "be" as hex digits.
    writeBytes(file, "\"120\",\"90\",\"2 times\",\"caf\xE9.gif|\xFC" "ber.gif\",\"100|100\",\"null|null\","
                     "\"null|null\",\"null|na\xEFve.html\"\r\n");
    const auto loaded = readProjectFile(file);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    ASSERT_EQ(loaded.project.frames.size(), 2u);
    EXPECT_EQ(loaded.project.frames[0].file, "caf\xC3\xA9.gif");
    EXPECT_EQ(loaded.project.frames[1].file, "\xC3\xBC" "ber.gif");
    EXPECT_EQ(loaded.project.frames[1].url, "na\xC3\xAFve.html");
}

TEST(ProjectFile, BinaryAndUtf16FilesAreRefused)
{
    Folder dir;
    const auto file = dir / "p.qla";
    // Each pair is bytes and the expected reason, e.g. byte 9 in the first: the NUL sits at index
    // 8 and positions count from 1.
    const std::pair<std::string, std::string> cases[] = {
        {std::string("\"120\",\"9\0\"\r\n", 12), "it holds a NUL byte at byte 9, which no project file has"},
        {kJpegStart, "it holds a NUL byte at byte 5, which no project file has"},
        {utf16(kUtf16Record, false, true),
         "it is UTF-16 text (a NUL byte at byte 4): save it as UTF-8 or Windows-1252 text"},
        {utf16(kUtf16Record, true, false),
         "it is UTF-16 text (a NUL byte at byte 1): save it as UTF-8 or Windows-1252 text"},
        {"\xFE\xFF", "it is UTF-16 text (a UTF-16 byte order mark): save it as UTF-8 or Windows-1252 text"},
    };
    for (const auto& [bytes, reason] : cases) {
        writeBytes(file, bytes);
        const auto result = readProjectFile(file);
        EXPECT_EQ(result.reason, reason);
        // The full error is the quoted name, the reason without its leading "it ", and a full
        // stop.
        EXPECT_EQ(result.error, quotedName(file) + " " + reason.substr(3) + ".");
        // A refused file yields an empty project, not a partly read one.
        EXPECT_EQ(result.project, AnimationProject{});
    }
}

TEST(ProjectFile, EmptyFileReadsLeniently)
{
    Folder dir;
    writeBytes(dir / "empty.qla", "");
    const auto loaded = readProjectFile(dir / "empty.qla");
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    // An empty file is not an error: it parses like empty text, to one empty row.
    EXPECT_EQ(loaded.project, (AnimationProject{"", "", "", {FrameEntry{}}}));
}

// "open" while there is no file to read yet, "read" once it is open.
TEST(ProjectFile, UnreadableFilesAreErrorsWithTheirReason)
{
    SKIP_IN_WEBASSEMBLY("Linux's special files and its C library's error texts");
    Folder dir;
    fs::create_directory(dir / "sub.qla");
    fs::create_directory_symlink(dir / "sub.qla", dir / "link.qla");
    struct Case {
        fs::path file;
        std::string verb;
        std::string reason;
    };
    // The verb reports how far the read got, and links are followed, so a link to a folder fails
    // the same way as the folder itself.
    const Case cases[] = {
        {dir / "missing.qla", "open", "No such file or directory"},
        {dir / "sub.qla", "open", "it is a folder"},
        {dir / "link.qla", "open", "it is a folder"},
        // A regular file to the system, whose reading at its start fails.
        {"/proc/self/mem", "read", "Input/output error"},
    };
    for (const auto& c : cases) {
        const auto result = readProjectFile(c.file);
        EXPECT_EQ(result.error, "Cannot " + c.verb + " " + quotedName(c.file) + ": " + c.reason + ".");
        EXPECT_EQ(result.reason, c.reason) << c.file;
    }
}

// Lowers the size a file may grow to, so that writing fails part way
// (as on a full disk); works whoever runs the tests.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // Only the soft limit is lowered; the old values are kept for the destructor to restore.
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
        // process.
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

TEST(ProjectFile, FailedSaveKeepsTheOldFile)
{
    SKIP_IN_WEBASSEMBLY("file size limits (RLIMIT_FSIZE)");
    Folder dir;
    const auto file = dir / "anim.qla";
    const auto old = formatProject(example());
    writeBytes(file, old);
    ProjectSaveResult result;
    {
        // Room for the old record plus 100 bytes, far less than 200 frames need; the block lifts
        // the limit before the checks read or list the folder.
        FileSizeLimit limit(old.size() + 100);
        result = writeProjectFile(file, manyFrames(200));
    }
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("anim.qla"), std::string::npos) << result.error;
    EXPECT_EQ(readBytes(file), old);
    // The partly written temporary must be removed after the failure.
    EXPECT_EQ(dir.names(), std::vector<std::string>{"anim.qla"});
}

TEST(ProjectFile, SaveIntoAMissingFolderOrOverAFolderFails)
{
    Folder dir;
    fs::create_directory(dir / "sub.qla");
    // A file inside the folder checks that a failed save never removes or replaces the folder.
    writeBytes(dir / "sub.qla" / "inside", "kept");
    fs::create_directory_symlink(dir / "sub.qla", dir / "link.qla");
    const std::pair<fs::path, std::string> cases[] = {
        {dir / "no-such-folder" / "a.qla", "No such file or directory"},
        {dir / "sub.qla", "it is a folder"},
        {dir / "link.qla", "it is a folder"},
    };
    for (const auto& [file, reason] : cases) {
        const auto result = writeProjectFile(file, example());
        EXPECT_EQ(result.error, "Cannot save " + quotedName(file) + ": " + reason + ".");
        EXPECT_EQ(result.reason, reason) << file;
    }
    EXPECT_EQ(readBytes(dir / "sub.qla" / "inside"), "kept");
    EXPECT_TRUE(fs::is_symlink(dir / "link.qla"));
}

// Special files in the test's folder: a FIFO and a socket, and links to them.
class SpecialFiles {
public:
    explicit SpecialFiles(const Folder& dir) : fifo(dir / "fifo.qla"), socket(dir / "socket.qla"), link(dir / "link.qla")
    {
        if (mkfifo(fifo.c_str(), 0600) != 0)
            throw std::runtime_error("mkfifo failed");
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // At most sun_path size minus one bytes are copied into the zeroed address, so the path
        // keeps its terminating NUL.
        socket.string().copy(address.sun_path, sizeof address.sun_path - 1);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("bind failed");
        fs::create_symlink(fifo, link);
    }
    // Closing the socket leaves its file; the Folder removes it with the rest.
    ~SpecialFiles() { ::close(fd_); }
    bool unchanged() const { return fs::is_fifo(fifo) && fs::is_socket(socket) && fs::is_symlink(link); }

    const fs::path fifo, socket, link;

private:
    int fd_ = -1;
};

TEST(ProjectFile, SavingReplacesOnlyRegularFiles)
{
    SKIP_IN_WEBASSEMBLY("sockets and devices");
    Folder dir;
    const SpecialFiles special(dir);
    for (const auto& file : {special.fifo, special.socket, special.link}) {
        const auto result = writeProjectFile(file, example());
        EXPECT_EQ(result.error, quotedName(file) + " is not a regular file.");
        EXPECT_EQ(result.reason, "it is not a regular file");
    }
    EXPECT_TRUE(special.unchanged());
    // Only the FIFO, the socket and the link: no temporary was left by the refused saves.
    EXPECT_EQ(dir.names().size(), 3u);  // no temporary left

    // /dev/stdout when the output is a pipe: a link to a link to "pipe:[N]".
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // The write end of a fresh pipe, named through /proc, so the path leads to a pipe rather than
    // a regular file.
    const fs::path pipeEnd = "/proc/self/fd/" + std::to_string(ends[1]);
    const auto result = writeProjectFile(pipeEnd, example());
    EXPECT_EQ(result.error, quotedName(pipeEnd) + " is not a regular file.");
    ::close(ends[0]);
    ::close(ends[1]);
}

TEST(ProjectFile, OpeningReadsOnlyRegularFiles)
{
    SKIP_IN_WEBASSEMBLY("sockets and devices");
    Folder dir;
    const SpecialFiles special(dir);
    for (const auto& file : {special.fifo, special.socket, special.link, fs::path("/dev/zero")}) {
        // Opening a FIFO with no writer can wait forever, and /dev/zero never ends, so both must
        // be refused before reading.
        const auto result = readProjectFile(file);  // a FIFO must not block
        EXPECT_EQ(result.error, quotedName(file) + " is not a regular file.");
        EXPECT_EQ(result.reason, "it is not a regular file");
    }
    EXPECT_TRUE(special.unchanged());
}

TEST(ProjectFile, ADanglingLinkGetsItsTargetWritten)
{
    Folder dir;
    fs::create_directory(dir / "sub");
    // Relative targets resolve from the link's folder: chain.qla leads to link.qla, which leads to
    // sub/new.qla, which does not exist yet.
    fs::create_symlink("sub/new.qla", dir / "link.qla");
    fs::create_symlink("link.qla", dir / "chain.qla");
    ASSERT_TRUE(writeProjectFile(dir / "chain.qla", example()).ok());
    EXPECT_TRUE(fs::is_symlink(dir / "link.qla"));
    EXPECT_TRUE(fs::is_symlink(dir / "chain.qla"));
    // Both links stay; the save creates the file at the end of the chain.
    EXPECT_EQ(readBytes(dir / "sub" / "new.qla"), formatProject(example()));
}

TEST(ProjectFile, AReadOnlyFileIsRefusedAndKept)
{
    Folder dir;
    const auto file = dir / "locked.qla";
    writeBytes(file, "old");
    // Mode 0444: the save must refuse before writing, keeping the old text and leaving no
    // temporary.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto result = writeProjectFile(file, example());
    EXPECT_EQ(result.error, quotedName(file) + " is read-only.");
    EXPECT_EQ(result.reason, "it is read-only");
    EXPECT_EQ(readBytes(file), "old");
    EXPECT_EQ(dir.names(), std::vector<std::string>{"locked.qla"});
}

TEST(ProjectFile, TheLongestNameSaves)
{
    Folder dir;
    // 251 characters plus ".qla" make 255 bytes.
    const auto name = std::string(251, 'n') + ".qla";  // 255 bytes, the most a name may have
    // The second call only builds the failure message, and runs only if the first save fails.
    ASSERT_TRUE(writeProjectFile(dir / name, example()).ok()) << writeProjectFile(dir / name, example()).error;
    EXPECT_EQ(dir.names(), std::vector<std::string>{name});
}

TEST(ProjectFile, OpeningHasLimits)
{
    Folder dir;
    const auto big = dir / "big.qla";
    writeBytes(big, "");
    // One byte over 64 MiB, which is refused before any reading.
    fs::resize_file(big, 64 * 1024 * 1024 + 1);  // sparse: costs no disk
    auto result = readProjectFile(big);
    EXPECT_EQ(result.error, quotedName(big) + " is larger than 64 MiB.");
    EXPECT_EQ(result.reason, "it is larger than 64 MiB");

    const auto many = dir / "many.qla";
    // One million bars split the name column into 1,000,001 names, one over the limit; 999,999
    // bars below give exactly 1,000,000 rows, which are accepted.
    writeBytes(many, "\"1\",\"2\",\"3\",\"" + std::string(1'000'000, '|') + "\"\r\n");
    result = readProjectFile(many);
    EXPECT_EQ(result.error, quotedName(many) + " has more than 1 000 000 frames.");
    EXPECT_EQ(result.reason, "it has more than 1 000 000 frames");

    const auto enough = dir / "enough.qla";
    writeBytes(enough, "\"1\",\"2\",\"3\",\"" + std::string(999'999, '|') + "\"\r\n");
    result = readProjectFile(enough);
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.project.frames.size(), 1'000'000u);
}

// A limit is the most bytes read: a file of exactly the limit is read
// whole, one byte more is refused. Regular files are measured before
// reading; a pipe is counted as it comes, across the reader's 64 KiB pieces.
TEST(FileAccess, ReadsUpToTheLimitAndNotAByteMore)
{
    SKIP_IN_WEBASSEMBLY("pipes");
    Folder dir;
    // 150,000 is more than a 64 KiB piece, so the pipe read must keep its count across pieces;
    // each limit is tried one byte under, at, and one over.
    for (const std::size_t limit : {std::size_t(100), std::size_t(150'000)}) {
        for (const std::size_t size : {limit - 1, limit, limit + 1}) {
            SCOPED_TRACE("limit " + std::to_string(limit) + ", size " + std::to_string(size));
            const std::string content(size, 'q');
            const bool fits = size <= limit;

            writeBytes(dir / "file", content);
            std::string bytes;
            auto outcome = readRegularFile(dir / "file", limit, bytes);
            EXPECT_EQ(outcome.problem, fits ? FileProblem::None : FileProblem::TooLarge);
            if (fits) {
                EXPECT_EQ(bytes, content);
            }

            int ends[2];
            ASSERT_EQ(::pipe(ends), 0);
            // Grows the pipe so the whole content fits before anything reads it, since the test
            // writes and reads on one thread; the call returns the new size.
            ASSERT_GE(::fcntl(ends[1], F_SETPIPE_SZ, 256 * 1024), int(size));  // written before it is read
            ASSERT_EQ(::write(ends[1], content.data(), size), ssize_t(size));
            ::close(ends[1]);
            outcome = readDescriptor(ends[0], limit, bytes);
            ::close(ends[0]);
            EXPECT_EQ(outcome.problem, fits ? FileProblem::None : FileProblem::TooLarge);
            EXPECT_EQ(outcome.opened, !fits);
            if (fits) {
                EXPECT_EQ(bytes, content);
            }
        }
    }
}

// Saving refuses what opening would refuse, with the words opening uses,
// and keeps the old file; at the limits it saves, and what it saved opens.
TEST(ProjectFile, EverySavedProjectOpens)
{
    Folder dir;
    const auto file = dir / "anim.qla";
    const FrameEntry emptyRow{"a.gif", "", "", "", ""};
    // Placeholders make up most of this record: a width fills it to the byte.
    const auto fixed = formatProject({"", "1", "2", {emptyRow}}).size();
    // fixed is the record's size with an empty width, so padding the width with bytes - fixed
    // characters makes the record exactly bytes long; bytes must be at least fixed.
    const auto sized = [&](std::size_t bytes) {
        return AnimationProject{std::string(bytes - fixed, 'w'), "1", "2", {emptyRow}};
    };
    const auto bars = [](std::size_t count) {
        return AnimationProject{"1", "2", "3", {{std::string(count, '|'), "", "", "", ""}}};
    };
    struct Case {
        const char* name;
        AnimationProject project;
        std::string reason;  // empty: saved and opened
    };
    // The NUL is at byte 15: four quotes and commas per field put the frame name's opening quote
    // at index 12, 'a' at 13 and the NUL at 14.
    const Case cases[] = {
        {"one byte over 64 MiB", sized(kMaxInputBytes + 1), "it is larger than 64 MiB"},
        {"64 MiB", sized(kMaxInputBytes), ""},
        {"a name of bars opens as a million and one rows", bars(1'000'000), "it has more than 1 000 000 frames"},
        {"a million rows", bars(999'999), ""},
        {"a NUL byte", {"1", "2", "3", {{std::string("a\0.gif", 6), "", "", "", ""}}},
         "it holds a NUL byte at byte 15, which no project file has"},
    };
    const auto old = formatProject(example());
    for (const auto& c : cases) {
        writeBytes(file, old);
        const auto saved = writeProjectFile(file, c.project);
        EXPECT_EQ(saved.reason, c.reason) << c.name;
        EXPECT_EQ(dir.names(), std::vector<std::string>{"anim.qla"}) << c.name;
        if (c.reason.empty()) {
            // A save that succeeded must open without error.
            const auto opened = readProjectRecord(file);
            EXPECT_TRUE(opened.ok()) << c.name << ": " << opened.error;
            continue;
        }
        EXPECT_EQ(readBytes(file), old) << c.name;
        // The record as it would have been written, opened: the same error.
        writeBytes(file, formatProject(c.project));
        EXPECT_EQ(readProjectRecord(file).error, saved.error) << c.name;
        EXPECT_EQ(saved.error, quotedName(file) + " " + c.reason.substr(3) + ".") << c.name;
    }
}

#if !defined(__SANITIZE_ADDRESS__) && GTEST_HAS_DEATH_TEST
// Runs `step` in a child whose address space is capped `headroom` bytes
// above what it uses now; the child's exit status is step's result.
void underMemoryLimit(std::size_t headroom, const std::function<bool()>& step)
{
    // /proc/self/status gives VmSize in KiB; stoul skips the blanks after "VmSize:" and stops at
    // the unit.
    std::ifstream status("/proc/self/status");
    std::size_t sizeKiB = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmSize:"))
            sizeKiB = std::stoul(line.substr(7));
    }
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    // The soft limit becomes current use plus headroom, so larger allocations in step fail.
    limit.rlim_cur = sizeKiB * 1024 + headroom;
    setrlimit(RLIMIT_AS, &limit);
    // Never returns: the limit stays lowered for the process, so this runs only inside
    // EXPECT_EXIT, and _Exit passes step's result out as the exit status.
    std::_Exit(step() ? 0 : 1);
}

TEST(ProjectFileDeathTest, AllocationFailureIsAnError)
{
    Folder dir;
    const auto file = dir / "million.qla";
    // 999,999 bars give a million rows, within the frame limit, so only memory can make the read
    // fail.
    writeBytes(file, "\"1\",\"2\",\"3\",\"" + std::string(999'999, '|') + "\"\r\n");
    // A million rows take far more than 32 MiB.
    EXPECT_EXIT(underMemoryLimit(32 << 20,
                                 [&] {
                                     const auto r = readProjectFile(file);
                                     return r.error == "Cannot read " + quotedName(file) + ": not enough memory." &&
                                            r.reason == "not enough memory";
                                 }),
                testing::ExitedWithCode(0), "");
    auto big = manyFrames(1000);
    // 48 MiB passes the 64 MiB input limit but exceeds the 32 MiB headroom, so building the record
    // must fail with the memory error.
    big.width = std::string(48 << 20, 'w');  // a record larger than the headroom, smaller than the limit
    EXPECT_EXIT(underMemoryLimit(32 << 20,
                                 [&] {
                                     const auto r = writeProjectFile(dir / "big.qla", big);
                                     return r.error == "Cannot save " + quotedName(dir / "big.qla") +
                                                           ": not enough memory." &&
                                            r.reason == "not enough memory";
                                 }),
                testing::ExitedWithCode(0), "");
}
#endif

}  // namespace
}  // namespace quillon
