#include "model/rw/LegacyThemeReader.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/Exceptions.h"
#include "drawing/DrColor.h"
#include "model/rw/RtfThemeWriter.h"
#include "model/themes/Theme.h"
#include "tests/TestBytes.h"
#include "tests/formats/docx/DocxThemeTestPackage.h"

namespace Quiren::Tarnel {
namespace {

// The theme package legacy formats embed, as the RTF writer makes it.
ByteArray ThemePackageOf(Document& document) {
    Themes::Theme* theme = document.ThemeIfAny();
    auto writer = RtfThemeWriter::SetPackageWriter(nullptr);
    RtfThemeWriter::SetPackageWriter(writer);
    return writer(document, *theme);
}

void ExpectEqualThemes(const Themes::Theme& read, const Themes::Theme& source) {
    EXPECT_EQ(read.Name(), source.Name());
    EXPECT_EQ(read.FontSchemeName(), source.FontSchemeName());
    EXPECT_TRUE(Themes::Theme::ThemeColorsEquals(&read, &source));
    EXPECT_TRUE(Themes::Theme::ThemeFontsEquals(&read, &source));
    ASSERT_NE(read.MajorFonts(), nullptr);
    EXPECT_EQ(read.MajorFonts()->SupplementalFonts().size(), source.MajorFonts()->SupplementalFonts().size());
    EXPECT_FALSE(read.IsModified());
}

TEST(LegacyThemeReaderTest, ReadsOurThemePackageBackIntoAnEqualTheme) {
    struct Case {
        const char* label;
        bool modify;
    };
    for (const Case& c : {Case{"kept bytes", false}, Case{"regenerated", true}}) {
        SCOPED_TRACE(c.label);
        Testing::LoadedTheme loaded = Testing::LoadTheme(Testing::ThemeXml().Xml());
        if (c.modify)
            loaded.Theme()->ColorScheme()->SetAccent4(Quiren::Drawing::DrColor::FromArgb(9, 8, 7));
        auto target = MakeRef<Document>();
        LegacyThemeReader::Read(*target, ThemePackageOf(*loaded.document).Span());
        ASSERT_NE(target->ThemeIfAny(), nullptr);
        ExpectEqualThemes(*target->ThemeIfAny(), *loaded.Theme());
        EXPECT_NE(target->ThemeIfAny()->FormatScheme()->SourceMarkup(), nullptr);
    }
    // A theme written from the model reads back the same.
    auto builtIn = MakeRef<Document>();
    ASSERT_NE(builtIn->Theme(), nullptr);
    auto target = MakeRef<Document>();
    LegacyThemeReader::Read(*target, ThemePackageOf(*builtIn).Span());
    ASSERT_NE(target->ThemeIfAny(), nullptr);
    ExpectEqualThemes(*target->ThemeIfAny(), *builtIn->Theme());
}

TEST(LegacyThemeReaderTest, PackageWithoutThemeChangesNothingAndJunkFails) {
    auto document = MakeRef<Document>();
    Ref<MemoryStream> noTheme = Testing::DocxTestPackage("<w:document/>").Save();
    LegacyThemeReader::Read(*document, noTheme->ToArray().Span());
    EXPECT_EQ(document->ThemeIfAny(), nullptr);
    const ByteArray junk = Quiren::Testing::BytesOf("not a package at all");
    EXPECT_ANY_THROW(LegacyThemeReader::Read(*document, junk.Span()));
    EXPECT_EQ(document->ThemeIfAny(), nullptr);
}

}  // namespace
}  // namespace Quiren::Tarnel
