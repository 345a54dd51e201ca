#include "base/drawing/SystemColors.h"

#include <array>
#include <cstddef>

namespace Quiren::Drawing {

namespace {

// Indexed by system-colour number; 0 marks a number without a colour here.
constexpr std::array<uint32_t, 24> kColors = [] {
    std::array<uint32_t, 24> c{};
    c[SystemColors::kScrollBar] = 0xFFC8C8C8;
    c[SystemColors::kActiveCaption] = 0xFF99B4D1;
    c[SystemColors::kInactiveCaption] = 0xFFBFCDDB;
    c[SystemColors::kMenu] = 0xFFF0F0F0;
    c[SystemColors::kWindow] = 0xFFFFFFFF;
    c[SystemColors::kWindowFrame] = 0xFF646464;
    c[SystemColors::kMenuText] = 0xFF000000;
    c[SystemColors::kWindowText] = 0xFF000000;
    c[SystemColors::kActiveBorder] = 0xFFB4B4B4;
    c[SystemColors::kInactiveBorder] = 0xFFF4F7FC;
    c[SystemColors::kAppWorkspace] = 0xFFABABAB;
    c[SystemColors::kHighlight] = 0xFF0078D7;
    c[SystemColors::kHighlightText] = 0xFFFFFFFF;
    c[SystemColors::kControl] = 0xFFF0F0F0;
    c[SystemColors::kButtonShadow] = 0xFFA0A0A0;
    c[SystemColors::kGrayText] = 0xFF6D6D6D;
    c[SystemColors::kInactiveCaptionText] = 0xFF000000;
    c[SystemColors::kButtonHighlight] = 0xFFFFFFFF;
    c[SystemColors::kControlLight] = 0xFFE3E3E3;
    c[SystemColors::kInfoText] = 0xFF000000;
    return c;
}();

}  // namespace

Color SystemColors::FromIndex(int32_t index) noexcept {
    if (index < 0 || index >= static_cast<int32_t>(kColors.size()) ||
        kColors[static_cast<size_t>(index)] == 0)
        return Color::Empty();
    return Color::FromArgb(kColors[static_cast<size_t>(index)]);
}

}  // namespace Quiren::Drawing
