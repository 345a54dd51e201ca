#include <gtest/gtest.h>

#include "model/builder/JoinRunsOptions.h"
#include "model/document/Document.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/Body.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel {
namespace {

struct Fixture {
    Ref<Document> doc = MakeRef<Document>();
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();

    Run* Add(const String& text) { return paragraph->AppendChild(MakeRef<Run>(doc.Get(), text)); }
};

TEST(RunJoinerTest, RunsDifferingOnlyInRevisionIdsMerge) {
    Fixture f;
    f.Add(u"ab")->RunPr()->SetAttr(RunPr::kRsidR, AttrValue::FromInt32(1));
    f.Add(u"cd")->RunPr()->SetAttr(RunPr::kRsidR, AttrValue::FromInt32(2));
    f.Add(u"ef")->Font()->SetBold(true);
    EXPECT_EQ(f.paragraph->JoinRunsWithSameFormatting(), 1);
    ASSERT_EQ(f.paragraph->Count(), 2);
    EXPECT_EQ(static_cast<Tarnel::Run*>(f.paragraph->FirstChild())->Text(), u"abcd");
    EXPECT_EQ(f.paragraph->JoinRunsWithSameFormatting(), 0);
    Paragraph* second = f.doc->FirstSection()->Body()->AppendParagraph(u"x");
    second->AppendChild(MakeRef<Tarnel::Run>(f.doc.Get(), String(u"y")));
    second->AppendChild(MakeRef<Tarnel::Run>(f.doc.Get(), String(u"z")));
    EXPECT_EQ(f.doc->JoinRunsWithSameFormatting(), 2);
    EXPECT_EQ(second->Count(), 1);
}

TEST(RunJoinerTest, OptionsExcuseTheirDifferences) {
    struct Row {
        const char* label;
        int32_t spacing;
        bool ignoreSpacing, ignoreInsignificant;
        int32_t merges;
    };
    for (const Row& row :
         {Row{"no options", 20, false, false, 0}, Row{"spacing", 20, true, false, 1},
          Row{"insignificant 20", 20, false, true, 0}, Row{"insignificant 11", 11, false, true, 1}}) {
        SCOPED_TRACE(row.label);
        Fixture f;
        f.Add(u"ab");
        f.Add(u"cd")->RunPr()->SetSpacing(row.spacing);
        auto options = MakeRef<JoinRunsOptions>();
        options->SetIgnoreSpacing(row.ignoreSpacing);
        options->SetIgnoreInsignificant(row.ignoreInsignificant);
        EXPECT_EQ(f.paragraph->JoinRunsWithSameFormatting(options.Get()), row.merges);
    }
}

TEST(RunJoinerTest, WhiteSpaceRunTakesTheOtherRunsFormatting) {
    struct Row {
        const char* label;
        bool spacing, redundant, insignificant;
        int32_t merges;
    };
    for (const Row& row : {Row{"spacing", true, false, false, 1}, Row{"insignificant", false, false, true, 1},
                           Row{"redundant", false, true, false, 0}}) {
        SCOPED_TRACE(row.label);
        Fixture f;
        Tarnel::Run* text = f.Add(u"word");
        text->Font()->SetColor(Font::DrColor(200, 0, 0));
        f.Add(u"  ")->Font()->SetColor(Font::DrColor(0, 0, 200));
        auto options = MakeRef<JoinRunsOptions>();
        options->SetIgnoreSpacing(row.spacing);
        options->SetIgnoreRedundant(row.redundant);
        options->SetIgnoreInsignificant(row.insignificant);
        EXPECT_EQ(f.paragraph->JoinRunsWithSameFormatting(options.Get()), row.merges);
        if (row.merges) {
            ASSERT_EQ(f.paragraph->Count(), 1);
            EXPECT_EQ(f.paragraph->FirstChild(), text);
            EXPECT_EQ(text->Text(), u"word  ");
            EXPECT_EQ(text->Font()->Color(), Font::DrColor(200, 0, 0));
        }
    }
}

TEST(RunJoinerTest, MarkersSeparateRuns) {
    Fixture f;
    EXPECT_EQ(f.paragraph->JoinRunsWithSameFormatting(), 0);
    f.Add(u"a");
    f.paragraph->AppendChild(MakeRef<BookmarkStart>(f.doc.Get()));
    f.Add(u"b");
    EXPECT_EQ(f.paragraph->JoinRunsWithSameFormatting(), 0);
    EXPECT_EQ(f.paragraph->Count(), 3);
}

}  // namespace
}  // namespace Quiren::Tarnel
