// The one table that relates file-format codes to display names, content types and extensions.
#pragma once

#include "base/core/String.h"
#include "base/packaging/FileFormat.h"

namespace Quiren::Common {

// Built once on first use, read-only afterwards (safe from any thread). Keys of the reverse
// lookups compare ordinally ignoring case; the first registration of a shared key wins.
class FileFormatCore {
public:
    FileFormatCore() = delete;

    // `Unknown` for null, empty or unknown keys.
    static FileFormat FromContentType(const String& contentType);
    // One leading "." is ignored.
    static FileFormat FromExt(const String& extension);
    // The canonical value, or null when the code has none.
    static String ToContentType(FileFormat format);
    static String ToExt(FileFormat format);
    static String ToString(FileFormat format);
};

}  // namespace Quiren::Common
