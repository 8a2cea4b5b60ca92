// The command line of an everyday start, read without the toolkit: the
// launcher decides from it whether to set up the fonts ahead.
#pragma once

#include <cstring>

namespace quillon::app {

// Bare, or with only --no-splash (and --quit-when-shown, for measuring):
// nothing on such a command line can fail or end the program early.
inline bool isUsualStart(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-splash") != 0 && std::strcmp(argv[i], "--quit-when-shown") != 0)
            return false;
    }
    return true;
}

}  // namespace quillon::app
