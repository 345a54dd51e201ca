// Hands out the streams in which package parts are built during one load or save: temporary files
// in the folder the options name, or in-memory streams when none is named.
#pragma once

#include <vector>

#include "base/core/Object.h"
#include "base/core/Stream.h"
#include "base/core/String.h"

namespace Quiren::IO {

// Each file is "<random GUID>.tmp" in the folder, created exclusively (never over an existing file
// or a symbolic link) with mode 0600; a name clash is retried with a new GUID. `Cleanup` closes and
// deletes every file; the destructor does the same, so files go also when the work ends by an
// error. The folder is not created.
class TempFiler {
public:
    explicit TempFiler(const String& folder) : folder_(folder) {}
    ~TempFiler();
    TempFiler(const TempFiler&) = delete;
    TempFiler& operator=(const TempFiler&) = delete;

    [[nodiscard]] bool IsTempFilesEnabled() const { return !folder_.IsEmpty(); }
    // A new stream; a missing or unwritable folder raises the file system's error.
    [[nodiscard]] Ref<Stream> GetNewStream();
    // Closes and deletes the files in creation order; a file already gone is no error.
    void Cleanup();

private:
    struct TempFile {
        Ref<Stream> stream;
        String filename;
    };

    std::vector<TempFile> files_;
    String folder_;
};

}  // namespace Quiren::IO
