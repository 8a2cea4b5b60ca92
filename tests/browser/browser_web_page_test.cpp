// The web page in headless Chromium and Firefox ESR: settings typed into its
// forms give the bytes quillon-gen gives for the same settings, a refusal
// shows the window's message in the page, Copy keeps CR LF, Download gives
// one page that plays on its own, the live view plays, and nothing typed or
// opened runs on the page itself.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <span>
#include <string>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "ChosenBrowser.h"

// Texts in failures as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace quillon {
namespace {

struct GenRun {
    int status = -1;
    QString out;
    QString err;
};

GenRun runGen(const QString& generator, const QByteArray& settings, QStringList options = {})
{
    QProcess gen;
    gen.start(QString::fromUtf8(QUILLON_GEN_PATH), options << generator);
    EXPECT_TRUE(gen.waitForStarted(60000));
    gen.write(settings);
    gen.closeWriteChannel();
    EXPECT_TRUE(gen.waitForFinished(60000));
    return {gen.exitCode(), QString::fromUtf8(gen.readAllStandardOutput()),
            QString::fromUtf8(gen.readAllStandardError())};
}

// Types a settings object into the shown form as a visitor would: values
// into the boxes, choices clicked, rows added by name with their properties
// set, the button properties confirmed with OK. Then presses Done.
const char* const kTypeIn = R"js(
(function (settings) {
  const form = document.querySelector('#form [data-generator]');
  const fire = (node, type) => node.dispatchEvent(new Event(type, { bubbles: true }));
  function set(scope, key, value) {
    const holder = scope.querySelector('.field[data-key="' + key + '"]');
    if (!holder) throw new Error('no field ' + key);
    const field = holder.querySelector('input:not([type=file]):not([type=color]), textarea, select, button, .rows');
    if (Array.isArray(value)) {
      const list = field;
      for (const item of value) {
        const name = typeof item === 'string' ? item : item.file;
        holder.querySelector('input[id$="-name"]').value = name;
        [...holder.querySelectorAll('button')].find((b) => b.textContent === 'Add').click();
        if (typeof item === 'string') continue;
        const rows = list.querySelectorAll('.row');
        rows[rows.length - 1].querySelector('[data-action="properties"]').click();
        const panel = list.querySelector('.row-properties:last-of-type');
        for (const [k, v] of Object.entries(item)) if (k !== 'file') set(panel, k, v);
      }
      return;
    }
    if (typeof value === 'object') {
      field.click();
      const box = holder.querySelector('fieldset');
      for (const [k, v] of Object.entries(value)) set(box, k, v);
      box.querySelector('[data-action="ok"]').click();
      return;
    }
    if (field.type === 'radio') {
      scope.querySelector('input[type=radio][data-key="' + key + '"][value="' + value + '"]').click();
      return;
    }
    if (field.type === 'checkbox') {
      if (field.checked !== value) field.click();
      return;
    }
    if (field.dataset.part === 'name') {
      const m = /^(.*?)(\((.)\))?$/.exec(value);
      field.value = m[1];
      fire(field, 'change');
      const direction = holder.querySelector('[data-part="direction"]');
      if (m[3] && m[3] !== 'r') {
        direction.value = [...direction.options].find((o) => o.value.startsWith(m[3])).value;
        fire(direction, 'change');
      }
      return;
    }
    field.value = String(value);
    fire(field, 'input');
    fire(field, 'change');
  }
  for (const [key, value] of Object.entries(settings)) set(form, key, value);
  document.getElementById('done').click();
  return true;
})
)js";

