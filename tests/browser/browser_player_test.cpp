// Pages made by quillon-gen --page, with quillon-player.js written by
// quillon-gen --player beside them, played in headless Chromium.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include "ChosenBrowser.h"

namespace quillon {
namespace {

// A PNG that makePicture writes into the test folder, with this name, base colour and size in
// pixels. Darker stripes are drawn over its left quarter so that movement shows.
struct Picture {
    QString file;
    QColor color;
    int width;
    int height;
};

// What the probe asks of the page: canvas samples at times (ms after the
// load event), pointer events on the canvas, and pixels to read. With
// `arrive` set, the page is played until the tab shows that other page.
struct Probe {
    // Times in ms after the load event at which the canvas is read. Samples are pushed in the
    // order their timers fire, so list them in ascending order: then s[i] matches the i-th time.
    std::vector<int> samples;
    // Pairs of (ms after load, DOM mouse event type), each dispatched as a bubbling MouseEvent on
    // the player canvas at that time.
    std::vector<std::pair<int, QString>> events;
    // Canvas pixel coordinates whose RGB each sample records, in this order; pixel(sample, i)
    // reads the i-th of them.
    std::vector<QPoint> points;
    // When non-empty, this names a page in the folder, and play waits for the tab to show its
    // title instead of collecting samples. Played::probe then stays empty.
    QString arrive = {};
};

// The outcome of play. probe holds window.probe as read back from the page in sample mode, and
// arrived is set only in arrive mode.
struct Played {
    QJsonObject probe;  // the samples
    bool arrived = false;
    // Gives an empty array in arrive mode, because probe is never filled there.
    QJsonArray samples() const { return probe["samples"].toArray(); }
};

// Uses ASSERT internally, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop on a failed save.
void makePicture(const QTemporaryDir& dir, const Picture& p)
{
    QImage image(p.width, p.height, QImage::Format_RGB32);
    image.fill(p.color);
    // Stripes of a second colour, so that moved or rippled rows show.
    QPainter painter(&image);
    // Every 8 rows, a 4-row band spans x from 0 to width/4. For a 120x90 picture the bands are
    // rows 0-3, 8-11, …, 88-89, over x 0-29. darker(200) halves the HSV value, so (220,30,30) gets
    // bands of about (110,15,15).
    for (int y = 0; y < p.height; y += 8)
        painter.fillRect(0, y, p.width / 4, 4, p.color.darker(200));
    painter.end();
    // The failure message names the file that could not be written.
    ASSERT_TRUE(image.save(dir.filePath(p.file), "PNG")) << p.file.toStdString();
}

// Builds a script block that is appended to the generated page. It creates window.probe and, once
// the load event fires, schedules the samples and events given in probe.
QString probeScript(const Probe& probe)
{
    // Renders each item with `each` and joins them into a JavaScript array literal. An empty
    // vector gives "[]", so the script's forEach and map do nothing.
    auto list = [](const auto& items, auto each) {
        QStringList parts;
        for (const auto& i : items)
            parts << each(i);
        return "[" + parts.join(",") + "]";
    };
    const QString times = list(probe.samples, [](int t) { return QString::number(t); });
    // For example, {400, "click"} becomes [400,"click"]: the time, then the event type as a JS
    // string.
    const QString events = list(probe.events, [](const auto& e) { return QString("[%1,\"%2\"]").arg(e.first).arg(e.second); });
    // For example, QPoint(100,4) becomes [100,4].
    const QString points = list(probe.points, [](const QPoint& p) { return QString("[%1,%2]").arg(p.x()).arg(p.y()); });
    // In the script, a missing canvas pushes null, which expectPlaying reports. ink counts pixels
    // whose RGB differs from the bottom-right pixel. sig is a rolling hash of every pixel, kept in
    // 32 bits by |0, so almost any change to the picture changes it. For a point, k=(y*width+x)*4;
    // on a 300-wide canvas, [2,2] reads bytes 2408-2410. fallbackHidden reads the first applet's
    // computed display.
    return QString(R"(<script>
(function () {
  var out = window.probe = {samples: []};
  function canvas() { return document.querySelector("canvas.quillon-player"); }
  function sample() {
    var c = canvas();
    if (!c) { out.samples.push(null); return; }
    var d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    var ref = d.length - 4, ink = 0, sig = 0;
    for (var i = 0; i < d.length; i += 4) {
      if (d[i] !== d[ref] || d[i + 1] !== d[ref + 1] || d[i + 2] !== d[ref + 2]) ink++;
      sig = (sig * 31 + d[i] + d[i + 1] * 7 + d[i + 2] * 13) | 0;
    }
    out.samples.push({w: c.width, h: c.height, shown: c.style.display !== "none",
      fallbackHidden: getComputedStyle(document.querySelector("applet")).display === "none",
      ink: ink, sig: sig, pixels: %3.map(function (p) {
        var k = (p[1] * c.width + p[0]) * 4;
        return [d[k], d[k + 1], d[k + 2]];
      })});
  }
  // Timed from the load event, which waits for the player's images.
  window.addEventListener("load", function () {
    %1.forEach(function (t) { setTimeout(sample, t); });
    %2.forEach(function (e) {
      setTimeout(function () { canvas().dispatchEvent(new MouseEvent(e[1], {bubbles: true})); }, e[0]);
    });
  });
})();
</script>)")
        .arg(times, events, points);
}

// Runs the generator at the build-time path QUILLON_GEN_PATH, with args and with input on stdin.
// It waits up to 60 s each to start and to finish. A nonzero exit is a non-fatal failure that
// prints the generator's stderr. Returns stdout decoded as UTF-8.
QString runGen(const QStringList& args, const QByteArray& input)
{
    QProcess gen;
    gen.start(QString::fromUtf8(QUILLON_GEN_PATH), args);
    EXPECT_TRUE(gen.waitForStarted(60000));
    gen.write(input);
    // Closing stdin lets a generator that reads to end of input finish. Otherwise it would wait
    // until the 60 s timeout.
    gen.closeWriteChannel();
    EXPECT_TRUE(gen.waitForFinished(60000));
    EXPECT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();
    return QString::fromUtf8(gen.readAllStandardOutput());
}

// page.html in `dir`: the page of `generator` with `settings` and `after`
// appended, the player and the pictures beside it.
void writePage(const QTemporaryDir& dir, const char* generator, const char* settings,
               const std::vector<Picture>& pictures, const QString& after)
{
    // Pictures are written first, so they are on disk beside the page before any browser loads it.
    for (const auto& p : pictures)
        ASSERT_NO_FATAL_FAILURE(makePicture(dir, p));
    // The player script is written straight into dir. Its stdout is not needed, and a failure
    // shows through runGen's checks.
    runGen({"--player", dir.path()}, {});
    QFile file(dir.filePath("page.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The generator's page comes from its stdout, with settings as stdin. The probe script
    // (`after`) follows the whole page text.
    file.write((runGen({"--page", generator}, settings) + after).toUtf8());
}

// How long past the probe's last sample or event the page may run before
// the test gives up on it.
constexpr int kMarginMs = 2000;

// The page of `generator` with `settings`, the player and the pictures in
// one folder, played until the probe has every sample or the tab shows the
// page it should arrive at.
void play(const char* generator, const char* settings, const std::vector<Picture>& pictures, const Probe& probe,
          Played& played, const QStringList& otherPages = {})
{
    // The folder and everything in it are removed when play returns, so all results are read from
    // the page before then.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Each extra page gets the title "<name> reached", which is exactly what the arrive condition
    // below tests for.
    for (const auto& name : otherPages) {
        QFile other(dir.filePath(name));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.write(QString("<html><head><title>%1 reached</title></head><body></body></html>").arg(name).toUtf8());
    }
    ASSERT_NO_FATAL_FAILURE(writePage(dir, generator, settings, pictures, probeScript(probe)));

    // last is the latest sample or event time. For example, samples {} with events {400} gives
    // last 400, and the page may run until 2400 ms.
    int last = 0;
    for (int t : probe.samples)
        last = std::max(last, t);
    for (const auto& e : probe.events)
        last = std::max(last, e.first);

    // owned keeps the page alive; page is only a reference into it for the rest of play.
    const auto owned = newPage();
    BrowserPage& page = *owned;
    ASSERT_NO_FATAL_FAILURE(page.open());
    ASSERT_NO_FATAL_FAILURE(page.load(dir.filePath("page.html")));
    // Arrive mode checks only the title, and no samples are read.
    if (!probe.arrive.isEmpty()) {
        const QString arrived = QString("document.title === \"%1 reached\"").arg(probe.arrive);
        // The result is recorded rather than expected here, so each test states its own failure
        // message.
        played.arrived = page.runUntil(arrived, last + kMarginMs);
    } else {
        const int wanted = static_cast<int>(probe.samples.size());
        // The condition is JavaScript run in the page. It holds once every scheduled sample has
        // been pushed.
        EXPECT_TRUE(page.runUntil(QString("probe.samples.length >= %1").arg(wanted), last + kMarginMs))
            << "the probe's samples did not all come";
        // Reads window.probe back as JSON, so samples hold w, h, shown, fallbackHidden, ink, sig
        // and pixels.
        played.probe = page.evaluate("probe").toObject();
        EXPECT_EQ(played.samples().size(), wanted);
    }
    // Any error the page logged fails the test in either mode.
    EXPECT_TRUE(page.errors.isEmpty()) << page.errors.join('\n').toStdString();
}

// Reads the i-th probe point of a sample as a QColor. A missing entry reads as 0s, which gives
// black.
QColor pixel(const QJsonValue& sample, int i)
{
    const auto p = sample["pixels"].toArray()[i].toArray();
    return QColor(p[0].toInt(), p[1].toInt(), p[2].toInt());
}

// The canvas took the applet's place at its size and shows something.
void expectPlaying(const Played& played, int width, int height)
{
    const auto samples = played.samples();
    // ASSERT returns from this helper before samples are indexed. Callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop too.
    ASSERT_FALSE(samples.isEmpty());
    for (const QJsonValue s : samples) {
        // A null sample means the probe found no player canvas at that moment.
        ASSERT_TRUE(s.isObject()) << "no canvas in the page";
        EXPECT_EQ(s["w"].toInt(), width);
        EXPECT_EQ(s["h"].toInt(), height);
        // The first applet on the page must be hidden in every sample, since the canvas takes its
        // place.
        EXPECT_TRUE(s["fallbackHidden"].toBool());
    }
    // Only the last sample must show the canvas. Earlier ones may still have it at display none.
    EXPECT_TRUE(samples.last()["shown"].toBool());
}

// Compares #rrggbb names, so alpha is ignored and a failure prints readable hex. `expected` may be
// a QColor or a colour name.
#define EXPECT_COLOR(seen, expected) EXPECT_EQ((seen).name().toStdString(), QColor(expected).name().toStdString())

// Samples at 50, 350 and 750 ms read pixel (2,2), a corner away from the text. At 100 ms per
// character, none, some, then more of the text is drawn.
TEST(BrowserPlayer, TypewriterShowsMoreInkAsItTypes)
{
    Played played;
    // Welcome! at the start value's speed of 100 ms per character.
    ASSERT_NO_FATAL_FAILURE(play("typewriter",
                                 R"j({"text":"Welcome!","width":"300","height":"50","font":"Courier","font_size":"14",
                                     "text_color":"White  -        255,255,255","background_color":"Blue  -                0,0,255"})j",
                                 {}, {{50, 350, 750}, {}, {{2, 2}}}, played));
    ASSERT_NO_FATAL_FAILURE(expectPlaying(played, 300, 50));
    const auto s = played.samples();
    // Nothing typed yet, so every pixel matches the bottom-right background.
    EXPECT_EQ(s[0]["ink"].toInt(), 0);
    EXPECT_GT(s[1]["ink"].toInt(), 20);
    // At least 20 more ink pixels in 400 ms shows the typing continues rather than stopping.
    EXPECT_GT(s[2]["ink"].toInt(), s[1]["ink"].toInt() + 20);
    // The corner still shows the blue background after typing.
    EXPECT_COLOR(pixel(s[2], 0), QColor(0, 0, 255));
}

// Point (100,4) is outside the stripes, since 120/4 = 30, so it reads each frame's base colour.
TEST(BrowserPlayer, AnimatorShowsTheSecondFrameAfterTheFirstPauseAndItsLinkOnClick)
{
    const char* editor = R"j({"width":"120","height":"90","loop":"0 - Infinite","background_color":"255,255,255",
        "frames":[{"file":"sun1.png"},{"file":"sun2.png","pause":"-1","transition":"slidein(3)","url":"next.html","sound":"chime.au"}]})j";
    const std::vector<Picture> pictures{{"sun1.png", QColor(220, 30, 30), 120, 90},
                                        {"sun2.png", QColor(30, 30, 220), 120, 90}};
    Played played;
    ASSERT_NO_FATAL_FAILURE(play("animation", editor, pictures, {{50, 300, 900}, {}, {{100, 4}}}, played));
    ASSERT_NO_FATAL_FAILURE(expectPlaying(played, 120, 90));
    const auto s = played.samples();
    EXPECT_COLOR(pixel(s[0], 0), QColor(220, 30, 30));
    EXPECT_COLOR(pixel(s[1], 0), QColor(30, 30, 220));
    // The second frame's pause of -1 keeps it showing at 900 ms.
    EXPECT_COLOR(pixel(s[2], 0), QColor(30, 30, 220));  // waits for a click

