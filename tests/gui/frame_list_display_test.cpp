// What the animator windows' frame lists show of their texts: everything of
// an ordinary text, and of a runaway one (a project with a name of many
// megabytes) its two ends, so that drawing it stays quick.
#include <QTableView>
#include <QtTest>

#include "animator/FrameListModel.h"

using namespace quillon;

class FrameListDisplayTest : public QObject {
    Q_OBJECT

private slots:
    void ordinaryTextsAreShownWhole_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("name") << QByteArray("sun1.gif");
        QTest::newRow("accents") << QByteArray("caf\xc3\xa9 \xe2\x82\xac.gif");
        QTest::newRow("8 KiB") << QByteArray(8192, 'x');
    }
    void ordinaryTextsAreShownWhole()
    {
        QFETCH(QByteArray, text);
        QCOMPARE(gui::cellText(text.toStdString()), QString::fromUtf8(text));
    }

    // Cut points fall inside two-, three- and four-byte characters: none may
    // come out broken, and the ends are the text's own.
    void longTextsShowTheirEnds_data()
    {
        QTest::addColumn<QByteArray>("unit");
        QTest::newRow("ascii") << QByteArray("a");
        QTest::newRow("two bytes") << QByteArray("\xc3\xa9");
        QTest::newRow("three bytes") << QByteArray("\xe2\x82\xac");
        QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x98\x80");
        QTest::newRow("mixed") << QByteArray("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80");
    }
    void longTextsShowTheirEnds()
    {
        QFETCH(QByteArray, unit);
        const QByteArray text = "START" + unit.repeated(300'000) + "END";
        const QString shown = gui::cellText(text.toStdString());
        QVERIFY(shown.size() < 10'000);
        QVERIFY(shown.startsWith(QLatin1String("START")));
        QVERIFY(shown.endsWith(QLatin1String("END")));
        QVERIFY(!shown.contains(QChar::ReplacementCharacter));
        const qsizetype mark = shown.indexOf(QChar(0x2026));
        QVERIFY(mark > 0);
        // Each side is a whole run of the text's own characters.
        const QString full = QString::fromUtf8(text);
        QVERIFY(full.startsWith(shown.left(mark)));
        QVERIFY(full.endsWith(shown.mid(mark + 1)));
    }

    // The model hands the views the cut text, in every column and as tip.
    void theFrameListShowsTheCutText()
    {
        gui::FrameListModel model({"Animation Image List", "Pause", "Transistion", "URL", "Sound"}, nullptr);
        const std::string name = std::string(5'000'000, 'n') + ".gif";
        const std::string url = "http://" + std::string(5'000'000, 'u');
        model.add(FrameEntry{name, "", "", url, ""});
        for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)}) {
            QCOMPARE(model.data(model.index(0, 0), role).toString(), gui::cellText(name));
            QCOMPARE(model.data(model.index(0, 3), role).toString(), gui::cellText(url));
        }
        QCOMPARE(model.rows().front().file, name);  // the row itself keeps all
    }
};

QTEST_MAIN(FrameListDisplayTest)
#include "frame_list_display_test.moc"
