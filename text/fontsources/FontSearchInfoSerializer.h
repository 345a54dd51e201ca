// The font search cache file: every searchable face with the names, style and classification
// that font choice needs, so that a later process with the same fonts skips the scan.
#pragma once

#include <vector>

#include "base/core/Stream.h"
#include "text/fontsources/FontSearchInfoCache.h"

namespace Quiren {

class FontSearchInfoSerializer {
public:
    FontSearchInfoSerializer() = delete;

    // Faces whose font data has no cache key are left out.
    static void SaveXml(Stream& stream, const FontSearchInfoList& infos);
    // Each record is bound to the data item whose cache key it names; a record naming none, or
    // without a family name, is dropped. Malformed XML and a range text of the right length that
    // is not hexadecimal raise errors.
    static FontSearchInfoList LoadXml(Stream& stream, const std::vector<FontSearchDataContainer>& dataList);

    // Adds a name to a name set: sorted ordinally without case, one entry per name ignoring case.
    static void AddName(std::vector<String>& names, const String& name);
};

}  // namespace Quiren
