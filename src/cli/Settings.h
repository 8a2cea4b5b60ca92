// Reads one generator's settings from a JSON object, key by key, the way
// its window's controls would hold them.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quillon::cli {

// A settings file the generator cannot take (exit status 2).
struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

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
    // Claims a key holding an array or an object; nullptr when absent or null.
    const nlohmann::json* raw(std::string_view key);
    // A nested object's reader, for arrays of objects.
    Settings child(const nlohmann::json& object, std::string_view name) const;

    bool has(std::string_view key) const;
    [[noreturn]] void fail(std::string_view key, std::string_view what) const;
    // Every key must have been claimed: anything else is unknown.
    void finish() const;

    const std::string& source() const { return source_; }

private:
    const nlohmann::json* claim(std::string_view key);
    std::string qualified(std::string_view key) const;

    const nlohmann::json& object_;
    std::string source_;
    std::string prefix_;
    std::vector<std::string> claimed_;
};

// Typed line breaks, "\n" or "\r\n" (or a lone "\r"), as CR LF.
std::string toCrLf(std::string_view text);

}  // namespace quillon::cli
