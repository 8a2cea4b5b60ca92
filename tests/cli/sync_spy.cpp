// Preloaded into quillon-gen by the save tests: logs fsync and rename calls
// (to the file named by QUILLON_SPY_LOG) and, with QUILLON_SPY_FAIL_FSYNC
// set, makes every fsync fail as a dying disk would.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void log(const std::string& line)
{
    const char* file = std::getenv("QUILLON_SPY_LOG");
    if (!file)
        return;
    const int fd = ::open(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const std::string text = line + "\n";
    [[maybe_unused]] const auto n = ::write(fd, text.data(), text.size());
    ::close(fd);
}

std::string pathOf(int fd)
{
    char buffer[4096];
    const auto link = "/proc/self/fd/" + std::to_string(fd);
    const auto n = ::readlink(link.c_str(), buffer, sizeof buffer - 1);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : "?";
}

}  // namespace

extern "C" int fsync(int fd)
{
    log("fsync " + pathOf(fd));
    if (std::getenv("QUILLON_SPY_FAIL_FSYNC")) {
        errno = EIO;
        return -1;
    }
    using Fn = int (*)(int);
    static const auto real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

extern "C" int rename(const char* from, const char* to)
{
    log(std::string("rename ") + from + " " + to);
    using Fn = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "rename"));
    return real(from, to);
}
