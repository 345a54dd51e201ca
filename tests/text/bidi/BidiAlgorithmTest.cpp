#include "text/bidi/BidiAlgorithm.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/core/Exceptions.h"
#include "tests/text/bidi/BidiTestUtil.h"
#include "text/bidi/BidiControlCharUtil.h"

namespace Quiren {
namespace {

using BidiTestUtil::Dump;
using BidiTestUtil::kShalom;

std::vector<BidiRun> ApplyRuns(std::vector<BidiSourceRun> runs, bool rtl, bool visual = false,
                               bool adjust = false) {
    return BidiAlgorithm::Apply(runs, rtl, visual, adjust);
}

TEST(BidiAlgorithmTest, ResolvesLevelsOfMixedText) {
    struct Case {
        const char* label;
        String text;
        bool rtl;
        std::string runs;
    };
    const Case cases[] = {
        {"empty", u"", false, ""},
        {"latin", u"abc", false, "abc@0"},
        {"hebrew then number", String::Concat({kShalom.View(), u" 123"}), false, "HHHH @1|123@2"},
        {"only codes", u"\u202B\u202A\u202C\u202C", false, ""},
        {"trailing white space to paragraph level", String::Concat({kShalom.View(), u" \t"}), false,
         "HHHH@1| \t@0"},
        {"tab inside rtl text", String::Concat({u"ab \t", kShalom.View()}), true, "ab@2| \tHHHH@1"},
        {"arabic letters make european digits arabic", u"\u0628 12", false, "H @1|12@2"},
        {"percent joins a number", u"50%", true, "50%@2"},
        {"override makes letters right to left", u"\u202Eabc\u202C", false, "abc@1"},
        {"separator ends embeddings", u"\u202Bab\u2029cd", false, "ab@2|Hcd@0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dump(BidiAlgorithm::Apply(c.text, c.rtl)), c.runs) << c.label;
    std::vector<BidiRun> runs = BidiAlgorithm::Apply(u"abc", false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].BidiCharacterType(), BidiCharacterType::L);
    EXPECT_EQ(runs[0].SourceRunIndex(), 0);
}

TEST(BidiAlgorithmTest, HebrewSeparatorsAndTerminatorsFollowTheSourceRun) {
    EXPECT_EQ(Dump(ApplyRuns({BidiSourceRun(u"1-2", true, false)}, true)), "1-2@2");
    EXPECT_EQ(Dump(ApplyRuns({BidiSourceRun(u"1-2", false, false)}, true)), "1@2|-@1|2@2");
    // Left to right the flag does not matter.
    EXPECT_EQ(Dump(ApplyRuns({BidiSourceRun(u"1-2", false, false)}, false)), "1-2@0");
    EXPECT_EQ(Dump(ApplyRuns({BidiSourceRun(u"50%", true, true)}, true)), "50@2|%@1");
    EXPECT_EQ(Dump(ApplyRuns({BidiSourceRun(u"50%", true, false)}, true)), "50%@2");
    std::vector<BidiRun> runs = ApplyRuns({BidiSourceRun(u"1-2", true, false)}, true);
    EXPECT_EQ(runs[0].BidiCharacterType(), BidiCharacterType::EN);
}

TEST(BidiAlgorithmTest, SourceRunLevelsBecomeEmbeddings) {
    BidiLevelList rtl({BidiLevel::EmbedRtl});
    auto runs = ApplyRuns(
        {BidiSourceRun(u"ab "), BidiSourceRun(String::Concat({kShalom.View(), u" cd"}), rtl)}, false);
    EXPECT_EQ(Dump(runs), "ab @0|HHHH @1#1|cd@2#1");
    // A level other than the two directions is refused.
    BidiLevelList bad({static_cast<BidiLevel>(2)});
    try {
        (void)ApplyRuns({BidiSourceRun(u"x", bad)}, false);
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"level");
    }
}

TEST(BidiAlgorithmTest, EmbeddingsStopAtTheDepthLimit) {
    // Sixty RLEs then Hebrew letters and PDFs: levels 1, 3, ..., 59, 61 (the 32nd and later codes
    // push nothing), so the first PDF closes 61 and the second 59.
    std::u16string text(60, BidiControlCharUtil::kRle);
    text += u"\u05D0\u202C\u05D1\u202C\u05D2";
    auto runs = BidiAlgorithm::Apply(String(text), false);
    EXPECT_EQ(Dump(runs), "H@61|H@59|H@57");
    std::u16string ltr(70, BidiControlCharUtil::kLre);
    ltr += u"a";
    EXPECT_EQ(Dump(BidiAlgorithm::Apply(String(ltr), false)), "a@60");
    static_assert(BidiAlgorithm::kMaxRtlEmbeddingStart == 60 && BidiAlgorithm::kMaxLtrEmbeddingStart == 59);
}

TEST(BidiAlgorithmTest, AdjustedNumbersTakeTheirSurroundingsAndDisplayOrder) {
    String text = String::Concat({kShalom.View(), u" 1-2 ", kShalom.View()});
    auto runs = ApplyRuns({BidiSourceRun(text)}, true, false, true);
    // Display order from the right edge: the number re-levelled to 1 needs the Hebrew locale.
    EXPECT_EQ(Dump(runs), "HHHH @1|1-2@1!| HHHH@1");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[1].IsNumber());
    EXPECT_TRUE(runs[1].HasHebrewNumberSeparators());
}

TEST(BidiAlgorithmTest, VisualInputBecomesLogical) {
    // Stored in display order: the Hebrew letters reversed, the bracket mirrored.
    String visual = u"\u05DD\u05D5\u05DC\u05E9)";
    auto runs = ApplyRuns({BidiSourceRun(visual)}, false, true);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].Text(), u"(\u05E9\u05DC\u05D5\u05DD");
    EXPECT_EQ(runs[0].Level(), 1);
}

