// The editor's frame list model at scale, shown in a table view as in the
// window: appending, inserting and deleting at the top, and opening a large
// project into it beside reading the project alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>

#include "animator/FrameListModel.h"
#include "animator/ProjectFile.h"

namespace {

using quillon::FrameEntry;
using quillon::gui::FrameListModel;

FrameEntry rowOf(std::size_t i)
{
    return FrameEntry{"frame" + std::to_string(i) + ".gif", i % 2 ? "250" : "", i % 3 ? "slidein(3)" : "", "", ""};
}

struct Table {
    FrameListModel model{{"Animation Image List", "Pause", "Transistion", "URL", "Sound"}, nullptr};
    QTableView view;
    Table() { model.attach(&view); }

    void fill(std::size_t count)
    {
        std::vector<FrameEntry> rows;
        rows.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            rows.push_back(rowOf(i));
        model.replaceAll(std::move(rows));
    }
};

void BM_AppendOneByOne(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        Table t;
        for (std::size_t i = 0; i < count; ++i)
            t.model.add(rowOf(i));
        benchmark::DoNotOptimize(t.model.rows().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_InsertBeforeFirst(benchmark::State& state)
{
    Table t;
    t.fill(static_cast<std::size_t>(state.range(0)));
    std::size_t i = 0;
    for (auto _ : state) {
        t.model.select(0);
        t.model.add(rowOf(i++));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_DeleteFirst(benchmark::State& state)
{
    Table t;
    // Enough rows that the list keeps its size class however long it runs.
    t.fill(static_cast<std::size_t>(state.range(0)) + 2000);
    for (auto _ : state) {
        t.model.select(0);
        t.model.removeSelected();
    }
    state.SetItemsProcessed(state.iterations());
}

struct ProjectFileOnDisk {
    QTemporaryDir dir;
    std::filesystem::path path;
    explicit ProjectFileOnDisk(std::size_t frames)
    {
        quillon::AnimationProject project{"320", "240", "0 - Infinite", {}};
        for (std::size_t i = 0; i < frames; ++i)
            project.frames.push_back(rowOf(i));
        path = std::filesystem::path(dir.filePath(QStringLiteral("big.qla")).toStdString());
        if (!quillon::writeProjectFile(path, project).ok())
            std::abort();
    }
};

void BM_ReadProjectAlone(benchmark::State& state)
{
    const ProjectFileOnDisk file(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        auto loaded = quillon::readProjectFile(file.path);
        benchmark::DoNotOptimize(loaded.project.frames.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_OpenProjectIntoModel(benchmark::State& state)
{
    const ProjectFileOnDisk file(static_cast<std::size_t>(state.range(0)));
    Table t;
    for (auto _ : state) {
        auto loaded = quillon::readProjectFile(file.path);
        t.model.replaceAll(std::move(loaded.project.frames));
        benchmark::DoNotOptimize(t.model.rows().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_AppendOneByOne)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertBeforeFirst)->Arg(10'000)->Arg(100'000)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteFirst)->Arg(10'000)->Arg(100'000)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadProjectAlone)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProjectIntoModel)->Arg(100'000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The table view needs a GUI; none has to be on screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
