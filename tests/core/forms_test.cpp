// The descriptions of the generators' settings: whole, and their own
// checker finds what would make them wrong.
#include <gtest/gtest.h>

#include <functional>
#include <algorithm>
#include <set>
#include <stdexcept>

#include "forms/GeneratorForms.h"

namespace quillon {
namespace {

// Returns a reference into the form so that a case can plant its fault in place. An unknown key
// throws out_of_range carrying the key, so a mistyped case fails visibly instead of changing
// nothing.
Control& findMutable(GeneratorForm& form, std::string_view key)
{
    for (auto& c : form.controls) {
        if (c.key == key)
            return c;
    }
    throw std::out_of_range(std::string(key));
}

TEST(GeneratorForms, EveryGeneratorOnceInTheMainWindowsOrder)
{
    std::vector<std::string> names;
    std::set<std::string> windows;
    for (const auto& form : generatorForms()) {
        names.push_back(form.name);
        windows.insert(form.window);
        // The lookup by name must return the address of the very entry in the table.
        EXPECT_EQ(findGeneratorForm(form.name), &form);
    }
    const std::vector<std::string> expected{"animation", "animation-wizard", "billboard", "button",
                                            "statusbar", "image-effects",    "swirly",    "typewriter",
                                            "clock",     "password",         "fade"};
    EXPECT_EQ(names, expected);
    // The set drops repeats, so equal sizes mean no two generators share a window.
    EXPECT_EQ(windows.size(), expected.size());
    EXPECT_EQ(findGeneratorForm("fading-message"), nullptr);
}

TEST(GeneratorForms, EachDescriptionIsWhole)
{
    for (const auto& form : generatorForms()) {
        // Comparing with an empty vector prints every problem found when a description breaks.
        EXPECT_EQ(formProblems(form), std::vector<std::string>{}) << form.name;
        for (const auto& c : form.controls)
            EXPECT_FALSE(c.name.empty()) << form.name << "." << c.key << " names no control of its window";
    }
}

// A fault planted in a copy of a real description, and what the checker says.
TEST(GeneratorForms, ProblemsAreFound)
{
    struct Case {
        const char* form;
        std::function<void(GeneratorForm&)> plant;
        const char* problem;
    };
    // Each expected problem appears as one line prefixed by the form's name and a colon. Faults
    // inside a field are reported as control.field, and a duplicated key is reported under the key
    // it now shares.
    const Case cases[]{
        {"typewriter", [](GeneratorForm& f) { f.controls[1].key = f.controls[0].key; }, "text: the key is used twice"},
        {"typewriter", [](GeneratorForm& f) { findMutable(f, "width").start = "-5"; },
         "width: its own check refuses the start value"},
        {"fade", [](GeneratorForm& f) { findMutable(f, "fade_in_speed").start = "256"; },
         "fade_in_speed: the start value is outside the slider's range"},
        {"image-effects", [](GeneratorForm& f) { findMutable(f, "slider").shownFor[0].start = 0; },
         "slider: the start value for \"Image Fade\" is outside its range"},
        {"image-effects", [](GeneratorForm& f) { findMutable(f, "url").shownFor[0].value = "Image Swirl"; },
         "url: shown for \"Image Swirl\", which its control does not offer"},
        {"clock", [](GeneratorForm& f) { findMutable(f, "clock_type").start = "6"; },
         "clock_type: the start value is none of the values"},
        {"clock", [](GeneratorForm& f) { findMutable(f, "show_date").start = "yes"; },
         "show_date: a check box starts true or false"},
        {"button", [](GeneratorForm& f) { findMutable(f, "properties").fields[5].start = "middle"; },
         "properties.horizontal_alignment: the start value is none of the entries"},
        {"animation", [](GeneratorForm& f) { findMutable(f, "frames").fields[2].key = "pause"; },
         "frames.pause: the key is used twice"},
        {"billboard", [](GeneratorForm& f) { findMutable(f, "alignment").entries.clear(); },
         "alignment: a list without entries"},
        {"password", [](GeneratorForm& f) { findMutable(f, "address").label.clear(); }, "address: no caption"},
        {"statusbar", [](GeneratorForm& f) { f.controls[0].check = &kTyperWidthCheck; },
         "text: a number check on a field that is no number field"},
    };
    for (const auto& c : cases) {
        // Working on a copy leaves the shared table untouched for the other tests.
        GeneratorForm copy = *findGeneratorForm(c.form);
        c.plant(copy);
        const auto problems = formProblems(copy);
        // Only the presence of the expected line is checked, since one planted fault can set off
        // further problems.
        EXPECT_NE(std::find(problems.begin(), problems.end(), std::string(c.form) + ": " + c.problem), problems.end())
            << c.problem;
    }
}

}  // namespace
}  // namespace quillon
