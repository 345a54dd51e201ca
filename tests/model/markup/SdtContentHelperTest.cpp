#include "model/markup/SdtContentHelper.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/formatting/RunPr.h"
#include "model/markup/SdtControlProperties.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"

namespace Quiren::Tarnel::Markup {
namespace {

template <typename E, typename F>
void ExpectContentFailure(F&& action, const char16_t* message) {
    try {
        action();
        ADD_FAILURE() << "no exception";
    } catch (const E& e) {
        EXPECT_EQ(e.Message(), String(std::u16string_view(message)));
    }
}

// A control without type or content, as readers make them.
Ref<StructuredDocumentTag> BareControl(Document& document, MarkupLevel level, bool plainText = true) {
    auto sdt = MakeRef<StructuredDocumentTag>(&document, level);
    if (plainText)
        sdt->SetControlProperties(MakeRef<SdtText>(false));
    return sdt;
}

Ref<Tarnel::Run> MakeTextRun(Document& document, const String& text) {
    return MakeRef<Tarnel::Run>(&document, text);
}

TEST(SdtContentHelperTest, DisplayTextIsOneRunWithLineBreaksResolved) {
    auto document = MakeRef<Document>();
    auto sdt = BareControl(*document, MarkupLevel::Inline);
    sdt->AppendChild(MakeTextRun(*document, u"old"));
    sdt->AppendChild(MakeTextRun(*document, u"older"));
    sdt->ContentsRunPr()->SetBold(AttrBoolEx::FromBool(true));
    SdtContentHelper::SetDisplayText(*sdt, u"a\r\nb\nc\rd");
    ASSERT_EQ(sdt->Count(), 1);
    auto* run = static_cast<Tarnel::Run*>(sdt->FirstChild());
    EXPECT_EQ(run->Text(), u"a\vb\vc\vd");
    // The run takes the control's contents formatting.
    EXPECT_EQ(run->RunPr()->Bold(), AttrBoolEx::FromBool(true));
}

TEST(SdtContentHelperTest, EachLevelPlacesTheNodeWhereItCanStand) {
    auto document = MakeRef<Document>();

    // Inline: a paragraph gives its first inline child only; an empty one gives nothing.
    auto inlineSdt = BareControl(*document, MarkupLevel::Inline);
    auto paragraph = MakeRef<Paragraph>(document.Get());
    paragraph->AppendChild(MakeTextRun(*document, u"first"));
    paragraph->AppendChild(MakeTextRun(*document, u"second"));
    EXPECT_NE(SdtContentHelper::InsertContent(*inlineSdt, paragraph.Get(), false), nullptr);
    EXPECT_EQ(inlineSdt->GetText(), u"first");
    EXPECT_EQ(SdtContentHelper::InsertContent(*inlineSdt, MakeRef<Paragraph>(document.Get()).Get(), false),
              nullptr);
    ExpectContentFailure<InvalidOperationException>(
        [&] { SdtContentHelper::InsertContent(*inlineSdt, MakeRef<Section>(document.Get()).Get(), false); },
        u"Cannot insert such node at Inline level.");

    // Block: a run goes into the first paragraph, made when there is none.
    auto block = BareControl(*document, MarkupLevel::Block);
    SdtContentHelper::InsertContent(*block, MakeTextRun(*document, u"x").Get(), false);
    ASSERT_EQ(block->Count(), 1);
    EXPECT_EQ(block->FirstChild()->NodeType(), NodeType::Paragraph);
    EXPECT_EQ(block->GetText(), u"x\r");

    // Row: a paragraph gets a new row with a new cell; cell: the existing first cell takes it.
    auto row = BareControl(*document, MarkupLevel::Row);
    SdtContentHelper::InsertContent(*row, MakeRef<Paragraph>(document.Get()).Get(), false);
    ASSERT_EQ(row->FirstChild()->NodeType(), NodeType::Row);
    auto* madeRow = static_cast<Tables::Row*>(row->FirstChild());
    ASSERT_EQ(madeRow->Count(), 1);
    EXPECT_EQ(madeRow->FirstCell()->FirstChild()->NodeType(), NodeType::Paragraph);
    auto cellSdt = BareControl(*document, MarkupLevel::Cell);
    auto cell = MakeRef<Tables::Cell>(document.Get());
    cellSdt->AppendChild(cell);
    SdtContentHelper::InsertContent(*cellSdt, MakeRef<Paragraph>(document.Get()).Get(), false);
    EXPECT_EQ(cellSdt->Count(), 1);
    EXPECT_EQ(cell->Count(), 1);

    auto unknown = BareControl(*document, MarkupLevel::Unknown);
    ExpectContentFailure<InvalidOperationException>(
        [&] { SdtContentHelper::InsertContent(*unknown, MakeTextRun(*document, u"x").Get(), false); },
        u"Unknown markup level.");
}

TEST(SdtContentHelperTest, RunsAreSplitWhereTheDirectionChanges) {
    auto document = MakeRef<Document>();
    auto block = BareControl(*document, MarkupLevel::Block);
    SdtContentHelper::InsertContent(*block, MakeTextRun(*document, u"abc \u05D0\u05D1 \u05D2 12").Get(),
                                    false);
    std::vector<std::pair<String, bool>> runs;
    for (Node* node = block->NextPreOrder(block.Get()); node; node = node->NextPreOrder(block.Get())) {
        if (node->NodeType() != NodeType::Run)
            continue;
        auto* run = static_cast<Tarnel::Run*>(node);
        runs.emplace_back(run->Text(), run->RunPr()->Bidi() == AttrBoolEx::FromBool(true));
    }
    ASSERT_GE(runs.size(), 3u);
    EXPECT_EQ(runs.front().first, u"abc ");
    EXPECT_FALSE(runs.front().second);
    // The right-to-left stretch is cut where Hebrew letters meet spaces.
    EXPECT_EQ(runs[1].first, u"\u05D0\u05D1");
    EXPECT_TRUE(runs[1].second);
    EXPECT_EQ(runs[2].first, u" ");
    String joined = u"";
    for (const auto& run : runs)
        joined = joined + run.first;
    EXPECT_EQ(joined, u"abc \u05D0\u05D1 \u05D2 12");

    auto latin = BareControl(*document, MarkupLevel::Block);
    SdtContentHelper::InsertContent(*latin, MakeTextRun(*document, u"plain latin").Get(), false);
    EXPECT_EQ(latin->FirstChild()->NodeType(), NodeType::Paragraph);
    EXPECT_EQ(static_cast<Paragraph*>(latin->FirstChild())->Count(), 1);
}

TEST(SdtContentHelperTest, DefaultContentWithoutPlaceholderFollowsTheType) {
    auto document = MakeRef<Document>();
    auto plain = BareControl(*document, MarkupLevel::Inline);
    SdtContentHelper::InsertDefaultContent(*plain, false);
    EXPECT_EQ(plain->GetText(), u"     ");

    auto equation = BareControl(*document, MarkupLevel::Inline, false);
    equation->SetControlProperties(MakeRef<SdtEquation>());
    ExpectContentFailure<InvalidOperationException>(
        [&] { SdtContentHelper::InsertDefaultContent(*equation, false); },
        u"Unknown sdt type. Please report exception.");
    SdtContentHelper::InsertDefaultContent(*equation, true);
    EXPECT_FALSE(equation->HasChildNodes());

    // An empty block control gets a paragraph with the filler run and the end mark formatting.
    auto empty = BareControl(*document, MarkupLevel::Block, false);
    empty->EndCharacterRunPr()->SetItalic(AttrBoolEx::FromBool(true));
    SdtContentHelper::InsertContentForEmptySdt(*empty, *empty->ContentsRunPr(), true,
                                               *empty->EndCharacterRunPr());
    ASSERT_EQ(empty->FirstChild()->NodeType(), NodeType::Paragraph);
    auto* paragraph = static_cast<Paragraph*>(empty->FirstChild());
    EXPECT_EQ(paragraph->ParagraphBreakRunPr()->Italic(), AttrBoolEx::FromBool(true));
    EXPECT_EQ(empty->GetText(), u"     \r");
}

}  // namespace
}  // namespace Quiren::Tarnel::Markup
