/*
 * Collects every generator entry into one list, appended in the order text, button, pages, effects
 * and animator.
 */
#include "Generators.h"

namespace quillon::cli {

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

}  // namespace quillon::cli
