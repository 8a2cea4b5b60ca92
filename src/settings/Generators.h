// The generators quillon-gen knows, each filled from a settings object.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Settings.h"
#include "animator/AnimatorTag.h"
#include "snippet/Result.h"

namespace quillon::settings {

struct Options {
    std::string saveProject;  // --save-project FILE, for generators that save projects
    // Where a generator of long texts (the animation editor's) may write its
    // text as it is made, returning an empty one; unset, it returns the text.
    std::function<void(std::string_view)> output;
};

struct GeneratorEntry {
    std::string_view name;
    std::string_view summary;
    std::function<GeneratorResult(Settings&, const Options&)> run;
    bool savesProjects = false;
    bool writesWholePage = false;  // a complete page already: --page leaves it as it is
};

// Each family adds its own generators.
void addTextGenerators(std::vector<GeneratorEntry>& list);
void addButtonGenerators(std::vector<GeneratorEntry>& list);
void addPageGenerators(std::vector<GeneratorEntry>& list);
void addEffectsGenerators(std::vector<GeneratorEntry>& list);
void addAnimatorGenerators(std::vector<GeneratorEntry>& list);

std::vector<GeneratorEntry> allGenerators();

// The animation editor's settings without a project key: what File > Save
// keeps of them.
AnimationSettings readAnimationEditor(Settings& in);

}  // namespace quillon::settings