    // A second run on a fresh folder and page: a click at 400 ms should take the tab to next.html,
    // which play creates with a known title.
    Played clicked;
    ASSERT_NO_FATAL_FAILURE(
        play("animation", editor, pictures, {{}, {{400, "click"}}, {}, "next.html"}, clicked, {"next.html"}));
    EXPECT_TRUE(clicked.arrived) << "the tab did not show next.html";
}

// Samples at 1000, 2350 and 3500 ms read three points across the middle row: (100,50), (180,50)
// and (20,50).
TEST(BrowserPlayer, BillboardScrollsTheNextImageInFromItsEdge)
{
    const char* billboard = R"j({"images":[{"file":"sun.png","direction":"From left to right"},
        {"file":"moon.png","url":"moon.html","target":"_Blank"},
        {"file":"star.png","url":"star.html","direction":"From bottom to top","target":"_Top"}],
        "width":"200","height":"100","background_color":"255,255,255","alignment":"Middle","delay":"2"})j";
    Played played;
    ASSERT_NO_FATAL_FAILURE(play("billboard", billboard,
                                 {{"sun.png", QColor(240, 200, 0), 200, 100},
                                  {"moon.png", QColor(40, 40, 120), 200, 100},
                                  {"star.png", QColor(0, 160, 0), 200, 100}},
                                 {{1000, 2350, 3500}, {}, {{100, 50}, {180, 50}, {20, 50}}}, played));
    ASSERT_NO_FATAL_FAILURE(expectPlaying(played, 200, 100));
    const auto s = played.samples();
    // At 1000 ms only the first image shows.
    EXPECT_COLOR(pixel(s[0], 0), QColor(240, 200, 0));
    // Half way, the moon has come in from the left and pushed the sun right.
    EXPECT_COLOR(pixel(s[1], 1), QColor(240, 200, 0));
    EXPECT_COLOR(pixel(s[1], 2), QColor(40, 40, 120));
    // Once the scroll is done, the centre shows the second image.
    EXPECT_COLOR(pixel(s[2], 0), QColor(40, 40, 120));
}

