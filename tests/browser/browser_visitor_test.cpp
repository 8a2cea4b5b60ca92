// quillon-player.js as a visitor meets it in headless Chromium and Firefox
// ESR: AU sounds decoded into the audio graph, text of every script drawn
// whole, and the canvases' roles, names and keyboard links.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include "ChosenBrowser.h"

namespace quillon {
namespace {

// page.html in `dir`: the player in its head, `tags` in its body.
void writeAppletPage(const QTemporaryDir& dir, const QString& tags)
{
    QFile::remove(dir.filePath("quillon-player.js"));
    ASSERT_TRUE(QFile::copy(QUILLON_PLAYER_JS, dir.filePath("quillon-player.js")));
    QFile file(dir.filePath("page.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QString(R"(<!DOCTYPE html><html><head><meta charset="utf-8"><script src="quillon-player.js"></script>
</head><body style="margin:0">%1</body></html>)")
                   .arg(tags)
                   .toUtf8());
}

QByteArray runSox(const QStringList& args)
{
    QProcess sox;
    sox.start(QUILLON_SOX, args);
    EXPECT_TRUE(sox.waitForStarted(60000)) << "sox did not start (scripts/install-deps.sh installs it)";
    EXPECT_TRUE(sox.waitForFinished(60000));
    EXPECT_EQ(sox.exitCode(), 0) << sox.readAllStandardError().toStdString();
    return sox.readAllStandardOutput();
}

// A tone of `frames` samples a channel written by sox into `dir`; `format`
// is sox's sample encoding, e.g. {"-e", "u-law"}.
void makeSound(const QTemporaryDir& dir, const QString& name, int frames, int rate, int channels,
               const QStringList& format)
{
    // The rate and channels on both sides, so that sox converts nothing.
    const QStringList shape{"-r", QString::number(rate), "-c", QString::number(channels)};
    runSox(shape + QStringList{"-n"} + shape + format + QStringList{dir.filePath(name), "synth", QString("%1s").arg(frames), "sine", "300-900", "vol", "0.8"});
}

// The samples of a sound file as sox reads them, 16-bit, one list per channel.
std::vector<std::vector<int>> soxSamples(const QString& path, int channels)
{
    const QByteArray raw = runSox({path, "-t", "raw", "-e", "signed-integer", "-b", "16", "-L", "-"});
    std::vector<std::vector<int>> out(static_cast<std::size_t>(channels));
    const auto* s = reinterpret_cast<const unsigned char*>(raw.constData());
    for (qsizetype i = 0; i + 1 < raw.size(); i += 2)
        out[static_cast<std::size_t>(i / 2 % channels)].push_back(static_cast<int16_t>(s[i] | s[i + 1] << 8));
    return out;
}

// Runs before the page's scripts: each AU sound started in the audio graph
// (its samples in 16-bit steps) and each sound handed to an audio element,
// with whether the browser had seen the visitor's click or key by then; and
// how many fetches have ended, each after the page's own handler.
const char* const kSoundSpy = R"(
window.soundsStarted = [];
window.soundsFetched = 0;
(function () {
  var send = XMLHttpRequest.prototype.send;
  XMLHttpRequest.prototype.send = function () {
    this.addEventListener("loadend", function () { soundsFetched++; });
    return send.apply(this, arguments);
  };
  var gesture = function () { return navigator.userActivation.hasBeenActive; };
  var start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function () {
    var b = this.buffer, channels = [];
    for (var c = 0; c < b.numberOfChannels; c++) {
      channels.push(Array.prototype.map.call(b.getChannelData(c), function (x) { return Math.round(x * 32768); }));
    }
    soundsStarted.push({frames: b.length, rate: b.sampleRate, channels: channels, gesture: gesture()});
    return start.apply(this, arguments);
  };
  var play = HTMLMediaElement.prototype.play;
  HTMLMediaElement.prototype.play = function () {
    soundsStarted.push({url: this.src, gesture: gesture()});
    return play.apply(this, arguments);
  };
})();
)";

QPoint centreOf(BrowserPage& page, int n)
{
    const QJsonObject r = page.evaluate(QString(R"((function () {
        var r = document.querySelectorAll("canvas.quillon-player")[%1].getBoundingClientRect();
        return {x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2)};
    })())")
                                            .arg(n))
                              .toObject();
    return QPoint(r["x"].toInt(), r["y"].toInt());
}

