// Which styles the style pane lists: a 16-bit set of flags, one property per bit.
#pragma once

#include <cstdint>

#include "base/core/Object.h"

namespace Quiren::Tarnel::Settings {

// clang-format off
#define QUIREN_STYLE_PANE_FILTER_FLAGS(X)                                                       \
    X(AllStyles, 0x0001) X(CustomStyles, 0x0002) X(LatentStyles, 0x0004) X(StylesInUse, 0x0008) \
    X(HeadingStyles, 0x0020) X(NumberingStyles, 0x0040) X(TableStyles, 0x0080)                  \
    X(DirectFormattingOnRuns, 0x0100) X(DirectFormattingOnParagraphs, 0x0200)                   \
    X(DirectFormattingOnNumbering, 0x0400) X(DirectFormattingOnTables, 0x0800)                  \
    X(ClearFormatting, 0x1000) X(Top3HeadingStyles, 0x2000) X(VisibleStyles, 0x4000)            \
    X(AlternateStyleNames, 0x8000)
// clang-format on

class StylePaneFormatFilterSettings final : public Object {
public:
    static constexpr uint16_t kDefaultData = 0x5024;

    [[nodiscard]] uint16_t Data() const noexcept { return data_; }
    void SetData(uint16_t value) noexcept { data_ = value; }

#define QUIREN_STYLE_PANE_FLAG_ACCESSORS_(name, bit)                               \
    [[nodiscard]] bool name() const noexcept {                                     \
        return (data_ & (bit)) != 0;                                               \
    }                                                                              \
    void Set##name(bool value) noexcept {                                          \
        data_ = static_cast<uint16_t>(value ? (data_ | (bit)) : (data_ & ~(bit))); \
    }
    QUIREN_STYLE_PANE_FILTER_FLAGS(QUIREN_STYLE_PANE_FLAG_ACCESSORS_)
#undef QUIREN_STYLE_PANE_FLAG_ACCESSORS_

    [[nodiscard]] Ref<StylePaneFormatFilterSettings> Clone() const {
        auto copy = MakeRef<StylePaneFormatFilterSettings>();
        copy->data_ = data_;
        return copy;
    }

private:
    uint16_t data_ = kDefaultData;
};

}  // namespace Quiren::Tarnel::Settings
