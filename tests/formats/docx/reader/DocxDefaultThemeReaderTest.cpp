#include "formats/docx/reader/DocxDefaultThemeReader.h"

#include <gtest/gtest.h>

#include <thread>

#include "base/core/Exceptions.h"
#include "drawing/dml/format/DmlColor.h"
#include "model/themes/Theme.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Themes::Theme;
using Themes::ThemeColor;

TEST(DocxDefaultThemeReaderTest, TwoThreadsGetTheSameFrozenTheme) {
    Theme* first = nullptr;
    Theme* second = nullptr;
    std::thread a([&first] { first = DocxDefaultThemeReader::GetDefaultTheme(); });
    std::thread b([&second] { second = DocxDefaultThemeReader::GetDefaultTheme(); });
    a.join();
    b.join();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, DocxDefaultThemeReader::GetDefaultTheme());
    EXPECT_EQ(first->ColorScheme()->Accent1().ToArgb(), static_cast<int32_t>(0xFF5B9BD5));
    EXPECT_TRUE(first->IsImmortal());
    EXPECT_THROW(first->ColorScheme()->SetAccent1(Quiren::Drawing::DrColor::FromArgb(1, 2, 3)),
                 InvalidOperationException);
    // A copy is the caller's to change.
    Ref<Theme> copy = first->Clone();
    copy->ColorScheme()->SetAccent1(Quiren::Drawing::DrColor::FromArgb(1, 2, 3));
    EXPECT_EQ(first->ColorScheme()->Accent1().ToArgb(), static_cast<int32_t>(0xFF5B9BD5));
}

TEST(DocxDefaultThemeReaderTest, ResourceHoldsTheDescribedTheme) {
    Ref<Theme> theme = DocxDefaultThemeReader::ReadDefaultTheme();
    EXPECT_EQ(theme->Name(), u"Office Theme");
    EXPECT_EQ(theme->ColorScheme()->Name(), u"Office");
    EXPECT_EQ(theme->FontSchemeName(), u"Office");
    auto* dark1 = dynamic_cast<Drawing::Core::Dml::DmlSystemColor*>(
        theme->ColorScheme()->GetColor(ThemeColor::Dark1).Get());
    ASSERT_NE(dark1, nullptr);
    EXPECT_EQ(dark1->Value(), u"windowText");
    struct Expected {
        ThemeColor color;
        uint32_t rgb;
    };
    for (const Expected& e : {Expected{ThemeColor::Light1, 0xFFFFFF},
                              {ThemeColor::Dark2, 0x44546A},
                              {ThemeColor::Light2, 0xE7E6E6},
                              {ThemeColor::Accent2, 0xED7D31},
                              {ThemeColor::Accent3, 0xA5A5A5},
                              {ThemeColor::Accent4, 0xFFC000},
                              {ThemeColor::Accent5, 0x4472C4},
                              {ThemeColor::Accent6, 0x70AD47},
                              {ThemeColor::Hyperlink, 0x0563C1},
                              {ThemeColor::FollowedHyperlink, 0x954F72}}) {
        EXPECT_EQ(theme->ColorScheme()->GetNativeColor(e.color).ToArgb(),
                  static_cast<int32_t>(0xFF000000u | e.rgb))
            << static_cast<int32_t>(e.color);
    }
    EXPECT_EQ(theme->MajorFonts()->Latin(), u"Calibri Light");
    EXPECT_EQ(theme->MinorFonts()->Latin(), u"Calibri");
    EXPECT_EQ(theme->MinorFonts()->EastAsian(), u"");
    EXPECT_EQ(theme->MajorFonts()->SupplementalFonts().size(), 30u);
    EXPECT_EQ(theme->MinorFonts()->SupplementalFonts().size(), 30u);
    EXPECT_EQ(theme->ThemePart(), nullptr);
    EXPECT_EQ(theme->ObjectDefaults(), nullptr);
    EXPECT_NE(theme->FormatScheme()->SourceMarkup(), nullptr);
    EXPECT_NE(theme->Extensions(), nullptr);
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