void openPage(BrowserPage& page, const QTemporaryDir& dir, int canvases, const QString& firstScript = {})
{
    ASSERT_NO_FATAL_FAILURE(page.open(firstScript));
    ASSERT_NO_FATAL_FAILURE(page.load(dir.filePath("page.html")));
    ASSERT_TRUE(page.runUntil(QString(R"(Array.prototype.filter.call(document.querySelectorAll("canvas.quillon-player"),
        function (c) { return c.style.display !== "none"; }).length === %1)")
                                  .arg(canvases),
                              3000))
        << "the player never showed";
}

// ---- Sounds ----

// Waits until the page has fetched (and so decoded) `count` AU files.
// Firefox fetches them in real time while the test runs the page's clock,
// so a test that expects a sound within a few steps waits for them first.
void waitForSounds(BrowserPage& page, int count)
{
    ASSERT_TRUE(page.runUntil(QString("soundsFetched >= %1").arg(count), 20000)) << "the sounds were never fetched";
}

struct SoundFile {
    const char* name;
    int rate;
    int channels;
    QStringList format;
};

// Each encoding an AU file may hold that the player plays, made by sox and
// clicked on a button: the samples that reach the audio graph are sox's own.
TEST(BrowserVisitorSound, AuSamplesReachTheAudioGraphAsSoxReadsThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::vector<SoundFile> files{{"mulaw.au", 8000, 1, {"-e", "u-law"}},
                                       {"linear8.au", 11025, 1, {"-e", "signed-integer", "-b", "8"}},
                                       {"linear16.au", 22050, 2, {"-e", "signed-integer", "-b", "16"}}};
    QString tags;
    for (const auto& f : files) {
        ASSERT_NO_FATAL_FAILURE(makeSound(dir, f.name, 300, f.rate, f.channels, f.format));
        tags += QString(R"(<applet code="vozuvurida3.class" width=100 height=30><param name=text value="%1">)"
                        R"(<param name=sound value="|%1"></applet><br>)")
                    .arg(f.name);
    }
    // Not a format the player reads: one line, however often it is clicked.
    ASSERT_NO_FATAL_FAILURE(makeSound(dir, "float.au", 300, 8000, 1, {"-e", "floating-point", "-b", "32"}));
    tags += R"(<applet code="vozuvurida3.class" width=100 height=30 name="floaty"><param name=text value="f">)"
            R"(<param name=sound value="|float.au"></applet><br>)";
    // Other formats still go to an audio element.
    tags += R"(<applet code="vozuvurida3.class" width=100 height=30><param name=text value="w">)"
            R"(<param name=sound value="|other.wav"></applet>)";
    ASSERT_NO_FATAL_FAILURE(writeAppletPage(dir, tags));

    const auto owned = newPage();
    BrowserPage& page = *owned;
    ASSERT_NO_FATAL_FAILURE(openPage(page, dir, 5, kSoundSpy));
    ASSERT_NO_FATAL_FAILURE(waitForSounds(page, 4));
    for (int n : {0, 1, 2, 3, 3, 4}) {
        page.click(centreOf(page, n));
        page.run(200);
    }
    ASSERT_TRUE(page.runUntil("soundsStarted.length >= 4", 2000));
    page.run(500);
    const QJsonArray started = page.evaluate("soundsStarted").toArray();
    ASSERT_EQ(started.size(), 4);
    for (std::size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i].name);
        const QJsonObject s = started[static_cast<qsizetype>(i)].toObject();
        EXPECT_TRUE(s["gesture"].toBool());
        EXPECT_EQ(s["rate"].toInt(), files[i].rate);
        EXPECT_EQ(s["frames"].toInt(), 300);
        const auto expected = soxSamples(dir.filePath(files[i].name), files[i].channels);
        const QJsonArray channels = s["channels"].toArray();
        ASSERT_EQ(channels.size(), files[i].channels);
        for (int c = 0; c < files[i].channels; ++c) {
            std::vector<int> seen;
            for (const QJsonValue v : channels[c].toArray())
                seen.push_back(v.toInt());
            EXPECT_EQ(seen, expected[static_cast<std::size_t>(c)]) << "channel " << c;
        }
    }
    EXPECT_TRUE(started[3]["url"].toString().endsWith("/other.wav")) << started[3]["url"].toString().toStdString();
    ASSERT_EQ(page.errors.size(), 1) << page.errors.join('\n').toStdString();
    // Chromium gives the console's text with its quotes escaped, Firefox as written.
    EXPECT_TRUE(QString(page.errors[0]).remove('\\').contains("\"floaty\"")) << page.errors[0].toStdString();
    EXPECT_TRUE(page.errors[0].contains("float.au: AU encoding 6 is not played")) << page.errors[0].toStdString();
}

