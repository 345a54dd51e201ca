#include "formats/wordml/WordColorUtil.h"

#include <limits>

#include "drawing/HSLColor.h"

namespace Quiren::Tarnel::WordML {

namespace {

constexpr uint32_t kWord97Colors[] = {
    0xFF000000, 0x00000000, 0x00FF0000, 0x00FFFF00, 0x0000FF00, 0x00FF00FF,
    0x000000FF, 0x0000FFFF, 0x00FFFFFF, 0x00800000, 0x00808000, 0x00008000,
    0x00800080, 0x00000080, 0x00008080, 0x00808080, 0x00C0C0C0,
};
static_assert(std::size(kWord97Colors) == WordColorUtil::kWord97ColorCount);

constexpr uint32_t kMsoRecordTag = 0x10000000;
constexpr uint32_t kLightenLow = 0x02F4;
constexpr uint32_t kDarkenLow = 0x01F4;
constexpr int32_t kMaxModifier = 255;

}  // namespace

uint32_t WordColorUtil::ColorToWordXPColor(DrColor color) noexcept {
    if (color.IsEmpty())
        return kAutoColor;
    return static_cast<uint32_t>(color.R()) | static_cast<uint32_t>(color.G()) << 8 |
           static_cast<uint32_t>(color.B()) << 16 | static_cast<uint32_t>(255 - color.A()) << 24;
}

WordColorUtil::DrColor WordColorUtil::WordXPColorToColor(uint32_t value) noexcept {
    if (value == kAutoColor)
        return DrColor::Empty();
    return DrColor::FromArgb(static_cast<int32_t>(255 - (value >> 24)), static_cast<int32_t>(value & 0xFF),
                             static_cast<int32_t>((value >> 8) & 0xFF),
                             static_cast<int32_t>((value >> 16) & 0xFF));
}

uint32_t WordColorUtil::ColorToColorRef(DrColor color) noexcept {
    if (color.IsEmpty())
        return kAutoColor;
    return ColorToWordXPColor(color) & 0x00FFFFFF;
}

uint32_t WordColorUtil::Word97ColorToWordXPColor(int32_t index) noexcept {
    if (index < 0 || index >= kWord97ColorCount)
        return kAutoColor;
    return kWord97Colors[index];
}

int32_t WordColorUtil::WordXPColorToWord97Color(uint32_t value) noexcept {
    if (value == kAutoColor)
        return 0;
    double best = std::numeric_limits<double>::max();
    int32_t bestIndex = 1;
    for (int32_t i = 0; i < kWord97ColorCount; ++i) {
        double distance = Quiren::Drawing::HSLColor::ColorDiff(
            static_cast<int32_t>(kWord97Colors[i] & 0xFFFFFF), static_cast<int32_t>(value & 0xFFFFFF));
        if (distance <= best) {
            best = distance;
            bestIndex = i;
        }
    }
    return bestIndex;
}

int32_t WordColorUtil::MsoRecordToExtColorModifier(uint32_t record) noexcept {
    if ((record >> 24) != 0x10 || (record & 0xFF) != 0xF4)
        return 0;
    auto parameter = static_cast<int32_t>((record >> 16) & 0xFF);
    return (record & 0xFFFF) == kLightenLow ? parameter : -parameter;
}

uint32_t WordColorUtil::ExtColorModifierToMsoRecord(int32_t modifier) noexcept {
    if (modifier >= 0 && modifier <= kMaxModifier)
        return kMsoRecordTag | static_cast<uint32_t>(modifier) << 16 | kLightenLow;
    if (modifier < 0 && modifier >= -kMaxModifier)
        return kMsoRecordTag | static_cast<uint32_t>(-modifier) << 16 | kDarkenLow;
    return 0;
}

}  // namespace Quiren::Tarnel::WordML
