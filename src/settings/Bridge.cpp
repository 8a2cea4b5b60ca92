/*
 * Exposes the engine's generator descriptions and generator runs as JSON text for front ends.
 * formsJson serialises every generator form and the transition table. generateJson looks up a
 * generator by name, reads the settings, runs it, and reports html, a refusal or an error.
 * openProjectJson and saveProjectJson convert between project files and the animation editor's
 * settings. Every answer goes through dump, so invalid UTF-8 in any of them is replaced rather
 * than thrown on.
 */
#include "Bridge.h"

#include <nlohmann/json.hpp>

#include "Generators.h"
#include "animator/ProjectFile.h"
#include "animator/Transitions.h"
#include "forms/GeneratorForms.h"
#include "player/PlayerPage.h"

namespace quillon::settings {

namespace {

using nlohmann::json;

json strings(const std::vector<std::string>& list)
{
    // Starting from json::array makes an empty list serialise as [] rather than null.
    json out = json::array();
    for (const auto& s : list)
        out.push_back(s);
    return out;
}

json controlJson(const Control& c)
{
    // key, label, kind and start are written for every control; each remaining member is written
    // only where it applies.
    json out{{"key", c.key}, {"label", c.label}, {"kind", std::string(controlKindName(c.kind))}, {"start", c.start}};
    if (!c.group.empty())
        out["group"] = c.group;
    if (!c.name.empty())
        out["name"] = c.name;
    // List and Colour controls always carry entries, even when empty, so readers can rely on the
    // key for those kinds; other kinds include it only when they have entries.
    if (!c.entries.empty() || c.kind == ControlKind::List || c.kind == ControlKind::Colour)
        out["entries"] = strings(c.entries);
    if (!c.entryLabels.empty())
        out["entryLabels"] = strings(c.entryLabels);
    // editable is written for every List control, false included, and for no other kind.
    if (c.kind == ControlKind::List)
        out["editable"] = c.editable;
    if (c.check)
        out["check"] = {{"message", std::string(c.check->message)}, {"emptiesField", c.check->emptiesField}};
    if (c.kind == ControlKind::Slider) {
        out["min"] = c.min;
        out["max"] = c.max;
    }
    if (!c.filter.empty())
        out["filter"] = c.filter;
    // shownFor is written only together with shownWith, and each of its entries carries min, max
    // and start only for sliders.
    if (!c.shownWith.empty()) {
        out["shownWith"] = c.shownWith;
        json shown = json::array();
        for (const auto& s : c.shownFor) {
            json one{{"value", s.value}, {"label", s.label}};
            if (c.kind == ControlKind::Slider) {
                one["min"] = s.min;
                one["max"] = s.max;
                one["start"] = s.start;
            }
            shown.push_back(std::move(one));
        }
        out["shownFor"] = std::move(shown);
    }
    if (!c.fields.empty()) {
        json fields = json::array();
        for (const auto& f : c.fields)
            fields.push_back(controlJson(f));
        out["fields"] = std::move(fields);
    }
    return out;
}

std::string_view boxChangeName(DirectionBoxChange change)
{
    switch (change) {
    case DirectionBoxChange::Fill: return "fill";
    case DirectionBoxChange::Clear: return "clear";
    case DirectionBoxChange::Keep: return "keep";
    }
    // Reached only for a value outside the three listed cases, which falls back to keep.
    return "keep";
}

std::string dump(const json& value)
{
    // Invalid UTF-8 from a settings text is replaced, never thrown on.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

std::string formsJson()
{
    json generators = json::array();
    for (const auto& form : generatorForms()) {
        json controls = json::array();
        for (const auto& c : form.controls)
            controls.push_back(controlJson(c));
        generators.push_back({{"name", form.name},
                              {"title", form.title},
                              {"window", form.window},
                              {"caption", form.caption},
                              {"summary", form.summary},
                              {"wholePage", form.wholePage},
                              {"controls", std::move(controls)}});
    }
    json transitions = json::array();
    for (const auto& t : kTransitionTable) {
        json directions = json::array();
        for (const auto d : t.directions)
            directions.push_back(std::string(d));
        transitions.push_back({{"name", std::string(t.name)},
                               {"description", std::string(t.description)},
                               {"directionLabel", std::string(t.directionLabel)},
                               {"box", std::string(boxChangeName(t.box))},
                               {"directions", std::move(directions)},
                               {"directionEnabled", t.directionEnabled}});
    }
    return dump(json{{"generators", std::move(generators)}, {"transitions", std::move(transitions)}});
}

std::string generateJson(std::string_view generator, std::string_view settingsText, bool asPage)
{
    // The generator list is built on the first call and reused afterwards; the loop keeps the last
    // entry whose name matches.
    static const auto generators = allGenerators();
    const GeneratorEntry* entry = nullptr;
    for (const auto& g : generators) {
        if (g.name == generator)
            entry = &g;
    }
    if (!entry)
        return dump(json{{"error", "unknown generator '" + std::string(generator) + "'"}});

    json settings;
    try {
        // parseSettings and the Settings reader can throw SettingsError, which the outer catch
        // turns into an error answer with no warnings.
        settings = parseSettings(settingsText, "settings");
        Settings reader(settings, "settings");
        json warnings = json::array();
        try {
            GeneratorResult result = entry->run(reader, Options{});
            // Warnings are collected after run, so they include the ones raised while the
            // generator read its keys.
            for (const auto& w : reader.warnings())
                warnings.push_back(w);
            if (result.refused())
                return dump(json{{"refusal", result.refusal().message},
                                 {"focus", result.refusal().focus},
                                 {"warnings", std::move(warnings)}});
            auto& made = result.generated();
            // asPage wraps the text in the player page only for generators that do not already
            // write a whole page; for those, html is the generated text unchanged.
            const std::string html = asPage && !entry->writesWholePage ? playerPage(made.text) : made.text;
            return dump(json{{"html", html}, {"advice", made.advice}, {"warnings", std::move(warnings)}});
        } catch (const CheckRefusal& e) {
            for (const auto& w : reader.warnings())
                warnings.push_back(w);
            return dump(json{{"refusal", e.what()}, {"focus", ""}, {"warnings", std::move(warnings)}});
        }
    } catch (const SettingsError& e) {
        return dump(json{{"error", e.what()}});
    }
}

std::string openProjectJson(const std::string& path, std::string_view shownName)
{
    const auto loaded = readProjectFile(path);
    // The reason is set into the editor's sentence; for example, shownName a.qan with reason x
    // gives "The animation a.qan could not be opened: x.".
    if (!loaded.ok())
        return dump(json{{"error", "The animation " + std::string(shownName) + " could not be opened: " +
                                       loaded.reason + "."}});
    const AnimationProject& project = loaded.project;
    json frames = json::array();
    for (const auto& f : project.frames) {
        frames.push_back(
            {{"file", f.file}, {"pause", f.pause}, {"transition", f.transition}, {"url", f.url}, {"sound", f.sound}});
    }
    return dump(json{{"settings",
                      {{"width", project.width},
                       {"height", project.height},
                       {"loop", project.loop},
                       {"frames", std::move(frames)}}}});
}

std::string saveProjectJson(std::string_view settingsText)
{
    json settings;
    try {
        settings = parseSettings(settingsText, "settings");
        Settings reader(settings, "settings");
        const AnimationProject project = projectOf(readAnimationEditor(reader));
        // formatProject produces the whole file text, which is returned to the caller rather than
        // written here.
        std::string text = formatProject(project);
        // What opening would refuse is not saved.
        if (const auto check = projectRecordOf("project", text); !check.ok())
            return dump(json{{"error", check.error}});
        // Warnings are gathered only after the record check passes; a failed check returns the
        // error alone.
        json warnings = json::array();
        for (const auto& w : reader.warnings())
            warnings.push_back(w);
        return dump(json{{"project", std::move(text)}, {"warnings", std::move(warnings)}});
    } catch (const SettingsError& e) {
        return dump(json{{"error", e.what()}});
    } catch (const CheckRefusal& e) {
        // Here a CheckRefusal becomes an error answer, whereas generateJson reports it as a
        // refusal.
        return dump(json{{"error", e.what()}});
    }
}

}  // namespace quillon::settings