// The sounds started so far, named by their length in `lengths`. Each must
// have come after the visitor's first gesture, as the browser sees it.
QStringList heard(BrowserPage& page, const std::map<int, QString>& lengths)
{
    QStringList names;
    for (const QJsonValue s : page.evaluate("soundsStarted").toArray()) {
        const auto known = lengths.find(s["frames"].toInt());
        const QString name = known != lengths.end() ? known->second : s["url"].toString();
        EXPECT_TRUE(s["gesture"].toBool()) << name.toStdString() << " started before any gesture";
        names << name;
    }
    return names;
}

// Lets the page run until it has started as many sounds as `expected` holds
// (or, for none, a while that a late sound would show in), then compares.
void expectHeard(BrowserPage& page, const std::map<int, QString>& lengths, const QStringList& expected)
{
    if (expected.isEmpty())
        page.run(500);
    else
        page.runUntil(QString("soundsStarted.length >= %1").arg(expected.size()), 500);
    EXPECT_EQ(heard(page, lengths).join(", ").toStdString(), expected.join(", ").toStdString());
}

enum class Act { Enter, Leave, ClickButton, ClickPage, Key };

struct Step {
    Act act;
    QStringList heard;  // every sound started up to here
};

struct GestureCase {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const GestureCase& c, std::ostream* os)
{
    *os << c.name;
}

class BrowserVisitorButtonSound : public ::testing::TestWithParam<GestureCase> {};

// The pointer entering and the click, before and after the visitor's first
// click or key, given as the browser gets them from a real mouse and keyboard.
TEST_P(BrowserVisitorButtonSound, SoundsWaitForTheFirstGesture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_NO_FATAL_FAILURE(makeSound(dir, "over.au", 100, 8000, 1, {"-e", "u-law"}));
    ASSERT_NO_FATAL_FAILURE(makeSound(dir, "click.au", 200, 8000, 1, {"-e", "u-law"}));
    const std::map<int, QString> lengths{{100, "over.au"}, {200, "click.au"}};
    ASSERT_NO_FATAL_FAILURE(writeAppletPage(dir, R"(<applet code="vozuvurida3.class" width=120 height=40>
<param name=text value="Home"><param name=sound value="over.au|click.au"></applet>)"));
    const auto owned = newPage();
    BrowserPage& page = *owned;
    ASSERT_NO_FATAL_FAILURE(openPage(page, dir, 1, kSoundSpy));
    ASSERT_NO_FATAL_FAILURE(waitForSounds(page, 2));
    const QPoint button = centreOf(page, 0);
    const QPoint away(700, 500);  // the page beside the button

    const auto& steps = GetParam().steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        switch (steps[i].act) {
        case Act::Enter: page.moveMouse(button); break;
        case Act::Leave: page.moveMouse(away); break;
        case Act::ClickButton: page.click(button); break;
        case Act::ClickPage: page.click(away); break;
        case Act::Key: page.pressKey('a'); break;
        }
        expectHeard(page, lengths, steps[i].heard);
    }
    EXPECT_TRUE(page.errors.isEmpty()) << page.errors.join('\n').toStdString();
}