// Samples 1000 ms apart read no fixed points. With seconds shown, the text and therefore sig must
// differ each time.
TEST(BrowserPlayer, ClockTextChangesEverySecond)
{
    Played played;
    ASSERT_NO_FATAL_FAILURE(play("clock",
                                 R"j({"width":"200","height":"30","clock_type":"12","show_seconds":true,"show_ampm":true,
                                     "timezone_mode":"yours","timezone":"-5","font":"Arial","font_size":"12",
                                     "background_color":"White  -               255,255,255","follow_text":"EST"})j",
                                 {}, {{300, 1300, 2300}, {}, {}}, played));
    ASSERT_NO_FATAL_FAILURE(expectPlaying(played, 200, 30));
    const auto s = played.samples();
    // More than 50 ink pixels shows text drawn by 300 ms.
    EXPECT_GT(s[0]["ink"].toInt(), 50);
    EXPECT_NE(s[0]["sig"].toInt(), s[1]["sig"].toInt());
    EXPECT_NE(s[1]["sig"].toInt(), s[2]["sig"].toInt());
}

// Two samples 500 ms apart must hash differently, while the first already shows more than 100 ink
// pixels.
TEST(BrowserPlayer, SwirlyTextChangesItsColours)
{
    Played played;
    ASSERT_NO_FATAL_FAILURE(play("swirly",
                                 R"j({"text":"Hello there","width":"300","height":"60","font":"Arial","font_size":"24",
                                     "background_color":"255,255,255"})j",
                                 {}, {{300, 800}, {}, {}}, played));
    ASSERT_NO_FATAL_FAILURE(expectPlaying(played, 300, 60));
    const auto s = played.samples();
    EXPECT_GT(s[0]["ink"].toInt(), 100);
    EXPECT_NE(s[0]["sig"].toInt(), s[1]["sig"].toInt());
}

// Point (100,5) lies right of the 30-pixel stripe band of these 120-wide pictures, so it reads
// each picture's base colour.
TEST(BrowserPlayer, ButtonChangesUnderThePointerAndFollowsItsLink)
{
    const char* button = R"j({"normal_image":"home.png","normal_text":"Home","over_image":"home2.png","over_text":"Home",
        "over_sound":"over.au","clicked_image":"home3.png","clicked_text":"Home","url":"index.html",
        "properties":{"width":"120","height":"40","font":"Arial","font_size":"12","background_color":"Blue  -                0,0,255",
        "text_color":"White  -               255,255,255","horizontal_alignment":"center","vertical_alignment":"center","highlight":"2"}})j";
    const std::vector<Picture> pictures{{"home.png", QColor(0, 128, 0), 120, 40},
                                        {"home2.png", QColor(200, 200, 0), 120, 40},
                                        {"home3.png", QColor(128, 0, 0), 120, 40}};
    Played played;
    ASSERT_NO_FATAL_FAILURE(play("button", button, pictures,
                                 {{200, 500, 800}, {{300, "mouseenter"}, {600, "mousedown"}}, {{100, 5}}}, played));
    ASSERT_NO_FATAL_FAILURE(expectPlaying(played, 120, 40));
    const auto s = played.samples();
    EXPECT_COLOR(pixel(s[0], 0), QColor(0, 128, 0));
    EXPECT_COLOR(pixel(s[1], 0), QColor(200, 200, 0));
    EXPECT_COLOR(pixel(s[2], 0), QColor(128, 0, 0));

    // A fresh run: a click at 300 ms should load index.html, created by play.
    Played clicked;
    ASSERT_NO_FATAL_FAILURE(
        play("button", button, pictures, {{}, {{300, "click"}}, {}, "index.html"}, clicked, {"index.html"}));
    EXPECT_TRUE(clicked.arrived) << "the tab did not show index.html";
}

// Point (300,100) is past the 80-pixel stripe band of the 320-wide pictures. The samples come at
// 500, 3000 and 4700 ms.
TEST(BrowserPlayer, ImageFadeEndsOnTheSecondImage)
{
    Played played;
    ASSERT_NO_FATAL_FAILURE(play("image-effects",
                                 R"j({"effect":"Image Fade","width":"320","height":"240","image":"first.png",
                                     "second_image":"second.png","pause":"2"})j",
                                 {{"first.png", QColor(250, 250, 250), 320, 240}, {"second.png", QColor(10, 60, 10), 320, 240}},
                                 {{500, 3000, 4700}, {}, {{300, 100}}}, played));
    ASSERT_NO_FATAL_FAILURE(expectPlaying(played, 320, 240));
    const auto s = played.samples();
    EXPECT_COLOR(pixel(s[0], 0), QColor(250, 250, 250));
    const QColor between = pixel(s[1], 0);  // part way through the fade
    // Green falls from 250 to 60 across the fade, so a value strictly between them shows a blend
    // rather than either image.
    EXPECT_LT(between.green(), 250);
    EXPECT_GT(between.green(), 60);
    EXPECT_COLOR(pixel(s[2], 0), QColor(10, 60, 10));
}

