// Opens one of the base module's embedded data files as a stream, by its full dotted name
// ("Quiren.Resources.TableSubstitutionWin.xml").
#pragma once

#include "base/core/MemoryStream.h"
#include "base/core/String.h"

namespace Quiren::Common {

class FoundationResourceUtil {
public:
    FoundationResourceUtil() = delete;

    static constexpr char16_t kResourcePrefix[] = u"Quiren.Resources.";

    // A new read-only, fixed-size stream over the entry, positioned at 0; the caller owns it.
    // The key is the name after the prefix, without any folder part and without its last
    // extension, so "Quiren.Resources.NoImage" finds the same entry as "...NoImage.png".
    // A name that does not start with the prefix (compared ordinally, case-sensitive) raises
    // `Exception` "Quiren.Foundation resource name '{0}' should start with '{1}'."; a key with no
    // entry raises the argument-null error naming "buffer" (there is no data to open).
    static Ref<MemoryStream> FetchResourceStream(const String& name);
};

}  // namespace Quiren::Common