const QStringList kNothing;
const QStringList kOver{"over.au"};
const QStringList kOverClick{"over.au", "click.au"};

INSTANTIATE_TEST_SUITE_P(
    Player, BrowserVisitorButtonSound,
    ::testing::Values(GestureCase{"KeyFirst",
                                  {{Act::Enter, kNothing}, {Act::Leave, kNothing}, {Act::Key, kNothing},
                                   {Act::Enter, kOver}, {Act::ClickButton, kOverClick}}},
                      // Moving the pointer about is no gesture.
                      GestureCase{"ClickOnThePageFirst",
                                  {{Act::Enter, kNothing}, {Act::Leave, kNothing}, {Act::Enter, kNothing},
                                   {Act::Leave, kNothing}, {Act::ClickPage, kNothing}, {Act::Enter, kOver},
                                   {Act::ClickButton, kOverClick}}},
                      // The click that is the first gesture already plays its sound.
                      GestureCase{"ClickOnTheButtonFirst",
                                  {{Act::Enter, kNothing},
                                   {Act::ClickButton, {"click.au"}},
                                   {Act::Leave, {"click.au"}},
                                   {Act::Enter, {"click.au", "over.au"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Frames 1 and 2 wait for the pointer, frame 3 stands 1500 ms, then frame 1
// comes again; each frame has its own sound.
TEST(BrowserVisitorSound, AnimatorPlaysAFramesSoundAsTheFrameShowsOnceTheVisitorHasPressedAKey)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const char* names[] = {"one", "two", "three"};
    const QColor colours[] = {QColor(220, 30, 30), QColor(30, 160, 30), QColor(30, 30, 220)};
    std::map<int, QString> lengths;
    for (int i = 0; i < 3; ++i) {
        QImage image(120, 90, QImage::Format_RGB32);
        image.fill(colours[i]);
        ASSERT_TRUE(image.save(dir.filePath(QString(names[i]) + ".png")));
        ASSERT_NO_FATAL_FAILURE(makeSound(dir, QString(names[i]) + ".au", 100 * (i + 1), 8000, 1, {"-e", "u-law"}));
        lengths[100 * (i + 1)] = QString(names[i]) + ".au";
    }
    ASSERT_NO_FATAL_FAILURE(writeAppletPage(dir, R"(<applet code="virozirovaz25.class" width=120 height=90>
<param name=frames value="one.png|two.png|three.png"><param name=pauses value="-2|-2|1500">
<param name=sounds value="one.au|two.au|three.au"><param name=bgcolors value="255,255,255"></applet>)"));
    const auto owned = newPage();
    BrowserPage& page = *owned;
    ASSERT_NO_FATAL_FAILURE(openPage(page, dir, 1, kSoundSpy));
    ASSERT_NO_FATAL_FAILURE(waitForSounds(page, 3));
    const QString showing = R"((function () {
        var d = document.querySelector("canvas.quillon-player").getContext("2d").getImageData(100, 45, 1, 1).data;
        return d[0] + "," + d[1] + "," + d[2];
    })() === "%1")";
    const QPoint centre = centreOf(page, 0);

    // Frames 1 and 2 show before any gesture (a pointer move is none): no sound.
    ASSERT_TRUE(page.runUntil(showing.arg("220,30,30"), 2000));
    expectHeard(page, lengths, {});
    page.moveMouse(centre);
    ASSERT_TRUE(page.runUntil(showing.arg("30,160,30"), 2000));
    expectHeard(page, lengths, {});
    page.pressKey('a');
    expectHeard(page, lengths, {});
    // After the key, frame 3 (brought by the pointer) sounds; frame 1 follows
    // its pause, which the first check stops well short of.
    page.moveMouse(centre + QPoint(5, 5));
    expectHeard(page, lengths, {"three.au"});
    EXPECT_TRUE(page.runUntil(showing.arg("220,30,30"), 3000));
    expectHeard(page, lengths, {"three.au", "one.au"});
    EXPECT_TRUE(page.errors.isEmpty()) << page.errors.join('\n').toStdString();
}

// ---- Text of every script ----

// A Latin word, an emoji (two UTF-16 units) and an Arabic word, whose
// letters join and run right to left.
const char* const kMixedText = "Hi &#x1F600; &#x645;&#x631;&#x62D;&#x628;&#x627;";

// Defines textProbe in the page: the typewriter's and the swirly text's
// canvases against the browser's own fillText of the whole string, at the
// place and in the font the player draws them.
const char* const kTextProbe = R"(window.textProbe = (function () {
  var text = "Hi \u{1F600} \u0645\u0631\u062D\u0628\u0627";
  var canvases = document.querySelectorAll("canvas.quillon-player"), typed = canvases[0], swirl = canvases[1];
  function pixels(c) { return c.getContext("2d").getImageData(0, 0, c.width, c.height).data; }
  function reference(c, font, x, y, baseline) {
    var r = document.createElement("canvas");
    r.width = c.width;
    r.height = c.height;
    var g = r.getContext("2d", {alpha: false});
    g.fillStyle = "#fff";
    g.fillRect(0, 0, r.width, r.height);
    g.font = font;
    g.fillStyle = "#000";
    g.textBaseline = baseline;
    g.fillText(text, x, y);
    return pixels(r);
  }
  var typedWhole = reference(typed, "20px Arial, Helvetica, sans-serif", 5, 10, "top");
  var swirlWhole = reference(swirl, "24px Arial, Helvetica, sans-serif", 5, 40, "alphabetic");
  function ink(d, i) { return d[i] !== 255 || d[i + 1] !== 255 || d[i + 2] !== 255; }
  function same(a, b, i) { return a[i] === b[i] && a[i + 1] === b[i + 1] && a[i + 2] === b[i + 2]; }
  var before = null;
  return {
    // Ink, ink unlike the whole string's there, whether the canvas is the
    // whole string's, and the mean x of the ink new since the last call.
    typed: function () {
      var d = pixels(typed), out = {ink: 0, foreign: 0, whole: true, freshX: null}, fresh = 0, sum = 0;
      for (var i = 0, p = 0; i < d.length; i += 4, p++) {
        var on = ink(d, i);
        if (on) out.ink++;
        if (on && !same(d, typedWhole, i)) out.foreign++;
        if (!same(d, typedWhole, i)) out.whole = false;
        if (on && before && !ink(before, i)) { fresh++; sum += p % typed.width; }
      }
      before = d;
      if (fresh) out.freshX = sum / fresh;
      return out;
    },
    // Pixels inked in one of the swirly text and the whole string but not the other.
    swirl: function () {
      var d = pixels(swirl), out = {ink: 0, wholeInk: 0, differ: 0};
      for (var i = 0; i < d.length; i += 4) {
        if (ink(d, i)) out.ink++;
        if (ink(swirlWhole, i)) out.wholeInk++;
        if (ink(d, i) !== ink(swirlWhole, i)) out.differ++;
      }
      return out;
    }
  };
})())";

