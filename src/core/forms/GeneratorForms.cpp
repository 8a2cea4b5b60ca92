/*
 * Describes each generator window as a GeneratorForm: a list of Control records, each with a key,
 * caption, kind, group, entries, start value and optional dependence on another control's value.
 * Small builder functions make the controls, one function per window lists them, named() attaches
 * each key's window control name, and form() adds the main window's caption and summary from
 * kMainEntries. generatorForms() builds the eleven forms once, in main window order.
 * formProblems() walks a form recursively through collectProblems and reports inconsistent
 * descriptions, such as repeated keys, start values outside a list or range, or links to controls
 * or values that are not there.
 */
#include "forms/GeneratorForms.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "animator/Billboard.h"
#include "animator/ProjectFile.h"
#include "effects/ImageEffects.h"
#include "pages/FadePage.h"
#include "snippet/Fields.h"
#include "text/Button.h"

namespace quillon {

namespace {

// Each filter alternates a description and its pattern, separated by "|". The image filter has the
// same text as kImageEffectsBrowseFilter.
constexpr std::string_view kImageFilter = "All Files (*.*)|*.*|GIF Files (*.gif)|*.gif|JPG Files (*.jpg)|*.jpg";
constexpr std::string_view kSoundFilter = "All Files (*.*)|*.*|AU Files (*.au)|*.au";

template <typename List>
std::vector<std::string> strings(const List& list)
{
    // Copies any range of string-like entries, such as a string_view array or a list of C strings,
    // into owned strings for Control::entries.
    return {list.begin(), list.end()};
}

// Small builders, so that each window reads as a list of its controls.
Control control(std::string key, std::string label, ControlKind kind, std::string group = {})
{
    // Every other builder starts here. The group is the section caption a control is listed under,
    // and is empty when none is given.
    Control c;
    c.key = std::move(key);
    c.label = std::move(label);
    c.kind = kind;
    c.group = std::move(group);
    return c;
}

Control line(std::string key, std::string label, std::string group = {})
{
    return control(std::move(key), std::move(label), ControlKind::Line, std::move(group));
}

Control number(std::string key, std::string label, std::string group = {}, const NumberCheck* check = nullptr)
{
    auto c = control(std::move(key), std::move(label), ControlKind::Number, std::move(group));
    // check points to a NumberCheck that must outlive the control, as the k...Check constants
    // passed in this file do. collectProblems also runs it on the start value.
    c.check = check;
    return c;
}

Control fileName(std::string key, std::string label, std::string_view filter, std::string group = {})
{
    auto c = control(std::move(key), std::move(label), ControlKind::FileName, std::move(group));
    c.filter = filter;
    return c;
}

template <typename List>
Control list(std::string key, std::string label, const List& entries, std::string group = {}, std::string start = {})
{
    auto c = control(std::move(key), std::move(label), ControlKind::List, std::move(group));
    // The start is the entry shown at first. collectProblems requires it to be one of the entries
    // only when the list is not editable.
    c.entries = strings(entries);
    c.start = std::move(start);
    return c;
}

// A box for a colour: typed, chosen from its entries (if any) or picked.
Control colour(std::string key, std::string label, bool withEntries, std::string group = {})
{
    auto c = control(std::move(key), std::move(label), ControlKind::Colour, std::move(group));
    // With entries, the box offers ColorList's names; without them, the colour can only be typed
    // or picked.
    if (withEntries)
        c.entries = strings(ColorList);
    return c;
}

Control slider(std::string key, std::string label, int min, int max, int start, std::string group = {})
{
    auto c = control(std::move(key), std::move(label), ControlKind::Slider, std::move(group));
    c.min = min;
    c.max = max;
    // The start is kept as text like every control's start, so collectProblems parses it back to
    // compare it with min and max.
    c.start = std::to_string(start);
    return c;
}

Control check(std::string key, std::string label, std::string group = {})
{
    auto c = control(std::move(key), std::move(label), ControlKind::Check, std::move(group));
    // collectProblems accepts only "true" or "false" as a check box's start.
    c.start = "false";
    return c;
}

Control radio(std::string key, std::string label, std::initializer_list<std::pair<const char*, const char*>> choices,
              std::string start = {})
{
    // The label is both the caption and the group, so controls given the same text as their group
    // (such as the clock's check boxes) sit with this radio group. label is copied in both places
    // because moving it in one argument could leave the other empty, depending on evaluation
    // order.
    auto c = control(std::move(key), label, ControlKind::Radio, label);
    for (const auto& [value, caption] : choices) {
        // entries hold the stored values and entryLabels the shown captions, index for index. For
        // example, "24" is stored for "24 hour clock".
        c.entries.emplace_back(value);
        c.entryLabels.emplace_back(caption);
    }
    c.start = std::move(start);
    return c;
}

Control shownWith(Control c, std::string key, std::vector<ShownFor> values)
{
    // The control is shown only while the control keyed by key holds one of the values. Each
    // ShownFor also carries the caption to show for that value.
    c.shownWith = std::move(key);
    c.shownFor = std::move(values);
    return c;
}

// The window's control of each key.
std::vector<Control> named(std::vector<Control> controls,
                           std::initializer_list<std::pair<std::string_view, const char*>> names)
{
    // A key with no listed name keeps an empty name, and a name for a key that no control has is
    // ignored. Every control with a matching key gets the name, and a key listed twice keeps its
    // last name.
    for (const auto& [key, name] : names) {
        for (auto& c : controls) {
            if (c.key == key)
                c.name = name;
        }
    }
    return controls;
}

std::vector<Control> typewriter()
{
    const std::string text = "Text Properties";
    const std::string applet = "Applet Properties";
    return {
        control("text", "Input the text you wish to scroll:", ControlKind::MultiLine, text),
        list("font", "Font:", FontList, text),
        number("font_size", "Font Size:", text, &kTyperFontSizeCheck),
        colour("text_color", "Text Color:", true, text),
        fileName("background_image", "Backgroud Image:", kImageFilter, applet),
        colour("background_color", "Backgroud Color:", true, applet),
        list("loop", "Loop the animation:", LoopCountList, applet, "0 - Infinite"),
        number("width", "Applet Width:", applet, &kTyperWidthCheck),
        number("height", "Applet Height:", applet, &kTyperHeightCheck),
        number("speed", "Speed of Typing:", applet, &kTyperSpeedCheck),
    };
}

std::vector<Control> swirly()
{
    // No control here passes a group, so each keeps an empty one.
    return {
        control("text", "Input the text you wish to color swirl:", ControlKind::MultiLine),
        number("width", "Applet Width (pixels):"),
        number("height", "Applet Height (pixels):"),
        list("font", "Font:", FontList),
        number("font_size", "Font Size (point):"),
        number("y_location", "Vertical location of text (in pixels from top of applet):"),
        number("x_location", "Horizontal location of text (in pixels from left side of applet):"),
        colour("background_color", "Background Color:", false),
    };
}

std::vector<Control> clock()
{
    const std::string applet = "Applet Properties";
    const std::string text = "Text Properties";
    const std::string type = "Clock type";
    return {
        number("width", "Applet Width:", applet),
        number("height", "Applet Height:", applet),
        colour("background_color", "Backgroud Color:", true, applet),
        list("font", "Font:", FontList, text),
        number("font_size", "Font Size(pt):", text),
        line("follow_text", "Text to follow the clock:", text),
        radio("clock_type", type, {{"24", "24 hour clock"}, {"12", "12 hour clock"}}),
        check("show_seconds", "Show seconds", type),
        check("show_ampm", "Show am/pm", type),
        check("show_date", "Show date", type),
        radio("timezone_mode", "Timezone",
              {{"yours", "Time is displayed in your Timezone to all users viewing your page"},
               {"users", "Time is displayed in the user's Timezone"}}),
        shownWith(number("timezone", "Your Timezone (for example, enter -5 for GMT-5):", "Timezone"),
                  "timezone_mode", {{"yours", "Your Timezone (for example, enter -5 for GMT-5):"}}),
    };
}

std::vector<Control> buttonProperties()
{
    auto horizontal = list("horizontal_alignment", "Horizontal Alignment:",
                           std::initializer_list<const char*>{"left", "center", "right"}, "Text");
    // Not editable, so any start would be checked against the three entries; none is set here.
    horizontal.editable = false;
    auto vertical = list("vertical_alignment", "Vertical Alignment:",
                         std::initializer_list<const char*>{"top", "center", "bottom"}, "Text");
    vertical.editable = false;
    return {
        number("width", "Applet Width:", "Applet"),
        number("height", "Applet Height:", "Applet"),
        line("font", "Font:", "Text"),
        number("font_size", "Font Size:", "Text"),
        colour("text_color", "Text Color:", true, "Text"),
        std::move(horizontal),
        std::move(vertical),
        colour("background_color", "Backgroud Color:", true, "Button"),
        line("highlight", "3D Highlight:", "Button"),
    };
}

std::vector<Control> button()
{
    const std::string normal = "Button properties when mouse pointer is not interacting with the button:";
    const std::string over = "Button properties when mouse pointer is moved over the button:";
    const std::string clicked = "Button properties when mouse pointer is clicked on the button:";
    // A SubForm must carry fields, so collectProblems reports "no fields" if the assignment below
    // is removed.
    auto properties = control("properties", "Applet/Text Properties", ControlKind::SubForm, "Applet Properties");
    // These names belong to the properties window, so Combo1 can name both this inner background
    // colour and the outer form's target list.
    properties.fields = named(buttonProperties(), {{"width", "Text26"}, {"height", "Text25"}, {"font", "Text4"},
                                                   {"font_size", "Text3"}, {"text_color", "Combo2"},
                                                   {"horizontal_alignment", "Combo3"}, {"vertical_alignment", "Combo4"},
                                                   {"background_color", "Combo1"}, {"highlight", "Text30"}});
    return {
        fileName("normal_image", "Button Image:", kButtonImageFilter, normal),
        line("normal_text", "Text you wish to be on the button:", normal),
        fileName("over_image", "Button Image:", kButtonImageFilter, over),
        line("over_text", "Text you wish to be on the button:", over),
        fileName("over_sound", "Play this sound:", kButtonSoundFilter, over),
        fileName("clicked_image", "Button Image:", kButtonImageFilter, clicked),
        line("clicked_text", "Text you wish to be on the button:", clicked),
        line("url", "Go to this URL when button is clicked:", clicked),
        list("target", "Name of Frame to target:", TargetFrameList, clicked),
        fileName("clicked_sound", "Play this sound:", kButtonSoundFilter, clicked),
        std::move(properties),
    };
}

std::vector<Control> statusBar()
{
    return {line("text", "Type the text you wish to scroll in the status bar:")};
}

std::vector<Control> fade()
{
    // Both speed sliders start at kFadeSpeedStart, which collectProblems checks against
    // kFadeSpeedMin and kFadeSpeedMax.
    return {
        colour("fade_in_from", "Fade from this color:", false, "Fade-in"),
        colour("fade_in_to", "Fade into this color:", false, "Fade-in"),
        slider("fade_in_speed", "Speed of fade:", kFadeSpeedMin, kFadeSpeedMax, kFadeSpeedStart, "Fade-in"),
        colour("fade_out_from", "Fade from this color:", false, "Fade-out"),
        colour("fade_out_to", "Fade out to this color:", false, "Fade-out"),
        slider("fade_out_speed", "Speed of fade:", kFadeSpeedMin, kFadeSpeedMax, kFadeSpeedStart, "Fade-out"),
    };
}

std::vector<Control> password()
{
    return {
        radio("type", "Password type",
              {{"one", "Have one password that users type to be allowed into a specific Web page.\n"
                       "For example, everyone who types the password \"bluebird\" is let into\n"
                       "the one page that you choose, such as members.html."},
               {"different", "Have different passwords that allow users into different Web pages.\n"
                             "For example, a user who types \"gold\" is let into gold.html, and a\n"
                             "user who types \"silver\" into silver.html."}},
              "one"),
        shownWith(line("password", "Password:"), "type", {{"one", "Password:"}}),
        shownWith(line("address", "URL of Web page to display when user types in correct password:"), "type",
                  {{"one", "URL of Web page to display when user types in correct password:"},
                   {"different", "URL of Web page to display when user types in password:"}}),
    };
}

// The effect panel's caption of one control, for each effect that shows it.
template <typename Caption>
std::vector<ShownFor> perEffect(Caption caption)
{
    // Calls caption for each effect in kImageEffects order and keeps only the non-empty results.
    // For example, only(Fade, secondCaption) yields just {"Image Fade", "Image #2 filename:"}.
    std::vector<ShownFor> out;
    for (const auto effect : kImageEffects) {
        const auto& panel = effectPanel(effect);
        if (const std::string_view text = caption(effect, panel); !text.empty())
            out.push_back({std::string(imageEffectName(effect)), std::string(text)});
    }
    return out;
}

std::vector<Control> imageEffects()
{
    const std::string settings = "Settings";
    // Wraps a caption getter so that it answers for one effect and gives an empty view for the
    // rest. This lets one panel field, Text2's caption, feed three controls, each tied to a single
    // effect.
    const auto only = [](ImageEffect wanted, auto caption) {
        return [wanted, caption](ImageEffect effect, const EffectPanel& panel) {
            return effect == wanted ? caption(panel) : std::string_view();
        };
    };
    const auto fourth = [](const EffectPanel& p) { return p.fourthCaption; };

    // Range and start are zero because each effect's ShownFor carries its own min, max and start.
    // The cleared start makes collectProblems skip the control's own range check.
    auto sliderControl = slider("slider", "", 0, 0, 0, settings);
    sliderControl.start.clear();  // each effect sets its own
    std::vector<ShownFor> sliders;
    for (const auto effect : kImageEffects) {
        const auto& p = effectPanel(effect);
        // Lake's panel hides the slider, so three entries result: fade 1 to 255 from 125, cube 70
        // to 250 from 70, and ripple 1 to 50 from 20.
        if (p.sliderShown)
            sliders.push_back({std::string(imageEffectName(effect)), std::string(p.sliderCaption), p.sliderMin,
                               p.sliderMax, p.sliderStart});
    }

    std::vector<Control> out{
        list("effect", "Pick an effect:", kImageEffectNames),
        shownWith(number("width", "", settings), "effect",
                  perEffect([](ImageEffect, const EffectPanel& p) { return p.widthCaption; })),
        shownWith(number("height", "", settings), "effect",
                  perEffect([](ImageEffect, const EffectPanel& p) { return p.heightCaption; })),
        shownWith(fileName("image", "", kImageEffectsBrowseFilter, settings), "effect",
                  perEffect([](ImageEffect, const EffectPanel& p) { return p.imageCaption; })),
        shownWith(fileName("second_image", "", kImageEffectsBrowseFilter, settings), "effect",
                  perEffect(only(ImageEffect::Fade, [](const EffectPanel& p) { return p.secondCaption; }))),
        shownWith(colour("background_color", "", false, settings), "effect",
                  perEffect(only(ImageEffect::Cube, [](const EffectPanel& p) { return p.secondCaption; }))),
        shownWith(line("url", "", settings), "effect",
                  perEffect(only(ImageEffect::Lake, [](const EffectPanel& p) { return p.secondCaption; }))),
        shownWith(number("pause", "", settings), "effect", perEffect(only(ImageEffect::Fade, fourth))),
        shownWith(number("frames", "", settings), "effect", perEffect(only(ImageEffect::Ripple, fourth))),
        shownWith(list("target", "", TargetFrameList, settings), "effect",
                  perEffect(only(ImageEffect::Lake, fourth))),
        shownWith(std::move(sliderControl), "effect", std::move(sliders)),
    };
    const char* rotationKeys[] = {"rotation_x", "rotation_y", "rotation_z"};
    for (std::size_t i = 0; i < 3; ++i) {
        // Each rotation slider shows for Image Cube only, with the same range and start as its
        // own, so both range checks pass (1 ≤ 10 ≤ 75).
        out.push_back(shownWith(slider(rotationKeys[i], std::string(kRotationCaptions[i]), kRotationMin,
                                       kRotationMax, kRotationStart, "Rotation"),
                                "effect", {{std::string(imageEffectName(ImageEffect::Cube)),
                                            std::string(kRotationCaptions[i]), kRotationMin, kRotationMax,
                                            kRotationStart}}));
    }
    // A control's own caption is its first effect's.
    for (auto& c : out) {
        // width has an empty label, and its first ShownFor is Image Fade's "Applet Width:", so
        // that becomes its label. A control with its own label keeps it.
        if (c.label.empty() && !c.shownFor.empty())
            c.label = c.shownFor.front().label;
    }
    return out;
}

std::vector<Control> animation()
{
    // A Rows control repeats its fields once per row, and collectProblems checks them with the
    // path "animation: frames.".
    auto frames = control("frames", "Animation Image List", ControlKind::Rows, "Animation Image List");
    frames.fields = {
        fileName("file", "Animation Image List", kImageFilter),
        number("pause", "Pause after image is loaded (ms):", "Pauses", &kFramePauseCheck),
        control("transition", "Transition to next image:", ControlKind::Transition, "Transitions"),
        line("url", "Type URL to link this image to:", "URL"),
        fileName("sound", "Enter sound file to play when image loads:", kSoundFilter, "Sounds"),
    };
    // Rebinds fields to the named copy, because named() takes the vector by value and returns it.
    frames.fields = named(std::move(frames.fields), {{"file", "List1"}, {"pause", "Text1"}, {"transition", "Combo3"},
                                                     {"url", "Text2"}, {"sound", "Text3"}});
    const std::string applet = "Applet properties";
    // Built with fileName for its filter, then switched to Project kind. collectProblems requires
    // a filter for Project controls just as for file names.
    auto project = fileName("project", "Open...", kProjectFileFilter, "File");
    project.kind = ControlKind::Project;
    return {
        std::move(project),
        std::move(frames),
        number("width", "Applet Width:", applet, &kAnimWidthCheck),
        number("height", "Applet Height:", applet, &kAnimHeightCheck),
        colour("background_color", "Background Color:", false, applet),
        list("loop", "Loop the animation:", LoopCountList, applet, "0 - Infinite"),
    };
}

const char* const kTargetCaption = "Frame to target (type _Blank to have the URL open in a new browser window):";

std::vector<Control> animationWizard()
{
    // Names controls are not built by fileName, so the filter is set directly. collectProblems
    // does not require one for this kind.
    auto images = control("images", "Animation Image List:", ControlKind::Names, "Choose Animation Images");
    images.filter = kImageFilter;
    auto url = line("url",
                    "If you wish your animation to link to another Web page when the user clicks on it, then "
                    "specify the URL of that page below:",
                    "URL");
    url.start = "http://";
    const std::string applet = "Set Applet Properties";
    return {
        std::move(images),
        number("delay",
               "Specify the delay between frames for your animation (in milliseconds).  The default setting is "
               "100ms.",
               "Frame Delay"),
        std::move(url),
        list("target", kTargetCaption, TargetFrameList, "URL"),
        fileName("sound",
                 "If you want the animation to play a sound file when it runs, specify the sound file below (AU "
                 "format only):",
                 kSoundFilter, "Sounds"),
        number("width",
               "Enter the Applet Width in pixels (this is usually the width of the images in your animation):",
               applet),
        number("height",
               "Enter the Applet Height in pixels (this is usually the height of the images in your animation):",
               applet),
        colour("background_color", "Backgroud Color:", true, applet),
        list("alignment", "Set the applet's Alignment to neighboring text:", AlignmentList, applet),
        list("loop",
             "Enter the number of times you want the animation to loop.  You can specify \"Infinite\" to make "
             "your animation keep running.",
             LoopCountList, applet, "0 - Infinite"),
    };
}

std::vector<Control> billboard()
{
    // The direction list offers the text of each kBillboardDirections entry, in that table's
    // order.
    std::vector<std::string> directions;
    for (const auto& d : kBillboardDirections)
        directions.emplace_back(d.text);
    auto images = control("images", "Billboard Image List:", ControlKind::Rows, "Choose Billboard Images");
    auto url = line("url",
                    "If you wish your billboard images to link to another Web page when the user clicks on it, "
                    "then specify the URL of that page below:",
                    "URL");
    url.start = "http://";
    images.fields = {
        fileName("file", "Image:", kImageFilter),
        std::move(url),
        list("target", kTargetCaption, TargetFrameList, "URL"),
        list("direction", "Specify the direction you want the image to move in:", directions, "Direction"),
    };
    images.fields = named(std::move(images.fields),
                          {{"file", "Label12"}, {"url", "Text2"}, {"target", "Combo3"}, {"direction", "Combo1"}});
    const std::string applet = "Set Applet Properties";
    return {
        std::move(images),
        number("width",
               "Enter the Applet Width in pixels (this is usually the width  of the images in your billboard):",
               applet),
        number("height",
               "Enter the Applet Height in pixels (this is usually the height of the images in your billboard):",
               applet),
        colour("background_color", "Backgroud Color:", false, applet),
        list("alignment", "Set the applet's Alignment to neighboring text:", AlignmentList, applet),
        number("delay",
               "Specify the delay between images for your billboard (in seconds).  The default setting is "
               "1second.",
               "Frame Delay"),
    };
}

// The main window's caption and words for each window.
struct MainEntry {
    const char* window;
    const char* caption;
    const char* summary;
};

// window is matched against GeneratorForm::window by form(). A window with no entry keeps an empty
// caption and summary, which formProblems reports.
constexpr MainEntry kMainEntries[]{
    {"Anim", "Animator Applet",
     "Create animations, scrolling billboard ads, and slideshows using this applet.  This is for advanced users."},
    {"AnimWizard", "Animation Wizard", "This wizard helps you to make exciting animations step by step."},
    {"BBWizard", "Billboard Wizard", "This wizard helps you to make scrolling billboard animations step by step."},
    {"DynaBut", "Dynamic Button Applet",
     "Create buttons that change when the user's mouse moves over them and displays a new Web page when the user "
     "clicks on them."},
    {"StatusBar", "Scrolling Text Applet", "Create text that scrolls in the status bar of the user's browser."},
    {"ImageEffects", "Image Effects",
     "Make your images go wild by applying these effects to them.  The Image Fade, Lake Reflection, Image Cube, and "
     "Ripple applets produce amazing effects for your Web pages."},
    {"Swirly", "Swirly Text Applet", "Create text that swirls in different colors."},
    {"Typer", "Typewriter Applet",
     "Create text that is typed onto your Web page one letter at a time - like using a typewriter."},
    {"Clock", "Clock Applet", "Create a working clock on your Web page that tells the date and time."},
    {"Password", "Password Applet",
     "Protect your Web pages with a password so only people with a password can see it."},
    {"Fade", "Fading Applet",
     "Give your Web page the effect of fading from color to color as the user loads your Web page and as he/she "
     "leaves the page."},
};

GeneratorForm form(std::string name, std::string title, std::string window, std::vector<Control> controls,
                   bool wholePage = false)
{
    GeneratorForm f{std::move(name), std::move(title), std::move(window), {}, {}, wholePage, std::move(controls)};
    // The loop does not stop at a match, so if two entries shared a window, the later one's
    // caption and summary would be kept.
    for (const auto& entry : kMainEntries) {
        if (f.window == entry.window) {
            f.caption = entry.caption;
            f.summary = entry.summary;
        }
    }
    return f;
}

void collectProblems(const std::vector<Control>& controls, const std::string& where, std::vector<std::string>& out)
{
    // Messages read as where + key + ": " + text. A nested field gives, for example, "button:
    // properties.width: no caption".
    const auto problem = [&](const Control& c, const std::string& what) {
        out.push_back(where + c.key + ": " + what);
    };
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = controls[i];
        if (c.key.empty())
            out.push_back(where + "a control without a key");
        // Each control is compared only with earlier ones, so each copy is reported once per
        // earlier copy: a key used three times gives three messages.
        for (std::size_t j = 0; j < i; ++j) {
            if (controls[j].key == c.key)
                problem(c, "the key is used twice");
        }
        if (c.label.empty())
            problem(c, "no caption");
        // SubForm and Rows controls must have fields, and every other kind must have none.
        const bool hasFields = c.kind == ControlKind::SubForm || c.kind == ControlKind::Rows;
        if (hasFields != !c.fields.empty())
            problem(c, hasFields ? "no fields" : "fields on a control that holds none");
        switch (c.kind) {
        case ControlKind::List:
            if (c.entries.empty())
                problem(c, "a list without entries");
            // An editable list may start on typed text, so only a fixed list has its start checked
            // against the entries.
            if (!c.editable && !c.start.empty() &&
                std::find(c.entries.begin(), c.entries.end(), c.start) == c.entries.end())
                problem(c, "the start value is none of the entries");
            break;
        case ControlKind::Radio:
            if (c.entries.size() < 2 || c.entries.size() != c.entryLabels.size())
                problem(c, "a radio group needs two or more values, each with its caption");
            if (!c.start.empty() && std::find(c.entries.begin(), c.entries.end(), c.start) == c.entries.end())
                problem(c, "the start value is none of the values");
            break;
        case ControlKind::Check:
            if (c.start != "true" && c.start != "false")
                problem(c, "a check box starts true or false");
            break;
        case ControlKind::Slider: {
            const auto inRange = [](const std::string& text, int min, int max) {
                int n = 0;
                const auto end = text.data() + text.size();
                // from_chars must consume the whole text, so "", "12a" and " 5" fail. "125" with a
                // range of 1 to 255 passes.
                const auto [ptr, ec] = std::from_chars(text.data(), end, n);
                return !text.empty() && ec == std::errc() && ptr == end && n >= min && n <= max;
            };
            // A slider that each choice sets (the image effects') has no start of its own.
            if ((c.shownFor.empty() || !c.start.empty()) && !inRange(c.start, c.min, c.max))
                problem(c, "the start value is outside the slider's range");
            for (const auto& s : c.shownFor) {
                // Each ShownFor start is turned into text and checked against that value's own min
                // and max.
                if (!inRange(std::to_string(s.start), s.min, s.max))
                    problem(c, "the start value for \"" + s.value + "\" is outside its range");
            }
            break;
        }
        case ControlKind::FileName:
        case ControlKind::Project:
            // Project controls are made by fileName and keep its filter, so both kinds need one.
            if (c.filter.empty())
                problem(c, "a Browse button without a filter");
            break;
        default:
            break;
        }
        // Only Number controls may carry a check.
        if (c.check && c.kind != ControlKind::Number)
            problem(c, "a number check on a field that is no number field");
        // An empty start that its check would empty stays as it is.
        if (c.check && numberCheckFails(*c.check, c.start) && !(c.start.empty() && c.check->emptiesField))
            problem(c, "its own check refuses the start value");
        // shownWith and shownFor must be set together.
        if (c.shownWith.empty() != c.shownFor.empty())
            problem(c, "shown with a control but for no value, or the other way round");
        if (!c.shownWith.empty()) {
            // findControl searches only this level's controls, so a field cannot be shown with a
            // control of its enclosing form.
            const Control* owner = findControl(controls, c.shownWith);
            if (!owner)
                problem(c, "shown with a control that is not there");
            for (const auto& s : c.shownFor) {
                // Each ShownFor value must be one of the owner's entries, such as the picker's
                // effect names for the image effects window. Without an owner, only the captions
                // are checked.
                if (owner && std::find(owner->entries.begin(), owner->entries.end(), s.value) == owner->entries.end())
                    problem(c, "shown for \"" + s.value + "\", which its control does not offer");
                if (s.label.empty())
                    problem(c, "no caption for \"" + s.value + "\"");
            }
        }
        // Recurses with the path extended by the key and a dot. For a control without fields, the
        // call adds nothing.
        collectProblems(c.fields, where + c.key + ".", out);
    }
}

}  // namespace

