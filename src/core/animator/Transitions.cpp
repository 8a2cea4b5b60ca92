/*
 * Converts between the frame properties dialog's box texts and a frame's stored transition code,
 * which is a name followed by a three-character direction such as "(3)". It also splits a stored
 * code back into the name and the direction character the dialog shows.
 */
#include "animator/Transitions.h"

namespace quillon {

const TransitionInfo* findTransition(std::string_view name)
{
    for (const auto& t : kTransitionTable) {
        if (t.name == name)
            return &t;
    }
    return nullptr;
}

std::string_view directionSuffix(std::string_view directionText)
{
    static constexpr std::array<std::string_view, 9> kSuffixes{"(1)", "(2)", "(3)", "(4)", "(5)",
                                                               "(6)", "(7)", "(8)", "(r)"};
    for (std::size_t i = 0; i < kAllDirections.size(); ++i) {
        const auto entry = kAllDirections[i];
        // Either the whole entry or its first character alone counts, so both "3-Northeast corner"
        // and "3" give kSuffixes[2], which is "(3)".
        if (directionText == entry || directionText == entry.substr(0, 1))
            return kSuffixes[i];
    }
    return {};
}

TransitionCode storedTransitionCode(std::string_view transitionText, std::string_view directionText)
{
    std::string_view suffix = directionSuffix(directionText);
    // A named transition other than overwrite or shutter falls back to a random direction. For
    // example, "expand" with an unmatched direction stores "expand(r)", while an empty transition
    // stays empty.
    if (suffix.empty() && !(transitionText.empty() || transitionText == "overwrite" || transitionText == "shutter"))
        suffix = "(r)";
    TransitionCode code(transitionText);
    code.append(suffix);
    return code;
}

namespace {

// A code from a project file may end in ")" and still be too short to
// hold a direction; it is then shown whole, without a direction.
bool hasDirection(std::string_view code)
{
    return code.size() >= 3 && code.back() == ')';
}

}  // namespace

std::string_view transitionNameOf(std::string_view code)
{
    return hasDirection(code) ? code.substr(0, code.size() - 3) : code;
}

std::string_view directionOf(std::string_view code)
{
    // "expand(3)" has size 9, so its direction is the character at index 7, "3", and
    // transitionNameOf keeps the first 6 characters, "expand".
    return hasDirection(code) ? code.substr(code.size() - 2, 1) : std::string_view{};
}

}  // namespace quillon