// The 256x256 image sits on a 300x300 canvas. Point (2,2) is the bare corner and (150,150) is the
// centre.
TEST(BrowserPlayer, CubeRotatesOverItsBackground)
{
    Played played;
    ASSERT_NO_FATAL_FAILURE(play("image-effects",
                                 R"j({"effect":"Image Cube","width":"300","height":"300","image":"cube.png"})j",
                                 {{"cube.png", QColor(200, 60, 0), 256, 256}}, {{200, 600}, {}, {{2, 2}, {150, 150}}},
                                 played));
    ASSERT_NO_FATAL_FAILURE(expectPlaying(played, 300, 300));
    const auto s = played.samples();
    // The settings give no background colour, yet the corner is expected at (192,192,192).
    EXPECT_COLOR(pixel(s[0], 0), QColor(192, 192, 192));
    EXPECT_NE(pixel(s[0], 1).name(), QColor(192, 192, 192).name());
    // The hash changes between 200 and 600 ms, so the cube is moving.
    EXPECT_NE(s[0]["sig"].toInt(), s[1]["sig"].toInt());
}

// Point (75,50) is outside the 37-pixel stripe band of the 150-wide image, so it reads the base
// colour even though the picture ripples.
TEST(BrowserPlayer, RippleMovesTheImage)
{
    Played played;
    ASSERT_NO_FATAL_FAILURE(play("image-effects",
                                 R"j({"effect":"Image Ripple","width":"150","height":"100","image":"water.png"})j",
                                 {{"water.png", QColor(0, 90, 200), 150, 100}}, {{200, 500}, {}, {{75, 50}}}, played));
    ASSERT_NO_FATAL_FAILURE(expectPlaying(played, 150, 100));
    const auto s = played.samples();
    EXPECT_COLOR(pixel(s[0], 0), QColor(0, 90, 200));
    EXPECT_NE(s[0]["sig"].toInt(), s[1]["sig"].toInt());
}

// Point (150,50) lies in the image, and (150,150) lies below the 100-pixel image, where the
// reflection is drawn.
TEST(BrowserPlayer, LakeReflectsTheImageAndFollowsItsLink)
{
    const char* lake = R"j({"effect":"Lake Reflection","width":"200","height":"100","image":"pond.png",
        "url":"index.html","target":"_Top"})j";
    const std::vector<Picture> pictures{{"pond.png", QColor(250, 120, 0), 200, 100}};
    Played played;
    ASSERT_NO_FATAL_FAILURE(play("image-effects", lake, pictures, {{200, 500}, {}, {{150, 50}, {150, 150}}}, played));
    // The canvas is expected at 200x194, not the 200x100 given in the settings.
    ASSERT_NO_FATAL_FAILURE(expectPlaying(played, 200, 194));
    const auto s = played.samples();
    EXPECT_COLOR(pixel(s[0], 0), QColor(250, 120, 0));
    const QColor reflected = pixel(s[0], 1);  // darker, but the image's colour
    // The image is orange (250,120,0), so its reflection keeps red above blue even when darkened.
    EXPECT_GT(reflected.red(), reflected.blue());
    EXPECT_NE(s[0]["sig"].toInt(), s[1]["sig"].toInt());

    // A fresh run: a click at 300 ms should load index.html.
    Played clicked;
    ASSERT_NO_FATAL_FAILURE(
        play("image-effects", lake, pictures, {{}, {{300, "click"}}, {}, "index.html"}, clicked, {"index.html"}));
    EXPECT_TRUE(clicked.arrived) << "the tab did not show index.html";
}

// No pictures are written, so both frames are missing files. play still fails on any logged error.
TEST(BrowserPlayer, MissingImageShowsTheBackgroundWithoutAnError)
{
    Played played;
    ASSERT_NO_FATAL_FAILURE(play("animation",
                                 R"j({"width":"60","height":"40","background_color":"0,128,255",
                                     "frames":[{"file":"gone.gif"},{"file":"also-gone.gif"}]})j",
                                 {}, {{300, 600}, {}, {{30, 20}}}, played));
    ASSERT_NO_FATAL_FAILURE(expectPlaying(played, 60, 40));
    // At 600 ms the point (30,20) reads the settings' background colour.
    EXPECT_COLOR(pixel(played.samples()[1], 0), QColor(0, 128, 255));
}

// A page written by hand: the player in the head, an applet it does not
// know beside one of Quillon's, lower-case tags.
TEST(BrowserPlayer, OtherAppletsAreLeftAlone)
{
    // Built by hand rather than with --page, so only the player script in the head finds the
    // applets.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    runGen({"--player", dir.path()}, {});
    QFile file(dir.filePath("old.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<html><head><script src="quillon-player.js"></script></head><body>
<applet code="Other.class" width=100 height=50><param name=text value="x">other applet's text</applet>
<applet code="zurodureze3.class" width=100 height=50><param name=text value="Hi"><param name=speed value="10">typewriter text</applet>
</body></html>)");
    file.close();
    const auto owned = newPage();
    BrowserPage& page = *owned;
    ASSERT_NO_FATAL_FAILURE(page.open());
    ASSERT_NO_FATAL_FAILURE(page.load(file.fileName()));
    // Gives the player 500 ms to replace the applets it knows before the page is inspected.
    page.run(500);
    // Returns a JSON string, so the whole outcome is compared as one string with a fixed key
    // order.
    const QJsonValue seen = page.evaluate(R"((function () {
        var applets = document.getElementsByTagName("applet");
        return JSON.stringify({
          canvases: Array.prototype.map.call(document.querySelectorAll("canvas"), function (c) {
            return c.getAttribute("data-applet") + " " + c.width + "x" + c.height;
          }),
          otherShown: getComputedStyle(applets[0]).display !== "none",
          typewriterHidden: getComputedStyle(applets[1]).display === "none"});
    })())");
    // Only the known applet gets a canvas, tagged with its code name without .class. The unknown
    // applet stays visible.
    EXPECT_EQ(seen.toString().toStdString(),
              R"({"canvases":["zurodureze3 100x50"],"otherShown":true,"typewriterHidden":true})");
    EXPECT_TRUE(page.errors.isEmpty()) << page.errors.join('\n').toStdString();
}

// Runs before the page's scripts: records window.open's arguments instead of
// opening, so the test sees the address and the features asked for.
const char* const kOpenSpy = R"(
window.opened = [];
window.open = function () { opened.push(Array.prototype.slice.call(arguments)); return null; };
)";

