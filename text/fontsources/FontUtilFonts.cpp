// The members of FontUtil that need parsed fonts, which sit above the font utilities' folder.
#include "text/fontsources/data/FontUtil.h"

#include "base/core/Exceptions.h"
#include "base/util/FoundationResource.h"
#include "base/util/MathUtil.h"
#include "text/fonts/sfnt/FontStyle.h"
#include "text/fonts/sfnt/TTFont.h"
#include "text/fonts/sfnt/TTFontBuilder.h"
#include "text/fontsources/DrFont.h"
#include "text/fontsources/data/MemoryFontData.h"

namespace Quiren {

int32_t FontUtil::GetSpaceShrinkability(int32_t spaceWidth, const DrFont& font, bool useRatioTable) {
    if (useRatioTable) {
        int32_t ratio = 0;
        if ((font.RequestedStyle() & Fonts::FontStyle::Bold) != 0)
            ratio = GetRatio(font.FamilyName() + String(u" Bold"));
        if (ratio == 0)
            ratio = GetRatio(font.FamilyName());
        return static_cast<int32_t>(static_cast<int64_t>(spaceWidth) * ratio / 1000);
    }
    const float ratio = font.HalfAvgCharWidthToSpaceWidth();
    if (ratio <= 0.5f)
        return spaceWidth / 2;
    if (ratio >= 1.0f)
        return 0;
    return MathUtil::Truncate((1.0f - ratio) * static_cast<float>(spaceWidth));
}

Ref<Fonts::TTFont> FontUtil::LoadLastResortFontFromResources() {
    ByteArray bytes =
        Common::FoundationResource::ResourceManager().GetObject(String(kLastResortFontResource));
    if (bytes.IsNull())
        throw InvalidOperationException(u"The last-resort font is missing from the resources.");
    return Fonts::TTFontBuilder::Read(MakeRef<PhysicalFontData>(MakeRef<MemoryFontData>(std::move(bytes))));
}

}  // namespace Quiren
