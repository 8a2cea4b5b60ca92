// Generator cost against a baseline that only joins the same bytes.
#include <benchmark/benchmark.h>

#include <string>

#include "snippet/Messages.h"
#include "text/Typewriter.h"

namespace {

// Repeats a 46-byte line, then cuts the text to exactly `size`, possibly mid-line. For 1024, 23
// appends reach 1058 bytes, which are then cut back to 1024.
std::string textOfSize(std::size_t size)
{
    std::string text;
    text.reserve(size);
    while (text.size() < size)
        text.append("The quick brown fox jumps over the lazy dog.\r\n");
    text.resize(size);
    return text;
}

void BM_Typewriter(benchmark::State& state)
{
    quillon::TypewriterSettings s;
    s.text = textOfSize(static_cast<std::size_t>(state.range(0)));
    s.width = "300";
    s.height = "50";
    s.font = "Courier";
    s.fontSize = "14";
    // Both colour fields carry a name and padding before the RGB numbers. The baseline writes only
    // the numbers.
    s.textColor = "White  -               255,255,255";
    s.backgroundColor = "Blue  -                0,0,255";
    for (auto _ : state) {
        auto r = quillon::generateTypewriter(s);
        benchmark::DoNotOptimize(r.generated().text.data());
    }
    // The throughput counts only the input text's bytes, not the applet wrapper around them.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

// Only the joining of the same pieces: the floor any generator sits on.
void BM_TypewriterBaseline(benchmark::State& state)
{
    const std::string text = textOfSize(static_cast<std::size_t>(state.range(0)));
    const std::string url(quillon::kProductUrl);
    for (auto _ : state) {
        std::string out;
        // The extra 512 bytes are room for the APPLET and PARAM lines around the text and the URL.
        out.reserve(text.size() + 512);
        out += "<APPLET CODE=Zurodureze3.class HEIGHT=50 WIDTH=300>\r\n<PARAM NAME=TEXT VALUE=\"";
        out += text;
        out += "\">\r\n<PARAM NAME=FONTNAME VALUE=\"Courier\">\r\n<PARAM NAME=FONTSIZE VALUE=\"14\">\r\n"
               "<PARAM NAME=URL VALUE=\"";
        out += url;
        out += "\">\r\n<PARAM NAME=CYCLE VALUE=\"0\">\r\n<PARAM NAME=BGCOLOR VALUE=\"0,0,255\">\r\n"
               "<PARAM NAME=TEXTCOLOR VALUE=\"255,255,255\">\r\n</APPLET>\r\n";
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}

}  // namespace

// The input sizes are 1 KiB, 128 KiB and 1 MiB.
BENCHMARK(BM_Typewriter)->Arg(1 << 10)->Arg(1 << 17)->Arg(1 << 20);
BENCHMARK(BM_TypewriterBaseline)->Arg(1 << 10)->Arg(1 << 17)->Arg(1 << 20);

BENCHMARK_MAIN();