// A hand-written page of applets: `tags` in its body, the player in its head.
void writeAppletPage(const QTemporaryDir& dir, const char* tags)
{
    // Writes quillon-player.js into dir, which the page loads through a relative script src.
    runGen({"--player", dir.path()}, {});
    QFile file(dir.filePath("page.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // No pictures are made here, so callers write any that `tags` names beforehand.
    file.write(QString(R"(<html><head><script src="quillon-player.js"></script></head><body>%1</body></html>)")
                   .arg(QString::fromUtf8(tags))
                   .toUtf8());
}

// Script addresses, however written, do nothing on click but log a line
// naming their applet; an http link opens with no handle on the page.
TEST(BrowserPlayer, ScriptLinksDoNotRunAndNewWindowsGetNoOpener)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The first three link values are script addresses: plain, with a leading space and mixed
    // case, and with a tab entity inside the scheme. The fourth is an http link with target
    // _Blank.
    ASSERT_NO_FATAL_FAILURE(writeAppletPage(dir, R"t(
<applet code="Vozuvurida3.class" width=120 height=40><param name=text value="Run"><param name=url value="javascript:void(window.ran='button')">a</applet>
<applet code="Lake.class" width=100 height=60><param name=image value="gone.png"><param name=href value=" JavaScript:void(window.ran='lake')"><param name=target value="_blank">b</applet>
<applet code="virozirovaz25.class" width=60 height=40><param name=frames value="gone.gif"><param name=urls value="java&#9;script:void(window.ran='animator')">c</applet>
<applet code="Vozuvurida3.class" width=120 height=40><param name=text value="Go"><param name=url value="http://example.com/next.html"><param name=target value="_Blank">d</applet>
)t"));
    const auto owned = newPage();
    BrowserPage& page = *owned;
    ASSERT_NO_FATAL_FAILURE(page.open(kOpenSpy));
    ASSERT_NO_FATAL_FAILURE(page.load(dir.filePath("page.html")));
    page.run(300);
    // All four applets get canvases, even though the images they name do not exist.
    EXPECT_EQ(page.evaluate(R"(document.querySelectorAll("canvas.quillon-player").length)").toInt(), 4);
    // Clicks are dispatched straight on each canvas, so no pointer position is needed.
    page.evaluate(R"(Array.prototype.forEach.call(document.querySelectorAll("canvas.quillon-player"), function (c) {
        c.dispatchEvent(new MouseEvent("click", {bubbles: true}));
    }))");
    page.run(500);
    // window.ran still undefined shows that none of the script addresses ran.
    EXPECT_EQ(page.evaluate("String(window.ran)").toString().toStdString(), "undefined");
    EXPECT_EQ(page.evaluate("JSON.stringify(opened)").toString().toStdString(),
              R"([["http://example.com/next.html","_blank","noopener"]])");
    // ASSERT so the loop below may index errors 0 to 2. The warnings come in page order, one per
    // refused link.
    ASSERT_EQ(page.errors.size(), 3) << page.errors.join('\n').toStdString();
    // Each warning names its applet as code then width x height.
    const char* applets[] = {"Vozuvurida3.class 120x40", "Lake.class 100x60", "virozirovaz25.class 60x40"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(page.errors[i].startsWith("warning: ")) << page.errors[i].toStdString();
        EXPECT_TRUE(page.errors[i].contains(applets[i])) << page.errors[i].toStdString();
        EXPECT_TRUE(page.errors[i].contains("refused the link")) << page.errors[i].toStdString();
    }
}

// An applet larger than a canvas the browsers handle keeps its own content
// and logs one line; the one beside it still plays.
TEST(BrowserPlayer, HugeAppletKeepsItsFallback)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 20000x20000 is expected to be refused a canvas, while the 100x50 applet beside it is still
    // played.
    ASSERT_NO_FATAL_FAILURE(writeAppletPage(dir, R"t(
<applet code="zurodureze3.class" width=20000 height=20000><param name=text value="Huge">huge applet's text</applet>
<applet code="zurodureze3.class" width=100 height=50><param name=text value="Hi">small applet's text</applet>
)t"));
    const auto owned = newPage();
    BrowserPage& page = *owned;
    ASSERT_NO_FATAL_FAILURE(page.open());
    ASSERT_NO_FATAL_FAILURE(page.load(dir.filePath("page.html")));
    page.run(500);
    const QJsonValue seen = page.evaluate(R"((function () {
        var applets = document.getElementsByTagName("applet");
        return JSON.stringify({
          canvases: Array.prototype.map.call(document.querySelectorAll("canvas"), function (c) {
            return c.width + "x" + c.height;
          }),
          hugeShown: getComputedStyle(applets[0]).display !== "none",
          smallHidden: getComputedStyle(applets[1]).display === "none"});
    })())");
    // One canvas, for the small applet only. The huge applet stays shown and the small one is
    // hidden.
    EXPECT_EQ(seen.toString().toStdString(), R"({"canvases":["100x50"],"hugeShown":true,"smallHidden":true})");
    ASSERT_EQ(page.errors.size(), 1) << page.errors.join('\n').toStdString();
    EXPECT_TRUE(page.errors[0].startsWith("warning: ")) << page.errors[0].toStdString();
    // The single warning names the refused applet with its size.
    EXPECT_TRUE(page.errors[0].contains("zurodureze3.class 20000x20000")) << page.errors[0].toStdString();
}

// For each canvas of the page: its backing store, its size on the page,
// the box its ink covers in backing pixels (ink: unlike its bottom-right
// pixel), and the colours at points given in CSS pixels.
const char* const kCanvasStats = R"((function (points) {
    return Array.prototype.map.call(document.querySelectorAll("canvas.quillon-player"), function (c, n) {
      var d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
      var ref = d.length - 4, box = [c.width, c.height, -1, -1];
      for (var y = 0; y < c.height; y++) for (var x = 0; x < c.width; x++) {
        var i = (y * c.width + x) * 4;
        if (d[i] !== d[ref] || d[i + 1] !== d[ref + 1] || d[i + 2] !== d[ref + 2]) {
          box = [Math.min(box[0], x), Math.min(box[1], y), Math.max(box[2], x), Math.max(box[3], y)];
        }
      }
      var k = c.width / c.clientWidth;
      return {w: c.width, h: c.height, cw: c.clientWidth, ch: c.clientHeight, box: box,
        colours: (points[n] || []).map(function (p) {
          var i = (Math.floor(p[1] * k) * c.width + Math.floor(p[0] * k)) * 4;
          return [d[i], d[i + 1], d[i + 2]];
        })};
    });
  })([[], [[150, 150], [2, 2]], [[50, 50], [50, 20]].concat([0, 1, 2, 3, 4, 5, 6, 7, 8, 9].map(function (i) {
    return [35, 44 + 3 * i];
  }))]))";

// The three applets measured at each scale, given in CSS pixels: a typewriter, a cube and a lake.
const char* const kScaleApplets = R"t(
<applet code="zurodureze3.class" width=200 height=40><param name=text value="Hello"><param name=speed value="10"><param name=fontsize value="20">a</applet>
<applet code="tmapcube.class" width=300 height=300><param name=image value="cube.png">b</applet>
<applet code="Lake.class" width=100 height=80><param name=image value="lake.png">c</applet>
)t";

