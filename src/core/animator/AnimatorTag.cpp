#include "animator/AnimatorTag.h"

#include <algorithm>

#include "snippet/Fields.h"
#include "snippet/Messages.h"
#include "snippet/Snippet.h"

namespace quillon {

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
    return static_cast<std::size_t>(std::count(value.begin(), value.end(), '|')) + 1;
}

namespace {

std::string_view orPlaceholder(std::string_view value, std::string_view placeholder)
{
    return value.empty() ? placeholder : value;
}

}  // namespace

FrameColumns buildFrameColumns(std::span<const FrameEntry> frames, ColumnUse use)
{
    // Sized up front: with many frames, regrowing five strings costs more than this pass.
    std::size_t files = 0, pauses = 0, sounds = 0, transitions = 0, urls = 0;
    for (const auto& f : frames) {
        files += f.file.size() + 1;
        pauses += std::max(f.pause.size(), kDefaultPause.size()) + 1;
        sounds += std::max(f.sound.size(), kNoValue.size()) + 1;
        transitions += std::max(f.transition.size(), kRandomTransitionEntry.size()) + 1;
        urls += std::max(f.url.size(), kNoValue.size()) + 1;
    }
    FrameColumns c;
    c.frames.reserve(files);
    c.pauses.reserve(pauses);
    c.sounds.reserve(sounds);
    c.transitions.reserve(transitions);
    c.urls.reserve(urls);

    for (const auto& f : frames) {
        c.frames.add(f.file);
        c.pauses.add(orPlaceholder(f.pause, kDefaultPause));
        c.sounds.add(orPlaceholder(f.sound, kNoValue));
        if (f.transition == kRandomMarker) {
            c.randomTransition = true;
            c.transitions.add(use == ColumnUse::Tag ? kRandomTransitionEntry : kRandomMarker);
        } else {
            c.transitions.add(orPlaceholder(f.transition, kNoValue));
        }
        c.urls.add(orPlaceholder(f.url, kNoValue));
    }
    return c;
}

namespace {

void openAnimatorTag(AppletTag& tag, std::string_view width, std::string_view height, std::string_view alignment)
{
    tag.attribute("WIDTH", width).attribute("HEIGHT", height);
    if (!alignment.empty())
        tag.attribute("ALIGN", alignment);
    tag.open();
    tag.param("COPYRIGHT", kAnimatorCopyright);
    tag.param("DOCUMENTATION", kAnimatorDocumentation);
    tag.param("SOUNDACTIVATIONS", "auto");
}

}  // namespace

std::string animationEditorTag(const AnimationSettings& s)
{
    const auto c = buildFrameColumns(s.frames, ColumnUse::Tag);
    const std::size_t listBytes = c.frames.text().size() + c.pauses.text().size() + c.sounds.text().size() +
                                  c.transitions.text().size() + c.urls.text().size();
    AppletTag tag(kAnimatorClass, listBytes + s.width.size() + s.height.size() + 2 * kTransitionList.size());
    openAnimatorTag(tag, s.width, s.height, {});
    tag.param("FRAMES", c.frames.text());
    tag.param("PAUSES", c.pauses.text());
    tag.param("SOUNDS", c.sounds.text());
    if (c.randomTransition)
        tag.param("TRANSITIONLIST", kTransitionList);
    tag.param("TRANSITIONS", c.transitions.text());
    tag.param("URLS", c.urls.text());
    if (!s.loop.empty())
        tag.param("CYCLES", readLoopCount(s.loop));
    if (!s.backgroundColor.empty())
        tag.param("BGCOLORS", readColorField(s.backgroundColor));
    return tag.finish();
}

std::string animationWizardTag(const AnimationWizardSettings& s)
{
    ValueList frames;
    for (const auto& image : s.images)
        frames.add(image);

    AppletTag tag(kAnimatorClass, 2 * frames.text().size() + s.sound.size() + 5 * s.images.size());
    openAnimatorTag(tag, s.width, s.height, s.alignment);
    tag.param("FRAMES", frames.text());
    tag.param("PAUSES", orPlaceholder(s.delay, kDefaultPause));
    if (!s.sound.empty()) {
        // The sound belongs to the first frame alone.
        ValueList sounds;
        sounds.reserve(s.sound.size() + 5 * s.images.size());
        sounds.add(s.sound);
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
    text.append(withSounds ? "All images, sound files, the HTML file" : "All images, the HTML file");
    text.append(" with the animation applet HTML code and the ")
        .append(kAnimatorClassFile)
        .append(" file MUST reside in the same directory!");
    text.append(kParagraphBreak);
    text.append(kExplorerLocalWarning);
    return text;
}

GeneratorResult generateAnimation(const AnimationSettings& s)
{
    if (s.frames.empty())
        return Refusal{std::string(kAnimationImageRequired), ""};
    if (s.width.empty() || s.height.empty())
        return Refusal{std::string(kSizeRequiredMessage), "Text20"};
    return Generated{animationEditorTag(s), animatorAdvice(true)};
}

GeneratorResult generateAnimationWizard(const AnimationWizardSettings& s)
{
    if (s.images.empty())
        return Refusal{std::string(kAnimationImageRequired), ""};
    if (s.width.empty() || s.height.empty())
        return Refusal{std::string(kSizeRequiredMessage), "Text20"};
    return Generated{animationWizardTag(s), animatorAdvice(true)};
}

}  // namespace quillon