class WebPage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const QDir built(QString::fromUtf8(QUILLON_WEB_BUILD_DIR));
        if (!built.exists(QStringLiteral("quillon.wasm")))
            return;
        folder_ = new QTemporaryDir;
        // The page's own files from the sources, the module as the web preset built it.
        const QString source = QString::fromUtf8(QUILLON_WEB_SOURCE_DIR);
        const std::pair<QString, QString> files[] = {
            {source + "/index.html", "index.html"},
            {source + "/quillon-page.js", "quillon-page.js"},
            {source + "/live.html", "live.html"},
            {QString::fromUtf8(QUILLON_PLAYER_JS), "quillon-player.js"},
            {built.filePath("quillon.js"), "quillon.js"},
            {built.filePath("quillon.wasm"), "quillon.wasm"},
        };
        for (const auto& [from, to] : files)
            ASSERT_TRUE(QFile::copy(from, folder_->filePath(to))) << from.toStdString();
    }

    static void TearDownTestSuite()
    {
        delete folder_;
        folder_ = nullptr;
    }

    void SetUp() override
    {
        if (!folder_)
            GTEST_SKIP() << "the web edition is not built in " << QUILLON_WEB_BUILD_DIR
                         << " (cmake --preset web && cmake --build --preset web)";
        ASSERT_NO_FATAL_FAILURE(tab.open(firstScript()));
        ASSERT_NO_FATAL_FAILURE(tab.load(folder_->filePath("index.html")));
        ASSERT_TRUE(tab.runUntil("document.getElementById('done').disabled === false", 60000))
            << tab.evaluate("document.getElementById('state').textContent").toString().toStdString();
    }

    // The live view's frame is of another origin: what it reports, the
    // browser's refusals of its loads among them, is in tab.frameErrors.
    void TearDown() override
    {
        if (folder_) {
            EXPECT_EQ(tab.errors, QStringList());
            EXPECT_EQ(tab.dialogs, QStringList());
        }
    }

    // Whatever the page's policy refuses is an error of the page's.
    virtual QString firstScript() const
    {
        return "addEventListener('securitypolicyviolation', (e) => "
               "console.error('refused by the policy: ' + e.violatedDirective + ' ' + e.blockedURI));";
    }

    // Statements run in the page (Firefox evaluates expressions alone).
    QJsonValue exec(const QString& statements) { return tab.evaluate("(() => {\n" + statements + "\n})()"); }

    // Chooses a generator from the list, with its form fresh.
    void choose(const QString& generator)
    {
        exec(QStringLiteral("document.querySelector('#generators [data-generator=\"%1\"]').click();"
                            "document.getElementById('reset').click();")
                 .arg(generator));
    }

    void typeIn(const QByteArray& settings)
    {
        tab.evaluate(QString::fromLatin1(kTypeIn) + "(" + QString::fromUtf8(settings) + ")");
    }

    // The same without Done.
    void fillIn(const QByteArray& settings)
    {
        tab.evaluate(QString::fromLatin1(kTypeIn).replace("document.getElementById('done').click();", "") + "(" +
                     QString::fromUtf8(settings) + ")");
    }

    int liveCount() { return tab.evaluate("quillonPage.page.liveCount").toInt(); }

    // Waits until the live view has loaded a page sent after the `before`th,
    // and the last one sent: the live view reports each page's load.
    bool playedSince(int before)
    {
        return tab.runUntil(QStringLiteral("quillonPage.page.liveCount > %1 && "
                                           "quillonPage.page.liveShown === quillonPage.page.liveCount")
                                .arg(before),
                            60000);
    }

    // Runs the clock until `condition` holds in the live view's frame.
    bool runUntilInFrame(const QString& condition, int limitMs)
    {
        const QString probe = "(() => { try { return !!(" + condition + "); } catch (e) { return false; } })()";
        for (int ran = 0; !tab.evaluateInFrame(probe).toBool(); ran += 50) {
            if (ran >= limitMs)
                return false;
            tab.run(50);
        }
        return true;
    }

    QString text(const QString& selector)
    {
        return tab.evaluate(QStringLiteral("[...document.querySelectorAll('%1')].map((n) => n.textContent).join('\\n')")
                                .arg(selector))
            .toString();
    }

    const std::unique_ptr<BrowserPage> owned_ = newPage();
    BrowserPage& tab = *owned_;
    static inline QTemporaryDir* folder_ = nullptr;
};

struct Example {
    const char* generator;
    const char* settings;
};

