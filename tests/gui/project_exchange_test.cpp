// Projects pass between the web page's bridge and the desktop animation
// editor: a file the bridge wrote opens in the editor with every frame and
// gives the same tag, and one the editor saved opens through the bridge.
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <nlohmann/json.hpp>

#include "Bridge.h"
#include "WindowTest.h"
#include "animator/AnimWindow.h"
#include "ui/Text.h"

using namespace quillon;
using nlohmann::json;

namespace {

using test::child;

// Two frames, one with every property set and a name beyond ASCII.
const char* const kSettings =
    R"j({"width":"120","height":"90","loop":"3 times","frames":[)j"
    R"j({"file":"sun1.gif","pause":"100","transition":"null","url":"null","sound":"null"},)j"
    R"j({"file":"sün2.gif","pause":"-1","transition":"slidein(3)","url":"next.html","sound":"chime.au"}]})j";

// Lists the editor's frames as a JSON array whose objects carry the same five keys as a frame in
// kSettings, so it compares equal to the parsed "frames" array; nlohmann's objects compare by key
// and value, not by the order the keys were written in.
json rowsOf(gui::AnimWindow& w)
{
    json rows = json::array();
    for (const auto& row : w.frames().rows())
        rows.push_back({{"file", row.file},
                        {"pause", row.pause},
                        {"transition", row.transition},
                        {"url", row.url},
                        {"sound", row.sound}});
    return rows;
}

// Reads the whole file; a file that cannot be opened gives an empty array, which then fails the
// comparison instead of stopping the test.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each slot runs between startTest() and finishTest() from WindowTest, which also supplies the
// services and context the checks read.
class ProjectExchangeTest : public QObject, public test::WindowTest {
    Q_OBJECT

    void menu(gui::AnimWindow& w, const char* action)
    {
        // Found by object name and triggered as a chosen menu entry would be; any file answer the
        // entry needs must already be queued.
        auto* entry = w.findChild<QAction*>(QString::fromLatin1(action));
        QVERIFY(entry);
        entry->trigger();
    }

private slots:
    void init() { startTest(); }
    void cleanup() { finishTest(); }

    void theEditorOpensWhatTheBridgeSaved()
    {
        // The bridge turns the page's settings text into a JSON reply whose "project" member holds
        // the file's text; the whole reply is printed when that member is absent.
        const json saved = json::parse(settings::saveProjectJson(kSettings));
        QVERIFY2(saved.contains("project"), saved.dump().c_str());
        // The folder and the file in it are removed when the slot returns.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("page.qla"));
        {
            // Scoped so the file is closed and its bytes are on disk before the editor reads it.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            const auto text = saved["project"].get<std::string>();
            // std::string's size counts bytes, so a name beyond ASCII is counted by its encoded
            // bytes and a short write fails the comparison.
            QCOMPARE(out.write(text.data(), qint64(text.size())), qint64(text.size()));
        }

        auto w = openShown<gui::AnimWindow>();
        // Queued before the menu entry runs, this path answers the editor's next open-file
        // request.
        services.queueOpenFile(file);
        menu(*w, "mnuOpen");
        // Every field comes back as the page wrote it, including "-1" and "null" as strings and
        // the name beyond ASCII.
        QCOMPARE(rowsOf(*w), json::parse(kSettings)["frames"]);
        // The project's width, height and loop settings must land in Text20, Text21 and Combo3.
        QCOMPARE(child(w.get(), "Text20")->text(), QStringLiteral("120"));
        QCOMPARE(child(w.get(), "Text21")->text(), QStringLiteral("90"));
        QCOMPARE(child<QComboBox>(w.get(), "Combo3")->currentText(), QStringLiteral("3 times"));

        // Done gives the tag the page shows for the same settings.
        child<QPushButton>(w.get(), "Command2")->click();
        // Done must give the same tag the bridge's generator makes for kSettings, compared as
        // whole strings.
        const json made = json::parse(settings::generateJson("animation", kSettings));
        QVERIFY2(made.contains("html"), made.dump().c_str());
        QCOMPARE(context->generatedCode, made["html"].get<std::string>());
        QCOMPARE(services.messages.size(), 1);  // the editor's advice after Done
    }

    void theBridgeOpensWhatTheEditorSaved()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("editor.qla"));
        // A fresh editor, filled below through its frame list rather than its picker.
        auto w = openShown<gui::AnimWindow>();
        const json settings = json::parse(kSettings);
        // Each frame of kSettings is added with its five fields in the order file, pause,
        // transition, url, sound.
        for (const auto& row : settings["frames"])
            w->frames().add(FrameEntry{row["file"], row["pause"], row["transition"], row["url"], row["sound"]});
        child(w.get(), "Text20")->setText(QStringLiteral("120"));
        child(w.get(), "Text21")->setText(QStringLiteral("90"));
        // The loop box is editable, so its edit text carries "3 times" whether or not that is an
        // entry of its list.
        child<QComboBox>(w.get(), "Combo3")->setEditText(QStringLiteral("3 times"));
        // The queued path answers the save request that the Save entry makes.
        services.queueSaveFile(file);
        menu(*w, "mnuSave");
        // On failure the messages the editor showed are printed, joined with "|".
        QVERIFY2(w->isSaved(), qPrintable(services.messages.join(u'|')));
        w->close();

        // The bridge reads the file from its local 8-bit path; the second argument is the bare
        // file name.
        const json opened =
            json::parse(settings::openProjectJson(QFile::encodeName(file).toStdString(), "editor.qla"));
        QVERIFY2(opened.contains("settings"), opened.dump().c_str());
        // The settings come back equal to kSettings as parsed JSON, so values stay strings such as
        // "120" and "3 times".
        QCOMPARE(opened["settings"], settings);
        // And the page would write the same bytes for it.
        const json again = json::parse(settings::saveProjectJson(opened["settings"].dump()));
        // Saving the reopened settings through the bridge must give exactly the bytes the editor
        // wrote, so both writers produce one format.
        QCOMPARE(QByteArray::fromStdString(again["project"].get<std::string>()), contents(file));
    }
};

}  // namespace

QTEST_MAIN(ProjectExchangeTest)
#include "project_exchange_test.moc"
