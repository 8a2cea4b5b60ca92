/*
 * Reads one JSON settings object key by key. Each typed reader claims its key, checks the value's
 * type and form, and stores it only when the value is present and not null, so absent keys keep
 * the caller's defaults. Errors throw SettingsError naming the source and a dotted key path. Child
 * Settings for nested objects share one CheckResults with their parent, which collects
 * number-check warnings and the first refusal. finish must run after all reads: it refuses any key
 * that was never claimed and, at the top level only, throws the stored refusal. parseSettings
 * scans raw text for NUL bytes and depth before parsing.
 */
#include "Settings.h"

#include <algorithm>

namespace quillon::cli {

// A non-object throws; a top-level object and a nested one get different messages.
Settings::Settings(const nlohmann::json& object, std::string source, std::string prefix)
    : object_(object), source_(std::move(source)), prefix_(std::move(prefix)),
      checks_(std::make_shared<CheckResults>())
{
    if (!object_.is_object()) {
        if (prefix_.empty())
            throw SettingsError(source_ + ": the settings must be one JSON object");
        throw SettingsError(source_ + ": key '" + prefix_ + "': must be a JSON object");
    }
}

// With the prefix "frames[2]", the key "pause" becomes "frames[2].pause".
std::string Settings::qualified(std::string_view key) const
{
    return prefix_.empty() ? std::string(key) : prefix_ + "." + std::string(key);
}

void Settings::fail(std::string_view key, std::string_view what) const
{
    throw SettingsError(source_ + ": key '" + qualified(key) + "': " + std::string(what));
}

// The key is recorded even when absent or null, so finish accepts a null value for any key that
// was read; null is treated as absent.
const nlohmann::json* Settings::claim(std::string_view key)
{
    claimed_.emplace_back(key);
    const auto it = object_.find(std::string(key));
    if (it == object_.end() || it->is_null())
        return nullptr;
    return &*it;
}

// Unlike claim, this does not mark the key as read.
bool Settings::has(std::string_view key) const
{
    const auto it = object_.find(std::string(key));
    return it != object_.end() && !it->is_null();
}

// "a\r\nb\rc\nd" becomes "a\r\nb\r\nc\r\nd": a lone CR, a lone LF and a CRLF pair each give one
// CRLF.
std::string toCrLf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            // Skipping the LF of a CRLF pair keeps it from being doubled.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out.append("\r\n");
        } else if (c == '\n') {
            out.append("\r\n");
        } else {
            out.push_back(c);
        }
    }
    return out;
}

void Settings::text(std::string_view key, std::string& out)
{
    const auto* value = claim(key);
    if (!value)
        return;
    if (!value->is_string())
        fail(key, "must be a string");
    const auto& s = value->get_ref<const std::string&>();
    if (const auto problem = singleLineProblem(s))
        fail(key, problem);
    out = s;
}

// Returns the message for the first problem found, or nullptr when the text is acceptable.
const char* singleLineProblem(std::string_view text)
{
    if (text.find_first_of("\r\n") != std::string_view::npos)
        return "is a single-line field: it cannot hold a line break";
    // A text box holds no NUL, and a file name would end at it.
    if (text.find('\0') != std::string_view::npos)
        return "cannot hold a NUL character";
    return nullptr;
}

namespace {

// What the JSON parser would take too far or not report clearly: a raw NUL
// (which the parser takes for the end of the text, hiding what follows) and
// nesting deep enough to cost memory and time. Strings are skipped, so
// brackets inside them do not count.
void checkSettingsText(std::string_view text, const std::string& source)
{
    // Reports positions counting from 1.
    const auto at = [](std::size_t i) { return " at byte " + std::to_string(i + 1); };
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0')
            throw SettingsError(source + ": a NUL character" + at(i));
        if (inString) {
            // The escape flag keeps \" from ending the string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxSettingsDepth)
                throw SettingsError(source + ": nested too deeply" + at(i));
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
}

}  // namespace

nlohmann::json parseSettings(std::string_view text, const std::string& source)
{
    // The scan runs first, so a NUL or deep nesting is reported before the parser sees the text.
    checkSettingsText(text, source);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        const auto at = " at byte " + std::to_string(e.byte);
        if (std::string_view(e.what()).find("UTF-8") != std::string_view::npos)
            throw SettingsError(source + ": invalid UTF-8" + at);
        throw SettingsError(source + ": invalid JSON" + at);
    } catch (const nlohmann::json::out_of_range&) {
        // 1e999: a number no double holds.
        throw SettingsError(source + ": invalid JSON: a number is too large");
    } catch (const nlohmann::json::exception& e) {
        throw SettingsError(source + ": invalid JSON: " + e.what());
    }
}