// The worked example of each generator, then a few more, typed into its form.
const Example kExamples[]{
    {"typewriter", R"j({"text":"Welcome!","width":"300","height":"50","font":"Courier","font_size":"14",)j"
                   R"j("text_color":"White  -               255,255,255",)j"
                   R"j("background_color":"Blue  -                0,0,255"})j"},
    {"swirly", R"j({"text":"Hello there","width":"300","height":"60","font":"Arial","font_size":"24",)j"
               R"j("background_color":"255,255,255"})j"},
    {"clock", R"j({"width":"200","height":"30","clock_type":"12","show_seconds":true,"show_ampm":true,)j"
              R"j("timezone_mode":"yours","timezone":"-5","font":"Arial","font_size":"12",)j"
              R"j("background_color":"White  -               255,255,255","follow_text":"EST"})j"},
    {"button", R"j({"normal_image":"home.gif","normal_text":"Home","over_image":"home2.gif","over_text":"Home",)j"
               R"j("over_sound":"over.au","clicked_image":"home3.gif","clicked_text":"Home","url":"index.html",)j"
               R"j("target":"_Top","properties":{"width":"120","height":"40","font":"Arial","font_size":"12",)j"
               R"j("background_color":"Blue  -                0,0,255","text_color":"White  -               255,255,255",)j"
               R"j("horizontal_alignment":"center","vertical_alignment":"center","highlight":"2"}})j"},
    {"animation", R"j({"width":"120","height":"90","background_color":"255,255,255","frames":[{"file":"sun1.gif"},)j"
                  R"j({"file":"sun2.gif","pause":"-1","transition":"slidein(3)","url":"next.html","sound":"chime.au"}]})j"},
    {"animation-wizard", R"j({"images":["a1.gif","a2.gif"],"url":"next.html","target":"_Blank","sound":"chime.au",)j"
                         R"j("width":"120","height":"90","background_color":"Black  -               0,0,0",)j"
                         R"j("alignment":"Middle","loop":"2 times"})j"},
    {"billboard", R"j({"images":[{"file":"sun.gif","direction":"From left to right"},)j"
                  R"j({"file":"moon.gif","url":"moon.html","target":"_Blank"},)j"
                  R"j({"file":"star.jpg","url":"star.html","direction":"From bottom to top","target":"_Top"}],)j"
                  R"j("width":"200","height":"100","background_color":"255,255,255","alignment":"Middle","delay":"2"})j"},
    {"image-effects", R"j({"effect":"Image Fade","width":"320","height":"240","image":"first.gif",)j"
                      R"j("second_image":"second.gif","pause":"2"})j"},
    {"image-effects", R"j({"effect":"Image Cube","width":"300","height":"300","image":"cube.gif"})j"},
    {"image-effects", R"j({"effect":"Image Ripple","width":"150","height":"100","image":"water.gif"})j"},
    {"image-effects", R"j({"effect":"Lake Reflection","width":"200","height":"100","image":"pond.gif",)j"
                      R"j("url":"index.html","target":"_Top"})j"},
    {"fade", R"j({"fade_in_from":"0,0,0","fade_in_to":"255,255,255","fade_out_from":"255,255,255",)j"
             R"j("fade_out_to":"0,0,0","fade_out_speed":50})j"},
    {"password", R"j({"type":"different","address":"members/"})j"},
    {"password", R"j({"password":"bluebird","address":"members.html"})j"},
    {"statusbar", R"j({"text":"Welcome to my home page"})j"},
    // More: every transition's way to its code, sliders moved, a picked colour, multi-line text.
    {"animation", R"j({"width":"120","height":"90","loop":"2 times","frames":[{"file":"a.gif","transition":"shutter"},)j"
                  R"j({"file":"b.gif","transition":"expand(r)"},{"file":"c.gif","transition":"squish(6)"}]})j"},
    {"image-effects", R"j({"effect":"Image Cube","width":"256","height":"256","image":"face.gif",)j"
                      R"j("background_color":"10,20,30","slider":120,"rotation_x":5,"rotation_z":70})j"},
    {"image-effects", R"j({"effect":"Image Fade","width":"320","height":"240","image":"a.gif",)j"
                      R"j("second_image":"b.gif","slider":40})j"},
    {"typewriter", R"j({"text":"Two\nlines","width":"300","height":"50","loop":"3 times","speed":"80"})j"},
};
const std::size_t kWorkedExamples = 15;  // the first, one or more for each form

TEST_F(WebPage, EachExampleGivesQuillonGensBytes)
{
    for (const auto& e : kExamples) {
        SCOPED_TRACE(std::string(e.generator) + " " + e.settings);
        const GenRun expected = runGen(QString::fromLatin1(e.generator), e.settings);
        ASSERT_EQ(expected.status, 0) << expected.err.toStdString();
        choose(QString::fromLatin1(e.generator));
        typeIn(e.settings);
        EXPECT_EQ(text("#messages > div"), QString());
        EXPECT_EQ(tab.evaluate("document.getElementById('code').textContent").toString(), expected.out);
    }
}

// Each refusal of each window, one with what the checks say on the way.
const Example kRefusals[]{
    {"animation", R"j({"width":"120","height":"90"})j"},
    {"animation", R"j({"frames":[{"file":"a.gif"}]})j"},
    {"animation", R"j({"width":"-4","height":"9"})j"},
    {"animation-wizard", R"j({"width":"120","height":"90"})j"},
    {"animation-wizard", R"j({"images":["a.gif"]})j"},
    {"billboard", R"j({"width":"9","height":"9"})j"},
    {"billboard", R"j({"images":[{"file":"a.gif"}]})j"},
    {"button", R"j({"normal_text":"Home"})j"},
    {"button", R"j({"properties":{"width":"120","height":"40"}})j"},
    {"image-effects", R"j({"effect":"Image Ripple"})j"},
    {"image-effects", R"j({"effect":"Image Swirl","width":"9","height":"9"})j"},
    {"image-effects", R"j({"effect":"Image Fade","width":"9","height":"9","image":"a.gif"})j"},
    {"image-effects", R"j({"effect":"Image Cube","width":"9","height":"9"})j"},
    {"swirly", R"j({"text":"Hi"})j"},
    {"swirly", R"j({"width":"9","height":"9"})j"},
    {"typewriter", R"j({"text":"Hi"})j"},
    {"typewriter", R"j({"width":"300","height":"50"})j"},
    {"clock", R"j({"width":"200"})j"},
    {"clock", R"j({"width":"9","height":"9","timezone_mode":"yours"})j"},
    {"fade", R"j({"fade_in_to":"1,1,1"})j"},
    {"fade", R"j({"fade_in_from":"0,0,0"})j"},
    {"fade", R"j({"fade_in_from":"0,0,0","fade_in_to":"1,1,1","fade_out_from":"2,2,2"})j"},
};