// The canvases of kScaleApplets at `scale` device pixels per CSS pixel,
// once the typewriter has typed its text.
QJsonArray canvasesAtScale(const QTemporaryDir& dir, double scale)
{
    const auto owned = newPage();
    BrowserPage& page = *owned;
    page.open();
    // Set before load, so the page starts at this ratio.
    page.setDeviceScale(scale);
    page.load(dir.filePath("page.html"));
    page.run(500);
    // Checks that the browser really reports the requested ratio.
    EXPECT_EQ(page.evaluate("window.devicePixelRatio").toDouble(), scale);
    EXPECT_TRUE(page.errors.isEmpty()) << page.errors.join('\n').toStdString();
    // The stats are read before returning, because the page is destroyed when owned goes out of
    // scope.
    return page.evaluate(kCanvasStats).toArray();
}

// The i-th colour read by kCanvasStats for this canvas.
QColor colourAt(const QJsonValue& canvas, int i)
{
    const auto p = canvas["colours"].toArray()[i].toArray();
    return QColor(p[0].toInt(), p[1].toInt(), p[2].toInt());
}

// At a device pixel ratio of 2 each canvas keeps its size on the page with
// twice the pixels, and draws the same picture at that resolution.
TEST(BrowserPlayer, CanvasesAreSharpOnHighDensityScreens)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The 128-pixel cube picture leaves bare background at the canvas edge. lake.png, 100 wide,
    // has stripes only over x 0-24.
    ASSERT_NO_FATAL_FAILURE(makePicture(dir, {"cube.png", QColor(200, 60, 0), 128, 128}));
    ASSERT_NO_FATAL_FAILURE(makePicture(dir, {"lake.png", QColor(0, 180, 0), 100, 40}));
    ASSERT_NO_FATAL_FAILURE(writeAppletPage(dir, kScaleApplets));
    const QJsonArray one = canvasesAtScale(dir, 1);
    const QJsonArray two = canvasesAtScale(dir, 2);
    ASSERT_EQ(one.size(), 3);
    ASSERT_EQ(two.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("canvas " + std::to_string(i));
        // At scale 1 the backing store equals the CSS size. At scale 2 the CSS size is unchanged
        // and the backing doubles, so 200x40 becomes 400x80.
        EXPECT_EQ(one[i]["w"].toInt(), one[i]["cw"].toInt());
        EXPECT_EQ(one[i]["h"].toInt(), one[i]["ch"].toInt());
        EXPECT_EQ(two[i]["cw"].toInt(), one[i]["cw"].toInt());
        EXPECT_EQ(two[i]["ch"].toInt(), one[i]["ch"].toInt());
        EXPECT_EQ(two[i]["w"].toInt(), 2 * two[i]["cw"].toInt());
        EXPECT_EQ(two[i]["h"].toInt(), 2 * two[i]["ch"].toInt());
    }
    // The typed text covers twice the backing pixels each way, not a corner.
    const QJsonArray box1 = one[0]["box"].toArray(), box2 = two[0]["box"].toArray();
    // Fatal, because with no typed text the box comparison below would mean nothing.
    ASSERT_GT(box1[2].toInt(), box1[0].toInt() + 20) << "no text typed";
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(box2[k].toInt(), 2 * box1[k].toInt(), 3) << "edge " << k;
    // The cube's image in the middle, its background at the edge; the
    // lake's image above and its reflection below, at either scale.
    for (const QJsonArray& c : {one, two}) {
        EXPECT_COLOR(colourAt(c[1], 0), QColor(200, 60, 0));
        EXPECT_COLOR(colourAt(c[1], 1), QColor(192, 192, 192));
        // Index 1 is [50,20], inside the lake image, and index 0 is [50,50], inside its
        // reflection.
        EXPECT_COLOR(colourAt(c[2], 1), QColor(0, 180, 0));
        EXPECT_GT(colourAt(c[2], 0).green(), 80) << "no reflection";
        // Right of the image's stripes, the reflection has none either.
        for (int i = 3; i < 12; ++i)
            EXPECT_COLOR(colourAt(c[2], i), colourAt(c[2], 2));
    }
}

// Each canvas's picture as a number, and how many of its pixels are ink.
const char* const kPictures = R"(Array.prototype.map.call(document.querySelectorAll("canvas.quillon-player"), function (c) {
    var d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data, sig = 0, ink = 0;
    for (var i = 0; i < d.length; i += 4) {
      sig = (sig * 31 + d[i] + d[i + 1] * 7 + d[i + 2] * 13) | 0;
      if (d[i] !== d[d.length - 4]) ink++;
    }
    return {sig: sig, ink: ink};
  }))";

// The typewriter is given a speed of 100 here, so its typing is slow enough to catch part way.
const char* const kMovingApplets = R"t(
<applet code="colorswirl.class" width=200 height=40><param name=text value="Swirl"><param name=bgcolor value="255,255,255">a</applet>
<applet code="zurodureze3.class" width=200 height=40><param name=text value="Hello"><param name=speed value="100"><param name=fontsize value="20">b</applet>
)t";

// Gives the centre of the n-th player canvas in CSS viewport coordinates, rounded, for page.click.
QPoint centreOf(BrowserPage& page, int n)
{
    const QJsonObject r = page.evaluate(QString(R"((function () {
        var r = document.querySelectorAll("canvas.quillon-player")[%1].getBoundingClientRect();
        return {x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2)};
    })())").arg(n)).toObject();
    return QPoint(r["x"].toInt(), r["y"].toInt());
}

void openMoving(BrowserPage& page, const QTemporaryDir& dir, bool reduce)
{
    ASSERT_NO_FATAL_FAILURE(page.open());
    // The media feature is set before load, so the player sees the preference from the start.
    if (reduce)
        page.setMediaFeature("prefers-reduced-motion", "reduce");
    ASSERT_NO_FATAL_FAILURE(page.load(dir.filePath("page.html")));
    // Waits up to 2 s for every player canvas to be displayed, so the pictures read next are the
    // ones the player drew.
    ASSERT_TRUE(page.runUntil(R"(Array.prototype.every.call(document.querySelectorAll("canvas.quillon-player"),
        function (c) { return c.style.display !== "none"; }))", 2000)) << "the player never showed";
}