void Settings::multiline(std::string_view key, std::string& out)
{
    const auto* value = claim(key);
    if (!value)
        return;
    if (!value->is_string())
        fail(key, "must be a string");
    out = toCrLf(value->get_ref<const std::string&>());
}

void Settings::boolean(std::string_view key, bool& out)
{
    const auto* value = claim(key);
    if (!value)
        return;
    if (!value->is_boolean())
        fail(key, "must be true or false");
    out = value->get<bool>();
}

void Settings::integer(std::string_view key, int& out, int min, int max)
{
    const auto* value = claim(key);
    if (!value)
        return;
    // A value such as 5.0 is a JSON float and is refused; the range is compared on long long
    // before narrowing, so values outside int are caught.
    if (!value->is_number_integer())
        fail(key, "must be a whole number");
    const auto n = value->get<long long>();
    if (n < min || n > max)
        fail(key, "must be from " + std::to_string(min) + " to " + std::to_string(max));
    out = static_cast<int>(n);
}

void Settings::choice(std::string_view key, std::string& out, std::initializer_list<std::string_view> allowed)
{
    const auto* value = claim(key);
    if (!value)
        return;
    // For example, {"", "left"} gives the list text "", "left" that both errors show.
    std::string list;
    for (const auto a : allowed)
        list += (list.empty() ? "\"" : ", \"") + std::string(a) + "\"";
    if (!value->is_string())
        fail(key, "must be one of " + list);
    const auto& s = value->get_ref<const std::string&>();
    if (std::find(allowed.begin(), allowed.end(), s) == allowed.end())
        fail(key, "must be one of " + list);
    out = s;
}

const nlohmann::json* Settings::raw(std::string_view key)
{
    return claim(key);
}

void Settings::number(std::string_view key, std::string& out, const NumberCheck& check)
{
    // The prior content is kept before text overwrites it, so an unchanged value skips the check.
    const std::string start = out;
    text(key, out);
    checkNumber(key, start, out, check);
}

void Settings::checkNumber(std::string_view key, std::string_view start, std::string_view value,
                           const NumberCheck& check)
{
    // Setting a field to the text it holds is no change: its check does not run.
    if (value == start || !numberCheckFails(check, value))
        return;
    // The report is prefixed with the dotted key. A check that empties its field records a
    // refusal, and only the first refusal is kept; any other failed check adds a warning.
    std::string report = qualified(key) + ": " + std::string(check.message);
    if (!check.emptiesField)
        checks_->warnings.push_back(std::move(report));
    else if (checks_->refusal.empty())
        checks_->refusal = std::move(report);
}

// The child shares checks_, so warnings and refusals from nested objects reach the top-level
// finish.
Settings Settings::child(const nlohmann::json& object, std::string_view name) const
{
    Settings nested(object, source_, qualified(name));
    nested.checks_ = checks_;
    return nested;
}

// Keys are compared as exact strings. A child's finish refuses unknown keys but never throws the
// refusal; only the top level does.
void Settings::finish() const
{
    for (const auto& [key, value] : object_.items()) {
        if (std::find(claimed_.begin(), claimed_.end(), key) == claimed_.end())
            throw SettingsError(source_ + ": key '" + qualified(key) + "': no such setting");
    }
    if (prefix_.empty() && !checks_->refusal.empty())
        throw CheckRefusal(checks_->refusal);
}

}  // namespace quillon::cli
