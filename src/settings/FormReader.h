// Reads a generator's keys by its description: each key's kind, start
// value, entries and number check come from the engine's forms, so that
// quillon-gen and the web page take the same keys the same way.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Settings.h"
#include "forms/GeneratorForms.h"

namespace quillon::settings {

class FormReader {
public:
    FormReader(Settings& in, const std::vector<Control>& controls);
    // The reader of a generator's top-level controls.
    FormReader(Settings& in, std::string_view generatorName);

    // Each sets `out` to the control's start value, then reads its key as
    // the control's kind asks.
    void read(std::string_view key, std::string& out);
    void read(std::string_view key, bool& out);
    void read(std::string_view key, int& out);

    // The control with this key; a key the description lacks is a fault
    // of the program, not of the settings.
    const Control& control(std::string_view key) const;
    Settings& settings() { return in_; }

private:
    Settings& in_;
    const std::vector<Control>& controls_;
};

}  // namespace quillon::settings