// Each typed state shows only pixels of the whole string as the browser
// draws it, each cluster whole (no half emoji) and the Arabic letters joined
// as in the whole word, revealed right to left; at the end it is the whole
// string. The swirly text colours the same shaped string.
TEST(BrowserVisitorText, EmojiAndArabicAreDrawnAsTheBrowserDrawsTheWholeString)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_NO_FATAL_FAILURE(writeAppletPage(dir, QString(R"(
<applet code="zurodureze3.class" width=400 height=40><param name=text value="%1"><param name=speed value="100">
<param name=fontname value="Arial"><param name=fontsize value="20"><param name=textcolor value="0,0,0">
<param name=bgcolor value="255,255,255"></applet><br>
<applet code="colorswirl.class" width=400 height=60><param name=text value="%1"><param name=font value="Arial">
<param name=size value="24"><param name=xloc value="5"><param name=yloc value="40"><param name=bgcolor value="255,255,255"></applet>
)")
                                                     .arg(kMixedText)));
    const auto owned = newPage();
    BrowserPage& page = *owned;
    ASSERT_NO_FATAL_FAILURE(openPage(page, dir, 2));
    page.evaluate(kTextProbe);

    std::vector<QJsonObject> states;  // each change of the typed picture
    for (int ran = 0; ran < 3000; ran += 50) {
        const QJsonObject s = page.evaluate("textProbe.typed()").toObject();
        if (states.empty() || s["ink"] != states.back()["ink"])
            states.push_back(s);
        if (s["whole"].toBool())
            break;
        page.run(50);
    }
    ASSERT_FALSE(states.empty());
    EXPECT_TRUE(states.back()["whole"].toBool()) << "the typed text never stood whole";
    std::vector<double> freshX;
    for (std::size_t i = 0; i < states.size(); ++i) {
        SCOPED_TRACE("typed state " + std::to_string(i));
        EXPECT_EQ(states[i]["foreign"].toInt(), 0) << "ink the whole string does not have there";
        if (i > 0) {
            EXPECT_GT(states[i]["ink"].toInt(), states[i - 1]["ink"].toInt());
        }
        if (!states[i]["freshX"].isNull())
            freshX.push_back(states[i]["freshX"].toDouble());
    }
    // H, i and the emoji left to right (H may stand before the first look),
    // then the five Arabic letters from the right.
    ASSERT_GE(freshX.size(), 7u);
    const std::vector<double> arabic(freshX.end() - 5, freshX.end());
    const std::vector<double> latin(freshX.begin(), freshX.end() - 5);
    EXPECT_TRUE(std::is_sorted(latin.begin(), latin.end()));
    EXPECT_TRUE(std::is_sorted(arabic.rbegin(), arabic.rend()));
    EXPECT_GT(arabic.back(), latin.back());

    const QJsonObject swirl = page.evaluate("textProbe.swirl()").toObject();
    EXPECT_GT(swirl["wholeInk"].toInt(), 300);
    // The same outline of ink, only coloured.
    EXPECT_EQ(swirl["differ"].toInt(), 0) << "of " << swirl["wholeInk"].toInt();
    EXPECT_TRUE(page.errors.isEmpty()) << page.errors.join('\n').toStdString();
}

