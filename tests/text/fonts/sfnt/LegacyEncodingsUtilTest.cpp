#include "text/fonts/sfnt/LegacyEncodingsUtil.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quiren::Fonts {
namespace {

// A glyph store whose glyph i + 1 sits at legacy code codes[i].
Ref<TTGlyphHashtable> StoreWith(const std::vector<int32_t>& codes) {
    Ref<TTGlyphHashtable> store = MakeRef<TTGlyphHashtable>(static_cast<int32_t>(codes.size()) + 1);
    store->AddGlyph(MakeRef<TTGlyph>(0, 500, 0, 500, 0));
    for (size_t i = 0; i < codes.size(); ++i) {
        int32_t index = static_cast<int32_t>(i) + 1;
        store->AddGlyph(MakeRef<TTGlyph>(index, 500, 0, 500, 0));
        store->AddCharCodeMapping(codes[i], index);
    }
    return store;
}

int32_t GlyphOf(const TTGlyphHashtable& store, int32_t code) {
    TTGlyph* glyph = store.GetGlyphByCharCode(code);
    return glyph ? glyph->GlyphIndex() : -1;
}

struct Expected {
    int32_t code;
    int32_t glyph;
};

void ExpectMapped(const TTGlyphHashtable& store, std::initializer_list<Expected> rows) {
    for (const Expected& row : rows)
        EXPECT_EQ(GlyphOf(store, row.code), row.glyph) << std::hex << row.code;
}

TEST(LegacyEncodingsUtilTest, SimplifiedArabicLettersFormsAndPunctuation) {
    // 0x4A: beh isolated and final; 0x49: beh initial and medial; 0x3B: both semicolons;
    // 0xDC: the lam-alef ligature U+FEFB.
    Ref<TTGlyphHashtable> store = StoreWith({0xF14A, 0xF149, 0xF13B, 0xF1DC});
    LegacyEncodingsUtil::ProcessArabicSimplified(*store);
    ExpectMapped(*store, {{0x0628, 1},
                          {0xFE8F, 1},
                          {0xFE90, 1},
                          {0xFE91, 2},
                          {0xFE92, 2},
                          {0x003B, 3},
                          {0x061B, 3},
                          {0xFEFB, 4},
                          {0x062A, -1},  // teh has no glyph in this font
                          {0x0020, -1}});
    // The glyphs keep their legacy codes as their own.
    EXPECT_EQ(store->GetGlyphByIndex(1)->CharCode(), 0xF14A);
    EXPECT_EQ(store->GetGlyphByIndex(3)->CharCode(), 0xF13B);
}

TEST(LegacyEncodingsUtilTest, TraditionalArabicUsesItsOwnBytesAndRange) {
    // Traditional beh: isolated 0x4C, medial 0x4A; a glyph in the simplified range is not used.
    Ref<TTGlyphHashtable> store = StoreWith({0xF24C, 0xF24A, 0xF14A, 0xF2E0});
    LegacyEncodingsUtil::ProcessArabicTraditional(*store);
    ExpectMapped(*store, {{0x0628, 1}, {0xFE8F, 1}, {0xFE92, 2}, {0xFE90, -1}, {0xFEF5, 4}});
}

TEST(LegacyEncodingsUtilTest, HebrewBytesToUnicode) {
    Ref<TTGlyphHashtable> store = StoreWith({0xF0E0, 0xF080, 0xF0CA, 0xF0FD, 0xF0A4, 0xF0D9, 0xF020});
    LegacyEncodingsUtil::ProcessHebrew(*store);
    ExpectMapped(*store, {{0x05D0, 1},
                          {0x0080, 2},
                          {0x05BA, 3},
                          {0x00FD, 4},
                          {0x20AA, 5},
                          {0x00D9, 6},
                          {0x0020, 7},
                          {0x05EA, -1}});
    EXPECT_EQ(store->GetGlyphByIndex(1)->CharCode(), 0xF0E0);

    // Every byte from 0x20 has its own code point.
    std::vector<int32_t> all;
    for (int32_t b = 0x20; b <= 0xFF; ++b)
        all.push_back(LegacyEncodingsUtil::kHebrewBase + b);
    Ref<TTGlyphHashtable> full = StoreWith(all);
    LegacyEncodingsUtil::ProcessHebrew(*full);
    EXPECT_EQ(full->CharMap().size(), 2u * LegacyEncodingsUtil::kHebrewTableSize);
}

TEST(LegacyEncodingsUtilTest, FontsWithoutLegacyGlyphsGainNothing) {
    Ref<TTGlyphHashtable> store = StoreWith({0x41, 0x05D0, 0x0628});
    LegacyEncodingsUtil::ProcessArabicSimplified(*store);
    LegacyEncodingsUtil::ProcessArabicTraditional(*store);
    LegacyEncodingsUtil::ProcessHebrew(*store);
    EXPECT_EQ(store->CharMap().size(), 3u);
    ExpectMapped(*store, {{0x41, 1}, {0x05D0, 2}, {0x0628, 3}});
}

}  // namespace
}  // namespace Quiren::Fonts
