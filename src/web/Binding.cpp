// The engine for JavaScript: plain C functions over the JSON bridge, called
// through quillon-api.js (see README in this folder).
#include <emscripten/emscripten.h>

#include <new>
#include <string>

#include "Bridge.h"

namespace {

// The last answer, alive until the next call copies it out.
std::string answer;

const char* give(std::string text)
{
    answer = std::move(text);
    return answer.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* quillon_forms()
{
    try {
        return give(quillon::settings::formsJson());
    } catch (const std::bad_alloc&) {
        return give(R"({"error":"Out of memory."})");
    }
}

EMSCRIPTEN_KEEPALIVE const char* quillon_generate(const char* generator, const char* settings, int asPage)
{
    try {
        return give(quillon::settings::generateJson(generator, settings, asPage != 0));
    } catch (const std::bad_alloc&) {
        return give(R"({"error":"Out of memory."})");
    }
}

// A project file written into the module's file system, opened as the editor opens it.
EMSCRIPTEN_KEEPALIVE const char* quillon_open_project(const char* path, const char* shownName)
{
    try {
        return give(quillon::settings::openProjectJson(path, shownName));
    } catch (const std::bad_alloc&) {
        return give(R"({"error":"Out of memory."})");
    }
}

EMSCRIPTEN_KEEPALIVE const char* quillon_save_project(const char* settings)
{
    try {
        return give(quillon::settings::saveProjectJson(settings));
    } catch (const std::bad_alloc&) {
        return give(R"({"error":"Out of memory."})");
    }
}

}  // extern "C"
