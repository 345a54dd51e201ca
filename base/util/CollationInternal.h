// The shared collator of base/util's culture-sensitive string orderings. Private to base/util.
#pragma once

#include <unicode/ucol.h>

#include <string_view>

namespace Quiren::Detail {

// The calling thread's current culture's collation rules (root rules with punctuation
// non-ignorable for the invariant culture); null when ICU could not open them. ICU collators are
// safe to share for comparisons.
const UCollator* SortCollator() noexcept;
// Negative, zero or positive; ordinal when there is no collator.
int32_t Collate(std::u16string_view a, std::u16string_view b) noexcept;

}  // namespace Quiren::Detail
