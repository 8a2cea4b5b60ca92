#include "io/FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <new>
#include <random>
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

std::string problemText(const FileOutcome& outcome)
{
    switch (outcome.problem) {
    case FileProblem::None:
        return "no problem";
    case FileProblem::System:
        return systemMessage(outcome.error);
    case FileProblem::Folder:
        return "it is a folder";
    case FileProblem::NotRegular:
        return "it is not a regular file";
    case FileProblem::TooLarge:
        return "it is too large";
    case FileProblem::ReadOnly:
        return "it is read-only";
    case FileProblem::NoMemory:
        return "not enough memory";
    }
    return "unknown problem";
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

// Named temporaries that exist right now, for the signal handler to remove.
// A handler may touch only lock-free atomics and plain memory, so each save
// claims one of a few fixed slots.
struct PendingTemporary {
    enum : int { Free, Claimed, Armed };
    std::atomic<int> state{Free};
    char path[PATH_MAX] = {};
};
static_assert(std::atomic<int>::is_always_lock_free);
PendingTemporary pending[8];

extern "C" void removeTemporariesAndDie(int signal)
{
    const int saved = errno;
    for (auto& p : pending) {
        if (p.state.load() == PendingTemporary::Armed)
            ::unlink(p.path);
    }
    // Dies of the signal as if nobody had caught it.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    ::sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
    errno = saved;
}

// A temporary's name while the file exists: armed once it is made, until
// it is renamed or removed. Without a free slot the save goes on unwatched.
class WatchedName {
public:
    explicit WatchedName(const std::string& path)
    {
        if (path.size() >= PATH_MAX)
            return;
        for (auto& p : pending) {
            int expected = PendingTemporary::Free;
            if (p.state.compare_exchange_strong(expected, PendingTemporary::Claimed)) {
                slot_ = &p;
                path.copy(p.path, path.size());
                p.path[path.size()] = '\0';
                return;
            }
        }
    }
    ~WatchedName()
    {
        if (slot_)
            slot_->state.store(PendingTemporary::Free);
    }
    WatchedName(const WatchedName&) = delete;
    WatchedName& operator=(const WatchedName&) = delete;
    // The file now exists under the name.
    void arm()
    {
        if (slot_)
            slot_->state.store(PendingTemporary::Armed);
    }

private:
    PendingTemporary* slot_ = nullptr;
};

// A hidden name beside the target that nothing else is likely to hold:
// short, since the target's name may already be as long as a name can be.
std::string temporaryName(const std::filesystem::path& folder)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string name = ".quillon-";
    for (int i = 0; i < 12; ++i)
        name.push_back(kLetters[pick(random)]);
    return (folder / name).string();
}

// The new file's content, owner and mode, on the disk before it becomes
// the file: a power cut must not leave an empty project behind.
bool fillTemporary(int fd, std::string_view bytes, mode_t mode, const struct stat* old)
{
    if (!writeAll(fd, bytes))
        return false;
    // The old file's owner and group, where this user may give them (as
    // root, or a group of one's own); where not, the save still stands.
    // Before the mode: a change of owner clears the set-user-ID bit.
    struct stat made {};
    if (old && ::fstat(fd, &made) == 0 && (made.st_uid != old->st_uid || made.st_gid != old->st_gid)) {
        if (::fchown(fd, old->st_uid, old->st_gid) != 0) {
            const bool groupKept = ::fchown(fd, static_cast<uid_t>(-1), old->st_gid) == 0;
            static_cast<void>(groupKept);
        }
    }
    return ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
}

enum class Step { Done, Failed, Unsupported };

// The temporary renamed over the target, then the folder synced: the
// rename itself lasts once it is. If that sync fails, the old or the new
// file is there whole, so the save stands.
Step renameOver(const std::string& temporary, const std::filesystem::path& target,
                const std::filesystem::path& folder, FileOutcome& outcome)
{
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        outcome = systemFailure(errno);
        ::unlink(temporary.c_str());
        return Step::Failed;
    }
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
    return Step::Done;
}

