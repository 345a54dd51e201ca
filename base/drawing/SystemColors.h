// The user-interface colours of the desktop, by their system-colour index (0 scroll bar, 5 window,
// 8 window text, ...). This platform has no desktop colour scheme to read, so a fixed table of
// usual light-theme values stands for it.
#pragma once

#include <cstdint>

#include "base/drawing/Color.h"

namespace Quiren::Drawing {

class SystemColors {
public:
    SystemColors() = delete;

    static constexpr int32_t kScrollBar = 0;
    static constexpr int32_t kActiveCaption = 2;
    static constexpr int32_t kInactiveCaption = 3;
    static constexpr int32_t kMenu = 4;
    static constexpr int32_t kWindow = 5;
    static constexpr int32_t kWindowFrame = 6;
    static constexpr int32_t kMenuText = 7;
    static constexpr int32_t kWindowText = 8;
    static constexpr int32_t kActiveBorder = 10;
    static constexpr int32_t kInactiveBorder = 11;
    static constexpr int32_t kAppWorkspace = 12;
    static constexpr int32_t kHighlight = 13;
    static constexpr int32_t kHighlightText = 14;
    static constexpr int32_t kControl = 15;
    static constexpr int32_t kButtonShadow = 16;
    static constexpr int32_t kGrayText = 17;
    static constexpr int32_t kInactiveCaptionText = 19;
    static constexpr int32_t kButtonHighlight = 20;
    static constexpr int32_t kControlLight = 22;
    static constexpr int32_t kInfoText = 23;

    // The opaque colour of the index; the empty colour for an index without one.
    [[nodiscard]] static Color FromIndex(int32_t index) noexcept;
    [[nodiscard]] static Color Window() noexcept { return FromIndex(kWindow); }
    [[nodiscard]] static Color WindowText() noexcept { return FromIndex(kWindowText); }
};

}  // namespace Quiren::Drawing
