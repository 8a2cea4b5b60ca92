// The browser a test binary runs in: Chromium, or Firefox ESR when it is
// started with --browser=firefox (ctest runs each such binary twice).
#pragma once

#include <memory>
#include <string>

#include "DevToolsPage.h"
#include "FirefoxPage.h"

namespace quillon {

inline bool inFirefox = false;

inline std::unique_ptr<BrowserPage> newPage()
{
    if (inFirefox)
        return std::make_unique<FirefoxPage>();
    return std::make_unique<DevToolsPage>();
}

inline void chooseBrowser(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        inFirefox = inFirefox || std::string(argv[i]) == "--browser=firefox";
}

}  // namespace quillon
