/*
 * Gathers the generators of every family into one list, in the order text, button, pages, effects,
 * animator.
 */
#include "Generators.h"

namespace quillon::settings {

std::vector<GeneratorEntry> allGenerators()
{
    std::vector<GeneratorEntry> list;
    addTextGenerators(list);
    addButtonGenerators(list);
    addPageGenerators(list);
    addEffectsGenerators(list);
    addAnimatorGenerators(list);
    return list;
}

}  // namespace quillon::settings
