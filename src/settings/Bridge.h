// The engine as text in, text out, for front ends that speak JSON (the web
// page's module): the descriptions of every generator, and a generator run
// on a settings object exactly as quillon-gen runs it.
#pragma once

#include <string>
#include <string_view>

namespace quillon::settings {

// {"generators": [{name, title, window, caption, summary, wholePage, controls: [...]}, ...],
//  "transitions": [{name, description, directionLabel, box, directions, directionEnabled}, ...]}
// Each control: key, label, kind, start, and where they apply group, name,
// entries, entryLabels, editable, check {message, emptiesField}, min, max,
// filter, shownWith, shownFor [{value, label, min, max, start}], fields.
std::string formsJson();

// Runs the generator on one JSON object of settings. The answer is one of
//   {"html": TEXT, "advice": TEXT, "warnings": [...]}
//   {"refusal": MESSAGE, "focus": CONTROL, "warnings": [...]}   the window's message
//   {"error": MESSAGE}                                         settings it cannot take
// asPage wraps an applet's tag in the page that plays it with quillon-player.js.
std::string generateJson(std::string_view generator, std::string_view settingsText, bool asPage = false);

// A project file as File > Open fills the animation editor:
//   {"settings": {"width", "height", "loop", "frames": [{file, pause, transition, url, sound}]}}
//   {"error": MESSAGE}   the editor's sentence, naming the file as `shownName`
std::string openProjectJson(const std::string& path, std::string_view shownName);

// The animation editor's settings (keys as "animation" takes them, without
// "project") as File > Save writes them:
//   {"project": TEXT, "warnings": [...]}   the file's text, CR LF at its end
//   {"error": MESSAGE}                     settings it cannot take, or a record opening would refuse
std::string saveProjectJson(std::string_view settingsText);

}  // namespace quillon::settings