TEST_F(WebPage, EachRefusalShowsTheWindowsMessage)
{
    for (const auto& e : kRefusals) {
        SCOPED_TRACE(std::string(e.generator) + " " + e.settings);
        const GenRun expected = runGen(QString::fromLatin1(e.generator), e.settings);
        ASSERT_EQ(expected.status, 1) << expected.out.toStdString();
        choose(QString::fromLatin1(e.generator));
        typeIn(e.settings);
        // Each check's message with the key it is beside, as quillon-gen names it.
        const QString warnings =
            tab.evaluate("[...document.querySelectorAll('#messages > .warning')]"
                         ".map((n) => 'warning: ' + n.dataset.key + ': ' + n.textContent + '\\n').join('')")
                .toString();
        EXPECT_EQ(warnings + text("#messages > .message") + "\n", expected.err);
        EXPECT_EQ(tab.evaluate("document.getElementById('code').textContent").toString(), QString());
    }
}

// A number field's check speaks as the field changes: its message beside
// the field, and the field emptied where the window empties it.
TEST_F(WebPage, EachCheckSpeaksAsItsFieldChanges)
{
    const struct {
        const char* generator;
        const char* key;
        const char* value;
        bool empties;
    } cases[]{
        {"typewriter", "width", "-3", true},
        {"typewriter", "font_size", "0", true},
        {"typewriter", "speed", "-1", true},
        {"animation", "width", "-4", false},
        {"animation", "height", "0", false},
        {"animation", "frames[0].pause", "-5", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.generator) + " " + c.key + " " + c.value);
        // A frame's field is checked on its row: one frame of that file.
        const bool row = QString::fromLatin1(c.key).startsWith("frames[0].");
        const QString key = row ? QString::fromLatin1(c.key).mid(10) : QString::fromLatin1(c.key);
        const QByteArray settings =
            (row ? QStringLiteral("{\"frames\":[{\"file\":\"a.gif\",\"%1\":\"%2\"}]}")
                 : QStringLiteral("{\"%1\":\"%2\"}"))
                .arg(key, c.value)
                .toUtf8();
        const GenRun cli = runGen(QString::fromLatin1(c.generator), settings);
        // quillon-gen names the key before the message; a warning says so first.
        const QString said = QString(c.empties ? "" : "warning: ") + c.key + ": ";
        const qsizetype at = cli.err.indexOf(said);
        ASSERT_GE(at, 0) << cli.err.toStdString();
        // The message runs to the line end of its own; its inner line breaks are CR LF.
        QString message = cli.err.mid(at + said.size());
        for (qsizetype end = message.indexOf('\n'); end >= 0; end = message.indexOf('\n', end + 1)) {
            if (end == 0 || message[end - 1] != '\r') {
                message.truncate(end);
                break;
            }
        }

        choose(QString::fromLatin1(c.generator));
        if (row) {
            exec("document.querySelector('input[id$=\"-name\"]').value = 'a.gif';"
                 "[...document.querySelectorAll('#form button')].find((b) => b.textContent === 'Add').click();"
                 "document.querySelector('[data-action=\"properties\"]').click();");
        }
        const QString field = QStringLiteral("document.querySelector('.field[data-key=\"%1\"] input')").arg(key);
        exec(field + ".value = '" + c.value + "';" + field + ".dispatchEvent(new Event('input', {bubbles: true}));");
        EXPECT_EQ(text(QStringLiteral(".field[data-key=\"%1\"] .note").arg(key)), message);
        EXPECT_EQ(tab.evaluate(field + ".value").toString(), c.empties ? QString() : QString::fromLatin1(c.value));
    }
}

// Every field of every form has a name a screen reader reads, rows and the
// button properties included.
TEST_F(WebPage, EveryFieldIsLabelled)
{
    for (const auto& e : kExamples) {
        SCOPED_TRACE(e.generator);
        choose(QString::fromLatin1(e.generator));
        typeIn(e.settings);
        const QString unlabelled = tab.evaluate(
            "[...document.querySelectorAll('#form input:not([type=file]), #form select, #form textarea, #form button')]"
            ".filter((n) => !(n.labels && n.labels.length) && !n.getAttribute('aria-label') && !n.textContent.trim())"
            ".map((n) => n.outerHTML).join('\\n')").toString();
        EXPECT_EQ(unlabelled, QString());
    }
}

// A colour picked with the browser's picker goes into its box as red,green,blue.
TEST_F(WebPage, ThePickerWritesTheColourTriple)
{
    choose("fade");
    exec("const p = document.querySelector('[data-picks=\"fade_in_to\"]'); p.value = '#0a14ff';"
         "p.dispatchEvent(new Event('input', {bubbles: true}));");
    EXPECT_EQ(tab.evaluate("document.querySelector('.field[data-key=\"fade_in_to\"] input').value").toString(),
              "10,20,255");
}

