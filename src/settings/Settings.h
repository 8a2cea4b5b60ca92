// Reads one generator's settings from a JSON object, key by key, the way
// its window's controls would hold them.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "snippet/NumberChecks.h"

namespace quillon::settings {

// A settings file the generator cannot take (exit status 2).
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A value that a window's number check would have emptied: the run is
// refused as the window would leave its user (exit status 1).
struct CheckRefusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The deepest nesting a settings text may have; none needs more than three.
inline constexpr int kMaxSettingsDepth = 8;
// The most entries a settings text's lists may hold together: an
// animation's frames. Counted as the text is parsed: a list of many tiny
// values would otherwise take many times the text's size before a
// generator could refuse it.
inline constexpr std::size_t kMaxSettingsEntries = 1'000'000;

// Parses a settings text as JSON, with every failure a SettingsError that
// names `source` and, where it can, the byte: invalid JSON or UTF-8, a NUL
// character (UTF-16 text named as such), nesting deeper than
// kMaxSettingsDepth, more than kMaxSettingsEntries list entries, a number
// too large.
nlohmann::json parseSettings(std::string_view text, const std::string& source);

// Empties parsed settings from the leaves up, allocating nothing. nlohmann's
// own teardown takes memory in proportion to the longest list, which may be
// what has just run out: a program that may run out of memory calls this
// before the settings go.
void releaseSettings(nlohmann::json& settings) noexcept;

class Settings {
public:
    // source names the file in messages; prefix names the enclosing key
    // for nested objects ("frames[2]").
    Settings(const nlohmann::json& object, std::string source, std::string prefix = {});

    // Each call claims a key. An absent (or, for texts, null) key leaves
    // `out` as it is: the control's start value.
    void text(std::string_view key, std::string& out);       // single-line box
    void multiline(std::string_view key, std::string& out);  // line breaks become CR LF
    void boolean(std::string_view key, bool& out);
    void integer(std::string_view key, int& out, int min, int max);
    void choice(std::string_view key, std::string& out, std::initializer_list<std::string_view> allowed);
    void choice(std::string_view key, std::string& out, std::span<const std::string_view> allowed);
    // A single-line number field with its window's check. A value that
    // differs from `out` (the control's start value) is a change of the
    // field, and the check runs on it: a check that empties its field
    // refuses the run (at finish()), any other adds a warning.
    void number(std::string_view key, std::string& out, const NumberCheck& check);
    // The same for a text the generator puts into a field itself.
    void checkNumber(std::string_view key, std::string_view start, std::string_view value, const NumberCheck& check);
    // Claims a key holding an array or an object; nullptr when absent or null.
    const nlohmann::json* raw(std::string_view key);
    // A nested object's reader, for arrays of objects.
    Settings child(const nlohmann::json& object, std::string_view name) const;

    bool has(std::string_view key) const;
    [[noreturn]] void fail(std::string_view key, std::string_view what) const;
    // Every key must have been claimed: anything else is unknown. Then, for
    // the whole settings object, a refusing number check throws CheckRefusal.
    void finish() const;

    const std::string& source() const { return source_; }
    // "key: message" of each failed check that only warns, in key order.
    const std::vector<std::string>& warnings() const { return checks_->warnings; }

private:
    const nlohmann::json* claim(std::string_view key);
    std::string qualified(std::string_view key) const;

    // What the number checks found, shared with nested readers.
    struct CheckResults {
        std::vector<std::string> warnings;
        std::string refusal;  // the first one
    };

    const nlohmann::json& object_;
    std::string source_;
    std::string prefix_;
    std::vector<std::string> claimed_;
    std::shared_ptr<CheckResults> checks_;
};

// Why a text cannot stand in a single-line field (a line break, a NUL), or nullptr.
const char* singleLineProblem(std::string_view text);

// A key from the settings as a message shows it: control characters (a
// NUL would end the message) written as JSON escapes.
std::string printableKey(std::string_view key);

// Typed line breaks, "\n" or "\r\n" (or a lone "\r"), as CR LF.
std::string toCrLf(std::string_view text);

}  // namespace quillon::settings
