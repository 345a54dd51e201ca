// The shared collator of base/util's culture-sensitive string orderings. Private to base/util.
#pragma once

#include <unicode/ucol.h>

#include <string_view>

namespace Quiren::Detail {

// Root collation rules with punctuation non-ignorable; null when ICU could not open them. ICU
// collators are safe to share for comparisons.
// FIXME: follow the calling thread's current culture once the culture layer exists; the root
// rules are the invariant culture's.
const UCollator* SortCollator() noexcept;
// Negative, zero or positive; ordinal when there is no collator.
int32_t Collate(std::u16string_view a, std::u16string_view b) noexcept;

}  // namespace Quiren::Detail