TEST(BidiAlgorithmTest, FlatteningKeepsSameDirectionRunsInOrder) {
    std::vector<BidiRun> runs{BidiRun(u"a", 1, 0), BidiRun(u"b", 1, 1)};
    BidiAlgorithm::ArrangeInVisualOrder(runs);
    EXPECT_EQ(Dump(runs), "a@1|b@1#1");
    std::vector<BidiRun> mixed{BidiRun(u"x", 0), BidiRun(u"R1", 1), BidiRun(u"n", 2), BidiRun(u"R2", 1),
                               BidiRun(u"y", 0)};
    BidiAlgorithm::ArrangeInVisualOrder(mixed);
    EXPECT_EQ(Dump(mixed), "x@0|R2@1|n@2|R1@1|y@0");
    // Levels far apart cost nothing extra: the [y, z] stretch is reversed once for every level
    // from 2^31 - 2 down to 1, an even number of times.
    std::vector<BidiRun> far{BidiRun(u"x", 0), BidiRun(u"y", 2147483647), BidiRun(u"z", 2147483646)};
    BidiAlgorithm::ArrangeInVisualOrder(far);
    EXPECT_EQ(Dump(far), "x@0|y@2147483647|z@2147483646");
    std::vector<BidiRun> none;
    BidiAlgorithm::FlatternEmbeddingLevels(none, 1);
    EXPECT_TRUE(none.empty());
    std::vector<BidiRun> rtlBase{BidiRun(u"a", 0), BidiRun(u"b", 0), BidiRun(u"c", 1)};
    BidiAlgorithm::FlatternEmbeddingLevels(rtlBase, 1);
    EXPECT_EQ(Dump(rtlBase), "c@1|a@0|b@0");
}

TEST(BidiAlgorithmTest, IsRtlParagraphByFirstStrongCharacter) {
    EXPECT_FALSE(BidiAlgorithm::IsRtlParagraph(u"12 abc"));
    EXPECT_TRUE(BidiAlgorithm::IsRtlParagraph(u"12 \u05D0"));
    EXPECT_TRUE(BidiAlgorithm::IsRtlParagraph(u"\u0627"));
    EXPECT_FALSE(BidiAlgorithm::IsRtlParagraph(u""));
}

TEST(BidiAlgorithmTest, MirrorPairsAndControlChars) {
    EXPECT_EQ(BidiControlCharUtil::ToBidiChar(u"dir", u"ltr"), 0x202A);
    EXPECT_EQ(BidiControlCharUtil::ToBidiChar(u"dir", u"RTL"), 0x202B);
    EXPECT_EQ(BidiControlCharUtil::ToBidiChar(u"bdo", u"ltr"), 0x202D);
    EXPECT_EQ(BidiControlCharUtil::ToBidiChar(u"Dir", u"rtl"), 0x202E);
    EXPECT_EQ(BidiControlCharUtil::ToTypeString(0x202B), u"dir");
    EXPECT_EQ(BidiControlCharUtil::ToTypeString(0x202C), u"bdo");
    EXPECT_EQ(BidiControlCharUtil::ToDirectionString(0x202E), u"rtl");
    EXPECT_EQ(BidiControlCharUtil::ToDirectionString(u'a'), u"ltr");
    EXPECT_TRUE(BidiControlCharUtil::IsBidiControlChar(0x202C));
    EXPECT_FALSE(BidiControlCharUtil::IsBidiControlCharStart(0x202C));
    EXPECT_FALSE(BidiControlCharUtil::IsBidiControlChar(0x200F));
}

TEST(BidiAlgorithmTest, LevelListsCompareByValue) {
    BidiLevelList a({BidiLevel::EmbedRtl, BidiLevel::EmbedLtr});
    BidiLevelList b({BidiLevel::EmbedRtl, BidiLevel::EmbedLtr});
    BidiLevelList c({BidiLevel::EmbedLtr, BidiLevel::EmbedRtl});
    EXPECT_TRUE(a.Equals(b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a.Equals(c));
    EXPECT_FALSE(a.Equals(BidiLevelList()));
    EXPECT_EQ(a[1], BidiLevel::EmbedLtr);
    EXPECT_THROW((void)a[2], IndexOutOfRangeException);
}

}  // namespace
}  // namespace Quiren
