#include "model/nodes/Section.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/editing/ImportFormatMode.h"
#include "model/nodes/Body.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/HeaderFooterCollection.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/ParagraphCollection.h"
#include "model/nodes/Run.h"
#include "model/nodes/SectionCollection.h"
#include "model/nodes/StoryTypeHelper.h"
#include "model/settings/DocPr.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel {
namespace {

TEST(SectionTest, HoldsOneStoryOfEachKind) {
    auto doc = MakeRef<Document>();
    Section* section = doc->FirstSection();
    try {
        section->AppendChild(MakeRef<Body>(doc.Get()));
        FAIL() << "a second body was accepted";
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"Cannot insert a node of this type at this location.");
    }
    section->AppendChild(MakeRef<HeaderFooter>(doc.Get(), HeaderFooterType::HeaderPrimary));
    EXPECT_THROW(section->AppendChild(MakeRef<HeaderFooter>(doc.Get(), HeaderFooterType::HeaderPrimary)),
                 ArgumentException);
    EXPECT_NO_THROW(section->AppendChild(MakeRef<HeaderFooter>(doc.Get(), HeaderFooterType::FooterPrimary)));
    EXPECT_THROW(section->AppendChild(MakeRef<Paragraph>(doc.Get())), ArgumentException);
    EXPECT_EQ(section->GetStory(StoryType::PrimaryFooter)->NodeType(), NodeType::HeaderFooter);
    EXPECT_EQ(section->GetStory(StoryType::EvenPagesHeader), nullptr);
}

TEST(SectionTest, HeaderFooterRefusesUnknownTypes) {
    auto doc = MakeRef<Document>();
    for (int32_t type : {-1, 6}) {
        try {
            (void)MakeRef<HeaderFooter>(doc.Get(), static_cast<HeaderFooterType>(type));
            FAIL() << type;
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), u"Unknown header or footer type.");
        }
    }
    auto footer = MakeRef<HeaderFooter>(doc.Get(), HeaderFooterType::FooterFirst);
    EXPECT_EQ(footer->StoryType(), StoryType::FirstPageFooter);
    EXPECT_FALSE(footer->IsHeader());
}

TEST(SectionTest, LinkToPreviousCreatesAllSixStoriesInOrder) {
    for (bool link : {false, true}) {
        SCOPED_TRACE(link);
        auto doc = MakeRef<Document>();
        Section* section = doc->FirstSection();
        section->HeadersFooters()->LinkToPrevious(link);
        std::vector<HeaderFooterType> types;
        for (const Ref<HeaderFooter>& story : section->HeadersFooters()->ToArray()) {
            types.push_back(story->HeaderFooterType());
            EXPECT_EQ(story->IsLinkedToPrevious(), link);
            EXPECT_EQ(story->Count(), link ? 0 : 1);
            if (!link) {
                EXPECT_EQ(story->FirstChild()->NodeType(), NodeType::Paragraph);
            }
        }
        EXPECT_EQ(types, (std::vector<HeaderFooterType>{
                             HeaderFooterType::HeaderPrimary, HeaderFooterType::HeaderFirst,
                             HeaderFooterType::HeaderEven, HeaderFooterType::FooterPrimary,
                             HeaderFooterType::FooterFirst, HeaderFooterType::FooterEven}));
        EXPECT_EQ(section->HeadersFooters()->Count(), 6);
    }
}

TEST(SectionTest, UnlinkingKeepsContentAndLinkingRemovesIt) {
    auto doc = MakeRef<Document>();
    Section* section = doc->FirstSection();
    auto header = MakeRef<HeaderFooter>(doc.Get(), HeaderFooterType::HeaderPrimary);
    section->AppendChild(header);
    header->AppendParagraph(u"one");
    header->AppendParagraph(u"two");
    header->SetIsLinkedToPrevious(false);
    EXPECT_EQ(header->Count(), 2);
    EXPECT_EQ(section->HeadersFooters()->HeaderPrimary(), header.Get());
    section->ClearHeadersFooters();
    EXPECT_TRUE(header->IsLinkedToPrevious());
    EXPECT_EQ(header->ParentSection(), section);
    // The watermark operations refuse and change nothing.
    header->AppendParagraph(u"kept");
    EXPECT_THROW(section->ClearHeadersFooters(true), NotSupportedException);
    EXPECT_THROW(section->RemoveWatermark(), NotSupportedException);
    EXPECT_THROW(section->AddWatermark(nullptr, true), NotSupportedException);
    EXPECT_EQ(header->Count(), 1);
}

