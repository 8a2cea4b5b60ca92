/*
 * Turns a settings text into JSON and reads it key by key. parseSettings first scans the raw bytes
 * for UTF-16 text, NUL characters and deep nesting, then runs a SAX parse whose builder caps the
 * total count of list entries; any failure becomes a SettingsError. A Settings reader claims each
 * key it reads; finish() refuses the keys it never claimed. Number-check results live in a
 * CheckResults object shared with every child reader, so a refusal found in a nested object is
 * raised by the top-level finish().
 */
#include "Settings.h"

#include <algorithm>
#include <cstdio>

#include "animator/TextEncoding.h"

namespace quillon::settings {

Settings::Settings(const nlohmann::json& object, std::string source, std::string prefix)
    : object_(object), source_(std::move(source)), prefix_(std::move(prefix)),
      checks_(std::make_shared<CheckResults>())
{
    // The wording depends on the prefix: the whole file has none, while a child reader names the
    // key that should have held an object.
    if (!object_.is_object()) {
        if (prefix_.empty())
            throw SettingsError(source_ + ": the settings must be one JSON object");
        throw SettingsError(source_ + ": key '" + prefix_ + "': must be a JSON object");
    }
}

std::string Settings::qualified(std::string_view key) const
{
    // For example, prefix "frames[2]" and key "delay" give "frames[2].delay"; with no prefix, the
    // key stands alone.
    return prefix_.empty() ? std::string(key) : prefix_ + "." + std::string(key);
}

void Settings::fail(std::string_view key, std::string_view what) const
{
    // Messages read "source: key 'properties.width': what", with the nested path included.
    throw SettingsError(source_ + ": key '" + qualified(key) + "': " + std::string(what));
}

const nlohmann::json* Settings::claim(std::string_view key)
{
    // The key is recorded even when it is absent or null, so finish() accepts it either way;
    // reading a key twice only repeats the entry.
    claimed_.emplace_back(key);
    const auto it = object_.find(std::string(key));
    if (it == object_.end() || it->is_null())
        return nullptr;
    return &*it;
}

bool Settings::has(std::string_view key) const
{
    const auto it = object_.find(std::string(key));
    // has() only looks and claims nothing, so a key that is merely tested still fails finish().
    return it != object_.end() && !it->is_null();
}

std::string toCrLf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    // For "a\r\nb\rc\nd", each of the three breaks becomes a single CR LF. The i skip stops "\r\n"
    // from turning into two breaks.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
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
    // Null was already treated as absent by claim(), so only an actual string reaches this check.
    if (const auto problem = singleLineProblem(s))
        fail(key, problem);
    out = s;
}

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
    // Byte positions in messages are 1-based: index 0 is reported as "byte 1".
    const auto at = [](std::size_t i) { return " at byte " + std::to_string(i + 1); };
    if (const auto found = textShape(text); found.shape == TextShape::Utf16) {
        // A nulAt of zero takes the byte-order-mark wording. Otherwise at() adds one back, so the
        // message shows nulAt itself.
        const auto sign = found.nulAt > 0 ? "a NUL byte" + at(found.nulAt - 1) : std::string("a byte order mark");
        throw SettingsError(source + ": UTF-16 text (" + sign + "): save the settings as UTF-8");
    }
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    // Quotes escaped inside strings do not end the string, and brackets inside strings are
    // ignored. Closers at depth zero are passed over and left for the parser to report.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\0')
            throw SettingsError(source + ": a NUL character" + at(i));
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With kMaxSettingsDepth at 8, a ninth nested opener is refused, whether it is an
            // array or an object.
            if (++depth > kMaxSettingsDepth)
                throw SettingsError(source + ": nested too deeply" + at(i));
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
}

// nlohmann's own DOM builder, with every list entry counted as it comes,
// so that too many are refused before they are all held.
class CountingDomBuilder {
public:
    using Json = nlohmann::json;
    // The second argument makes the library's DOM parser throw on a parse error rather than return
    // false.
    CountingDomBuilder(Json& result, const std::string& source) : dom_(result, true), source_(source) {}

    // Every value is counted before it is added, so the limit fires before the entry is stored.
    bool null() { return entry() && dom_.null(); }
    bool boolean(bool value) { return entry() && dom_.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return entry() && dom_.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return entry() && dom_.number_unsigned(value); }
    bool number_float(Json::number_float_t value, const Json::string_t& text)
    {
        return entry() && dom_.number_float(value, text);
    }
    bool string(Json::string_t& value) { return entry() && dom_.string(value); }
    bool binary(Json::binary_t& value) { return entry() && dom_.binary(value); }
    bool start_object(std::size_t size)
    {
        // entry() either returns true or throws, so its result can be ignored here. The new
        // container counts as an entry of its parent before its own level is pushed.
        entry();
        open_.push_back({false, 0, {}});
        return dom_.start_object(size);
    }
    bool key(Json::string_t& name)
    {
        // The latest key is kept only so that listName() can build the path of the list that
        // overflows.
        open_.back().key = name;
        return dom_.key(name);
    }
    bool end_object()
    {
        open_.pop_back();
        return dom_.end_object();
    }
    bool start_array(std::size_t size)
    {
        entry();
        open_.push_back({true, 0, {}});
        return dom_.start_array(size);
    }
    bool end_array()
    {
        open_.pop_back();
        return dom_.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t position, const std::string& token, const Exception& e)
    {
        return dom_.parse_error(position, token, e);
    }

private:
    struct Level {
        bool list;
        std::size_t entries;
        std::string key;  // an object's latest key
    };

