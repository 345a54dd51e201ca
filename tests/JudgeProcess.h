// Helpers for tests that hand our output to an independent program (a judge) through files.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/core/Array.h"
#include "base/core/FileStream.h"
#include "base/platform/PlatformUtilPal.h"

namespace Quiren::Testing {

// Runs the program through the library's process runner (an argument vector, no shell); true
// when it exits with 0 within the time given (an office suite's first start on a busy machine
// needs more than the default).
inline bool RunJudge(const std::vector<std::string>& argv,
                     int32_t timeoutMilliseconds = PlatformUtilPal::kDefaultTimeoutMilliseconds) {
    Array<String> arguments(static_cast<int32_t>(argv.size()) - 1);
    for (size_t i = 1; i < argv.size(); ++i)
        arguments[static_cast<int32_t>(i - 1)] = String::FromUtf8(argv[i]);
    return PlatformUtilPal::RunProcess(String::FromUtf8(argv[0]), arguments, timeoutMilliseconds)
        ->Successful();
}

inline bool HasProgram(const std::string& path) {
    return ::access(path.c_str(), X_OK) == 0;
}

// A fresh folder under the system temporary folder, removed with its content at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quiren-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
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
        if (n <= 0)
            break;
        read += n;
    }
    return bytes;
}

}  // namespace Quiren::Testing
