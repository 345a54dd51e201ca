#include "text/fontsources/native/FontModifiers.h"

#include <gtest/gtest.h>

#include "tests/text/fonts/FontTestFiles.h"
#include "tests/text/fontsources/SyntheticFace.h"
#include "text/fonts/sfnt/FontStyle.h"
#include "text/fonts/sfnt/TTFontBuilder.h"
#include "text/fonts/variations/OtfvPhysicalFontData.h"
#include "text/fontsources/DrFont.h"
#include "text/fontsources/data/MemoryFontData.h"

namespace Quiren {
namespace {

TEST(FontModifiersTest, FromTheWordsOfTheFullName) {
    struct Case {
        const char16_t* fullName;
        int32_t faceStyle;
        int32_t requestedStyle;
        const char16_t* family;
        int32_t weight;
        int32_t width;
        int32_t slant;
    };
    const Case cases[] = {
        {u"Arial Bold Italic", 3, 3, u"Arial", 700, 5, 1},
        {u"Franklin Gothic Medium", 0, 0, u"Franklin Gothic", 400, 5, 0},
        {u"Franklin Gothic Medium Cond", 0, 0, u"Franklin Gothic", 400, 3, 0},
        {u"Arial Narrow", 0, 0, u"Arial", 400, 3, 0},
        {u"Segoe UI Semibold", 0, 0, u"Segoe UI Semibold", 400, 5, 0},
        {u"Arial Black", 0, 0, u"Arial", 900, 5, 0},
        {u"Segoe  UI Light", 0, 0, u"Segoe  UI", 300, 5, 0},
        // Bold asked of a bold face is looked up; bold simulated on a regular face is not.
        {u"Arial Bold", 1, 1, u"Arial", 700, 5, 0},
        {u"Arial", 0, 1, u"Arial", 400, 5, 0},
        {u"Arial", 2, 2, u"Arial", 400, 5, 1},
        {u"Arial Black", 1, 1, u"Arial", 900, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(std::u16string_view(c.fullName)).ToUtf8());
        Ref<Fonts::TTFont> face = Testing::MakeSyntheticFace({}, {{u' ', 250, 1000}});
        face->FullFontName = String(std::u16string_view(c.fullName));
        face->Style = c.faceStyle;
        FontModifiers modifiers = FontModifiers::Create(DrFont(10, c.requestedStyle, face));
        EXPECT_EQ(modifiers.FontFamilyWithoutModifiers(), String(std::u16string_view(c.family)));
        EXPECT_EQ(modifiers.Weight(), c.weight);
        EXPECT_EQ(modifiers.Width(), c.width);
        EXPECT_EQ(modifiers.Slant(), c.slant);
    }
}

TEST(FontModifiersTest, VariableFontInstancesFromTheirAxes) {
    Testing::ScratchFolder folder;
    const String copy = String::FromUtf8(Testing::CopyFontInto(folder, Testing::kInterVariable));
    for (auto [instance, weight] :
         {std::pair{u"Semi Bold", 600}, std::pair{u"Bold", 700}, std::pair{u"Thin", 100}}) {
        SCOPED_TRACE(weight);
        Ref<Fonts::TTFont> face = Fonts::TTFontBuilder::Read(MakeRef<Fonts::OtfvPhysicalFontData>(
            MakeRef<FileFontData>(String::FromUtf8(Testing::kInterVariable)),
            String(std::u16string_view(instance))));
        FontModifiers modifiers = FontModifiers::Create(DrFont(10, Fonts::FontStyle::Italic, face));
        EXPECT_EQ(modifiers.FontFamilyWithoutModifiers(), face->FamilyName);
        EXPECT_EQ(modifiers.Weight(), weight);
        EXPECT_EQ(modifiers.Width(), 5);
        EXPECT_EQ(modifiers.Slant(), 0);  // the requested style plays no part
    }
}

}  // namespace
}  // namespace Quiren
