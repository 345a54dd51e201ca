#include "text/fontsources/data/CharacterReplacers.h"

#include <gtest/gtest.h>

#include "tests/text/fonts/FontTestFiles.h"
#include "text/fonts/sfnt/TTFontBuilder.h"
#include "text/fontsources/data/MemoryFontData.h"

namespace Quiren {
namespace {

std::vector<int32_t> Proposals(const CharacterReplacerBase& replacer, int32_t c) {
    std::vector<int32_t> out{-1};  // what is already there stays first
    replacer.Replace(c, out);
    EXPECT_EQ(out.front(), -1);
    out.erase(out.begin());
    return out;
}

TEST(CharacterReplacersTest, TablesProposeTheirOneReplacement) {
    ControlCharacterReplacer control;
    LinuxCharacterReplacer unixLike;
    SymbolCharacterReplacer symbol;
    Win1252PuaCharacterReplacer win1252;
    struct Case {
        const CharacterReplacerBase* replacer;
        int32_t from;
        std::vector<int32_t> to;
    };
    const Case cases[] = {
        {&control, 0x2003, {0x20}},    {&control, 0x2000, {0x20}},    {&control, 0x200A, {0x20}},
        {&control, 0x200B, {}},        {&symbol, 0x41, {0xF041}},     {&symbol, 0xF041, {0x41}},
        {&symbol, 0x20, {0xF020}},     {&symbol, 0xF0FF, {0xFF}},     {&symbol, 0x1F, {}},
        {&symbol, 0xF100, {}},         {&win1252, 0x201C, {0xF093}},  {&win1252, 0x20AC, {0xF080}},
        {&win1252, 0x2122, {0xF099}},  {&win1252, 0x0178, {0xF09F}},  {&win1252, 0x81, {}},
        {&win1252, 0xF093, {}},        {&unixLike, 0xF0B7, {0x2022}}, {&unixLike, 0, {0x20}},
        {&unixLike, 0x22C3, {0x222A}}, {&unixLike, 0x22C5, {0x2219}}, {&unixLike, 0x2022, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(Proposals(*c.replacer, c.from), c.to);
    }
}

TEST(CharacterReplacersTest, FontsTryTheirReplacers) {
    Testing::ScratchFolder folder;
    Ref<Fonts::TTFont> font = Fonts::TTFontBuilder::Read(MakeRef<PhysicalFontData>(
        MakeRef<FileFontData>(String::FromUtf8(Testing::CopyFontInto(folder, Testing::kDejaVuSans)))));
    // Not symbolic: the control replacer alone; every face counts as a Windows font, so the Unix
    // look-alikes are not tried.
    EXPECT_EQ(font->Glyphs->GetCharacterReplacements(0x2003), (std::vector<int32_t>{0x20}));
    EXPECT_EQ(font->Glyphs->GetCharacterReplacements(0xF0B7), (std::vector<int32_t>{}));
    EXPECT_EQ(font->Glyphs->GetCharacterReplacements(0x41), (std::vector<int32_t>{}));
    // A character no replacer knows has no glyph.
    EXPECT_FALSE(font->Glyphs->ContainsCharCode(0xE000, true));
    EXPECT_EQ(font->Glyphs->GetGlyphByCharCode(0xE000), nullptr);
}

}  // namespace
}  // namespace Quiren
