// quillon-gen's settings path under fuzzing: the first byte picks the
// generator, the rest is the settings text. Every outcome must be generated
// text, a refusal or a settings error; anything else escapes as a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "Generators.h"
#include "Settings.h"

using namespace quillon;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto generators = settings::allGenerators();
    if (size == 0)
        return 0;
    const auto& generator = generators[data[0] % generators.size()];
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        const auto json = settings::parseSettings(text, "fuzz");
        settings::Settings reader(json, "fuzz");
        const auto result = generator.run(reader, settings::Options{});
        if (result.refused()) {
            FUZZ_CHECK(!result.refusal().message.empty());
        } else {
            const auto& html = result.generated().text;
            FUZZ_CHECK(!html.empty());
            // No setting carries a NUL into a page.
            FUZZ_CHECK(html.find('\0') == std::string::npos);
            // CR LF ends every line, also where a typed text put a break.
            for (std::size_t i = 0; i < html.size(); ++i) {
                FUZZ_CHECK(html[i] != '\r' || (i + 1 < html.size() && html[i + 1] == '\n'));
                FUZZ_CHECK(html[i] != '\n' || (i > 0 && html[i - 1] == '\r'));
            }
        }
    } catch (const settings::SettingsError& e) {
        // One line, whatever the keys held.
        const std::string_view message = e.what();
        FUZZ_CHECK(message.starts_with("fuzz"));
        FUZZ_CHECK(message.find_first_of("\r\n") == std::string_view::npos);
    } catch (const settings::CheckRefusal&) {
    }
    return 0;
}
