// Lists the files of a folder.
#pragma once

#include <vector>

#include "base/core/String.h"

namespace Quiren::IO {

class FsPathUtil {
public:
    FsPathUtil() = delete;

    // Full paths of the files in the folder in listing order; with `recursive`, each subfolder's
    // files follow, depth first, without following symbolic links to folders. A missing folder or
    // one that cannot be read raises the file system's error.
    static std::vector<String> GetFilesFromFolder(const String& folder, bool recursive);
};

}  // namespace Quiren::IO
