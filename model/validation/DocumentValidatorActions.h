// What the pre-save pass does for one output format: each flag switches on a group of changes (or
// is handed to the validator that makes them).
#pragma once

#include <cstdint>

namespace Quiren::Tarnel {

enum class DocumentValidatorActions : uint32_t {
    None = 0,
    ExpandTableStyles = 1,
    UpdateFontInfo = 2,
    ConvertLegacyListFormatting = 8,
    NormalizeHorizontalMerge = 32,
    ConvertDmlPicturesToVml = 64,
    UpdateListLabels = 128,
    ExplicitAutoPreferredWidth = 256,
    PrepareShapesForRendering = 1024,
    WordTableLimits = 2048,
    LongBookmarkNames = 4096,
    // The formats no word processor of the family reads back.
    NonMSWordFormat = ExpandTableStyles | ConvertLegacyListFormatting | ConvertDmlPicturesToVml | UpdateListLabels,
    // The page formats.
    Rendering = NonMSWordFormat | NormalizeHorizontalMerge | PrepareShapesForRendering,
};

[[nodiscard]] constexpr DocumentValidatorActions operator|(DocumentValidatorActions a,
                                                           DocumentValidatorActions b) noexcept {
    return static_cast<DocumentValidatorActions>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}

[[nodiscard]] constexpr DocumentValidatorActions operator&(DocumentValidatorActions a,
                                                           DocumentValidatorActions b) noexcept {
    return static_cast<DocumentValidatorActions>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}

// True when every bit of `bits` is in `set`.
[[nodiscard]] constexpr bool HasAction(DocumentValidatorActions set, DocumentValidatorActions bits) noexcept {
    return (set & bits) == bits;
}

}  // namespace Quiren::Tarnel
