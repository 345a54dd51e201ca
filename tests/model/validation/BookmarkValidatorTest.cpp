#include "model/validation/BookmarkValidator.h"

#include <gtest/gtest.h>

#include "model/buildingblocks/BuildingBlock.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/nodes/Body.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/Comment.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/validation/ValidatorWarnings.h"

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;
using Testing::WarningTexts;
using Texts = std::vector<std::string>;

// Held by the test too, so that removed markers can still be asked about.
Ref<BookmarkStart> AddStart(CompositeNode* parent, const String& name) {
    auto start = MakeRef<BookmarkStart>(parent->Document(), name);
    parent->AppendChild(start);
    return start;
}

Ref<BookmarkEnd> AddEnd(CompositeNode* parent, const String& name) {
    auto end = MakeRef<BookmarkEnd>(parent->Document(), name);
    parent->AppendChild(end);
    return end;
}

// Names compare ignoring case: the second start is a repeat, the first end met closes the open
// bookmark and the later end has no start left.
TEST(BookmarkValidatorTest, OverlappingStartsOfOneNameKeepTheFirstClosedByTheFirstEnd) {
    SmallDocument d;
    auto warnings = MakeRef<WarningTexts>();
    auto startA = AddStart(d.paragraph, u"A");
    auto startLower = AddStart(d.paragraph, u"a");
    auto endLower = AddEnd(d.paragraph, u"a");
    auto endA = AddEnd(d.paragraph, u"A");
    BookmarkValidator validator(warnings.Get(), false);
    validator.VisitBookmarkStart(*startA, StoryType::MainText);
    validator.VisitBookmarkStart(*startLower, StoryType::MainText);
    validator.VisitBookmarkEnd(*endLower, StoryType::MainText);
    validator.VisitBookmarkEnd(*endA, StoryType::MainText);
    validator.VisitDocumentEnd();
    EXPECT_EQ(warnings->texts, (Texts{"Bookmark with duplicated name 'a' was removed.",
                                      "Bookmark 'A' without corresponding BookmarkStart was removed."}));
    EXPECT_EQ(startA->ParentNode(), d.paragraph);
    EXPECT_EQ(endLower->ParentNode(), d.paragraph);
    EXPECT_EQ(startLower->ParentNode(), nullptr);
    EXPECT_EQ(endA->ParentNode(), nullptr);
    EXPECT_EQ(validator.GetBookmarkNames(), (std::set<String>{String(u"A")}));
}

TEST(BookmarkValidatorTest, ALaterCompleteBookmarkReplacesAnEarlierOne) {
    SmallDocument d;
    auto first = AddStart(d.paragraph, u"B");
    auto firstEnd = AddEnd(d.paragraph, u"B");
    auto second = AddStart(d.paragraph, u"B");
    auto secondEnd = AddEnd(d.paragraph, u"B");
    BookmarkValidator validator(nullptr, false);
    for (Node* node : std::vector<Node*>{first.Get(), firstEnd.Get(), second.Get(), secondEnd.Get()}) {
        if (node->NodeType() == NodeType::BookmarkStart)
            validator.VisitBookmarkStart(static_cast<BookmarkStart&>(*node), StoryType::MainText);
        else
            validator.VisitBookmarkEnd(static_cast<BookmarkEnd&>(*node), StoryType::MainText);
    }
    validator.VisitDocumentEnd();
    EXPECT_EQ(first->ParentNode(), nullptr);
    EXPECT_EQ(firstEnd->ParentNode(), nullptr);
    EXPECT_EQ(second->ParentNode(), d.paragraph);
    EXPECT_EQ(secondEnd->ParentNode(), d.paragraph);
}

// An end before its start, or in another story, or in another comment is dropped at once and the
// start at the end of the document.
TEST(BookmarkValidatorTest, EndsThatCannotCloseTheirStartAreRemovedAndTheStartLater) {
    struct Case {
        const char* name;
        StoryType startStory;
        StoryType endStory;
        bool endFirst;
        bool otherComment;
    };
    for (const Case& c : {Case{"end before start", StoryType::MainText, StoryType::MainText, true, false},
                          Case{"other story", StoryType::MainText, StoryType::PrimaryHeader, false, false},
                          Case{"other comment", StoryType::Comments, StoryType::Comments, false, true}}) {
        SCOPED_TRACE(c.name);
        SmallDocument d;
        auto warnings = MakeRef<WarningTexts>();
        Comment* one = d.paragraph->AppendChild(MakeRef<Comment>(d.doc.Get(), 1));
        Comment* two = d.paragraph->AppendChild(MakeRef<Comment>(d.doc.Get(), 2));
        one->EnsureMinimum();
        two->EnsureMinimum();
        CompositeNode* startParent = c.otherComment ? one->FirstParagraph() : d.paragraph;
        CompositeNode* endParent = c.otherComment ? two->FirstParagraph() : d.paragraph;
        auto start = AddStart(startParent, u"X");
        auto end = AddEnd(endParent, u"X");
        BookmarkValidator validator(warnings.Get(), false);
        if (c.endFirst)
            validator.VisitBookmarkEnd(*end, c.endStory);
        validator.VisitBookmarkStart(*start, c.startStory);
        if (!c.endFirst)
            validator.VisitBookmarkEnd(*end, c.endStory);
        validator.VisitDocumentEnd();
        EXPECT_EQ(start->ParentNode(), nullptr);
        EXPECT_EQ(end->ParentNode(), nullptr);
        EXPECT_EQ(warnings->texts, (Texts{"Bookmark 'X' without corresponding BookmarkStart was removed.",
                                          "Bookmark 'X' without corresponding BookmarkEnd was removed."}));
    }
}

