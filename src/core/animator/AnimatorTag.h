// The animator applet's tag: frame rows, value lists, and the tags written
// by the animation editor and the animation wizard.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "snippet/Result.h"

namespace quillon {

inline constexpr std::string_view kAnimatorClass = "VirozirOVAZ25";
inline constexpr std::string_view kAnimatorClassFile = "VirozirOVAZ25.class";

// Fixed notices of our animator applet, identical in every animator tag.
inline constexpr std::string_view kAnimatorCopyright =
    "Animator applet, copyright (c) the Quillon authors. Free to use on any Web page.";
inline constexpr std::string_view kAnimatorDocumentation =
    "Documentation for this applet is in the Quillon help file, under Animations.";

inline constexpr std::string_view kTransitionList =
    "shutter|slidein(r)|slideout(r)|scroll(r)|expand(r)|overwrite|shrink(r)";

// Placeholders of the per-frame lists for fields never set.
inline constexpr std::string_view kDefaultPause = "100";
inline constexpr std::string_view kNoValue = "null";
// A code that project files may carry; it asks for the TRANSITIONLIST line.
inline constexpr std::string_view kRandomMarker = "Random";
// What the tag's TRANSITIONS list holds for such a frame: the random
// transition, which picks from the TRANSITIONLIST.
inline constexpr std::string_view kRandomTransitionEntry = "random(r)";

inline constexpr std::string_view kAnimationImageRequired =
    "You must enter an image into the Animation Image List.";

// A transition name, optionally followed by "(", a direction character and ")".
using TransitionCode = std::string;

// One frame of the animation editor: five texts, empty when never set.
struct FrameEntry {
    std::string file;
    std::string pause;
    TransitionCode transition;
    std::string url;
    std::string sound;

    bool operator==(const FrameEntry&) const = default;
};

// A frame's five texts, seen where they are kept.
struct FrameView {
    std::string_view file;
    std::string_view pause;
    std::string_view transition;
    std::string_view url;
    std::string_view sound;
};

// The frames of an animation, handed out in order: the editor's rows, or a
// project file's lists read where they lie, so that a large project becomes
// a tag without a copy of every frame.
class FrameSource {
public:
    virtual ~FrameSource() = default;
    virtual std::size_t size() const = 0;
    virtual void forEach(const std::function<void(const FrameView&)>& visit) const = 0;
};

class FrameRows final : public FrameSource {
public:
    explicit FrameRows(std::span<const FrameEntry> rows) : rows_(rows) {}
    std::size_t size() const override { return rows_.size(); }
    void forEach(const std::function<void(const FrameView&)>& visit) const override;

private:
    std::span<const FrameEntry> rows_;
};

// One entry per frame, joined by "|" (no bar before the first entry or
// after the last; entries are neither quoted nor escaped).
class ValueList {
public:
    void reserve(std::size_t bytes) { text_.reserve(bytes); }
    void add(std::string_view entry)
    {
        if (count_++ != 0)
            text_.push_back('|');
        text_.append(entry);
    }
    const std::string& text() const { return text_; }
    std::size_t count() const { return count_; }

private:
    std::string text_;
    std::size_t count_ = 0;
};

// Hands out a value's entries in order; once they are used up it gives
// empty texts, so that a short list reads as missing entries.
class ValueListReader {
public:
    explicit ValueListReader(std::string_view value) : value_(value) {}
    std::string_view next();
    // Entries of a value: its bars plus one (an empty value is one empty entry).
    static std::size_t entryCount(std::string_view value);

private:
    std::string_view value_;
    std::size_t pos_ = 0;
    bool done_ = false;
};

// The editor's five per-frame lists, placeholders filled in. The tag and
// the project file both take them from here.
struct FrameColumns {
    ValueList frames;
    ValueList pauses;
    ValueList sounds;
    ValueList transitions;
    ValueList urls;
    bool randomTransition = false;  // some frame's code is exactly "Random"
};

enum class ColumnUse {
    Tag,          // "Random" becomes the random transition's code
    ProjectFile,  // "Random" is stored as it stands, so reopening gives the same tag
};

FrameColumns buildFrameColumns(const FrameSource& frames, ColumnUse use);
FrameColumns buildFrameColumns(std::span<const FrameEntry> frames, ColumnUse use);

// Fields 4 to 8 of a project record: the five lists, placeholders filled
// in, each between double quotes, commas before each.
void appendProjectLists(std::string& record, const FrameSource& frames);
// The bytes that appendProjectLists appends, exactly.
std::size_t projectListsSize(const FrameSource& frames);

// The animation editor's fields beside its frames (Anim).
struct AnimationFields {
    std::string width;                  // Text20
    std::string height;                 // Text21
    std::string loop = "0 - Infinite";  // Combo3
    std::string backgroundColor;        // Text1
};

// The animation editor's fields as typed, frames included.
struct AnimationSettings : AnimationFields {
    std::vector<FrameEntry> frames;  // List1, List3, List4, List5, List6
};

// The animation wizard's fields as typed (AnimWizard).
struct AnimationWizardSettings {
    std::vector<std::string> images;    // List1
    std::string delay;                  // Text1
    std::string url = "http://";        // Text2
    std::string target;                 // Combo2
    std::string sound;                  // Text3
    std::string width;                  // Text20
    std::string height;                 // Text21
    std::string backgroundColor;        // Combo4
    std::string alignment;              // Combo1
    std::string loop = "0 - Infinite";  // Combo3
};

// The tags alone; the callers have checked for frames and for both sizes.
std::string animationEditorTag(const AnimationSettings& s);
std::string animationEditorTag(const AnimationFields& fields, const FrameSource& frames);
// The same text handed to `out` in pieces as it is made, so that a large
// animation's tag need never be held whole.
void writeAnimationEditorTag(const AnimationFields& fields, const FrameSource& frames,
                             const std::function<void(std::string_view)>& out);
std::string animationWizardTag(const AnimationWizardSettings& s);

// The advice after an animation tag. withSounds: the editor and the
// animation wizard name sound files among the files to keep together.
std::string animatorAdvice(bool withSounds);

// Done of the editor and of the animation wizard: checks, then the tag.
GeneratorResult generateAnimation(const AnimationSettings& s);
GeneratorResult generateAnimation(const AnimationFields& fields, const FrameSource& frames);
// The editor's checks alone, for callers that save before they generate.
std::optional<Refusal> animationRefusal(const AnimationFields& fields, std::size_t frameCount);
GeneratorResult generateAnimationWizard(const AnimationWizardSettings& s);

}  // namespace quillon