// ---- Keyboard and screen readers ----

// Runs before the page's scripts: window.open records its arguments instead.
const char* const kOpenSpy = R"(
window.opened = [];
window.open = function () { opened.push(Array.prototype.slice.call(arguments)); return null; };
)";

// Each canvas is an image named by its text, its own content or its kind; a
// linked button, animator and lake are links, reached by Tab in the page's
// order, ringed while focused, and followed on Enter.
TEST(BrowserVisitorKeyboard, CanvasesAreNamedAndLinkedAppletsAreLinksOnTheKeyboard)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(QColor(200, 100, 0));
    ASSERT_TRUE(image.save(dir.filePath("a.png")));
    QFile lake(dir.filePath("lake.html"));
    ASSERT_TRUE(lake.open(QIODevice::WriteOnly));
    lake.write("<html><head><title>lake.html reached</title></head><body></body></html>");
    lake.close();
    ASSERT_NO_FATAL_FAILURE(writeAppletPage(dir, R"(<div style="padding:20px">
<style>canvas:focus { outline: none; }</style>
<applet code="zurodureze3.class" width=120 height=30><param name=text value="Welcome"></applet>
<applet code="vozuvurida3.class" width=80 height=30><param name=text value="Home"><param name=url value="home.html"><param name=target value="_blank"></applet>
<applet code="vozuvurida3.class" width=80 height=30><param name=text value="Plain"></applet><br>
<applet code="virozirovaz25.class" width=60 height=40><param name=frames value="a.png|a.png"><param name=urls value="frame.html">
<param name=targets value="_blank">Our <b>logo</b></applet>
<applet code="anfade.class" width=60 height=40><param name=image1 value="a.png"><param name=image2 value="a.png"></applet>
<applet code="lake.class" width=60 height=60><param name=image value="a.png"><param name=href value="lake.html">The lake</applet>
</div>)"));
    const auto owned = newPage();
    BrowserPage& page = *owned;
    ASSERT_NO_FATAL_FAILURE(openPage(page, dir, 6, kOpenSpy));
    EXPECT_EQ(page.evaluate(R"(JSON.stringify(Array.prototype.map.call(document.querySelectorAll("canvas.quillon-player"),
        function (c) { return [c.getAttribute("role"), c.getAttribute("aria-label"), c.tabIndex]; })))")
                  .toString()
                  .toStdString(),
              R"([["img","Welcome",-1],["link","Home",0],["img","Plain",-1],["link","Our logo",0],)"
              R"(["img","image fade",-1],["link","The lake",0]])");

    // As the browser tells assistive technology. Firefox does not give its
    // accessibility tree over WebDriver BiDi, so there the attributes above
    // are what is checked.
    if (auto* chromium = dynamic_cast<DevToolsPage*>(&page)) {
        chromium->command("Accessibility.enable");
        QStringList exposed;
        for (const QJsonValue n : chromium->command("Accessibility.getFullAXTree")["nodes"].toArray()) {
            const QString role = n["role"].toObject()["value"].toString();
            if (role == "link" || role == "image")
                exposed << role + " " + n["name"].toObject()["value"].toString();
        }
        EXPECT_EQ(exposed.join(", ").toStdString(),
                  "image Welcome, link Home, image Plain, link Our logo, image image fade, link The lake");
    }

    const QString focused = R"(Array.prototype.indexOf.call(document.querySelectorAll("canvas.quillon-player"),
        document.activeElement))";
    page.pressTab();
    EXPECT_EQ(page.evaluate(focused).toInt(), 1);
    // A focus ring the page's own styles do not take away.
    EXPECT_EQ(page.evaluate(R"((function () {
        var c = document.activeElement, s = getComputedStyle(c);
        return c.matches(":focus-visible") + " " + s.outlineStyle + " " + s.outlineWidth + " " + s.outlineColor;
    })())")
                  .toString()
                  .toStdString(),
              "true solid 2px rgb(26, 95, 180)");
    page.pressEnter();
    page.pressTab();
    EXPECT_EQ(page.evaluate(focused).toInt(), 3);
    page.pressEnter();
    page.run(100);
    const QString folder = QUrl::fromLocalFile(dir.path() + "/").toString();
    EXPECT_EQ(page.evaluate("JSON.stringify(opened)").toString().toStdString(),
              QString(R"([["%1home.html","_blank","noopener"],["%1frame.html","_blank","noopener"]])")
                  .arg(folder)
                  .toStdString());
    page.pressTab();
    EXPECT_EQ(page.evaluate(focused).toInt(), 5);
    page.pressEnter();
    EXPECT_TRUE(page.runUntil(R"(document.title === "lake.html reached")", 2000)) << "Enter did not follow the lake's link";
    EXPECT_TRUE(page.errors.isEmpty()) << page.errors.join('\n').toStdString();
}

}  // namespace
}  // namespace quillon

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    quillon::chooseBrowser(argc, argv);
    return RUN_ALL_TESTS();
}
