// The web page in headless Chromium: settings typed into its forms give
// the bytes quillon-gen gives for the same settings, a refusal shows the
// window's message in the page, Copy keeps CR LF, Download gives one page
// that plays on its own, and the live view plays.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "DevToolsPage.h"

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
        ASSERT_NO_FATAL_FAILURE(tab.open());
        ASSERT_NO_FATAL_FAILURE(tab.load(folder_->filePath("index.html")));
        ASSERT_TRUE(tab.runUntil("document.getElementById('done').disabled === false", 60000))
            << tab.evaluate("document.getElementById('state').textContent").toString().toStdString();
    }

    void TearDown() override
    {
        if (folder_) {
            EXPECT_EQ(tab.errors, QStringList());
        }
    }

    // Chooses a generator from the list, with its form fresh.
    void choose(const QString& generator)
    {
        tab.evaluate(QStringLiteral("document.querySelector('#generators [data-generator=\"%1\"]').click();"
                                    "document.getElementById('reset').click(); true")
                         .arg(generator));
    }

    void typeIn(const QByteArray& settings)
    {
        tab.evaluate(QString::fromLatin1(kTypeIn) + "(" + QString::fromUtf8(settings) + ")");
    }

    QString text(const QString& selector)
    {
        return tab.evaluate(QStringLiteral("[...document.querySelectorAll('%1')].map((n) => n.textContent).join('\\n')")
                                .arg(selector))
            .toString();
    }

    DevToolsPage tab;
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
            tab.evaluate("document.querySelector('input[id$=\"-name\"]').value = 'a.gif';"
                         "[...document.querySelectorAll('#form button')].find((b) => b.textContent === 'Add').click();"
                         "document.querySelector('[data-action=\"properties\"]').click(); true");
        }
        const QString field = QStringLiteral("document.querySelector('.field[data-key=\"%1\"] input')").arg(key);
        tab.evaluate(field + ".value = '" + c.value + "';" + field +
                     ".dispatchEvent(new Event('input', {bubbles: true})); true");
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
    tab.evaluate("const p = document.querySelector('[data-picks=\"fade_in_to\"]'); p.value = '#0a14ff';"
                 "p.dispatchEvent(new Event('input', {bubbles: true})); true");
    EXPECT_EQ(tab.evaluate("document.querySelector('.field[data-key=\"fade_in_to\"] input').value").toString(),
              "10,20,255");
}

TEST_F(WebPage, CopyKeepsCrLf)
{
    choose("typewriter");
    // The clipboard as the copy event fills it.
    tab.evaluate("document.execCommand = () => { const data = new DataTransfer();"
                 "document.dispatchEvent(new ClipboardEvent('copy', {clipboardData: data, bubbles: true}));"
                 "window.copied = data.getData('text/plain'); return true; }; true");
    typeIn(R"j({"text":"One\ntwo","width":"30","height":"20"})j");
    tab.evaluate("document.getElementById('copy').click(); true");
    const QString copied = tab.evaluate("window.copied").toString();
    EXPECT_EQ(copied, runGen("typewriter", R"j({"text":"One\ntwo","width":"30","height":"20"})j").out);
    EXPECT_TRUE(copied.contains("\r\n"));
}