// Written into a file without a name (O_TMPFILE), which a killed process
// leaves nothing of; it gets a name only once it is whole, for the rename.
Step replaceThroughUnnamed(const std::filesystem::path& target, const std::filesystem::path& folder,
                           std::string_view bytes, mode_t mode, const struct stat* old, FileOutcome& outcome)
{
    Descriptor fd(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (fd.get() < 0) {
        // Refused by the system or the file system: the named way is left.
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
            return Step::Unsupported;
        outcome = systemFailure(errno);
        return Step::Failed;
    }
    if (!fillTemporary(fd.get(), bytes, mode, old)) {
        outcome = systemFailure(errno);
        return Step::Failed;
    }
    const auto self = "/proc/self/fd/" + std::to_string(fd.get());
    for (int attempt = 0; attempt < 16; ++attempt) {
        const auto temporary = temporaryName(folder);
        WatchedName watch(temporary);
        // Through /proc any user may link it; AT_EMPTY_PATH asks for a privilege.
        bool linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0;
        if (!linked && errno != EEXIST)
            linked = ::linkat(fd.get(), "", AT_FDCWD, temporary.c_str(), AT_EMPTY_PATH) == 0;
        if (linked) {
            watch.arm();
            if (fd.close() != 0) {
                outcome = systemFailure(errno);
                ::unlink(temporary.c_str());
                return Step::Failed;
            }
            return renameOver(temporary, target, folder, outcome);
        }
        if (errno != EEXIST)
            return Step::Unsupported;  // no /proc, no privilege: written again, named
    }
    return Step::Unsupported;
}

// A named temporary, removed on every failure and, once the program
// installed installTemporaryFileCleanup, on SIGTERM, SIGINT and SIGHUP.
Step replaceThroughNamed(const std::filesystem::path& target, const std::filesystem::path& folder,
                         std::string_view bytes, mode_t mode, const struct stat* old, FileOutcome& outcome)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const auto temporary = temporaryName(folder);
        WatchedName watch(temporary);
        Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
        if (fd.get() < 0) {
            if (errno == EEXIST)
                continue;
            outcome = systemFailure(errno);
            return Step::Failed;
        }
        watch.arm();
        if (!fillTemporary(fd.get(), bytes, mode, old) || fd.close() != 0) {
            outcome = systemFailure(errno);
            ::unlink(temporary.c_str());
            return Step::Failed;
        }
        return renameOver(temporary, target, folder, outcome);
    }
    outcome = systemFailure(EEXIST);
    return Step::Failed;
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
        const bool exists = ::stat(target.c_str(), &st) == 0;
        if (exists) {
            // Root may write anything: the mode still says the file is not to be changed.
            if ((st.st_mode & 0222) == 0 || (::access(target.c_str(), W_OK) != 0 && errno == EACCES))
                return {FileProblem::ReadOnly};
            mode = st.st_mode & 07777;
        }
        const struct stat* old = exists ? &st : nullptr;

        const auto folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
        if (replaceThroughUnnamed(target, folder, bytes, mode, old, outcome) == Step::Unsupported)
            replaceThroughNamed(target, folder, bytes, mode, old, outcome);
        return outcome;
    } catch (const std::bad_alloc&) {
        return {FileProblem::NoMemory};
    }
}

void installTemporaryFileCleanup()
{
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction current {};
        // An ignored signal (nohup) and a handler of the program's own stay.
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
            (current.sa_flags & SA_SIGINFO) != 0)
            continue;
        struct sigaction action {};
        action.sa_handler = removeTemporariesAndDie;
        ::sigemptyset(&action.sa_mask);
        for (const int other : {SIGTERM, SIGINT, SIGHUP})
            ::sigaddset(&action.sa_mask, other);
        ::sigaction(signal, &action, nullptr);
    }
}

}  // namespace quillon