    // A value is an entry of the list it is in.
    bool entry()
    {
        // Only values held directly in an array count. Each level's entries holds the index of its
        // current child, while entries_ is the total across all lists.
        if (open_.empty() || !open_.back().list)
            return true;
        ++open_.back().entries;
        // The 1 000 001st entry overall throws, and nothing built so far is kept.
        if (++entries_ <= kMaxSettingsEntries)
            return true;
        const auto name = listName();
        if (name == "frames")
            throw SettingsError(source_ + ": key 'frames': has more than 1 000 000 frames");
        throw SettingsError(source_ + (name.empty() ? "" : ": key '" + name + "'") +
                            ": the lists hold more than 1 000 000 entries");
    }

    // The innermost list's name, as Settings names it ("frames[2].images").
    std::string listName() const
    {
        std::string name;
        // The innermost list itself is skipped, and each outer level adds the step leading to the
        // next. For {"frames":[{"images":[...]}]}, the levels object(frames), list, object(images)
        // give "frames[0].images". A top-level frames list gives "frames" and takes the special
        // message.
        for (std::size_t i = 0; i + 1 < open_.size(); ++i) {
            if (open_[i].list)
                name += "[" + std::to_string(open_[i].entries - 1) + "]";
            else
                name += (name.empty() ? "" : ".") + printableKey(open_[i].key);
        }
        return name;
    }

    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    const std::string& source_;
    std::vector<Level> open_;
    std::size_t entries_ = 0;
};

}  // namespace

std::string printableKey(std::string_view key)
{
    std::string out;
    out.reserve(key.size());
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escape[7];
            std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(byte));
            out.append(escape);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

void releaseSettings(nlohmann::json& settings) noexcept
{
    // Nesting is bounded (kMaxSettingsDepth), and so is this recursion.
    if (settings.is_array()) {
        // Each child is emptied before it is removed, so the library never tears down a large
        // subtree itself. The recursion is bounded by the nesting limit.
        auto& list = settings.get_ref<nlohmann::json::array_t&>();
        while (!list.empty()) {
            releaseSettings(list.back());
            list.pop_back();
        }
    } else if (settings.is_object()) {
        auto& object = settings.get_ref<nlohmann::json::object_t&>();
        while (!object.empty()) {
            releaseSettings(object.begin()->second);
            object.erase(object.begin());
        }
    }
}

nlohmann::json parseSettings(std::string_view text, const std::string& source)
{
    // The raw scan runs first, so a NUL or deep nesting never reaches the parser.
    checkSettingsText(text, source);
    nlohmann::json result;
    try {
        try {
            // A SettingsError thrown by the builder is not a library exception, so it passes
            // through the outer catches unchanged.
            CountingDomBuilder builder(result, source);
            nlohmann::json::sax_parse(text, &builder);
        } catch (...) {
            // Out of memory, or at the list limit: the part read goes first.
            releaseSettings(result);
            throw;
        }
        return result;
    } catch (const nlohmann::json::parse_error& e) {
        const auto at = " at byte " + std::to_string(e.byte);
        // A UTF-8 failure is told apart from other JSON errors only by the library's message text.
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
    // Unlike text(), line breaks are accepted here and normalized to CR LF; a NUL is still
    // refused.
    const auto* value = claim(key);
    if (!value)
        return;
    if (!value->is_string())
        fail(key, "must be a string");
    const auto& s = value->get_ref<const std::string&>();
    // A text box holds no NUL, on any of its lines.
    if (s.find('\0') != std::string::npos)
        fail(key, "cannot hold a NUL character");
    out = toCrLf(s);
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
    if (!value->is_number_integer())
        fail(key, "must be a whole number");
    // The value is read as long long, so a value such as 3000000000 is refused by the range test
    // instead of being truncated by the cast.
    const auto n = value->get<long long>();
    if (n < min || n > max)
        fail(key, "must be from " + std::to_string(min) + " to " + std::to_string(max));
    out = static_cast<int>(n);
}

void Settings::choice(std::string_view key, std::string& out, std::initializer_list<std::string_view> allowed)
{
    choice(key, out, std::span<const std::string_view>(allowed.begin(), allowed.size()));
}

void Settings::choice(std::string_view key, std::string& out, std::span<const std::string_view> allowed)
{
    const auto* value = claim(key);
    if (!value)
        return;
    // The list exists only for messages: allowed {"12", "24"} gives "\"12\", \"24\"". The match is
    // exact and case-sensitive.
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
    // start is copied before text() overwrites out, because it decides whether the field changed.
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
    std::string report = qualified(key) + ": " + std::string(check.message);
    // Warnings accumulate in claim order, and only the first refusal that empties its field is
    // kept.
    if (!check.emptiesField)
        checks_->warnings.push_back(std::move(report));
    else if (checks_->refusal.empty())
        checks_->refusal = std::move(report);
}

Settings Settings::child(const nlohmann::json& object, std::string_view name) const
{
    Settings nested(object, source_, qualified(name));
    // The child shares the parent's results, so its refusals reach the top-level finish(). The
    // object passed in must outlive the child, which holds only a reference to it.
    nested.checks_ = checks_;
    return nested;
}

void Settings::finish() const
{
    // Unknown keys are reported before any refusal. Only the reader without a prefix raises the
    // refusal, so a child's finish() checks its keys alone.
    for (const auto& [key, value] : object_.items()) {
        if (std::find(claimed_.begin(), claimed_.end(), key) == claimed_.end())
            throw SettingsError(source_ + ": key '" + qualified(printableKey(key)) + "': no such setting");
    }
    if (prefix_.empty() && !checks_->refusal.empty())
        throw CheckRefusal(checks_->refusal);
}

}  // namespace quillon::settings
