/*
 * Reads settings keys according to a generator's control descriptions. Each read looks up the
 * control by key, seeds the output with the control's start value, and then calls the Settings
 * method that the control's kind asks for. An unknown generator, an unknown key, or a kind that
 * does not match the output type throws std::logic_error.
 */
#include "FormReader.h"

#include <charconv>
#include <stdexcept>

namespace quillon::settings {

namespace {

const std::vector<Control>& controlsOf(std::string_view generatorName)
{
    const GeneratorForm* form = findGeneratorForm(generatorName);
    if (!form)
        throw std::logic_error("no description of the generator " + std::string(generatorName));
    return form->controls;
}

// A choice among fixed values; nothing chosen is one more when the control starts so.
std::vector<std::string_view> allowedValues(const Control& c)
{
    std::vector<std::string_view> allowed;
    // An empty start value makes the empty string a permitted choice; for example, start "" with
    // entries left and right allows "", left and right.
    if (c.start.empty())
        allowed.emplace_back();
    allowed.insert(allowed.end(), c.entries.begin(), c.entries.end());
    return allowed;
}

}  // namespace

FormReader::FormReader(Settings& in, const std::vector<Control>& controls) : in_(in), controls_(controls) {}

FormReader::FormReader(Settings& in, std::string_view generatorName) : in_(in), controls_(controlsOf(generatorName))
{
}

const Control& FormReader::control(std::string_view key) const
{
    if (const Control* c = findControl(controls_, key))
        return *c;
    throw std::logic_error("no control described for the key " + std::string(key));
}

void FormReader::read(std::string_view key, std::string& out)
{
    const Control& c = control(key);
    // Seeding with the start value means it stands unless Settings replaces it.
    out = c.start;
    switch (c.kind) {
    case ControlKind::MultiLine:
        in_.multiline(key, out);
        return;
    case ControlKind::Number:
        // Numbers with a check go through Settings::number together with that check; unchecked
        // numbers are read as plain text.
        if (c.check)
            in_.number(key, out, *c.check);
        else
            in_.text(key, out);
        return;
    case ControlKind::List:
        // Editable lists accept any text; fixed lists accept only the allowed values.
        if (c.editable)
            in_.text(key, out);
        else
            in_.choice(key, out, allowedValues(c));
        return;
    case ControlKind::Radio:
        in_.choice(key, out, allowedValues(c));
        return;
    case ControlKind::Line:
    case ControlKind::Colour:
    case ControlKind::FileName:
    case ControlKind::Transition:
    case ControlKind::Project:
        in_.text(key, out);
        return;
    // Check, Slider and any other kind without text land here.
    default:
        throw std::logic_error("the key " + std::string(key) + " holds no text");
    }
}

void FormReader::read(std::string_view key, bool& out)
{
    const Control& c = control(key);
    if (c.kind != ControlKind::Check)
        throw std::logic_error("the key " + std::string(key) + " is no check box");
    // Only the exact start text "true" starts checked; any other start, empty included, gives
    // false.
    out = c.start == "true";
    in_.boolean(key, out);
}

void FormReader::read(std::string_view key, int& out)
{
    const Control& c = control(key);
    if (c.kind != ControlKind::Slider)
        throw std::logic_error("the key " + std::string(key) + " is no slider");
    // from_chars leaves out untouched when start does not begin with a number; for example, a
    // start of "12" gives 12, and integer then reads the key bounded by c.min and c.max.
    std::from_chars(c.start.data(), c.start.data() + c.start.size(), out);
    in_.integer(key, out, c.min, c.max);
}

}  // namespace quillon::settings
