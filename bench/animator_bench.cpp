// The animator editor's tag and the project file against baselines that
// only join (or copy) the same bytes.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "animator/AnimatorTag.h"
#include "animator/ProjectFile.h"

namespace {

using quillon::FrameEntry;

// Frames as a user leaves them: some fields set, many left empty.
std::vector<FrameEntry> framesOf(std::size_t count)
{
    // Builds `count` rows whose fields are set by the row's index, so the mix of set and empty
    // fields repeats every 84 rows. For example, row 0 gets file frame0.gif, pause 100, no
    // transition, url page0.html and sound chime.au, while row 1 gets only frame1.gif and
    // slidein(3).
    std::vector<FrameEntry> frames;
    frames.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto n = std::to_string(i);
        FrameEntry f;
        f.file = "frame" + n + ".gif";
        if (i % 2 == 0)
            f.pause = std::to_string(100 + i % 900);
        if (i % 3 != 0)
            f.transition = i % 3 == 1 ? "slidein(3)" : "scroll(r)";
        if (i % 4 == 0)
            f.url = "page" + n + ".html";
        if (i % 7 == 0)
            f.sound = "chime.au";
        frames.push_back(std::move(f));
    }
    return frames;
}

// The width, height and background are the same values the baseline writes literally into its
// APPLET head and BGCOLORS line.
quillon::AnimationSettings settingsOf(std::size_t count)
{
    quillon::AnimationSettings s;
    s.frames = framesOf(count);
    s.width = "320";
    s.height = "240";
    s.backgroundColor = "255,255,255";
    return s;
}

// The five lists' entries as the tag and the file hold them.
std::array<std::vector<std::string>, 5> entriesOf(const std::vector<FrameEntry>& frames)
{
    // The index order is file, pause, sound, transition, URL. It matches the baseline's kNames and
    // the project record's list order. An empty pause becomes "100" and any other empty field
    // becomes "null".
    std::array<std::vector<std::string>, 5> e;
    for (const auto& f : frames) {
        e[0].push_back(f.file);
        e[1].push_back(f.pause.empty() ? "100" : f.pause);
        e[2].push_back(f.sound.empty() ? "null" : f.sound);
        e[3].push_back(f.transition.empty() ? "null" : f.transition);
        e[4].push_back(f.url.empty() ? "null" : f.url);
    }
    return e;
}

// Puts a '|' only between entries, so {"a","b","c"} appends "a|b|c" and an empty list appends
// nothing.
void appendJoined(std::string& out, const std::vector<std::string>& entries)
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i)
            out.push_back('|');
        out.append(entries[i]);
    }
}

// Counts one extra byte per entry for its separator, so each list is over-counted by one. For
// example, {"ab","c"} gives 5 against the 4 bytes of "ab|c". The sum is used only as a reservation
// size.
std::size_t bytesOf(const std::array<std::vector<std::string>, 5>& e)
{
    std::size_t n = 0;
    for (const auto& list : e) {
        for (const auto& s : list)
            n += s.size() + 1;
    }
    return n;
}

