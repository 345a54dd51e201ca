// One face a font file offers, described for the font search without opening the file again.
#pragma once

#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "text/fonts/sfnt/FontCodepageRanges.h"
#include "text/fonts/sfnt/FontFsType.h"
#include "text/fonts/sfnt/FontUnicodeRanges.h"
#include "text/fontsources/data/FontPanose.h"
#include "text/fontsources/data/IFontData.h"

namespace Quiren::Fonts {

// Which of the four basic styles a named instance of a variable font stands for.
class FontSearchInfoVariationStyle : public Object {
public:
    FontSearchInfoVariationStyle(bool regular, bool bold, bool italic, bool boldItalic) noexcept
        : regular_(regular), bold_(bold), italic_(italic), boldItalic_(boldItalic) {}
    [[nodiscard]] bool IsRegularInstance() const noexcept { return regular_; }
    [[nodiscard]] bool IsBoldInstance() const noexcept { return bold_; }
    [[nodiscard]] bool IsItalicInstance() const noexcept { return italic_; }
    [[nodiscard]] bool IsBoldItalicInstance() const noexcept { return boldItalic_; }

private:
    bool regular_, bold_, italic_, boldItalic_;
};

struct FontSearchInfo : public Object {
    Ref<PhysicalFontData> FontData;
    String FontFullName;
    String FontFamilyName;
    // Without duplicates (ignoring case), sorted ordinally ignoring case.
    std::vector<String> FontFullNamesAllLanguages;
    std::vector<String> FontFamilyNamesAllLanguages;
    int32_t Style = 0;
    bool IsCff = false;
    int32_t FontSourcePriority = 0;
    String Version;
    Ref<FontPanose> Panose;
    Ref<FontUnicodeRanges> UnicodeRanges;
    Ref<FontCodepageRanges> CodepageRanges;
    Ref<FontFsType> FsType;
    // Null except for a named instance.
    Ref<FontSearchInfoVariationStyle> VariationStyle;

    [[nodiscard]] bool IsTtc() const { return FontData->IsTtc(); }
    [[nodiscard]] bool IsVariation() const { return FontData->IsVariation(); }
};

}  // namespace Quiren::Fonts
