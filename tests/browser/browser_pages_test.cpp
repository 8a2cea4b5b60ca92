// Loads generated pages in headless Chromium and looks at what their scripts did.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QTemporaryDir>

#include "DevToolsPage.h"
#include "pages/FadePage.h"
#include "pages/PasswordPage.h"
#include "pages/StatusBarPage.h"

namespace quillon {
namespace {

QString writePage(const QTemporaryDir& dir, const QString& name, const std::string& text)
{
    const QString path = dir.filePath(name);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    return path;
}

std::string generatedText(const GeneratorResult& r)
{
    EXPECT_FALSE(r.refused());
    return r.refused() ? std::string() : r.generated().text;
}

// ---- Fade page: the painted background after the fade ----

struct FadeCase {
    const char* name;
    FadeSettings settings;
    const char* afterPage;  // appended to the page, empty for none
    QColor expected;
};

void PrintTo(const FadeCase& c, std::ostream* os)
{
    *os << c.name;
}

class BrowserFade : public ::testing::TestWithParam<FadeCase> {};

TEST_P(BrowserFade, BackgroundEndsAtTheTargetColour)
{
    const auto& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString page = writePage(dir, "fade.html", generatedText(generateFadePage(c.settings)) + c.afterPage);

    // The fades run as the page is read: what shows at its load event stays.
    DevToolsPage tab;
    ASSERT_NO_FATAL_FAILURE(tab.open());
    ASSERT_NO_FATAL_FAILURE(tab.load(page));
    tab.run(500);
    EXPECT_TRUE(tab.errors.isEmpty()) << tab.errors.join('\n').toStdString();

    const QImage image = tab.screenshot();
    ASSERT_FALSE(image.isNull()) << "no screenshot";
    const QPoint points[] = {{1, 1}, {image.width() / 2, image.height() / 2}, {image.width() - 2, image.height() - 2}};
    for (const auto& p : points) {
        const QColor seen = image.pixelColor(p);
        EXPECT_EQ(seen.rgb(), c.expected.rgb())
            << "at " << p.x() << "," << p.y() << ": " << seen.name().toStdString() << ", expected "
            << c.expected.name().toStdString();
    }
}

FadeSettings fadeIn(const char* from, const char* to, int steps)
{
    FadeSettings s;
    s.fadeInFrom = from;
    s.fadeInTo = to;
    s.fadeInSpeed = steps;
    return s;
}

FadeSettings fadeInAndOut()
{
    FadeSettings s = fadeIn("0,0,0", "30,144,255", 1);
    s.fadeOutFrom = "30,144,255";
    s.fadeOutTo = "200,40,10";
    s.fadeOutSpeed = 3;
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Pages, BrowserFade,
    ::testing::Values(FadeCase{"BlackIntoWhite", fadeIn("0,0,0", "255,255,255", 2), "", QColor(255, 255, 255)},
                      FadeCase{"WhiteIntoBlueSlowest", fadeIn("255,255,255", "30,144,255", 255), "",
                               QColor(30, 144, 255)},
                      // What the body's onUnLoad runs as the visitor leaves.
                      FadeCase{"FadeOutFunction", fadeInAndOut(), "<script>fadeout();</script>", QColor(200, 40, 10)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Password page: the prompt answered by a script ----

// A headless browser would wait for ever on prompt(); the probe, put before
// the page, answers it and records what the page asks and every step back.
std::string passwordProbe(const char* answer)
{
    return std::string("<script>\n"
                       "var probeLog = [];\n"
                       "window.prompt = function (message, preset) {\n"
                       "  probeLog.push(\"asked \" + message + \" [\" + preset + \"]\");\n"
                       "  return ") +
           answer +
           ";\n"
           "};\n"
           "history.back = function (n) {\n"
           "  probeLog.push(\"back \" + n);\n"
           "  document.documentElement.setAttribute(\"data-probe\", probeLog.join(\"; \"));\n"
           "};\n"
           "</script>";
}

struct PasswordCase {
    const char* name;
    PasswordType type;
    const char* answer;  // JavaScript expression prompt() returns
    const char* landed;  // title of the page the visitor is sent to, or nullptr
};

void PrintTo(const PasswordCase& c, std::ostream* os)
{
    *os << c.name;
}

class BrowserPassword : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(BrowserPassword, VisitorSentOnOrBack)
{
    const auto& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writePage(dir, "members.html", "<html><head><title>members page</title></head><body>in</body></html>");
    writePage(dir, "club/gold.html", "<html><head><title>gold page</title></head><body>in</body></html>");

    PasswordSettings s;
    s.type = c.type;
    s.password = "open sesame";
    s.address = c.type == PasswordType::One ? "members.html" : "club/";
    const QString page =
        writePage(dir, "protected.html", passwordProbe(c.answer) + generatedText(generatePasswordPage(s)));

    DevToolsPage tab;
    ASSERT_NO_FATAL_FAILURE(tab.open());
    ASSERT_NO_FATAL_FAILURE(tab.load(page));
    if (c.landed) {
        EXPECT_TRUE(tab.runUntil(QString("document.title === \"%1\"").arg(c.landed), 2000))
            << tab.evaluate("document.documentElement.outerHTML").toString().toStdString();
    } else {
        // Long enough for a second question or a late redirect to show.
        tab.run(1000);
        const QString dom = tab.evaluate("document.documentElement.outerHTML").toString();
        // Sent back exactly once, and the protected page's body is all that shows.
        EXPECT_TRUE(dom.contains("data-probe=\"asked Please enter password []; back 1\"")) << dom.toStdString();
        EXPECT_TRUE(dom.contains("<h1>WARNING</h1>", Qt::CaseInsensitive)) << dom.toStdString();
    }
    EXPECT_TRUE(tab.errors.isEmpty()) << tab.errors.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Pages, BrowserPassword,
    ::testing::Values(PasswordCase{"OneRightPassword", PasswordType::One, "\"open sesame\"", "members page"},
                      PasswordCase{"OneWrongPassword", PasswordType::One, "\"open\"", nullptr},
                      PasswordCase{"OneCancelled", PasswordType::One, "null", nullptr},
                      PasswordCase{"DifferentNamesThePage", PasswordType::Different, "\"gold\"", "gold page"},
                      PasswordCase{"DifferentEmptyAnswer", PasswordType::Different, "\"\"", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Status bar page: the text moving through window.status ----

TEST(BrowserStatusBar, TextEntersAtTheRightAndLeavesAtTheLeft)
{
    const std::string message = "Welcome to my home page";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    StatusBarSettings s;
    s.text = message;
    // Samples window.status, timed from the load event that starts the text.
    const std::string probe =
        "<script>\n"
        "var samples = [];\n"
        "window.addEventListener(\"load\", function () {\n"
        "  [1050, 3050, 11550].forEach(function (ms) {\n"
        "    window.setTimeout(function () { samples.push(window.status); }, ms);\n"
        "  });\n"
        "});\n"
        "</script>";
    const QString page = writePage(dir, "status.html", generatedText(generateStatusBarPage(s)) + probe);

    DevToolsPage tab;
    ASSERT_NO_FATAL_FAILURE(tab.open());
    ASSERT_NO_FATAL_FAILURE(tab.load(page));
    EXPECT_TRUE(tab.runUntil("samples.length >= 3", 13000));
    EXPECT_TRUE(tab.errors.isEmpty()) << tab.errors.join('\n').toStdString();
    const QJsonArray samples = tab.evaluate("samples").toArray();
    ASSERT_EQ(samples.size(), 3);

    const QString msg = QString::fromStdString(message);
    const QString early = samples[0].toString();
    const QString later = samples[1].toString();
    const QString leaving = samples[2].toString();
    // Coming in: blanks, then the whole text, with fewer blanks as time goes on.
    ASSERT_TRUE(early.endsWith(msg) && later.endsWith(msg)) << early.toStdString() << "|" << later.toStdString();
    const auto blanksEarly = early.size() - msg.size();
    const auto blanksLater = later.size() - msg.size();
    EXPECT_EQ(early.trimmed(), msg);
    EXPECT_EQ(later.trimmed(), msg);
    EXPECT_GT(blanksEarly, blanksLater + 10);
    EXPECT_GT(blanksLater, 10);
    // Going out: one blank and the text's end, its start gone past the left edge.
    ASSERT_TRUE(leaving.startsWith(' ')) << leaving.toStdString();
    const QString tail = leaving.mid(1);
    EXPECT_FALSE(tail.isEmpty());
    EXPECT_LT(tail.size(), msg.size());
    EXPECT_TRUE(msg.endsWith(tail)) << leaving.toStdString();
}

// Every write to the status bar, with its time: the blanks before the text
// at each seed, the end of a pass and the start of the next one.
TEST(BrowserStatusBar, BlanksFollowTheSeedAndTheNextPassStarts75MsAfterTheEnd)
{
    const QString msg = QStringLiteral("Welcome to my home page");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    StatusBarSettings s;
    s.text = msg.toStdString();
    const std::string recorder =
        "<script>\n"
        "var writes = [];\n"
        "var shown = \"\";\n"
        "Object.defineProperty(window, \"status\", {\n"
        "  configurable: true,\n"
        "  get: function () { return shown; },\n"
        "  set: function (text) {\n"
        "    shown = String(text);\n"
        "    writes.push([performance.now(), shown]);\n"
        "  }\n"
        "});\n"
        "</script>";
    const QString page = writePage(dir, "status.html", generatedText(generateStatusBarPage(s)) + recorder);

    // The load starts at seed 99: 99 steps in, one per character out, the
    // blank bar, and the first step of the next pass at seed 100.
    const int out = static_cast<int>(msg.size());
    const int end = 99 + out;

    DevToolsPage tab;
    ASSERT_NO_FATAL_FAILURE(tab.open());
    ASSERT_NO_FATAL_FAILURE(tab.load(page));
    // One write every 100 ms up to the end, then 75 ms to the next pass.
    EXPECT_TRUE(tab.runUntil(QString("writes.length > %1").arg(end + 1), (end + 2) * 100 + 1000));
    EXPECT_TRUE(tab.errors.isEmpty()) << tab.errors.join('\n').toStdString();
    const QJsonArray writes = tab.evaluate("writes").toArray();
    ASSERT_GT(writes.size(), end + 1) << writes.size();
    auto time = [&](int k) { return writes[k].toArray()[0].toDouble(); };
    auto text = [&](int k) { return writes[k].toArray()[1].toString(); };

    for (int k = 0; k < 99; ++k) {
        const int seed = 99 - k;
        // The bar's own leading blank, then seed blanks, then the text.
        EXPECT_EQ(text(k), QString(1 + seed, ' ') + msg) << "seed " << seed;
    }
    for (int k = 99; k < end; ++k)
        EXPECT_EQ(text(k), ' ' + msg.mid(k - 99)) << "going out, step " << k - 99;
    EXPECT_EQ(text(end), QStringLiteral(" "));
    EXPECT_EQ(text(end + 1), QString(1 + 100, ' ') + msg);

    // The page's clock runs only as the test lets it, so every step is on time.
    for (int k = 1; k <= end; ++k)
        EXPECT_NEAR(time(k) - time(k - 1), 100, 0.5) << "step " << k;
    EXPECT_NEAR(time(end + 1) - time(end), 75, 0.5);
}

}  // namespace
}  // namespace quillon

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
