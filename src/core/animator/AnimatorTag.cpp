/*
 * Builds the animator applet's tag and the per-frame lists that the tag and a project record
 * share. Frames arrive through FrameSource::forEach, either as the editor's rows (FrameRows) or
 * from any other source. entryOf turns each frame's five texts into list entries: it fills in
 * placeholders and, for a "Random" transition, picks the code by ColumnUse. measure sizes every
 * list in one pass so that the texts can be reserved up front. buildFrameColumns,
 * appendProjectLists and writeAnimationEditorTag all draw their entries from entryOf, so the tag
 * and the project file agree; the generate functions check for frames and both sizes before they
 * pair a tag with its advice.
 */
#include "animator/AnimatorTag.h"

#include <algorithm>

#include "snippet/Fields.h"
#include "snippet/Messages.h"
#include "snippet/Snippet.h"

namespace quillon {

// Returns the text up to the next bar, then moves past that bar. After the last entry, done_ makes
// every later call return an empty text. Example: "a||b" gives "a", "", "b" and then "" forever;
// "a|" gives "a", "" and then "".
std::string_view ValueListReader::next()
{
    if (done_)
        return {};
    const auto bar = value_.find('|', pos_);
    if (bar == std::string_view::npos) {
        done_ = true;
        return value_.substr(pos_);
    }
    const auto entry = value_.substr(pos_, bar - pos_);
    pos_ = bar + 1;
    return entry;
}

std::size_t ValueListReader::entryCount(std::string_view value)
{
    // Example: "" holds no bars and counts as 1 entry; "a|b" counts 2.
    return static_cast<std::size_t>(std::count(value.begin(), value.end(), '|')) + 1;
}

void FrameRows::forEach(const std::function<void(const FrameView&)>& visit) const
{
    // The views point into rows_, so they stay valid only while the span's storage lives.
    for (const auto& f : rows_)
        visit(FrameView{f.file, f.pause, f.transition, f.url, f.sound});
}

namespace {

std::string_view orPlaceholder(std::string_view value, std::string_view placeholder)
{
    return value.empty() ? placeholder : value;
}

// The lists in the order the tag and the project file name them.
enum class Column { Files, Pauses, Sounds, Transitions, Urls };
// This order is the index order for ColumnSizes::bytes and for the lists array in
// buildFrameColumns. Those places depend on it, so keep all three in step.
constexpr Column kColumns[] = {Column::Files, Column::Pauses, Column::Sounds, Column::Transitions, Column::Urls};

std::string_view entryOf(const FrameView& f, Column column, ColumnUse use)
{
    switch (column) {
    case Column::Files:
        return f.file;
    case Column::Pauses:
        return orPlaceholder(f.pause, kDefaultPause);
    case Column::Sounds:
        return orPlaceholder(f.sound, kNoValue);
    case Column::Transitions:
        // Only the exact text "Random" is translated; any other code is written unchanged, and an
        // empty one becomes the "null" placeholder.
        if (f.transition == kRandomMarker)
            return use == ColumnUse::Tag ? kRandomTransitionEntry : kRandomMarker;
        return orPlaceholder(f.transition, kNoValue);
    case Column::Urls:
        return orPlaceholder(f.url, kNoValue);
    }
    // Reached only for a value outside the enum; it yields an empty entry.
    return {};
}

struct ColumnSizes {
    // Each entry is counted with one byte for a bar, including the last entry. Example: "a", "bb"
    // and "c" count 7, one more than "a|bb|c".
    std::size_t bytes[5] = {};  // bars included
    bool randomTransition = false;
    std::size_t total() const { return bytes[0] + bytes[1] + bytes[2] + bytes[3] + bytes[4]; }
};

// Measured first: with many frames, regrowing the text costs more than this pass.
ColumnSizes measure(const FrameSource& frames, ColumnUse use)
{
    ColumnSizes sizes;
    frames.forEach([&](const FrameView& f) {
        for (std::size_t c = 0; c < 5; ++c)
            sizes.bytes[c] += entryOf(f, kColumns[c], use).size() + 1;
        // This flag is set for either use; the translation of "Random" itself depends on use.
        sizes.randomTransition = sizes.randomTransition || f.transition == kRandomMarker;
    });
    return sizes;
}

void appendColumn(std::string& out, const FrameSource& frames, Column column, ColumnUse use)
{
    bool first = true;
    frames.forEach([&](const FrameView& f) {
        // A bar goes before every entry except the first.
        if (!first)
            out.push_back('|');
        first = false;
        out.append(entryOf(f, column, use));
    });
}

}  // namespace

FrameColumns buildFrameColumns(const FrameSource& frames, ColumnUse use)
{
    const auto sizes = measure(frames, use);
    FrameColumns c;
    ValueList* lists[] = {&c.frames, &c.pauses, &c.sounds, &c.transitions, &c.urls};
    for (std::size_t i = 0; i < 5; ++i) {
        // Each column is reserved with measure's count, which is one byte more than the list
        // needs.
        lists[i]->reserve(sizes.bytes[i]);
        // Each column walks all the frames again, so the frames are visited six times including
        // measure.
        frames.forEach([&](const FrameView& f) { lists[i]->add(entryOf(f, kColumns[i], use)); });
    }
    c.randomTransition = sizes.randomTransition;
    return c;
}

FrameColumns buildFrameColumns(std::span<const FrameEntry> frames, ColumnUse use)
{
    return buildFrameColumns(FrameRows(frames), use);
}

std::size_t projectListsSize(const FrameSource& frames)
{
    // measure() counts a bar after every entry: a list has one fewer.
    const std::size_t bars = frames.size() > 0 ? 5 : 0;
    return measure(frames, ColumnUse::ProjectFile).total() - bars + 5 * 3;
}

void appendProjectLists(std::string& record, const FrameSource& frames)
{
    for (const auto column : kColumns) {
        // Entries go between the quotes as they stand; a quote inside an entry is not escaped.
        record.append(",\"");
        appendColumn(record, frames, column, ColumnUse::ProjectFile);
        record.push_back('"');
    }
}

namespace {

void openAnimatorTag(AppletTag& tag, std::string_view width, std::string_view height, std::string_view alignment)
{
    tag.attribute("WIDTH", width).attribute("HEIGHT", height);
    // ALIGN is written only when an alignment is given, so the editor (which passes {}) never
    // writes it.
    if (!alignment.empty())
        tag.attribute("ALIGN", alignment);
    tag.open();
    // These three parameters open every tag built through this helper, from both the editor and
    // the wizard.
    tag.param("COPYRIGHT", kAnimatorCopyright);
    tag.param("DOCUMENTATION", kAnimatorDocumentation);
    tag.param("SOUNDACTIVATIONS", "auto");
}

}  // namespace

std::string animationEditorTag(const AnimationSettings& s)
{
    return animationEditorTag(s, FrameRows(s.frames));
}

std::string animationEditorTag(const AnimationFields& s, const FrameSource& frames)
{
    // Sized first: a large animation is held once, never regrown.
    constexpr std::size_t kFixedLines = 512 + kAnimatorCopyright.size() + kAnimatorDocumentation.size() +
                                        kTransitionList.size();
    std::string text;
    text.reserve(measure(frames, ColumnUse::Tag).total() + s.width.size() + s.height.size() + s.loop.size() +
                 s.backgroundColor.size() + kFixedLines);
    // Pieces from the writer are collected here, so the result is the same text that streaming
    // gives.
    writeAnimationEditorTag(s, frames, [&](std::string_view piece) { text.append(piece); });
    return text;
}

void writeAnimationEditorTag(const AnimationFields& s, const FrameSource& frames,
                             const std::function<void(std::string_view)>& out)
{
    constexpr std::size_t kPiece = 64 * 1024;
    bool randomTransition = false;
    // A pass of its own is needed because TRANSITIONLIST must be written before TRANSITIONS.
    // Whether any frame is "Random" is known only after every frame has been seen.
    frames.forEach([&](const FrameView& f) { randomTransition = randomTransition || f.transition == kRandomMarker; });

    AppletTag tag(kAnimatorClass);
    openAnimatorTag(tag, s.width, s.height, {});
    // The lists are handed on in pieces as they grow.
    const auto list = [&](std::string_view name, Column column) {
        tag.paramWith(name, [&](std::string& text) {
            bool first = true;
            frames.forEach([&](const FrameView& f) {
                if (!first)
                    text.push_back('|');
                first = false;
                text.append(entryOf(f, column, ColumnUse::Tag));
                // Once the working text reaches 64 KiB it is passed to out and cleared. This keeps
                // the held text near that size however many frames there are.
                if (text.size() >= kPiece) {
                    out(text);
                    text.clear();
                }
            });
        });
    };
    list("FRAMES", Column::Files);
    list("PAUSES", Column::Pauses);
    list("SOUNDS", Column::Sounds);
    // TRANSITIONLIST is written only when some frame asks for the random transition.
    if (randomTransition)
        tag.param("TRANSITIONLIST", kTransitionList);
    list("TRANSITIONS", Column::Transitions);
    list("URLS", Column::Urls);
    if (!s.loop.empty())
        tag.param("CYCLES", readLoopCount(s.loop));
    if (!s.backgroundColor.empty())
        tag.param("BGCOLORS", readColorField(s.backgroundColor));
    out(tag.finish());
}

std::string animationWizardTag(const AnimationWizardSettings& s)
{
    ValueList frames;
    for (const auto& image : s.images)
        frames.add(image);

    AppletTag tag(kAnimatorClass, 2 * frames.text().size() + s.sound.size() + 5 * s.images.size());
    openAnimatorTag(tag, s.width, s.height, s.alignment);
    tag.param("FRAMES", frames.text());
    // PAUSES holds a single entry, the delay or the default pause, instead of one entry per frame.
    tag.param("PAUSES", orPlaceholder(s.delay, kDefaultPause));
    if (!s.sound.empty()) {
        // The sound belongs to the first frame alone.
        ValueList sounds;
        sounds.reserve(s.sound.size() + 5 * s.images.size());
        sounds.add(s.sound);
        // The count starts at 1 so the sound goes with the first frame only. Example: 3 images and
        // sound "s.au" give "s.au|null|null".
        for (std::size_t i = 1; i < s.images.size(); ++i)
            sounds.add(kNoValue);
        tag.param("SOUNDS", sounds.text());
    }
    tag.param("TRANSITIONS", "overwrite");
    if (!s.url.empty() && s.url != "http://")
        tag.param("URLS", s.url);
    tag.paramIfSet("TARGETS", s.target);
    if (!s.loop.empty())
        tag.param("CYCLES", readLoopCount(s.loop));
    if (!s.backgroundColor.empty())
        tag.param("BGCOLORS", readColorField(s.backgroundColor));
    return tag.finish();
}

std::string animatorAdvice(bool withSounds)
{
    std::string text = AnimatorClassFileAdvice(kAnimatorClassFile);
    text.append(kParagraphBreak);
    // withSounds only chooses which files the sentence lists.
    text.append(withSounds ? "All images, sound files, the HTML file" : "All images, the HTML file");
    text.append(" with the animation applet HTML code and the ")
        .append(kAnimatorClassFile)
        .append(" file MUST reside in the same directory!");
    text.append(kParagraphBreak);
    text.append(kExplorerLocalWarning);
    return text;
}

std::optional<Refusal> animationRefusal(const AnimationFields& s, std::size_t frameCount)
{
    // The frame check comes before the size check. The size refusal names control Text20; the
    // frame refusal names no control.
    if (frameCount == 0)
        return Refusal{std::string(kAnimationImageRequired), ""};
    if (s.width.empty() || s.height.empty())
        return Refusal{std::string(kSizeRequiredMessage), "Text20"};
    return std::nullopt;
}

GeneratorResult generateAnimation(const AnimationSettings& s)
{
    return generateAnimation(s, FrameRows(s.frames));
}

GeneratorResult generateAnimation(const AnimationFields& fields, const FrameSource& frames)
{
    if (auto refusal = animationRefusal(fields, frames.size()))
        return std::move(*refusal);
    return Generated{animationEditorTag(fields, frames), animatorAdvice(true)};
}

GeneratorResult generateAnimationWizard(const AnimationWizardSettings& s)
{
    // These are the same checks as animationRefusal, applied to the wizard's image list.
    if (s.images.empty())
        return Refusal{std::string(kAnimationImageRequired), ""};
    if (s.width.empty() || s.height.empty())
        return Refusal{std::string(kSizeRequiredMessage), "Text20"};
    return Generated{animationWizardTag(s), animatorAdvice(true)};
}

}  // namespace quillon