void BM_EditorTag(benchmark::State& state)
{
    // The settings are built before the loop, so only the tag generation is timed.
    const auto s = settingsOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto tag = quillon::animationEditorTag(s);
        benchmark::DoNotOptimize(tag.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_EditorTagBaseline(benchmark::State& state)
{
    const auto s = settingsOf(static_cast<std::size_t>(state.range(0)));
    // The entries and the head are prepared outside the loop, so the timed part only appends
    // strings.
    const auto e = entriesOf(s.frames);
    const std::string head = "<APPLET CODE=VirozirOVAZ25 WIDTH=320 HEIGHT=240>\r\n<PARAM NAME=COPYRIGHT VALUE=\"" +
                             std::string(quillon::kAnimatorCopyright) + "\">\r\n<PARAM NAME=DOCUMENTATION VALUE=\"" +
                             std::string(quillon::kAnimatorDocumentation) +
                             "\">\r\n<PARAM NAME=SOUNDACTIVATIONS VALUE=\"auto\">\r\n";
    // The names are in the same order as the indices of `e`, so SOUNDS takes e[2] and TRANSITIONS
    // takes e[3].
    static constexpr std::array<std::string_view, 5> kNames{"FRAMES", "PAUSES", "SOUNDS", "TRANSITIONS", "URLS"};
    const auto bytes = bytesOf(e);
    for (auto _ : state) {
        std::string out;
        // `bytes` covers the entries and their separators. The extra 1024 bytes are set aside for
        // the head and the PARAM lines around the lists.
        out.reserve(bytes + 1024);
        out += head;
        for (std::size_t k = 0; k < 5; ++k) {
            out.append("<PARAM NAME=").append(kNames[k]).append(" VALUE=\"");
            appendJoined(out, e[k]);
            out.append("\">\r\n");
        }
        // The background here is the same 255,255,255 that settingsOf sets.
        out += "<PARAM NAME=CYCLES VALUE=\"0\">\r\n<PARAM NAME=BGCOLORS VALUE=\"255,255,255\">\r\n</APPLET>\r\n";
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

quillon::AnimationProject projectOf(std::size_t count)
{
    // The three header values are the same ones the write baseline puts in its record.
    return quillon::AnimationProject{"320", "240", "0 - Infinite", framesOf(count)};
}

void BM_ProjectWrite(benchmark::State& state)
{
    const auto p = projectOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto record = quillon::formatProject(p);
        benchmark::DoNotOptimize(record.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ProjectWriteBaseline(benchmark::State& state)
{
    const auto p = projectOf(static_cast<std::size_t>(state.range(0)));
    const auto e = entriesOf(p.frames);
    const auto bytes = bytesOf(e);
    // The file's order: frames, pauses, sounds, transitions, URLs.
    for (auto _ : state) {
        std::string out;
        // The extra 64 bytes hold the three quoted header fields, the five quote pairs with their
        // commas, and the CRLF.
        out.reserve(bytes + 64);
        out += "\"320\",\"240\",\"0 - Infinite\"";
        // For one frame this gives "320","240","0 -
        // Infinite","frame0.gif","100","chime.au","null","page0.html" followed by CRLF.
        for (const auto& list : e) {
            out += ",\"";
            appendJoined(out, list);
            out += "\"";
        }
        out += "\r\n";
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ProjectRead(benchmark::State& state)
{
    // The record is formatted once before the loop, so only parsing is timed.
    const auto record = quillon::formatProject(projectOf(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        auto p = quillon::parseProject(record);
        benchmark::DoNotOptimize(p.frames.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The reader's floor: the same bytes copied into the same frame rows,
// with the places of the entries known beforehand.
void BM_ProjectReadBaseline(benchmark::State& state)
{
    const auto e = entriesOf(projectOf(static_cast<std::size_t>(state.range(0))).frames);
    const auto count = e[0].size();
    for (auto _ : state) {
        std::vector<FrameEntry> frames;
        frames.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            frames.push_back(FrameEntry{e[0][i], e[1][i], e[3][i], e[4][i], e[2][i]});
        benchmark::DoNotOptimize(frames.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Whole files, encoding check and rename included.
void BM_ProjectFileRoundTrip(benchmark::State& state)
{
    const auto p = projectOf(static_cast<std::size_t>(state.range(0)));
    // Every iteration writes and reads this one fixed path, which is deleted once after the loop.
    const auto file = std::filesystem::temp_directory_path() / "quillon-animator-bench.qla";
    for (auto _ : state) {
        // A failed write marks the run with an error message.
        if (!quillon::writeProjectFile(file, p).ok())
            state.SkipWithError("cannot write the project file");
        auto loaded = quillon::readProjectFile(file);
        benchmark::DoNotOptimize(loaded.project.frames.data());
    }
    std::filesystem::remove(file);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

// Each benchmark runs at 10,000 and at 100,000 frames, and the items counted per iteration are
// frames.
BENCHMARK(BM_EditorTag)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorTagBaseline)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProjectWrite)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProjectWriteBaseline)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProjectRead)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProjectReadBaseline)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProjectFileRoundTrip)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// The benchmark library supplies main, which parses the benchmark flags and runs every registered
// case.
BENCHMARK_MAIN();
