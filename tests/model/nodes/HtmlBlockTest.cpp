#include "model/nodes/HtmlBlock.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/SubDocument.h"

namespace Quiren::Tarnel {
namespace {

Ref<HtmlBlock> Block(int32_t id, int32_t parentId, HtmlBlockType type = HtmlBlockType::Div) {
    auto block = MakeRef<HtmlBlock>(id);
    block->SetParentId(parentId);
    block->SetHtmlBlockType(type);
    return block;
}

TEST(HtmlBlockTest, FirstBlockOfAnIdStaysAndIdsStaySorted) {
    HtmlBlockCollection blocks(nullptr);
    auto first = Block(7, 0);
    blocks.Add(first);
    blocks.Add(Block(7, 3));
    blocks.Add(Block(2, 0));
    EXPECT_EQ(blocks.Count(), 2);
    EXPECT_EQ(blocks.GetHtmlBlockById(7), first.Get());
    EXPECT_EQ(blocks.GetHtmlBlockByIndex(0)->Id(), 2);
    EXPECT_LT(blocks.IndexOfKey(5), 0);
    EXPECT_EQ(blocks.GetHtmlBlockById(5), nullptr);
    EXPECT_THROW(static_cast<void>(blocks.GetHtmlBlockByIndex(2)), ArgumentOutOfRangeException);
    EXPECT_EQ(first->Collection(), &blocks);
    EXPECT_FALSE(first->HasChild());
    blocks.Add(Block(9, 7));
    EXPECT_TRUE(first->HasChild());
    EXPECT_FALSE(Block(1, 0)->HasChild());
}

TEST(HtmlBlockTest, ChainsLayerOutermostFirstAndStopAtUnknownOrRepeatedIds) {
    HtmlBlockCollection blocks(nullptr);
    auto outer = Block(1, 0, HtmlBlockType::BlockQuote);  // no block 0: the chain ends here
    outer->ParaPr()->SetAttr(ParaPr::kHtmlMarginLeft, AttrValue::FromInt32(100));
    outer->ParaPr()->SetAttr(ParaPr::kHtmlMarginTop, AttrValue::FromInt32(50));
    auto inner = Block(2, 1, HtmlBlockType::BlockQuote);
    inner->ParaPr()->SetAttr(ParaPr::kHtmlMarginLeft, AttrValue::FromInt32(200));
    blocks.Add(outer);
    blocks.Add(inner);
    Ref<ParaPr> expanded = blocks.GetExpandedParaPr(2, true);
    EXPECT_EQ(expanded->HtmlMarginLeft(), 200);
    EXPECT_EQ(expanded->HtmlMarginTop(), 50);
    EXPECT_EQ(blocks.GetExpandedParaPr(2, false).Get(), inner->ParaPr());
    EXPECT_EQ(blocks.GetExpandedParaPr(42, true)->Count(), 0);
    EXPECT_EQ(blocks.GetBlockQuoteLevel(2), 2);

    // A, B, A: a loop of parents ends at the repeated block.
    HtmlBlockCollection loop(nullptr);
    auto a = Block(10, 11, HtmlBlockType::BlockQuote);
    a->ParaPr()->SetAttr(ParaPr::kHtmlMarginRight, AttrValue::FromInt32(1));
    auto b = Block(11, 10, HtmlBlockType::BlockQuote);
    b->ParaPr()->SetAttr(ParaPr::kHtmlMarginRight, AttrValue::FromInt32(2));
    loop.Add(a);
    loop.Add(b);
    EXPECT_EQ(loop.GetExpandedParaPr(10, true)->HtmlMarginRight(), 1);
    EXPECT_EQ(loop.GetBlockQuoteLevel(10), 2);
}

TEST(HtmlBlockTest, MarginsGoOntoTablesAndComeOffAgain) {
    HtmlBlockCollection blocks(nullptr);
    auto block = Block(1, 0);
    block->ParaPr()->SetAttr(ParaPr::kHtmlMarginLeft, AttrValue::FromInt32(100));
    block->ParaPr()->SetAttr(ParaPr::kHtmlMarginBottom, AttrValue::FromInt32(40));
    blocks.Add(block);
    Ref<ParaPr> table = ParaPr::Create();  // stands for a table's attributes
    blocks.Expand(*table, 1, true);
    EXPECT_EQ(table->GetDirectAttr(5016).AsInt32(), 100);
    EXPECT_EQ(table->GetDirectAttr(5019).AsInt32(), 40);
    EXPECT_FALSE(table->ContainsKey(5017));
    HtmlBlockCollection::RemoveFormatting(*table);
    EXPECT_EQ(table->Count(), 0);
    HtmlBlockCollection::RemoveFormatting(*table);

    Ref<ParaPr> paragraph = ParaPr::Create();
    Ref<ParaPr> target = ParaPr::Create();
    blocks.Expand(*paragraph, *target, true);
    EXPECT_EQ(target->Count(), 0);
    paragraph->SetHtmlBlockId(1);
    blocks.Expand(*paragraph, *target, true);
    EXPECT_EQ(target->HtmlMarginLeft(), 100);
}

TEST(HtmlBlockTest, RefineDropsZeroMargins) {
    auto block = Block(1, 0);
    block->ParaPr()->SetAttr(ParaPr::kHtmlMarginLeft, AttrValue::FromInt32(0));
    block->ParaPr()->SetAttr(ParaPr::kHtmlMarginTop, AttrValue::FromInt32(30));
    block->Refine();
    EXPECT_FALSE(block->ParaPr()->ContainsKey(ParaPr::kHtmlMarginLeft));
    EXPECT_TRUE(block->ParaPr()->ContainsKey(ParaPr::kHtmlMarginTop));
    auto clone = block->Clone();
    EXPECT_NE(clone->ParaPr(), block->ParaPr());
    EXPECT_EQ(clone->GetHashCode(), block->GetHashCode());
}

TEST(HtmlBlockTest, DocumentOwnsItsBlocksAndCloneCopiesThem) {
    Testing::SmallDocument d;
    d.doc->HtmlBlocks()->Add(Block(3, 0, HtmlBlockType::BodyDiv));
    Ref<Node> copy = d.doc->Clone(true);
    HtmlBlockCollection* copied = static_cast<DocumentBase*>(copy.Get())->HtmlBlocks();
    ASSERT_EQ(copied->Count(), 1);
    EXPECT_NE(copied->GetHtmlBlockById(3), d.doc->HtmlBlocks()->GetHtmlBlockById(3));
    EXPECT_EQ(copied->GetHtmlBlockById(3)->HtmlBlockType(), HtmlBlockType::BodyDiv);
}

TEST(SubDocumentTest, NeedsAFileNameAndHasNoText) {
    Testing::SmallDocument d;
    for (const String& bad : {String(), String(u"")}) {
        try {
            SubDocument sub(d.doc.Get(), bad);
            ADD_FAILURE();
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.Message(), u"The argument cannot be null or empty string.");
            EXPECT_EQ(e.ParamName(), u"fileName");
        }
    }
    auto sub = MakeRef<SubDocument>(d.doc.Get(), String(u"part.docx"));
    EXPECT_EQ(sub->FileName(), u"part.docx");
    EXPECT_THROW(sub->SetFileName(u""), ArgumentException);
    EXPECT_EQ(sub->FileName(), u"part.docx");
    EXPECT_EQ(sub->GetText(), u"");
    EXPECT_EQ(sub->Clone(false)->NodeType(), NodeType::SubDocument);
}

}  // namespace
}  // namespace Quiren::Tarnel
