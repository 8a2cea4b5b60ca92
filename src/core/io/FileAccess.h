// Reading and replacing the user's files with the care that special files,
// links, huge files and failing disks ask for. POSIX: the standard library
// can neither open without blocking nor sync a file to the disk.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace quillon {

// Settings and project files are read whole; none needs more.
inline constexpr std::size_t kMaxInputBytes = 64 * 1024 * 1024;

enum class FileProblem {
    None,
    System,      // the system refused: `error` tells why
    Folder,      // the name is a folder
    NotRegular,  // a device, FIFO, socket and the like
    TooLarge,    // more than the limit
    ReadOnly,    // a file its user may not write
    NoMemory,
};

struct FileOutcome {
    FileProblem problem = FileProblem::None;
    int error = 0;         // errno, for FileProblem::System
    bool opened = false;   // the failure came after the file was open
    bool ok() const { return problem == FileProblem::None; }
};

// The system's text for an errno value.
std::string systemMessage(int error);

// Why an outcome failed, to follow "cannot write the file: " and the like:
// "it is a folder", "it is read-only", the system's text.
std::string problemText(const FileOutcome& outcome);

// Reads a regular file (links followed) of at most `limit` bytes. Anything
// else is refused before a byte is read, and without waiting for a writer.
FileOutcome readRegularFile(const std::filesystem::path& file, std::size_t limit, std::string& bytes);

// Reads an open descriptor (a pipe, a device, a file) to its end, refusing
// more than `limit` bytes.
FileOutcome readDescriptor(int fd, std::size_t limit, std::string& bytes);

// Replaces `file` with `bytes`, or creates it, in one step: a failure leaves
// the old file as it was, and a power cut leaves the old or the new one.
// Links are followed (a dangling one gets its target made); only a regular
// file the user may write is replaced, keeping its permission bits and,
// where the user may give them, its owner and group. The file is a new
// one: other hard links to the old one keep the old text.
//
// The new text is written into a file without a name where the system
// offers one (O_TMPFILE), so that even a killed program leaves nothing
// behind; elsewhere into a hidden ".quillon-" file beside the target.
FileOutcome replaceFile(const std::filesystem::path& file, std::string_view bytes);

// Makes SIGTERM, SIGINT and SIGHUP remove a named temporary that a save is
// writing before the program dies of the signal. Leaves alone a signal the
// program ignores or handles itself. Programs that save call it once at
// start.
void installTemporaryFileCleanup();

}  // namespace quillon