TEST(BookmarkValidatorTest, LongNamesAreCutOnlyWhenAsked) {
    const String longName(std::u16string(41, u'n'));
    const String veryLong(std::u16string(100, u'n'));
    for (bool cut : {true, false}) {
        SCOPED_TRACE(cut);
        SmallDocument d;
        auto warnings = MakeRef<WarningTexts>();
        const String& name = cut ? longName : veryLong;
        auto start = AddStart(d.paragraph, name);
        auto end = AddEnd(d.paragraph, name);
        BookmarkValidator validator(warnings.Get(), cut);
        validator.VisitBookmarkStart(*start, StoryType::MainText);
        validator.VisitBookmarkEnd(*end, StoryType::MainText);
        validator.VisitDocumentEnd();
        EXPECT_EQ(start->Name().Length(), cut ? 40 : 100);
        EXPECT_EQ(end->Name().Length(), cut ? 40 : 100);
        EXPECT_EQ(start->ParentNode(), d.paragraph);
        EXPECT_EQ(end->ParentNode(), d.paragraph);
        if (cut) {
            const std::string text = "Bookmark name exceeded maximum allowed length was truncated.";
            EXPECT_EQ(warnings->texts, (Texts{text, text}));
            EXPECT_EQ(warnings->types,
                      (std::vector<WarningType>{WarningType::UnexpectedContent, WarningType::DataLoss}));
        } else {
            EXPECT_TRUE(warnings->texts.empty());
        }
    }
}

// The fallback keeps only the bookmarks its DrawingML content kept, validated on their own.
TEST(BookmarkValidatorTest, FallbackBookmarksMirrorTheDrawingMLContent) {
    SmallDocument d;
    auto warnings = MakeRef<WarningTexts>();
    Paragraph* content = d.body->AppendChild(MakeRef<Paragraph>(d.doc.Get()));
    Paragraph* fallback = d.body->AppendChild(MakeRef<Paragraph>(d.doc.Get()));
    auto b = AddStart(content, u"B");
    auto bEnd = AddEnd(content, u"B");
    auto fb = AddStart(fallback, u"B");
    auto fbEnd = AddEnd(fallback, u"B");
    auto fc = AddStart(fallback, u"C");
    auto fcEnd = AddEnd(fallback, u"C");
    BookmarkValidator validator(warnings.Get(), false);
    // The shape stands for itself; only the fallback's identity matters here.
    validator.VisitDrawingMLStart(*d.paragraph, fallback);
    for (BookmarkStart* start : {b.Get(), fb.Get(), fc.Get()})
        validator.VisitBookmarkStart(*start, StoryType::MainText);
    for (BookmarkEnd* end : {bEnd.Get(), fbEnd.Get(), fcEnd.Get()})
        validator.VisitBookmarkEnd(*end, StoryType::MainText);
    validator.VisitDrawingMLEnd(*d.paragraph);
    validator.VisitDocumentEnd();
    EXPECT_EQ(b->ParentNode(), content);
    EXPECT_EQ(bEnd->ParentNode(), content);
    EXPECT_EQ(fb->ParentNode(), fallback);
    EXPECT_EQ(fbEnd->ParentNode(), fallback);
    EXPECT_EQ(fc->ParentNode(), nullptr);
    EXPECT_EQ(fcEnd->ParentNode(), nullptr);
    EXPECT_TRUE(warnings->texts.empty());
}

// Building blocks of a glossary are documents of their own: one name in two blocks is no repeat.
TEST(BookmarkValidatorTest, BuildingBlocksOfAGlossaryKeepTheirOwnNames) {
    auto glossary = MakeRef<BuildingBlocks::GlossaryDocument>();
    std::vector<Ref<BookmarkStart>> starts;
    std::vector<Ref<BookmarkEnd>> ends;
    for (int i = 0; i < 2; ++i) {
        auto block = MakeRef<BuildingBlocks::BuildingBlock>(glossary.Get());
        glossary->AppendChild(block);
        Section* section = block->AppendChild(MakeRef<Section>(glossary.Get()));
        Body* body = section->AppendChild(MakeRef<Body>(glossary.Get()));
        Paragraph* paragraph = body->AppendChild(MakeRef<Paragraph>(glossary.Get()));
        starts.push_back(AddStart(paragraph, u"Same"));
        ends.push_back(AddEnd(paragraph, u"Same"));
    }
    auto warnings = MakeRef<WarningTexts>();
    BookmarkValidator validator(warnings.Get(), false);
    for (int i = 0; i < 2; ++i) {
        validator.VisitBookmarkStart(*starts[i], StoryType::MainText);
        validator.VisitBookmarkEnd(*ends[i], StoryType::MainText);
    }
    validator.VisitDocumentEnd();
    EXPECT_TRUE(warnings->texts.empty());
    EXPECT_EQ(validator.GetBookmarkNames(), (std::set<String>{String(u"0;Same"), String(u"1;Same")}));
    for (const Ref<BookmarkStart>& start : starts)
        EXPECT_NE(start->ParentNode(), nullptr);
}

}  // namespace
}  // namespace Quiren::Tarnel
