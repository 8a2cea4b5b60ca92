/*
 * Registers the animator generators: the animation editor, the animation wizard and the billboard
 * wizard. Each run function reads its keys through Settings, calls finish so that unknown keys are
 * refused, and passes a filled settings struct to a generator. The animation editor takes its
 * frames either from the JSON or, with "project", from a loaded project record whose size and loop
 * replace the read fields. Both paths end in saveThenGenerate, which checks the fields, optionally
 * writes a project file, and then either returns generated text or writes an editor tag to
 * options.output.
 */
#include "Generators.h"
#include "animator/AnimatorTag.h"
#include "animator/Billboard.h"
#include "animator/ProjectFile.h"

namespace quillon::cli {

namespace {

// Claims the key. Returns null when the key is absent or null; fail throws when the value is
// present but not an array, so a non-null return is always an array.
const nlohmann::json* arrayOf(Settings& in, std::string_view key)
{
    const auto* value = in.raw(key);
    if (value && !value->is_array())
        in.fail(key, "must be an array");
    return value;
}

// Builds the key path used in errors and child prefixes, e.g. key "frames" and index 3 give
// "frames[3]".
std::string item(std::string_view key, std::size_t index)
{
    return std::string(key) + "[" + std::to_string(index) + "]";
}

// A list box of bare names: single-line texts.
std::vector<std::string> names(Settings& in, std::string_view key)
{
    std::vector<std::string> out;
    const auto* list = arrayOf(in, key);
    if (!list)
        return out;
    // fail throws, so get_ref is reached only for strings; each name must also hold no line break
    // and no NUL.
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& value = (*list)[i];
        if (!value.is_string())
            in.fail(item(key, i), "must be a string");
        const auto& text = value.get_ref<const std::string&>();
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
    // The refusal check runs before saving, so a refused animation writes no project file.
    if (auto refusal = animationRefusal(fields, frames.size()))
        return std::move(*refusal);
    if (!options.saveProject.empty()) {
        // A failed save throws SettingsError carrying the writer's error after "--save-project: ",
        // and nothing is generated.
        const auto saved = writeProjectFile(options.saveProject, fields.width, fields.height, fields.loop, frames);
        if (!saved.ok())
            throw SettingsError("--save-project: " + saved.error);
    }
    // With no output set, the generated animation is returned; otherwise the tag is written to the
    // output and the result carries empty text plus the advice.
    if (!options.output)
        return generateAnimation(fields, frames);
    writeAnimationEditorTag(fields, frames, options.output);
    return Generated{std::string(), animatorAdvice(true)};
}

GeneratorResult runAnimation(Settings& in, const Options& options)
{
    AnimationSettings s;
    std::string project;
    // has does not claim the key, so this must be read before text claims "project"; it is true
    // only for a present, non-null value.
    const bool fromProject = in.has("project");
    in.text("project", project);
    if (fromProject) {
        // A project supplies the size, loop and frames, so giving any of these keys beside it
        // throws on the first one found.
        for (const std::string_view key : {"width", "height", "loop", "frames"}) {
            if (in.has(key))
                in.fail("project", "cannot be given together with '" + std::string(key) + "'");
        }
    }
    // number keeps the default when the key is absent; a failed check becomes a warning or a
    // refusal, which finish reports.
    in.number("width", s.width, kAnimWidthCheck);
    in.number("height", s.height, kAnimHeightCheck);
    in.text("loop", s.loop);
    in.text("background_color", s.backgroundColor);
    if (const auto* frames = arrayOf(in, "frames")) {
        // What could be saved must open again.
        if (frames->size() > kMaxProjectFrames)
            in.fail("frames", "has more than 1 000 000 frames");
        for (std::size_t i = 0; i < frames->size(); ++i) {
            // Each frame is read through a child with the prefix "frames[i]", so errors name e.g.
            // "frames[2].pause", and the child's finish refuses unknown keys inside each frame.
            auto frame = in.child((*frames)[i], item("frames", i));
            FrameEntry f;
            frame.text("file", f.file);
            // Set in the frame properties dialog, on a new row's empty pause.
            frame.number("pause", f.pause, kFramePauseCheck);
            frame.text("transition", f.transition);
            frame.text("url", f.url);
            frame.text("sound", f.sound);
            frame.finish();
            s.frames.push_back(std::move(f));
        }
    }
    // Any refusal recorded by the number checks above is thrown here, before a project is loaded.
    in.finish();

    // Without a project, the frames read above are passed wrapped in FrameRows.
    if (!fromProject)
        return saveThenGenerate(s, FrameRows(s.frames), options);

    // The project's frames are taken from its lists as they lie: a large
    // project costs little more memory than its file.
    const auto loaded = readProjectRecord(project);
    // A load failure throws, naming the settings source and the key 'project'.
    if (!loaded.ok())
        throw SettingsError(in.source() + ": key 'project': " + loaded.error);
    const auto& record = loaded.record;
    // Opening a project sets the editor's size boxes, and their checks run.
    const AnimationSettings start;
    in.checkNumber("project", start.width, record.width(), kAnimWidthCheck);
    in.checkNumber("project", start.height, record.height(), kAnimHeightCheck);
    // Keeps the other fields read above, such as background_color, and replaces width, height and
    // loop with the record's values.
    AnimationFields fields = s;
    fields.width = record.width();
    fields.height = record.height();
    fields.loop = record.loop();
    return saveThenGenerate(fields, record.frames(), options);
}

// Every field of the wizard is plain single-line text; images must be an array of such strings.
GeneratorResult runAnimationWizard(Settings& in, const Options&)
{
    AnimationWizardSettings s;
    s.images = names(in, "images");
    in.text("width", s.width);
    in.text("height", s.height);
    in.text("alignment", s.alignment);
    in.text("delay", s.delay);
    in.text("url", s.url);
    in.text("target", s.target);
    in.text("sound", s.sound);
    in.text("loop", s.loop);
    in.text("background_color", s.backgroundColor);
    in.finish();
    return generateAnimationWizard(s);
}

GeneratorResult runBillboard(Settings& in, const Options&)
{
    BillboardSettings s;
    // Each image must be an object read through a child with the prefix "images[i]"; the file and
    // the per-image boxes are stored under the same index i.
    if (const auto* images = arrayOf(in, "images")) {
        for (std::size_t i = 0; i < images->size(); ++i) {
            auto image = in.child((*images)[i], item("images", i));
            std::string file;
            std::string url = "http://";  // the per-image boxes as the page shows them
            std::string target;
            std::string direction;
            image.text("file", file);
            image.text("url", url);
            image.text("target", target);
            image.text("direction", direction);
            image.finish();
            s.images.push_back(std::move(file));
            s.imageSettings.saveBoxes(i, url, direction, target);
        }
    }
    in.text("width", s.width);
    in.text("height", s.height);
    in.text("background_color", s.backgroundColor);
    in.text("alignment", s.alignment);
    in.text("delay", s.delay);
    in.finish();
    return generateBillboard(s);
}

}  // namespace

// Only the "animation" entry sets the fourth field, passing true.
void addAnimatorGenerators(std::vector<GeneratorEntry>& list)
{
    list.push_back({"animation", "Animation editor (VirozirOVAZ25.class); saves projects with --save-project",
                    runAnimation, true});
    list.push_back({"animation-wizard", "Animation wizard (VirozirOVAZ25.class)", runAnimationWizard});
    list.push_back({"billboard", "Billboard wizard (VirozirOVAZ25.class)", runBillboard});
}

}  // namespace quillon::cli
