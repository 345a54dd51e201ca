#include "base/io/TempFiler.h"

#include <unistd.h>

#include <cerrno>

#include "base/core/Exceptions.h"
#include "base/core/FileStream.h"
#include "base/core/Format.h"
#include "base/core/Guid.h"
#include "base/core/MemoryStream.h"

namespace Quiren::IO {
namespace {

// A clash of random names means something else is creating names in the folder; give up after a
// few tries rather than loop.
constexpr int32_t kMaxAttempts = 16;
constexpr uint32_t kPrivateFile = 0600;

String JoinPath(const String& folder, const String& name) {
    return folder.EndsWith(u'/') ? folder + name : folder + u'/' + name;
}

}  // namespace

TempFiler::~TempFiler() {
    try {
        Cleanup();
    } catch (...) {
        // A destructor must not throw; what could not be removed stays on disk.
    }
}

Ref<Stream> TempFiler::GetNewStream() {
    if (!IsTempFilesEnabled())
        return MemoryStream::Create();
    for (int32_t attempt = 1;; ++attempt) {
        String path = JoinPath(folder_, Format(u"{0}.tmp", Guid::NewGuid().ToString()));
        try {
            // CreateNew opens with O_CREAT | O_EXCL: an existing file or symbolic link is refused.
            Ref<Stream> stream =
                FileStream::Open(path, FileMode::CreateNew, FileAccess::ReadWrite, kPrivateFile);
            files_.push_back({stream, path});
            return stream;
        } catch (const IOException& e) {
            if (attempt >= kMaxAttempts || dynamic_cast<const FileNotFoundException*>(&e) ||
                dynamic_cast<const DirectoryNotFoundException*>(&e)) {
                throw;
            }
        }
    }
}

void TempFiler::Cleanup() {
    while (!files_.empty()) {
        TempFile file = std::move(files_.front());
        files_.erase(files_.begin());
        file.stream->Close();
        if (::unlink(file.filename.ToUtf8().c_str()) != 0 && errno != ENOENT)
            ThrowPathError(errno, file.filename);
    }
}

}  // namespace Quiren::IO