std::string_view controlKindName(ControlKind kind)
{
    // Names each kind with a lowercase word; a value outside the listed enumerators also gets
    // "line".
    switch (kind) {
    case ControlKind::Line: return "line";
    case ControlKind::MultiLine: return "multiline";
    case ControlKind::Number: return "number";
    case ControlKind::List: return "list";
    case ControlKind::Check: return "check";
    case ControlKind::Radio: return "radio";
    case ControlKind::Colour: return "colour";
    case ControlKind::FileName: return "file";
    case ControlKind::Slider: return "slider";
    case ControlKind::Transition: return "transition";
    case ControlKind::SubForm: return "subform";
    case ControlKind::Rows: return "rows";
    case ControlKind::Names: return "names";
    case ControlKind::Project: return "project";
    }
    return "line";
}

const std::vector<GeneratorForm>& generatorForms()
{
    // The main window's order: its first column, then its second.
    static const std::vector<GeneratorForm> forms{
        form("animation", "Animations/Billboards/Slideshows", "Anim", named(animation(), {{"project", "mnuOpen"}, {"frames", "List1"}, {"width", "Text20"}, {"height", "Text21"}, {"background_color", "Text1"}, {"loop", "Combo3"}})),
        form("animation-wizard", "Animation Wizard", "AnimWizard", named(animationWizard(), {{"images", "List1"}, {"delay", "Text1"}, {"url", "Text2"}, {"target", "Combo2"}, {"sound", "Text3"}, {"width", "Text20"}, {"height", "Text21"}, {"background_color", "Combo4"}, {"alignment", "Combo1"}, {"loop", "Combo3"}})),
        form("billboard", "Billboard Wizard", "BBWizard", named(billboard(), {{"images", "List1"}, {"width", "Text20"}, {"height", "Text21"}, {"background_color", "Combo4"}, {"alignment", "Combo2"}, {"delay", "Text1"}})),
        form("button", "Dynamic Button", "DynaBut", named(button(), {{"normal_image", "Text2"}, {"normal_text", "Text5"}, {"over_image", "Text6"}, {"over_text", "Text22"}, {"over_sound", "Text28"}, {"clicked_image", "Text23"}, {"clicked_text", "Text24"}, {"url", "Text27"}, {"target", "Combo1"}, {"clicked_sound", "Text29"}, {"properties", "Command6"}})),
        form("statusbar", "Status Bar Scrolling Text", "StatusBar", named(statusBar(), {{"text", "Text1"}}), true),
        form("image-effects", "Image Effects", "ImageEffects", named(imageEffects(), {{"effect", "Combo1"}, {"width", "Text5"}, {"height", "Text6"}, {"image", "Text1"}, {"second_image", "Text2"}, {"background_color", "Text2"}, {"url", "Text2"}, {"pause", "Text4"}, {"frames", "Text4"}, {"target", "Combo2"}, {"slider", "Slider2"}, {"rotation_x", "Slider1(0)"}, {"rotation_y", "Slider1(1)"}, {"rotation_z", "Slider1(2)"}})),
        form("swirly", "Swirly Text", "Swirly", named(swirly(), {{"text", "Text7"}, {"width", "Text10"}, {"height", "Text11"}, {"font", "Combo1"}, {"font_size", "Text9"}, {"y_location", "Text2"}, {"x_location", "Text3"}, {"background_color", "Text1"}})),
        form("typewriter", "Typewriter Text", "Typer", named(typewriter(), {{"text", "Text16"}, {"font", "Combo1"}, {"font_size", "Text19"}, {"text_color", "Combo6"}, {"background_image", "Text17"}, {"background_color", "Combo4"}, {"loop", "Combo7"}, {"width", "Text13"}, {"height", "Text12"}, {"speed", "Text18"}})),
        form("clock", "Clock Applet", "Clock", named(clock(), {{"width", "Text1"}, {"height", "Text2"}, {"background_color", "Combo4"}, {"font", "Combo1"}, {"font_size", "Text19"}, {"follow_text", "Text3"}, {"clock_type", "Frame3"}, {"show_seconds", "Check1"}, {"show_ampm", "Check2"}, {"show_date", "Check3"}, {"timezone_mode", "Frame4"}, {"timezone", "Text4"}})),
        form("password", "Password Protection", "Password", named(password(), {{"type", "Frame1"}, {"password", "Text1"}, {"address", "Text2"}}), true),
        form("fade", "Fade-in/Fade-out", "Fade", named(fade(), {{"fade_in_from", "Text1"}, {"fade_in_to", "Text2"}, {"fade_in_speed", "Slider1"}, {"fade_out_from", "Text3"}, {"fade_out_to", "Text4"}, {"fade_out_speed", "Slider2"}}), true),
    };
    // The vector is built on the first call only. References from here and pointers from
    // findGeneratorForm point into it and stay valid until the program ends.
    return forms;
}

const GeneratorForm* findGeneratorForm(std::string_view name)
{
    for (const auto& f : generatorForms()) {
        // Matches the form's name, not its window, so "fade" is found but "Fade" gives nullptr.
        if (f.name == name)
            return &f;
    }
    return nullptr;
}

const Control* findControl(const std::vector<Control>& controls, std::string_view key)
{
    for (const auto& c : controls) {
        // Returns the first match, so with a repeated key the later control is never found;
        // collectProblems reports such repeats.
        if (c.key == key)
            return &c;
    }
    return nullptr;
}

std::vector<std::string> formProblems(const GeneratorForm& form)
{
    std::vector<std::string> out;
    // A window missing from kMainEntries leaves caption and summary empty, and is caught here.
    if (form.name.empty() || form.title.empty() || form.window.empty() || form.caption.empty() ||
        form.summary.empty())
        out.push_back(form.name + ": a form needs its name, its window's caption and form name, and the main "
                                  "window's caption and words");
    // Every control problem is prefixed with the form's name and ": ", and nested fields extend
    // this path.
    collectProblems(form.controls, form.name + ": ", out);
    return out;
}

}  // namespace quillon
