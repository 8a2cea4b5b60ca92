/*
 * Finds and evaluates the per-field number checks held in kNumberChecks. numberCheckFor matches a
 * check by window and field name. numberCheckFails reads the field's leading number and tests it
 * against that check's condition.
 */
#include "snippet/NumberChecks.h"

#include "snippet/Fields.h"

namespace quillon {

bool numberCheckFails(const NumberCheck& check, std::string_view text)
{
    const double number = LeadingNumber(text);
    switch (check.condition) {
    case NumberCondition::BelowZero:
        return number < 0;
    case NumberCondition::ZeroOrBelow:
        return number <= 0;
    case NumberCondition::FilledAndZeroOrBelow:
        // This is the only condition that looks at the text itself: an empty field passes, while
        // "0" or "abc" fails, since both read as 0.
        return !text.empty() && number <= 0;
    case NumberCondition::BelowMinusTwo:
        return number < -2;
    }
    return false;
}

const NumberCheck* numberCheckFor(std::string_view window, std::string_view field)
{
    for (const auto& check : kNumberChecks) {
        if (check.window == window && check.field == field)
            return &check;
    }
    return nullptr;
}

}  // namespace quillon
