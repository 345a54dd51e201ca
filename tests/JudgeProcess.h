// Runs an independent program (a judge of our output) with an argument vector, no shell.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/core/Array.h"
#include "base/core/FileStream.h"

extern char** environ;

namespace Quiren::Testing {

// The exit code, or -1 when the program could not be started. Output goes to /dev/null.
inline int RunJudge(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline bool HasProgram(const std::string& path) { return ::access(path.c_str(), X_OK) == 0; }

// A fresh folder under the system temporary folder, removed with its content at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quiren-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    [[nodiscard]] const std::string& Path() const { return path_; }
    [[nodiscard]] std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline void WriteFile(const std::string& path, const ByteArray& bytes) {
    Ref<FileStream> file = FileStream::Open(String::FromUtf8(path), FileMode::Create);
    file->Write(bytes, 0, bytes.Length());
    file->Close();
}

inline ByteArray ReadFile(const std::string& path) {
    Ref<FileStream> file = FileStream::Open(String::FromUtf8(path), FileMode::Open, FileAccess::Read);
    ByteArray bytes(static_cast<int32_t>(file->Length()));
    int32_t read = 0;
    while (read < bytes.Length()) {
        int32_t n = file->Read(bytes, read, bytes.Length() - read);
        if (n <= 0) break;
        read += n;
    }
    return bytes;
}

}  // namespace Quiren::Testing
