// Lists the files of a folder.
#pragma once

#include "base/collections/TypedList.h"
#include "base/core/String.h"

namespace Quiren::IO {

class FsPathUtil {
public:
    FsPathUtil() = delete;

    // Full paths of the files in the folder in listing order; with `recursive`, each subfolder's
    // files follow, depth first, without following symbolic links to folders. A missing folder or
    // one that cannot be read raises the file system's error.
    static Ref<Collections::StringList> GetFilesFromFolder(const String& folder, bool recursive);
};

}  // namespace Quiren::IO
