/*
 * Registers the animation editor, animation wizard and billboard generators, and reads their
 * settings into the engine's structures. Each run function reads its keys through a FormReader for
 * its form, calls finish on the settings, and then generates; runAnimation and readAnimationEditor
 * share the editor reader. Array keys are walked item by item, each item read through a child
 * Settings and a FormReader built from the list control's fields, with paths such as frames[2]
 * naming the item. runAnimation works either from the editor's fields or from a project record,
 * and saveThenGenerate checks, saves and generates in that order.
 */
#include "FormReader.h"
#include "Generators.h"
#include "animator/AnimatorTag.h"
#include "animator/Billboard.h"
#include "animator/ProjectFile.h"

namespace quillon::settings {

namespace {

const nlohmann::json* arrayOf(Settings& in, std::string_view key)
{
    const auto* value = in.raw(key);
    // A missing key gives null and is treated as an empty list; a key that is present but not an
    // array is reported through fail.
    if (value && !value->is_array())
        in.fail(key, "must be an array");
    return value;
}

std::string item(std::string_view key, std::size_t index)
{
    // For example, item("frames", 2) gives "frames[2]".
    return std::string(key) + "[" + std::to_string(index) + "]";
}

// A list box of bare names: single-line texts.
std::vector<std::string> names(Settings& in, std::string_view key)
{
    std::vector<std::string> out;
    const auto* list = arrayOf(in, key);
    if (!list)
        return out;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& value = (*list)[i];
        if (!value.is_string())
            in.fail(item(key, i), "must be a string");
        const auto& text = value.get_ref<const std::string&>();
        // Each name is checked for line breaks as a one-line box would be, and the problem text is
        // passed to fail.
        if (const auto problem = singleLineProblem(text))
            in.fail(item(key, i), problem);
        out.push_back(text);
    }
    return out;
}

// Done saves before it generates: a save that fails generates nothing.
// Saving first also keeps the saved record and the tag from being held at once.
GeneratorResult saveThenGenerate(const AnimationFields& fields, const FrameSource& frames, const Options& options)
{
    // A refusal of the fields or of the frame count returns before anything is saved.
    if (auto refusal = animationRefusal(fields, frames.size()))
        return std::move(*refusal);
    if (!options.saveProject.empty()) {
        const auto saved = writeProjectFile(options.saveProject, fields.width, fields.height, fields.loop, frames);
        if (!saved.ok())
            throw SettingsError("--save-project: " + saved.error);
    }
    // With no output set, the tag comes back as text; otherwise it is written through
    // options.output, and the result holds empty text and the advice.
    if (!options.output)
        return generateAnimation(fields, frames);
    writeAnimationEditorTag(fields, frames, options.output);
    return Generated{std::string(), animatorAdvice(true)};
}

// The editor's fields and its frames, as its boxes and list hold them.
void readEditor(Settings& in, FormReader& f, AnimationSettings& s)
{
    f.read("width", s.width);
    f.read("height", s.height);
    f.read("loop", s.loop);
    f.read("background_color", s.backgroundColor);
    if (const auto* frames = arrayOf(in, "frames")) {
        // What could be saved must open again.
        if (frames->size() > kMaxProjectFrames)
            in.fail("frames", "has more than 1 000 000 frames");
        for (std::size_t i = 0; i < frames->size(); ++i) {
            auto frame = in.child((*frames)[i], item("frames", i));
            // A frame's controls are the fields of the frames control, so each frame takes exactly
            // the keys its columns describe.
            FormReader row(frame, f.control("frames").fields);
            FrameEntry entry;
            row.read("file", entry.file);
            // Set in the frame properties dialog, on a new row's empty pause.
            row.read("pause", entry.pause);
            row.read("transition", entry.transition);
            row.read("url", entry.url);
            row.read("sound", entry.sound);
            frame.finish();
            s.frames.push_back(std::move(entry));
        }
    }
}

GeneratorResult runAnimation(Settings& in, const Options& options)
{
    FormReader f(in, "animation");
    AnimationSettings s;
    std::string project;
    // has is asked before read, because read seeds project with its start value and cannot tell an
    // absent key from a given one.
    const bool fromProject = in.has("project");
    f.read("project", project);
    if (fromProject) {
        // A project supplies the size, loop and frames, so giving any of them beside it is a
        // settings error; background_color may still be given.
        for (const std::string_view key : {"width", "height", "loop", "frames"}) {
            if (in.has(key))
                in.fail("project", "cannot be given together with '" + std::string(key) + "'");
        }
    }
    // The editor's keys are read even with a project, so background_color and the remaining keys
    // still go through the usual reading.
    readEditor(in, f, s);
    in.finish();

    if (!fromProject)
        return saveThenGenerate(s, FrameRows(s.frames), options);

    // The project's frames are taken from its lists as they lie: a large
    // project costs little more memory than its file.
    const auto loaded = readProjectRecord(project);
    // A project that cannot be read becomes a settings error naming the source and the key.
    if (!loaded.ok())
        throw SettingsError(in.source() + ": key 'project': " + loaded.error);
    const auto& record = loaded.record;
    // Opening a project sets the editor's size boxes, and their checks run.
    const AnimationSettings start;
    // The record's width and height go through the same checks as the editor's size boxes, with a
    // default AnimationSettings supplying the starting values.
    in.checkNumber("project", start.width, record.width(), kAnimWidthCheck);
    in.checkNumber("project", start.height, record.height(), kAnimHeightCheck);
    // The read fields are copied, then the project's width, height and loop replace theirs; the
    // rest, such as the background colour, come from the settings.
    AnimationFields fields = s;
    fields.width = record.width();
    fields.height = record.height();
    fields.loop = record.loop();
    return saveThenGenerate(fields, record.frames(), options);
}

GeneratorResult runAnimationWizard(Settings& in, const Options&)
{
    FormReader f(in, "animation-wizard");
    AnimationWizardSettings s;
    // The control is looked up only for its check: it throws when the form describes no images
    // control, since the names are read directly rather than through the FormReader.
    f.control("images");
    s.images = names(in, "images");
    f.read("width", s.width);
    f.read("height", s.height);
    f.read("alignment", s.alignment);
    f.read("delay", s.delay);
    f.read("url", s.url);
    f.read("target", s.target);
    f.read("sound", s.sound);
    f.read("loop", s.loop);
    f.read("background_color", s.backgroundColor);
    in.finish();
    return generateAnimationWizard(s);
}

GeneratorResult runBillboard(Settings& in, const Options&)
{
    FormReader f(in, "billboard");
    BillboardSettings s;
    if (const auto* images = arrayOf(in, "images")) {
        for (std::size_t i = 0; i < images->size(); ++i) {
            auto image = in.child((*images)[i], item("images", i));
            // The per-image boxes as the page shows them.
            FormReader row(image, f.control("images").fields);
            std::string file;
            std::string url;
            std::string target;
            std::string direction;
            row.read("file", file);
            row.read("url", url);
            row.read("target", target);
            row.read("direction", direction);
            image.finish();
            s.images.push_back(std::move(file));
            // The url, direction and target are saved under index i, which matches the file's
            // position in s.images.
            s.imageSettings.saveBoxes(i, url, direction, target);
        }
    }
    f.read("width", s.width);
    f.read("height", s.height);
    f.read("background_color", s.backgroundColor);
    f.read("alignment", s.alignment);
    f.read("delay", s.delay);
    in.finish();
    return generateBillboard(s);
}

}  // namespace

// Reads only the editor's keys, without project, and then finishes the settings.
AnimationSettings readAnimationEditor(Settings& in)
{
    FormReader f(in, "animation");
    AnimationSettings s;
    readEditor(in, f, s);
    in.finish();
    return s;
}

void addAnimatorGenerators(std::vector<GeneratorEntry>& list)
{
    // The first string is the name generateJson matches against; only this entry passes a fourth
    // member, and the others leave it defaulted.
    list.push_back({"animation", "Animation editor (VirozirOVAZ25.class); saves projects with --save-project",
                    runAnimation, true});
    list.push_back({"animation-wizard", "Animation wizard (VirozirOVAZ25.class)", runAnimationWizard});
    list.push_back({"billboard", "Billboard wizard (VirozirOVAZ25.class)", runBillboard});
}

}  // namespace quillon::settings
