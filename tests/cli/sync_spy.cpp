// Preloaded into quillon-gen by the save tests: logs fsync, linkat and
// rename calls (to the file named by QUILLON_SPY_LOG). With
// QUILLON_SPY_FAIL_FSYNC set, every fsync fails as a dying disk would; with
// QUILLON_SPY_NO_TMPFILE, the system seems to offer no unnamed files; with
// QUILLON_SPY_PAUSE_FD=N, the first fsync of a file writes a line to
// descriptor N and waits there for a signal, so that a test can kill the
// program in the middle of a save.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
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

void pauseInFileSync(int fd)
{
    const char* report = std::getenv("QUILLON_SPY_PAUSE_FD");
    struct stat st {};
    if (!report || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))
        return;
    const std::string line = "paused in fsync of " + pathOf(fd) + "\n";
    const int out = std::atoi(report);
    [[maybe_unused]] const auto n = ::write(out, line.data(), line.size());
    ::close(out);
    for (;;)
        ::pause();
}

template <class Fn>
Fn real(const char* name)
{
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

int openWith(const char* name, const char* path, int flags, va_list args)
{
    const mode_t mode = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(args, mode_t) : 0;
    if ((flags & O_TMPFILE) == O_TMPFILE && std::getenv("QUILLON_SPY_NO_TMPFILE")) {
        errno = EOPNOTSUPP;
        return -1;
    }
    using Fn = int (*)(const char*, int, ...);
    return real<Fn>(name)(path, flags, mode);
}

}  // namespace

extern "C" int open(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const int fd = openWith("open", path, flags, args);
    va_end(args);
    return fd;
}

extern "C" int open64(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    const int fd = openWith("open64", path, flags, args);
    va_end(args);
    return fd;
}

extern "C" int fsync(int fd)
{
    log("fsync " + pathOf(fd));
    pauseInFileSync(fd);
    if (std::getenv("QUILLON_SPY_FAIL_FSYNC")) {
        errno = EIO;
        return -1;
    }
    static const auto fsyncOf = real<int (*)(int)>("fsync");
    return fsyncOf(fd);
}

extern "C" int linkat(int fromDir, const char* from, int toDir, const char* to, int flags)
{
    log(std::string("linkat ") + (*from ? from : pathOf(fromDir).c_str()) + " " + to);
    static const auto linkatOf = real<int (*)(int, const char*, int, const char*, int)>("linkat");
    return linkatOf(fromDir, from, toDir, to, flags);
}

extern "C" int rename(const char* from, const char* to)
{
    log(std::string("rename ") + from + " " + to);
    static const auto renameOf = real<int (*)(const char*, const char*)>("rename");
    return renameOf(from, to);
}
