// The program's launcher. Loading the toolkit's libraries and resolving
// their symbols is a large part of start-up, and so is fontconfig reading
// its configuration; done one after the other, they add up. So this small
// program links neither: it starts fontconfig's set-up on a thread, then
// loads the program proper (libquillon_app.so), which brings the toolkit,
// while that thread reads. It links nothing but the C library, so that the
// toolkit's symbols are found quickly when the program is loaded.
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "app/UsualStart.h"

namespace {

using Entry = int (*)(int argc, char** argv, void (*fontsReady)(void*), void* context);
using Init = int (*)();

struct Fonts {
    Init init = nullptr;
    pthread_t thread{};
    bool running = false;
};

void* setUp(void* fonts)
{
    static_cast<Fonts*>(fonts)->init();
    return nullptr;
}

// Waits for the font set-up; the program calls it before it first needs a font.
void joinFonts(void* context)
{
    auto* fonts = static_cast<Fonts*>(context);
    if (fonts->running) {
        pthread_join(fonts->thread, nullptr);
        fonts->running = false;
    }
}

// fontconfig is loaded here only to be set up; the toolkit links the same
// library and finds it set up. Loaded before the thread starts, since loading
// libraries on two threads at once would make one wait for the other.
void startFonts(Fonts& fonts)
{
    void* library = dlopen("libfontconfig.so.1", RTLD_NOW | RTLD_LOCAL);
    fonts.init = library ? reinterpret_cast<Init>(dlsym(library, "FcInit")) : nullptr;
    if (fonts.init)
        fonts.running = pthread_create(&fonts.thread, nullptr, setUp, &fonts) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Fonts fonts;
    // Only where nothing on the command line can end the program while the
    // thread still reads.
    if (quillon::app::isUsualStart(argc, argv))
        startFonts(fonts);

    // Beside the launcher in the build, in its own folder once installed.
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length > 0)
        path[length] = '\0';
    char* slash = length > 0 ? std::strrchr(path, '/') : nullptr;
    const char* folder = slash ? (*slash = '\0', path) : ".";
    void* program = nullptr;
    char tried[2 * sizeof path + 512] = "";
    const char* const places[] = {"", "/" QUILLON_APP_FROM_BIN};
    for (const char* below : places) {
        char file[2 * sizeof path];
        std::snprintf(file, sizeof file, "%s%s/libquillon_app.so", folder, below);
        program = dlopen(file, RTLD_NOW | RTLD_LOCAL);
        if (program)
            break;
        const size_t used = std::strlen(tried);
        std::snprintf(tried + used, sizeof tried - used, "\n  %s", dlerror());
    }
    auto* entry = program ? reinterpret_cast<Entry>(dlsym(program, "quillon_main")) : nullptr;
    if (!entry) {
        joinFonts(&fonts);
        std::fprintf(stderr, "quillon: the program's library could not be loaded:%s\n", tried);
        return 127;
    }
    const int code = entry(argc, argv, joinFonts, &fonts);
    joinFonts(&fonts);
    // The library stays loaded: its objects are torn down at exit.
    return code;
}
