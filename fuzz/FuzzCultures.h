// The cultures the number and date targets run in: the invariant one and a few whose separators,
// digit grouping and date orders differ.
#pragma once

#include <array>
#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Fuzz {

inline const String& CultureName(uint8_t selector) {
    static const std::array<String, 8> kNames{String(u""),      String(u"en-US"), String(u"de-DE"),
                                              String(u"fr-FR"), String(u"ar-SA"), String(u"ja-JP"),
                                              String(u"hi-IN"), String(u"fa-IR")};
    return kNames[selector % kNames.size()];
}

}  // namespace Quiren::Fuzz
