#include "text/bidi/BidiParagraph.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/core/Exceptions.h"
#include "tests/text/bidi/BidiTestUtil.h"

namespace Quiren {
namespace {

using BidiTestUtil::Dump;
using BidiTestUtil::kShalom;

TEST(BidiParagraphTest, SplitsAtParagraphSeparators) {
    struct Case {
        const char* label;
        String text;
        std::vector<std::vector<String>> paragraphs;  // text, separator
    };
    const Case cases[] = {
        {"empty", u"", {}},
        {"cr lf is one separator", u"a\r\nb", {{u"a", u"\r\n"}, {u"b", u""}}},
        {"two line feeds", u"a\n\nb", {{u"a", u"\n"}, {u"", u"\n"}, {u"b", u""}}},
        {"trailing line feed", u"a\n", {{u"a", u"\n"}}},
        {"line separator does not split", u"a\u2028b", {{u"a\u2028b", u""}}},
        {"lone cr", u"a\rb", {{u"a", u"\r"}, {u"b", u""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto paragraphs = BidiParagraph::SplitStringToParagraphs(c.text, nullptr, nullptr);
        ASSERT_EQ(paragraphs.size(), c.paragraphs.size());
        for (size_t i = 0; i < paragraphs.size(); ++i) {
            EXPECT_EQ(paragraphs[i].Text(), c.paragraphs[i][0]);
            EXPECT_EQ(paragraphs[i].ParagraphSeparator(), c.paragraphs[i][1]);
        }
    }
    EXPECT_TRUE(BidiParagraph::IsMultiParagraphString(u"a\u2029b"));
    EXPECT_FALSE(BidiParagraph::IsMultiParagraphString(u"a\u2028b"));
}

TEST(BidiParagraphTest, ParagraphLevelFromOverrideOrText) {
    auto rtl = BidiParagraph::SplitStringToParagraphs(
        u"abc\n123", &ConstantBidiParagraphLevelOverride::GetInstance(true), nullptr);
    ASSERT_EQ(rtl.size(), 2u);
    for (BidiParagraph& p : rtl) {
        (void)p.BidiRuns();
        EXPECT_EQ(p.EmbeddingLevel(), 1);
    }
    EXPECT_EQ(ConstantBidiParagraphLevelOverride::GetInstance(false).GetEmbeddingLevel({}, u"\u05D0"), 0);
    BidiParagraph digitsThenLatin(u"12 abc", -1);
    EXPECT_EQ(digitsThenLatin.EmbeddingLevel(), 0);  // nothing resolved yet
    (void)digitsThenLatin.BidiRuns();
    EXPECT_EQ(digitsThenLatin.EmbeddingLevel(), 0);
    BidiParagraph hebrewFirst(String::Concat({u"12 ", kShalom.View(), u" abc"}), -1);
    (void)hebrewFirst.BidiRuns();
    EXPECT_EQ(hebrewFirst.EmbeddingLevel(), 1);
}

TEST(BidiParagraphTest, NormalisesBeforeResolving) {
    BidiParagraph ligature(u"\uFB01x", 0);
    EXPECT_EQ(ligature.BidiRuns().at(0).Text(), u"fix");  // compatibility forms are applied
    EXPECT_EQ(ligature.GetBidiRunsInMsWordOrder(false).at(0).Text(), u"fix");  // and stay applied
    BidiParagraph kept(u"\uFB01x", 0);
    EXPECT_EQ(kept.GetBidiRunsInMsWordOrder(false).at(0).Text(), u"\uFB01x");  // canonical only
    BidiParagraph composed(u"e\u0301", 0);
    EXPECT_EQ(composed.BidiRuns().at(0).Text(), u"\u00E9");
    BidiParagraph reordered(u"a\u0301\u0323", 0);
    EXPECT_EQ(reordered.BidiRuns().at(0).Text(), u"\u1EA1\u0301");
    BidiParagraph hangul(u"\uAC00", 0);
    EXPECT_EQ(hangul.BidiRuns().at(0).Text(), u"\uAC00");
}

TEST(BidiParagraphTest, MarksNeverAppearInRuns) {
    BidiParagraph onlyMarks(u"\u200E\u202B\u200F\u202C", 0);
    EXPECT_EQ(Dump(onlyMarks.BidiRuns()), "@-1");
    EXPECT_TRUE(onlyMarks.BidiRuns()[0].Rtl());
    BidiParagraph embedded(u"ab\u202Bcd\u202C", 0);
    EXPECT_EQ(Dump(embedded.BidiRuns()), "ab@0|cd@2");
}

TEST(BidiParagraphTest, WordOrderJoinsAndReverses) {
    struct Case {
        const char* label;
        String text;
        int32_t level;
        bool rtl;
        std::string runs;
    };
    const Case cases[] = {
        {"hebrew word, space and digits join into one run", String::Concat({kShalom.View(), u" 12"}), 0,
         false, "HHHH 12@1"},
        {"digits between hebrew words join", String::Concat({kShalom.View(), u" 12 ", kShalom.View()}), 0,
         false, "HHHH 12 HHHH@1"},
        {"a number with a hyphen stays apart", String::Concat({kShalom.View(), u" 1-2 ", kShalom.View()}), 0,
         false, "HHHH @1|1-2@1!| HHHH@1"},
        {"embedded hebrew comes first", u"abc\u202B\u05D0\u05D1\u202C", 1, true, "HH@3|abc@2"},
        {"same without the flag", u"abc\u202B\u05D0\u05D1\u202C", 1, false, "abc@2|HH@3"},
    };
    for (const auto& c : cases) {
        BidiParagraph paragraph(c.text, c.level);
        EXPECT_EQ(Dump(paragraph.GetBidiRunsInMsWordOrder(c.rtl)), c.runs) << c.label;
    }
}

TEST(BidiParagraphTest, WordOrderResolvesAfresh) {
    BidiParagraph paragraph(String::Concat({kShalom.View(), u" 12"}), 0);
    EXPECT_EQ(Dump(paragraph.BidiRuns()), "HHHH @1|12@2");
    EXPECT_EQ(&paragraph.BidiRuns(), &paragraph.BidiRuns());
    EXPECT_EQ(Dump(paragraph.GetBidiRunsInMsWordOrder(false)), "HHHH 12@1");
    EXPECT_EQ(Dump(paragraph.BidiRuns()), "HHHH @1|12@2");  // resolved again, unadjusted
}

class RaiseEverything final : public IBidiParagraphCharDataModifier {
public:
    void Modify(const BidiParagraph&, std::span<BidiCharData> chars) override {
        for (BidiCharData& c : chars)
            c.EmbLevel = 4;
    }
};

class Refuse final : public IBidiParagraphCharDataModifier {
public:
    void Modify(const BidiParagraph&, std::span<BidiCharData>) override {
        throw InvalidOperationException(u"refused");
    }
};

TEST(BidiParagraphTest, ModifierSeesTheCharactersBeforeRunsAreCut) {
    RaiseEverything raise;
    auto paragraphs = BidiParagraph::SplitStringToParagraphs(u"ab 12", nullptr, &raise);
    ASSERT_EQ(paragraphs.size(), 1u);
    EXPECT_EQ(Dump(paragraphs[0].BidiRuns()), "ab 12@4");
    Refuse refuse;
    BidiParagraph failing(u"x", 0, &refuse);
    EXPECT_THROW((void)failing.BidiRuns(), InvalidOperationException);
}

}  // namespace
}  // namespace Quiren