// A frame moved down or up, or removed, with its properties: the tag
// lists the frames as they stand, as quillon-gen does for that order.
TEST_F(WebPage, RowsMoveAndGoWithTheirProperties)
{
    choose("animation");
    tab.evaluate(QString::fromLatin1(kTypeIn).replace("document.getElementById('done').click();", "") +
                 R"j(({"width":"120","height":"90","frames":["a.gif",{"file":"b.gif","pause":"-1"},"c.gif"]}))j");
    const char* const steps[]{"0\"] [data-action=\"down", "2\"] [data-action=\"up", "1\"] [data-action=\"remove"};
    for (const char* step : steps)
        tab.evaluate(QStringLiteral("document.querySelector('.rows [data-row=\"%1\"]').click(); true").arg(step));
    EXPECT_EQ(text(".rows .row .name"), "1. b.gif\n2. a.gif");
    tab.evaluate("document.getElementById('done').click(); true");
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
    tab.evaluate("window.saved = []; const make = URL.createObjectURL;"
                 "URL.createObjectURL = (blob) => { blob.text().then((t) => window.saved.push(t)); return make(blob); };"
                 "HTMLAnchorElement.prototype.click = function () {}; true");
    const QByteArray typewriter = R"j({"text":"Hello","width":"200","height":"40"})j";
    const QByteArray fade = R"j({"fade_in_from":"0,0,0","fade_in_to":"255,255,255"})j";
    choose("typewriter");
    typeIn(typewriter);
    tab.evaluate("document.getElementById('download').click(); true");
    ASSERT_TRUE(tab.runUntil("window.saved.length === 1", 20000));
    choose("fade");
    typeIn(fade);
    tab.evaluate("document.getElementById('download').click(); true");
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
// the live view shows the file itself through an object URL.
TEST_F(WebPage, APickedImageGoesInByNameAndShowsThroughItsObjectUrl)
{
    QTemporaryDir disk;
    QFile picture(disk.filePath("sky.gif"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.write(QByteArray::fromBase64("R0lGODlhAQABAIAAAAAA/wAAACwAAAAAAQABAAACAkQBADs="));  // one blue pixel
    picture.close();

    choose("typewriter");
    const int root = tab.command("DOM.getDocument")["root"].toObject()["nodeId"].toInt();
    const QJsonObject input = tab.command(
        "DOM.querySelector", {{"nodeId", root}, {"selector", ".field[data-key=\"background_image\"] input[type=file]"}});
    tab.command("DOM.setFileInputFiles",
                {{"files", QJsonArray{picture.fileName()}}, {"nodeId", input["nodeId"].toInt()}});
    EXPECT_EQ(tab.evaluate("document.querySelector('.field[data-key=\"background_image\"] input').value").toString(),
              "sky.gif");

    const char* settings = R"j({"text":"Sky","width":"40","height":"20"})j";
    typeIn(settings);
    EXPECT_EQ(tab.evaluate("document.getElementById('code').textContent").toString(),
              runGen("typewriter", R"j({"text":"Sky","width":"40","height":"20","background_image":"sky.gif"})j").out);
    EXPECT_TRUE(tab.runUntil("document.getElementById('live').srcdoc.includes('VALUE=\"blob:')", 20000))
        << tab.evaluate("document.getElementById('live').srcdoc").toString().toStdString();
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
    const int root = tab.command("DOM.getDocument")["root"].toObject()["nodeId"].toInt();
    const QJsonObject input = tab.command(
        "DOM.querySelector", {{"nodeId", root}, {"selector", ".field[data-key=\"project\"] input[type=file]"}});
    tab.command("DOM.setFileInputFiles", {{"files", QJsonArray{file}}, {"nodeId", input["nodeId"].toInt()}});
    ASSERT_TRUE(tab.runUntil("document.querySelectorAll('.rows .row').length === 3", 20000));
    tab.evaluate("document.getElementById('done').click(); true");
    const QByteArray fromFile = QStringLiteral("{\"project\":\"%1\"}").arg(file).toUtf8();
    EXPECT_EQ(tab.evaluate("document.getElementById('code').textContent").toString(), runGen("animation", fromFile).out);

    // Saved again from the form just opened, and from a form typed afresh.
    tab.evaluate("document.querySelector('[data-action=\"save-project\"]').click(); true");
    EXPECT_EQ(tab.evaluate("quillonPage.page.savedProject").toString(), record);
    choose("animation");
    tab.evaluate(QString::fromLatin1(kTypeIn).replace("document.getElementById('done').click();", "") + "(" +
                 editor + ")");
    tab.evaluate("quillonPage.page.savedProject = ''; document.querySelector('[data-action=\"save-project\"]').click(); true");
    EXPECT_EQ(tab.evaluate("quillonPage.page.savedProject").toString(), record);
}

// The password page asks at once and sends a wrong answer back: in the
// live view it stays silent and leaves this page where it is.
TEST_F(WebPage, TheLiveViewKeepsThePasswordPageQuiet)
{
    choose("password");
    typeIn(R"j({"password":"bluebird","address":"members.html"})j");
    const QString live = "document.getElementById('live').contentDocument";
    ASSERT_TRUE(tab.runUntil(live + ".body && " + live + ".body.textContent.includes('password protected')", 20000));
    tab.run(1000);
    EXPECT_TRUE(tab.evaluate("location.pathname.endsWith('/index.html')").toBool())
        << tab.evaluate("location.href").toString().toStdString();
    EXPECT_TRUE(tab.evaluate(live + ".body.textContent.includes('password protected')").toBool());
}

// The live view plays the settings, and a changed field plays anew.
TEST_F(WebPage, TheLiveViewPlaysAndFollowsTheForm)
{
    choose("typewriter");
    tab.evaluate(QString::fromLatin1(kTypeIn).replace("document.getElementById('done').click();", "") +
                 R"j(({"text":"Hello there","width":"200","height":"40","speed":"50"}))j");
    const QString canvas = "document.getElementById('live').contentDocument.querySelector('canvas')";
    ASSERT_TRUE(tab.runUntil(canvas + " !== null", 20000));
    const QString picture = canvas + ".toDataURL()";
    tab.run(200);
    const QString early = tab.evaluate(picture).toString();
    tab.run(600);
    EXPECT_NE(tab.evaluate(picture).toString(), early) << "the typed text does not move on";

    tab.evaluate("const w = document.querySelector('.field[data-key=\"width\"] input'); w.value = '320';"
                 "w.dispatchEvent(new Event('input', {bubbles: true})); true");
    const bool followed = tab.runUntil(canvas + " && Math.round(" + canvas + ".getBoundingClientRect().width) === 320", 20000);
    EXPECT_TRUE(followed) << tab.evaluate(canvas + ".outerHTML + ' ' + " + canvas + ".getBoundingClientRect().width").toString().toStdString();
}

}  // namespace
}  // namespace quillon

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
