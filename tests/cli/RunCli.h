// Runs the real quillon-gen executable with a settings text on a file.
#pragma once

#include <string>
#include <vector>

namespace quillon::test {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// A fresh folder for one test's files; removed when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string path(const std::string& name) const { return dir_ + "/" + name; }
    std::string write(const std::string& name, const std::string& content) const;
    static std::string read(const std::string& file);

private:
    std::string dir_;
};

// args do not include the program; stdinText is fed to its standard input.
CliRun runCli(const std::vector<std::string>& args, const std::string& stdinText = {});

}  // namespace quillon::test
