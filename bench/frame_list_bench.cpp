// The editor's frame list model at scale, shown in a table view as in the
// window: appending, inserting and deleting at the top, and opening a large
// project into it beside reading the project alone; and a project with one
// very long frame name opened in the editor itself.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "animator/AnimWindow.h"
#include "animator/FrameListModel.h"
#include "animator/ProjectFile.h"
#include "ui/AppContext.h"
#include "ui/Services.h"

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

// A project of two frames whose first name is `bytes` long, as a user's
// project with one runaway name: the editor must open it about as fast as
// the file reads.
struct LongNameProject {
    QTemporaryDir dir;
    std::filesystem::path path;
    explicit LongNameProject(std::size_t bytes)
    {
        quillon::AnimationProject project{"320", "240", "0 - Infinite", {}};
        project.frames.push_back(FrameEntry{std::string(bytes, 'n') + ".gif", "", "", "", ""});
        project.frames.push_back(rowOf(1));
        path = std::filesystem::path(dir.filePath(QStringLiteral("long.qla")).toStdString());
        if (!quillon::writeProjectFile(path, project).ok())
            std::abort();
    }
};

// Answers the editor's File, Open with one file; nothing else is asked.
class OpenOnly : public quillon::ui::Services {
public:
    explicit OpenOnly(QString file) : file_(std::move(file)) {}
    void message(QWidget*, const QString&) override { std::abort(); }
    Answer askYesNoCancel(QWidget*, const QString&, const QString&) override { return Answer::No; }
    std::optional<QString> openFile(QWidget*, const quillon::ui::FileRequest&) override { return file_; }
    std::optional<QString> saveFile(QWidget*, const quillon::ui::FileRequest&) override { return {}; }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return {}; }
    std::optional<quillon::ui::FontChoice> chooseFont(QWidget*) override { return {}; }
    void clearClipboard() override {}
    void setClipboardText(const QString&) override {}
    QString clipboardText() override { return {}; }
    void showHelp(QWidget*, const QString&) override {}
    void beep() override {}
    bool askYesNo(QWidget*, const QString&) override { return false; }
    void openInBrowser(const QString&) override {}

private:
    QString file_;
};

// The limit a project may have, less room for the other fields.
constexpr std::int64_t kLongestName = 64 * 1024 * 1024 - 4096;

std::size_t nameBytes(const benchmark::State& state)
{
    return static_cast<std::size_t>(std::min<std::int64_t>(state.range(0) * 1024 * 1024, kLongestName));
}

void BM_ReadLongNameProjectAlone(benchmark::State& state)
{
    const LongNameProject file(nameBytes(state));
    for (auto _ : state) {
        auto loaded = quillon::readProjectFile(file.path);
        benchmark::DoNotOptimize(loaded.project.frames.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(nameBytes(state)));
}

// File, Open in the real editor window, shown, and its first paint after.
void BM_OpenLongNameInEditor(benchmark::State& state)
{
    const LongNameProject file(nameBytes(state));
    OpenOnly services(QString::fromStdString(file.path.string()));
    quillon::ui::AppContext context(services);
    quillon::gui::AnimWindow editor(context, nullptr);
    editor.show();
    auto* open = editor.findChild<QAction*>(QStringLiteral("mnuOpen"));
    auto* list = editor.findChild<QTableView*>(QStringLiteral("List1"));
    for (auto _ : state) {
        open->trigger();
        // What opening repaints: the frame list (the size fields are small).
        benchmark::DoNotOptimize(list->grab());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(nameBytes(state)));
}

}  // namespace

BENCHMARK(BM_AppendOneByOne)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertBeforeFirst)->Arg(10'000)->Arg(100'000)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeleteFirst)->Arg(10'000)->Arg(100'000)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadProjectAlone)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenProjectIntoModel)->Arg(100'000)->Unit(benchmark::kMillisecond);
// MiB of the one long name; 64 stands for the largest a project may hold.
BENCHMARK(BM_ReadLongNameProjectAlone)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenLongNameInEditor)->Arg(1)->Arg(4)->Arg(16)->Arg(64)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The table view needs a GUI; none has to be on screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The offscreen platform says on every window that it cannot size it.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.contains(QLatin1String("propagateSizeHints")))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