TEST_F(WebPage, CopyKeepsCrLf)
{
    choose("typewriter");
    // The clipboard as the copy event fills it.
    // (Firefox gives the event a DataTransfer of its own: it is read from the event.)
    exec("document.execCommand = () => {"
         "const event = new ClipboardEvent('copy', {clipboardData: new DataTransfer(), bubbles: true});"
         "document.dispatchEvent(event); window.copied = event.clipboardData.getData('text/plain'); return true; };");
    typeIn(R"j({"text":"One\ntwo","width":"30","height":"20"})j");
    exec("document.getElementById('copy').click();");
    const QString copied = tab.evaluate("window.copied").toString();
    EXPECT_EQ(copied, runGen("typewriter", R"j({"text":"One\ntwo","width":"30","height":"20"})j").out);
    EXPECT_TRUE(copied.contains("\r\n"));
}

// A frame moved down or up, or removed, with its properties: the tag
// lists the frames as they stand, as quillon-gen does for that order.
TEST_F(WebPage, RowsMoveAndGoWithTheirProperties)
{
    choose("animation");
    fillIn(R"j({"width":"120","height":"90","frames":["a.gif",{"file":"b.gif","pause":"-1"},"c.gif"]})j");
    const char* const steps[]{"0\"] [data-action=\"down", "2\"] [data-action=\"up", "1\"] [data-action=\"remove"};
    for (const char* step : steps)
        exec(QStringLiteral("document.querySelector('.rows [data-row=\"%1\"]').click();").arg(step));
    EXPECT_EQ(text(".rows .row .name"), "1. b.gif\n2. a.gif");
    exec("document.getElementById('done').click();");
    EXPECT_EQ(tab.evaluate("document.getElementById('code').textContent").toString(),
              runGen("animation", R"j({"width":"120","height":"90","frames":[{"file":"b.gif","pause":"-1"},)j"
                                  R"j({"file":"a.gif"}]})j")
                  .out);
}