// With reduced motion asked for, the swirl and the typed text stand still,
// the text whole, until a click or Enter plays them.
TEST(BrowserPlayer, ReducedMotionStandsStillUntilPlayed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_NO_FATAL_FAILURE(writeAppletPage(dir, kMovingApplets));
    const auto owned = newPage();
    BrowserPage& page = *owned;
    ASSERT_NO_FATAL_FAILURE(openMoving(page, dir, true));
    // Two readings taken 1500 ms apart must hash the same for both canvases.
    const QJsonArray rest = page.evaluate(kPictures).toArray();
    page.run(1500);
    const QJsonArray later = page.evaluate(kPictures).toArray();
    ASSERT_EQ(rest.size(), 2);
    EXPECT_EQ(later[0]["sig"].toInt(), rest[0]["sig"].toInt()) << "the swirl moved";
    EXPECT_EQ(later[1]["sig"].toInt(), rest[1]["sig"].toInt()) << "the text moved";
    EXPECT_GT(rest[1]["ink"].toInt(), 100) << "not the whole text";

    // arg fills only %1, with kPictures, and leaves %2 and %3 free. picture.arg(0).arg("sig") then
    // gives "(<kPictures>)[0].sig".
    const QString picture = QString("(%1)[%2].%3").arg(QString::fromUtf8(kPictures));
    // A real click at the swirl's centre. Only the swirl should start; the text's hash is checked
    // unchanged afterwards.
    page.click(centreOf(page, 0));
    EXPECT_TRUE(page.runUntil(picture.arg(0).arg("sig") + " !== " + QString::number(rest[0]["sig"].toInt()), 1000))
        << "the click did not play the swirl";
    EXPECT_EQ(page.evaluate(kPictures).toArray()[1].toObject()["sig"].toInt(), rest[1]["sig"].toInt());

    // Under reduced motion the canvas must take focus, so that Enter reaches it.
    page.evaluate(R"(document.querySelectorAll("canvas.quillon-player")[1].focus())");
    page.pressEnter();
    // Typed again from the start: part of the text, then the whole of it.
    const QString ink = picture.arg(1).arg("ink");
    const QString whole = QString::number(rest[1]["ink"].toInt());
    // Ink strictly between 0 and the whole text's count catches a part-typed frame, which shows
    // the typing restarted from the beginning.
    EXPECT_TRUE(page.runUntil(ink + " > 0 && " + ink + " < " + whole, 1000, 10)) << "Enter did not play the text";
    // The text then finishes typing back to its full ink count.
    EXPECT_TRUE(page.runUntil(ink + " === " + whole, 1000, 10));
    EXPECT_TRUE(page.errors.isEmpty()) << page.errors.join('\n').toStdString();
}

// Without it, both move at once and a canvas takes no keyboard focus.
TEST(BrowserPlayer, WithoutReducedMotionEffectsMoveAtOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_NO_FATAL_FAILURE(writeAppletPage(dir, kMovingApplets));
    const auto owned = newPage();
    BrowserPage& page = *owned;
    ASSERT_NO_FATAL_FAILURE(openMoving(page, dir, false));
    // Two readings taken 300 ms apart must differ in the swirl's hash and grow in the text's ink.
    const QJsonArray first = page.evaluate(kPictures).toArray();
    page.run(300);
    const QJsonArray later = page.evaluate(kPictures).toArray();
    ASSERT_EQ(first.size(), 2);
    EXPECT_NE(later[0]["sig"].toInt(), first[0]["sig"].toInt());
    EXPECT_GT(later[1]["ink"].toInt(), first[1]["ink"].toInt());
    // A tabIndex of -1 here shows the canvas is not in the keyboard order when motion is allowed.
    EXPECT_EQ(page.evaluate(R"(document.querySelectorAll("canvas.quillon-player")[1].tabIndex)").toInt(), -1);
    EXPECT_TRUE(page.errors.isEmpty()) << page.errors.join('\n').toStdString();
}

// Runs before the page's own scripts: each call that paints on a canvas of
// the page, with its applet and the page's time.
const char* const kDrawSpy = R"(
window.draws = [];
["drawImage", "fillRect", "fillText"].forEach(function (m) {
  var paint = CanvasRenderingContext2D.prototype[m];
  CanvasRenderingContext2D.prototype[m] = function () {
    if (this.canvas.isConnected) {
      draws.push([this.canvas.getAttribute("data-applet"), m, performance.now(), arguments[1], arguments[2]]);
    }
    return paint.apply(this, arguments);
  };
});
)";

// A picture that stands is not painted again: not while the animator
// pauses on a frame, not the old frame under one sliding in or under the
// shutter closing, not a clock whose text (no seconds) stays the same.
TEST(BrowserPlayer, StillPicturesAreNotPaintedAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_NO_FATAL_FAILURE(makePicture(dir, {"one.png", QColor(220, 30, 30), 120, 90}));
    ASSERT_NO_FATAL_FAILURE(makePicture(dir, {"two.png", QColor(30, 30, 220), 120, 90}));
    // The frames pause 1000 ms each, slide in from the right and then close with a shutter. The
    // clock shows hours and minutes only.
    ASSERT_NO_FATAL_FAILURE(writeAppletPage(dir, R"t(
<applet code="virozirovaz25.class" width=120 height=90><param name=frames value="one.png|two.png">
<param name=pauses value="1000|1000"><param name=transitions value="slidein(r)|shutter"><param name=bgcolors value="255,255,255">a</applet>
<applet code="Clock1.class" width=200 height=30><param name=time.display value="%hour;:%minute;">b</applet>
)t"));
    const auto owned = newPage();
    BrowserPage& page = *owned;
    ASSERT_NO_FATAL_FAILURE(page.open(kDrawSpy));
    ASSERT_NO_FATAL_FAILURE(page.load(dir.filePath("page.html")));
    // The first frame shows at S; the slide runs 1000 to 1700 ms after, the
    // second frame stands to 2700, the shutter closes to 3400 (each a frame
    // or so later, as the frames fall).
    ASSERT_TRUE(page.runUntil(R"(draws.some(function (d) { return d[0] === "virozirovaz25"; }))", 2000));
    // 3600 ms covers the shutter's end at about 3400 ms after s.
    page.run(3600);
    // between uses strict bounds, so the first draw at exactly s falls outside between(0,1000).
    // slideOld counts drawImage calls at 0,0 after the slide's first frame. closingOld counts any
    // drawImage after the closing's first frame. paused counts any draw during the two pauses.
    const QJsonObject seen = page.evaluate(R"((function () {
        var a = draws.filter(function (d) { return d[0] === "virozirovaz25"; }), s = a[0][2];
        function between(from, to, method) {
          return a.filter(function (d) { return d[2] > s + from && d[2] < s + to && (!method || d[1] === method); });
        }
        // After the first frame of each, the old frame: at 0,0 under the slide, any under the shutter.
        var slide = between(999, 1699, "drawImage"), closing = between(2699, 3399, "drawImage");
        function later(list) { return list.filter(function (d) { return d[2] > list[0][2]; }); }
        // The second frame shows at the slide's first frame past 1700 ms.
        return {paused: between(0, 1000).length + between(1800, 2700).length,
          slideFrames: new Set(slide.map(function (d) { return d[2]; })).size,
          slideOld: later(slide).filter(function (d) { return d[3] === 0 && d[4] === 0; }).length,
          closing: closing.length, closingOld: later(closing).length,
          clock: draws.filter(function (d) { return d[0] === "clock1" && d[1] === "fillText"; }).length};
    })())").toObject();
    EXPECT_EQ(seen["paused"].toInt(), 0);
    // More than ten distinct draw times during the slide shows it was animated frame by frame.
    EXPECT_GT(seen["slideFrames"].toInt(), 10);
    EXPECT_EQ(seen["slideOld"].toInt(), 0) << "the old frame painted again under the slide";
    EXPECT_GE(seen["closing"].toInt(), 1);
    EXPECT_EQ(seen["closingOld"].toInt(), 0) << "the old frame painted again under the shutter";
    // Once, and again only if the minute turned meanwhile.
    EXPECT_GE(seen["clock"].toInt(), 1);
    EXPECT_LE(seen["clock"].toInt(), 2);
    EXPECT_TRUE(page.errors.isEmpty()) << page.errors.join('\n').toStdString();
}

