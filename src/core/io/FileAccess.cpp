#include "io/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <new>
#include <system_error>

namespace quillon {

namespace {

FileOutcome systemFailure(int error, bool opened = false)
{
    return {FileProblem::System, error != 0 ? error : EIO, opened};
}

FileOutcome problemOf(const struct stat& st)
{
    if (S_ISDIR(st.st_mode))
        return {FileProblem::Folder};
    if (!S_ISREG(st.st_mode))
        return {FileProblem::NotRegular};
    return {};
}

// Closes on every way out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting what close reports (a delayed write error).
    int close()
    {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

}  // namespace

std::string systemMessage(int error)
{
    return std::generic_category().message(error);
}

FileOutcome readDescriptor(int fd, std::size_t limit, std::string& bytes)
{
    constexpr std::size_t kChunk = 64 * 1024;
    bytes.clear();
    struct stat st {};
    // A regular file's size is known: one allocation, and an early refusal.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        if (static_cast<std::size_t>(st.st_size) > limit)
            return {FileProblem::TooLarge, 0, true};
        bytes.reserve(static_cast<std::size_t>(st.st_size) + 1);
    } else {
        bytes.reserve(kChunk);
    }
    for (;;) {
        if (bytes.size() > limit)
            return {FileProblem::TooLarge, 0, true};
        const auto used = bytes.size();
        // Into the room reserved first, so that a file of known size is never regrown.
        const auto room = bytes.capacity() > used ? bytes.capacity() - used : kChunk;
        bytes.resize(used + std::min(room, limit + 1 - used));
        const auto n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0) {
            bytes.resize(used);
            if (errno == EINTR)
                continue;
            return systemFailure(errno, true);
        }
        bytes.resize(used + static_cast<std::size_t>(n));
        if (n == 0)
            return {};
    }
}

FileOutcome readRegularFile(const std::filesystem::path& file, std::size_t limit, std::string& bytes)
{
    bytes.clear();
    try {
        // A socket cannot even be opened, and opening a FIFO waits for a
        // writer: look first. O_NONBLOCK and the second look cover a file
        // swapped for another in between.
        struct stat st {};
        if (::stat(file.c_str(), &st) != 0)
            return systemFailure(errno);
        if (const auto problem = problemOf(st); !problem.ok())
            return problem;
        Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (fd.get() < 0)
            return systemFailure(errno);
        if (::fstat(fd.get(), &st) != 0)
            return systemFailure(errno);
        if (const auto problem = problemOf(st); !problem.ok())
            return problem;
        return readDescriptor(fd.get(), limit, bytes);
    } catch (const std::bad_alloc&) {
        bytes = std::string();
        return {FileProblem::NoMemory, 0, true};
    }
}

namespace {

// Where a save really goes: links are followed, also a dangling one, whose
// target is the file to make. Empty when the chain cannot be followed.
std::filesystem::path saveTarget(const std::filesystem::path& file, FileOutcome& outcome)
{
    namespace fs = std::filesystem;
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) {
        // Through the links: what is there decides. (A link such as
        // /dev/stdout may lead to "pipe:[N]", which no name reaches.)
        outcome = problemOf(st);
        if (!outcome.ok())
            return {};
        std::error_code ec;
        const auto real = fs::canonical(file, ec);
        if (ec) {
            outcome = systemFailure(ec.value());
            return {};
        }
        return real;
    }
    if (errno != ENOENT) {
        outcome = systemFailure(errno);
        return {};
    }
    // Nothing there: a new file, or a dangling link whose end is the file to make.
    fs::path current = file;
    for (int hops = 0; hops < 40; ++hops) {
        if (::lstat(current.c_str(), &st) != 0) {
            if (errno == ENOENT)
                return current;
            outcome = systemFailure(errno);
            return {};
        }
        if (!S_ISLNK(st.st_mode)) {
            outcome = systemFailure(ENOENT);  // it came into being meanwhile
            return {};
        }
        std::error_code ec;
        const auto next = fs::read_symlink(current, ec);
        if (ec) {
            outcome = systemFailure(ec.value());
            return {};
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    outcome = systemFailure(ELOOP);
    return {};
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

FileOutcome replaceFile(const std::filesystem::path& file, std::string_view bytes)
{
    try {
        FileOutcome outcome;
        const auto target = saveTarget(file, outcome);
        if (!outcome.ok())
            return outcome;

        mode_t mode = newFileMode();
        struct stat st {};
        if (::stat(target.c_str(), &st) == 0) {
            // Root may write anything: the mode still says the file is not to be changed.
            if ((st.st_mode & 0222) == 0 || (::access(target.c_str(), W_OK) != 0 && errno == EACCES))
                return {FileProblem::ReadOnly};
            mode = st.st_mode & 07777;
        }

        // A short name of its own: the target's name may already be as long as a name can be.
        const auto folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
        std::string pattern = (folder / ".quillon-XXXXXX").string();
        Descriptor fd(::mkstemp(pattern.data()));
        if (fd.get() < 0)
            return systemFailure(errno);
        const std::string temporary = pattern;
        const auto fail = [&](int error) {
            ::unlink(temporary.c_str());
            return systemFailure(error);
        };
        // The data must be on the disk before the rename makes it the file,
        // or a power cut could leave an empty project behind.
        if (!writeAll(fd.get(), bytes) || ::fchmod(fd.get(), mode) != 0 || ::fsync(fd.get()) != 0)
            return fail(errno);
        if (fd.close() != 0)
            return fail(errno);
        if (::rename(temporary.c_str(), target.c_str()) != 0)
            return fail(errno);
        // The rename itself lasts once the folder is synced. If that fails,
        // the old or the new file is there whole, so the save stands.
        Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (dir.get() >= 0)
            ::fsync(dir.get());
        return {};
    } catch (const std::bad_alloc&) {
        return {FileProblem::NoMemory};
    }
}

}  // namespace quillon