TEST(SectionTest, StoryTypeNames) {
    EXPECT_EQ(StoryTypeHelper::ToUpperString(StoryType::MainText), u"MAINTEXT");
    EXPECT_EQ(StoryTypeHelper::ToUpperString(StoryType::EndnoteContinuationNotice),
              u"ENDNOTECONTINUATIONNOTICE");
    for (int32_t value : {-1, 18}) {
        try {
            (void)StoryTypeHelper::ToUpperString(static_cast<StoryType>(value));
            FAIL() << value;
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(),
                      u"Unknown StoryType value, please update StoryTypeEnum.ToUpperString().");
        }
    }
}

TEST(SectionTest, StoryTypeStackTracksHeadersAndFooters) {
    StoryTypeStack stack;
    stack.Push(StoryType::MainText);
    EXPECT_FALSE(stack.IsInHeaderOrFooter());
    stack.Push(StoryType::PrimaryHeader);
    EXPECT_TRUE(stack.IsInHeader());
    stack.Push(StoryType::Textbox);
    EXPECT_EQ(stack.Current(), StoryType::Textbox);
    stack.Pop(StoryType::Textbox);
    stack.Pop(StoryType::PrimaryHeader);
    EXPECT_FALSE(stack.IsInHeader());
    stack.Push(StoryType::FirstPageFooter);
    EXPECT_TRUE(stack.IsInFooter());
    EXPECT_FALSE(stack.IsInHeader());
}

TEST(SectionTest, EndnotePositionIsDocumentWide) {
    auto doc = MakeRef<Document>();
    Section* section = doc->FirstSection();
    section->SetSectionAttr(SectPr::kEndnotePosition,
                            AttrValue::FromEnum(Notes::EndnotePosition::EndOfSection));
    EXPECT_FALSE(section->SectPr()->ContainsKey(SectPr::kEndnotePosition));
    EXPECT_EQ(section->FetchSectionAttr(SectPr::kEndnotePosition).AsEnum<Notes::EndnotePosition>(),
              Notes::EndnotePosition::EndOfSection);
    EXPECT_TRUE(doc->DocPr()->SectPr()->ContainsKey(SectPr::kEndnotePosition));
    section->SectPr()->SetAttr(SectPr::kPaperCode, AttrValue::FromInt32(9));
    section->SetSectionAttr(SectPr::kPageWidth, AttrValue::FromInt32(100));
    EXPECT_FALSE(section->SectPr()->ContainsKey(SectPr::kPaperCode));
}

TEST(SectionTest, CloneOwnsItsFormatting) {
    auto doc = MakeRef<Document>();
    Section* section = doc->FirstSection();
    section->SectPr()->SetLeftMargin(1);
    auto copy = StaticCast<Section>(section->Clone(true));
    copy->SectPr()->SetLeftMargin(2);
    EXPECT_EQ(section->SectPr()->LeftMargin(), 1);
    ASSERT_NE(copy->Body(), nullptr);
    EXPECT_NE(copy->HeadersFooters(), section->HeadersFooters());
}

TEST(SectionTest, AppendAndPrependContent) {
    auto doc = MakeRef<Document>();
    Section* target = doc->FirstSection();
    target->Body()->FirstParagraph()->AppendChild(MakeRef<Tarnel::Run>(doc.Get(), String(u"middle")));
    // A body that ends with a table: appended content goes after the table.
    auto table = MakeRef<Tables::Table>(doc.Get());
    auto row = MakeRef<Tables::Row>(doc.Get());
    auto cell = MakeRef<Tables::Cell>(doc.Get());
    cell->AppendChild(MakeRef<Paragraph>(doc.Get()));
    row->AppendChild(cell);
    table->AppendChild(row);
    target->Body()->AppendChild(table);
    auto source = MakeRef<Section>(doc.Get());
    source->AppendChild(MakeRef<Body>(doc.Get()));
    source->Body()->AppendParagraph(u"a");
    source->Body()->AppendParagraph(u"b");
    target->AppendContent(source.Get());
    ASSERT_EQ(target->Body()->Count(), 4);
    EXPECT_EQ(target->Body()->GetChild(NodeType::Any, 1, false), table.Get());
    const auto textOf = [&](int32_t index) {
        return static_cast<CompositeNode*>(target->Body()->GetChild(NodeType::Any, index, false))
            ->FirstChild()
            ->GetText();
    };
    EXPECT_EQ(textOf(2), u"a");
    EXPECT_EQ(textOf(3), u"b");
    target->PrependContent(source.Get());
    EXPECT_EQ(target->Body()->Count(), 6);
    EXPECT_EQ(textOf(0), u"a");
    EXPECT_EQ(textOf(2), u"middle");
    EXPECT_EQ(source->Body()->Count(), 2);
    auto empty = MakeRef<Section>(doc.Get());
    target->PrependContent(empty.Get());
    EXPECT_EQ(target->Body()->Count(), 6);
    EXPECT_THROW(target->AppendContent(nullptr), ArgumentNullException);
    // Content of another document arrives as copies that belong to this one.
    auto other = MakeRef<Document>();
    other->FirstSection()->Body()->FirstParagraph()->AppendChild(
        MakeRef<Tarnel::Run>(other.Get(), String(u"far")));
    target->AppendContent(other->FirstSection());
    EXPECT_EQ(target->Body()->Count(), 7);
    EXPECT_EQ(target->Body()->LastChild()->Document(), doc.Get());
    EXPECT_EQ(target->Body()->LastChild()->GetText(), u"far\f");
    EXPECT_EQ(other->FirstSection()->Body()->Count(), 1);
}