// The animator's canvas sorted by colour: the red first frame, the blue
// second, the white background, anything else; and the box each of red
// and blue covers.
const char* const kColours = R"((function () {
    var c = document.querySelector("canvas.quillon-player");
    var d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    var n = {red: 0, blue: 0, white: 0, other: 0}, box = {red: [1e9, 1e9, -1, -1], blue: [1e9, 1e9, -1, -1]};
    for (var i = 0; i < d.length; i += 4) {
      var k = d[i] > 2 * d[i + 2] ? "red" : d[i + 2] > 2 * d[i] ? "blue" : d[i] > 200 && d[i + 1] > 200 && d[i + 2] > 200 ? "white" : "other";
      n[k]++;
      if (box[k]) {
        var x = (i / 4) % c.width, y = Math.floor(i / 4 / c.width), b = box[k];
        box[k] = [Math.min(b[0], x), Math.min(b[1], y), Math.max(b[2], x), Math.max(b[3], y)];
      }
    }
    n.redBox = (box.red[2] - box.red[0] + 1) * (box.red[3] - box.red[1] + 1);
    n.blueBox = (box.blue[2] - box.blue[0] + 1) * (box.blue[3] - box.blue[1] + 1);
    return n;
  })())";

// One transition case: the colour expected to form a single rectangle, and the colour of every
// other pixel.
struct PartsCase {
    const char* transition;
    const char* box;   // the colour that fills a box, or "either"
    const char* rest;  // the colour of every other pixel
};

// Lets gtest name a failing case by its transition alone.
void PrintTo(const PartsCase& c, std::ostream* os)
{
    *os << c.transition;
}

class BrowserTransitionParts : public ::testing::TestWithParam<PartsCase> {};

// Drawn in parts, each frame of a transition is still whole: the picture
// moving over the other (or the shutter's opening) fills one box, and the
// rest is all the other picture (or the background); nothing is left over
// from an earlier frame.
TEST_P(BrowserTransitionParts, EveryFrameShowsTheWholePicture)
{
    const PartsCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_NO_FATAL_FAILURE(makePicture(dir, {"one.png", QColor(220, 30, 30), 120, 90}));
    ASSERT_NO_FATAL_FAILURE(makePicture(dir, {"two.png", QColor(30, 30, 220), 120, 90}));
    // The first frame pauses 500 ms, then `transition` brings in the second, which stays (pause
    // -1). The white background shows only where neither picture covers.
    ASSERT_NO_FATAL_FAILURE(writeAppletPage(dir, QString(R"t(
<applet code="virozirovaz25.class" width=120 height=90><param name=frames value="one.png|two.png">
<param name=pauses value="500|-1"><param name=transitions value="%1|"><param name=bgcolors value="255,255,255">a</applet>
)t").arg(c.transition).toUtf8().constData()));
    const auto owned = newPage();
    BrowserPage& page = *owned;
    ASSERT_NO_FATAL_FAILURE(page.open());
    ASSERT_NO_FATAL_FAILURE(page.load(dir.filePath("page.html")));
    ASSERT_TRUE(page.runUntil(R"(document.querySelector("canvas.quillon-player").style.display !== "none")", 2000));
    // Collects the distinct partial blue counts seen, that is, those between 0 and all 10800
    // pixels.
    std::set<int> coming;  // how much of the new picture shows, part way
    // 40 steps of 45 ms sample about 1.8 s, covering the pause, the transition and its end.
    for (int step = 0; step < 40; ++step) {
        page.run(45);
        const QJsonObject n = page.evaluate(kColours).toObject();
        const int red = n["red"].toInt(), blue = n["blue"].toInt();
        const bool both = red > 0 && blue > 0;
        if (blue > 0 && blue < 120 * 90)
            coming.insert(blue);
        SCOPED_TRACE("step " + std::to_string(step) + ": " + QJsonDocument(n).toJson(QJsonDocument::Compact).toStdString());
        // No pixel outside the three colours, so no blended or half-drawn pixels appear.
        EXPECT_EQ(n["other"].toInt(), 0);
        QString box = c.box;
        if (box == "either") {
            // The shutter must never show red and blue at once. Its box is whichever frame is
            // present, over the white background.
            EXPECT_FALSE(both) << "the old frame left under the shutter";
            box = blue > 0 ? "blue" : "red";
        }
        // A colour fills exactly one rectangle when its count equals its box's area. The count is
        // compared with 0 when the colour is absent. For example, a 40x90 blue strip gives 3600 =
        // 3600.
        EXPECT_EQ(n[box].toInt() == 0 ? 0 : n[box + "Box"].toInt(), n[box].toInt()) << "the " << box.toStdString()
                                                                                      << " picture is not one box";
        // Box and rest together must cover all 120x90 = 10800 pixels. In the example, 3600 blue
        // plus 7200 red.
        EXPECT_EQ(n[box].toInt() + n[c.rest].toInt(), 120 * 90);
    }
    // At least three different partial sizes show the picture came in gradually rather than in one
    // jump.
    EXPECT_GE(coming.size(), 3u) << "the new picture did not come in step by step";
    EXPECT_TRUE(page.errors.isEmpty()) << page.errors.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Player, BrowserTransitionParts,
                         ::testing::Values(PartsCase{"slidein(r)", "blue", "red"}, PartsCase{"expand(r)", "blue", "red"},
                                           PartsCase{"slideout(r)", "red", "blue"}, PartsCase{"shrink(r)", "red", "blue"},
                                           PartsCase{"shutter", "either", "white"}),
                         [](const auto& info) {
                             // Strips non-word characters to make the test name, so "slidein(r)"
                             // becomes "slideinr".
                             return QString(info.param.transition).remove(QRegularExpression("\\W")).toStdString();
                         });

}  // namespace
}  // namespace quillon

int main(int argc, char** argv)
{
    // The application object is built before gtest sees the arguments.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already removed the flags it knows, so chooseBrowser sees only the
    // arguments that remain.
    quillon::chooseBrowser(argc, argv);
    return RUN_ALL_TESTS();
}