// Download page saves one file that plays where it lies: quillon-gen's
// page with the player's text in place of the line that loads it; a
// script page alone.
TEST_F(WebPage, DownloadGivesOnePageThatPlaysOnItsOwn)
{
    exec("window.saved = []; const make = URL.createObjectURL;"
         "URL.createObjectURL = (blob) => { blob.text().then((t) => window.saved.push(t)); return make(blob); };"
         "HTMLAnchorElement.prototype.click = function () {};");
    const QByteArray typewriter = R"j({"text":"Hello","width":"200","height":"40"})j";
    const QByteArray fade = R"j({"fade_in_from":"0,0,0","fade_in_to":"255,255,255"})j";
    choose("typewriter");
    typeIn(typewriter);
    exec("document.getElementById('download').click();");
    ASSERT_TRUE(tab.runUntil("window.saved.length === 1", 20000));
    choose("fade");
    typeIn(fade);
    exec("document.getElementById('download').click();");
    ASSERT_TRUE(tab.runUntil("window.saved.length === 2", 20000));
    EXPECT_EQ(tab.evaluate("window.saved[1]").toString(), runGen("fade", fade).out);

    QFile player(QString::fromUtf8(QUILLON_PLAYER_JS));
    ASSERT_TRUE(player.open(QIODevice::ReadOnly));
    // Nothing in the script may end its element early: "</" is written "<\/".
    const QString inside = "<script>\n" + QString::fromUtf8(player.readAll()).replace("</", "<\\/") + "\n</script>";
    QString expected = runGen("typewriter", typewriter, {"--page"}).out;
    expected.replace("<script src=\"quillon-player.js\"></script>", inside);
    const QString page = tab.evaluate("window.saved[0]").toString();
    EXPECT_EQ(page, expected);

    // Alone in a folder of its own, it plays.
    QTemporaryDir alone;
    QFile file(alone.filePath("typewriter.html"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(page.toUtf8());
    file.close();
    ASSERT_NO_FATAL_FAILURE(tab.load(file.fileName()));
    EXPECT_TRUE(tab.runUntil("document.querySelector('canvas') !== null", 20000));
}

// An image picked from the disk: its name goes into the box and the tag,
// the live view shows the file itself through an object URL. The frame,
// of another origin, cannot load this page's object URLs: it makes its own.
TEST_F(WebPage, APickedImageGoesInByNameAndShowsThroughItsObjectUrl)
{
    QTemporaryDir disk;
    QFile picture(disk.filePath("sky.gif"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write(QByteArray::fromBase64("R0lGODlhAQABAIAAAAAA/wAAACwAAAAAAQABAAACAkQBADs="));  // one blue pixel
    picture.close();

    choose("typewriter");
    tab.setFiles(".field[data-key=\"background_image\"] input[type=file]", {picture.fileName()});
    EXPECT_EQ(tab.evaluate("document.querySelector('.field[data-key=\"background_image\"] input').value").toString(),
              "sky.gif");

    const char* settings = R"j({"text":"Sky","width":"40","height":"20"})j";
    const int before = liveCount();
    typeIn(settings);
    EXPECT_EQ(tab.evaluate("document.getElementById('code').textContent").toString(),
              runGen("typewriter", R"j({"text":"Sky","width":"40","height":"20","background_image":"sky.gif"})j").out);
    ASSERT_TRUE(playedSince(before));
    EXPECT_TRUE(tab.evaluateInFrame("document.querySelector('param[name=BACKGROUND]').getAttribute('value')")
                    .toString()
                    .startsWith("blob:"));
    // The picture's one blue pixel in the applet's corner.
    EXPECT_TRUE(runUntilInFrame("String(document.querySelector('canvas').getContext('2d').getImageData(0, 0, 1, 1).data)"
                                " === '0,0,255,255'",
                                5000));
}

// A project opened in the page from the disk gives what quillon-gen gives
// from the same file; one the page saves is the file quillon-gen saves.
TEST_F(WebPage, ProjectsOpenAndSaveAsQuillonGenDoes)
{
    const char* editor = R"j({"width":"120","height":"90","loop":"2 times","frames":[{"file":"sun1.gif"},)j"
                         R"j({"file":"sun2.gif","pause":"-1","transition":"slidein(3)","url":"next.html",)j"
                         R"j("sound":"chime.au"},{"file":"sun3.gif","transition":"expand(r)"}]})j";
    QTemporaryDir disk;
    const QString file = disk.filePath("sun.qla");
    QProcess gen;
    gen.start(QString::fromUtf8(QUILLON_GEN_PATH), {"--save-project", file, "animation"});
    ASSERT_TRUE(gen.waitForStarted(60000));
    gen.write(editor);
    gen.closeWriteChannel();
    ASSERT_TRUE(gen.waitForFinished(60000));
    ASSERT_EQ(gen.exitCode(), 0);
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString record = QString::fromUtf8(saved.readAll());

    choose("animation");
    tab.setFiles(".field[data-key=\"project\"] input[type=file]", {file});
    ASSERT_TRUE(tab.runUntil("document.querySelectorAll('.rows .row').length === 3", 20000));
    exec("document.getElementById('done').click();");
    const QByteArray fromFile = QStringLiteral("{\"project\":\"%1\"}").arg(file).toUtf8();
    EXPECT_EQ(tab.evaluate("document.getElementById('code').textContent").toString(), runGen("animation", fromFile).out);

    // Saved again from the form just opened, and from a form typed afresh.
    exec("HTMLAnchorElement.prototype.click = function () {};"  // saved nowhere
         "document.querySelector('[data-action=\"save-project\"]').click();");
    EXPECT_EQ(tab.evaluate("quillonPage.page.savedProject").toString(), record);
    choose("animation");
    fillIn(editor);
    exec("quillonPage.page.savedProject = ''; document.querySelector('[data-action=\"save-project\"]').click();");
    EXPECT_EQ(tab.evaluate("quillonPage.page.savedProject").toString(), record);
}

// The password page asks at once and sends a wrong answer back: in the
// live view it stays silent and leaves this page where it is.
TEST_F(WebPage, TheLiveViewKeepsThePasswordPageQuiet)
{
    choose("password");
    const int before = liveCount();
    typeIn(R"j({"password":"bluebird","address":"members.html"})j");
    ASSERT_TRUE(playedSince(before));
    tab.run(1000);
    EXPECT_TRUE(tab.evaluate("location.pathname.endsWith('/index.html')").toBool())
        << tab.evaluate("location.href").toString().toStdString();
    EXPECT_TRUE(tab.evaluateInFrame("document.body.textContent.includes('password protected')").toBool());
}

// The live view plays the settings, and a changed field plays anew.
TEST_F(WebPage, TheLiveViewPlaysAndFollowsTheForm)
{
    choose("typewriter");
    int before = liveCount();
    fillIn(R"j({"text":"Hello there","width":"200","height":"40","speed":"50"})j");
    ASSERT_TRUE(playedSince(before));
    const QString canvas = "document.querySelector('canvas')";
    ASSERT_TRUE(runUntilInFrame(canvas + " !== null", 20000));
    const QString picture = canvas + ".toDataURL()";
    tab.run(200);
    const QString early = tab.evaluateInFrame(picture).toString();
    tab.run(600);
    EXPECT_NE(tab.evaluateInFrame(picture).toString(), early) << "the typed text does not move on";

    before = liveCount();
    exec("const w = document.querySelector('.field[data-key=\"width\"] input'); w.value = '320';"
         "w.dispatchEvent(new Event('input', {bubbles: true}));");
    ASSERT_TRUE(playedSince(before));
    const bool followed = runUntilInFrame(canvas + " && Math.round(" + canvas + ".getBoundingClientRect().width) === 320", 20000);
    EXPECT_TRUE(followed) << tab.evaluateInFrame(canvas + ".outerHTML + ' ' + " + canvas + ".getBoundingClientRect().width")
                                 .toString()
                                 .toStdString();
}

// ---- Nothing typed or opened runs on the page ----

// The page's policy lets no inline handler or inline script run on it.
TEST_F(WebPage, ThePageRunsNoInlineScript)
{
    exec("const button = document.createElement('button'); button.setAttribute('onclick', 'window.inline = 1');"
         "document.body.append(button); button.click();"
         "const script = document.createElement('script'); script.textContent = 'window.inline = 2';"
         "document.body.append(script);");
    tab.run(100);
    EXPECT_EQ(tab.evaluate("typeof window.inline").toString(), "undefined");
    const QString refused = tab.errors.join('\n');
    EXPECT_TRUE(refused.contains("refused by the policy: script-src-attr")) << refused.toStdString();
    EXPECT_TRUE(refused.contains("refused by the policy: script-src-elem")) << refused.toStdString();
    tab.errors.clear();
}

// Script that, wherever it runs, tells this page it ran, then tries to mark
// this page's window and to open a dialog on it. No blank, double quote or comma
// in it, which a tag or a project's reader would split it at.
const char* const kSentinel =
    "parent.postMessage(...['ran'].concat('*'));try{parent.window.__pwned=1}catch(e){}try{top.__pwned=1}catch(e){}"
    "try{top.alert(1)}catch(e){}alert(1)";

struct Hostile {
    const char* name;
    const char* text;  // %1: the sentinel
    // Whether the code made of it runs the sentinel in the live view when
    // typed into some field, and when carried by some project: proof that
    // the live view did play it, in its sandbox.
    bool runsTyped;
    bool runsFromAProject;
};

const Hostile kHostile[]{
    {"AfterANumber", "1><img src=x onerror=%1>", true, true},
    {"AfterAQuote", "\"><img src=x onerror=%1>", true, false},  // a project cannot hold a quote
    {"AfterAScript", "</script><img src=x onerror=%1>", true, true},
    {"Image", "<img src=x onerror=%1>", false, false},
    {"Svg", "<svg onload=%1>", false, false},
    {"JavascriptLink", "javascript:%1", false, false},
    {"ScriptAfterAQuote", "'><script>%1</script>", false, false},
};

void PrintTo(const Hostile& h, std::ostream* out)
{
    *out << h.name;
}

// The text fields of the shown form a visitor types into: boxes, text
// areas, editable lists, the rows' name box and the fields of the rows'
// and the button's properties; not those the form hides.
const char* const kTextFields = R"js(
(() => [...document.querySelectorAll('#form [data-generator] input[type=text], #form [data-generator] textarea')]
   .filter((n) => !n.closest('.field.hidden, fieldset[data-group].hidden')))
)js";

// The worked example typed into its form afresh, then `text` typed into its
// `index`th text field (a name box's name added, the button's properties
// confirmed), then Done. Gives the live view's count before, the field and
// how many text fields the form has.
const char* const kTypeIntoField = R"js(
(function (generator, settings, index, text) {
  const before = quillonPage.page.liveCount;
  document.querySelector('#generators [data-generator="' + generator + '"]').click();
  document.getElementById('reset').click();
  (%1)(settings);
  const fields = (%2)();
  const field = fields[index];
  field.value = text;
  field.dispatchEvent(new Event('input', { bubbles: true }));
  field.dispatchEvent(new Event('change', { bubbles: true }));
  if (field.id.endsWith('-name')) [...field.parentNode.querySelectorAll('button')].find((b) => b.textContent === 'Add').click();
  const dialog = field.closest('fieldset:not([data-group])');
  const ok = dialog && dialog.querySelector('[data-action="ok"]');
  if (ok) ok.click();
  document.getElementById('done').click();
  return { before, count: fields.length, field: (field.closest('[data-key]') || field).dataset.key + ' ' + field.id };
})
)js";

// What the page holds after a hostile text: its window unmarked (a mark is
// taken away, for the next text's own), the frame still sandboxed and out of
// reach, and no element or handler made of the text anywhere in the page
// (its own page has none of these).
const char* const kPageState = R"js(
(() => {
  const live = document.getElementById('live');
  return {
    marked: '__pwned' in window && delete window.__pwned,
    sandbox: live.getAttribute('sandbox'),
    reachable: live.contentDocument !== null,
    markup: [...document.querySelectorAll('img, svg, script:not([src]), [onerror], [onload]')].map((n) => n.outerHTML).join(' '),
  };
})()
)js";

class HostileText : public WebPage, public ::testing::WithParamInterface<Hostile> {
protected:
    // Counts the sentinel's reports on the page itself.
    QString firstScript() const override
    {
        return WebPage::firstScript() +
               "if (window === top) { window.ran = 0; addEventListener('message', (e) => { if (e.data === 'ran') window.ran++; }); }";
    }

    QString hostile() const { return QString::fromUtf8(GetParam().text).arg(QString::fromLatin1(kSentinel)); }

    void expectPageUntouched()
    {
        const QJsonObject state = tab.evaluate(kPageState).toObject();
        EXPECT_FALSE(state["marked"].toBool());
        EXPECT_EQ(state["sandbox"].toString(), "allow-scripts");
        EXPECT_FALSE(state["reachable"].toBool());
        EXPECT_EQ(state["markup"].toString(), QString());
        EXPECT_EQ(tab.dialogs, QStringList());
    }
};

// Each text field of each form, the worked example in the others: the live
// view plays the page made of it, and the page itself stays untouched.
TEST_P(HostileText, TypedIntoAnyFieldNeverRunsOnThePage)
{
    const QString typeIn = QString::fromLatin1(kTypeIntoField)
                               .arg(QString::fromLatin1(kTypeIn).replace("document.getElementById('done').click();", ""),
                                    QString::fromLatin1(kTextFields));
    const QString quoted = QString::fromUtf8(QJsonDocument(QJsonArray{hostile()}).toJson(QJsonDocument::Compact));
    int fieldsTried = 0;
    for (const Example& e : std::span(kExamples).first(kWorkedExamples)) {
        for (int i = 0, count = 1; i < count; ++i) {
            const QJsonObject typed = tab.evaluate(QStringLiteral("(%1)('%2', %3, %4, %5[0])")
                                                       .arg(typeIn, QString::fromLatin1(e.generator),
                                                            QString::fromUtf8(e.settings), QString::number(i), quoted))
                                          .toObject();
            count = typed["count"].toInt();
            SCOPED_TRACE(std::string(e.generator) + " " + typed["field"].toString().toStdString());
            ASSERT_TRUE(playedSince(typed["before"].toInt()));
            expectPageUntouched();
            ++fieldsTried;
        }
    }
    EXPECT_GT(fieldsTried, 100);
    if (GetParam().runsTyped) {
        EXPECT_GT(tab.evaluate("window.ran").toInt(), 0);
    }
}

// Projects whose frames' file names, links and sounds carry the text, or
// their width or height, opened with nothing typed, the project's own file
// name carrying it too; and a file of that name that is no project, whose
// message names it.
TEST_P(HostileText, CarriedByAProjectNeverRunsOnThePage)
{
    QTemporaryDir disk;
    const QString name = disk.filePath(hostile().replace('/', '_') + ".qla");  // no '/' in a file's name
    const QJsonArray frames{QJsonObject{{"file", hostile()}, {"url", hostile()}, {"sound", hostile()}},
                            QJsonObject{{"file", "b.gif"}, {"url", hostile()}}};
    const QJsonArray oneFrame{QJsonObject{{"file", "a.gif"}}};
    const QJsonObject projects[]{
        {{"width", "120"}, {"height", "90"}, {"frames", frames}},
        {{"width", hostile()}, {"height", "90"}, {"frames", oneFrame}},
        {{"width", "120"}, {"height", hostile()}, {"frames", oneFrame}},
    };
    for (const QJsonObject& project : projects) {
        SCOPED_TRACE(QJsonDocument(project).toJson(QJsonDocument::Compact).toStdString());
        QProcess gen;
        gen.start(QString::fromUtf8(QUILLON_GEN_PATH), {"--save-project", name, "animation"});
        ASSERT_TRUE(gen.waitForStarted(60000));
        gen.write(QJsonDocument(project).toJson());
        gen.closeWriteChannel();
        ASSERT_TRUE(gen.waitForFinished(60000));
        ASSERT_EQ(gen.exitCode(), 0) << gen.readAllStandardError().toStdString();

        choose("animation");
        const int before = liveCount();
        tab.setFiles(".field[data-key=\"project\"] input[type=file]", {name});
        // However its reader splits the fields, the project opens.
        ASSERT_TRUE(tab.runUntil("document.querySelector('.field[data-key=\"project\"] [role=status]')"
                                 ".textContent.startsWith('Opened ')",
                                 20000));
        ASSERT_TRUE(playedSince(before));
        expectPageUntouched();
        exec("document.getElementById('done').click();");
        expectPageUntouched();
    }
    if (GetParam().runsFromAProject) {
        EXPECT_GT(tab.evaluate("window.ran").toInt(), 0);
    }

    QFile broken(name);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray("\0\xff\xfe", 3));  // no text the reader takes
    broken.close();
    choose("animation");
    tab.setFiles(".field[data-key=\"project\"] input[type=file]", {name});
    ASSERT_TRUE(tab.runUntil("document.querySelector('#messages .message') !== null", 20000));
    EXPECT_TRUE(text("#messages .message").contains(QFileInfo(name).fileName()))
        << text("#messages .message").toStdString();
    expectPageUntouched();
}

INSTANTIATE_TEST_SUITE_P(WebPage, HostileText, ::testing::ValuesIn(kHostile),
                         [](const ::testing::TestParamInfo<Hostile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillon

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    quillon::chooseBrowser(argc, argv);
    return RUN_ALL_TESTS();
}