TEST(SectionTest, ClearContentLeavesOneEmptyParagraph) {
    auto doc = MakeRef<Document>();
    Section* section = doc->FirstSection();
    section->Body()->AppendParagraph(u"text");
    section->ClearContent();
    ASSERT_EQ(section->Body()->Count(), 1);
    EXPECT_FALSE(section->Body()->FirstParagraph()->HasChildNodes());
    // Our decision: a section without a body gets one.
    auto bare = MakeRef<Section>(doc.Get());
    bare->ClearContent();
    ASSERT_NE(bare->Body(), nullptr);
    EXPECT_EQ(bare->Body()->Count(), 1);
}

TEST(SectionTest, StoryParagraphs) {
    auto doc = MakeRef<Document>();
    Body* body = doc->FirstSection()->Body();
    ParagraphCollection* paragraphs = body->Paragraphs();
    EXPECT_EQ(paragraphs, body->Paragraphs());
    EXPECT_EQ(paragraphs->Count(), 1);
    auto second = MakeRef<Section>(doc.Get());
    doc->AppendChild(second);
    EXPECT_EQ(doc->Sections()->Count(), 2);
    EXPECT_EQ(doc->Sections()->Item(1), second.Get());
    Paragraph* empty = body->AppendParagraph(String::Empty());
    EXPECT_FALSE(empty->HasChildNodes());
    Paragraph* last = body->AppendParagraph(u"x");
    EXPECT_EQ(paragraphs->Count(), 3);
    EXPECT_EQ(paragraphs->Item(2), last);
    EXPECT_EQ(last->Count(), 1);
    EXPECT_EQ(body->LastParagraph(), last);
    EXPECT_NE(body->FirstParagraph(), last);
    EXPECT_TRUE(doc->FirstSection()->IsFirstSection());
    EXPECT_FALSE(doc->FirstSection()->IsLastSection());
    EXPECT_TRUE(second->IsLastSection());
    EXPECT_THROW((void)MakeRef<Section>(doc.Get())->IsFirstSection(), InvalidOperationException);
}

TEST(SectionTest, ImportNodeCopiesIntoThisDocument) {
    auto doc = MakeRef<Document>();
    Paragraph* paragraph = doc->FirstSection()->Body()->AppendParagraph(u"x");
    Ref<Node> copy = doc->ImportNode(paragraph, true);
    EXPECT_EQ(copy->ParentNode(), nullptr);
    EXPECT_EQ(copy->Document(), doc.Get());
    EXPECT_EQ(static_cast<Paragraph*>(copy.Get())->Count(), 1);
    EXPECT_EQ(static_cast<Paragraph*>(doc->ImportNode(paragraph, false).Get())->Count(), 0);
    auto other = MakeRef<Document>();
    Ref<Node> imported = other->ImportNode(paragraph, true, ImportFormatMode::KeepSourceFormatting);
    EXPECT_EQ(imported->Document(), other.Get());
    EXPECT_EQ(imported->GetText(), u"x\r");
    EXPECT_EQ(paragraph->Document(), doc.Get());
    EXPECT_EQ(paragraph->ParentNode(), doc->FirstSection()->Body());
    EXPECT_THROW((void)other->ImportNode(nullptr, true), ArgumentNullException);
}

}  // namespace
}  // namespace Quiren::Tarnel
