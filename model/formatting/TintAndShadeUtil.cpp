#include "model/formatting/TintAndShadeUtil.h"

#include <limits>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/platform/FormatterPal.h"
#include "base/util/ArgumentUtil.h"
#include "base/util/MathUtil.h"

namespace Quiren::Tarnel {

namespace {

// The value of two hexadecimal digits, or -1 when the text is empty or unreadable.
int32_t HexValue(const String& text) noexcept {
    if (text.IsEmpty())
        return -1;
    int32_t value = Common::FormatterPal::TryParseHex(text);
    return value == std::numeric_limits<int32_t>::min() ? -1 : value;
}

}  // namespace

double TintAndShadeUtil::Read(const String& tint, const String& shade) noexcept {
    if (int32_t t = HexValue(tint); t >= 0)
        return 1 - t / 255.0;
    if (int32_t s = HexValue(shade); s >= 0)
        return -1 + s / 255.0;
    return 0;
}

void TintAndShadeUtil::Write(double value, const String& themeColor, const char16_t* name, String& tint,
                             String& shade) {
    String parameter{std::u16string_view(name)};
    if (themeColor.IsEmpty())
        throw InvalidOperationException(Format(u"{0} cannot be applied to a non-theme color.", parameter));
    ArgumentUtil::CheckRangeInclusive(value, -1.0, 1.0, parameter);
    tint = String();
    shade = String();
    // Truncated, as the stored two digits always were.
    if (value > 0)
        tint = Common::FormatterPal::IntToStrX2(MathUtil::Truncate((1 - value) * 255));
    else if (value < 0)
        shade = Common::FormatterPal::IntToStrX2(MathUtil::Truncate((1 + value) * 255));
}

}  // namespace Quiren::Tarnel
