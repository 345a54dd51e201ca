#include "formats/wordml/NrxDocumentReaderBase.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/Exceptions.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/Body.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/Run.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Revisions::EditRevision;

// The texts of a composite's children, "|" between them.
std::u16string ChildTexts(const CompositeNode& parent) {
    std::u16string out;
    for (Node* node = parent.FirstChild(); node; node = node->NextSibling()) {
        if (node != parent.FirstChild())
            out += u'|';
        out += node->GetText().ToU16String();
    }
    return out;
}

TEST(NrxDocumentReaderBaseTest, InsertionsKeepTheirPlaceAndInlinesTakeTheOpenRevisions) {
    Testing::SmallDocument small;
    Testing::NrxFragmentReader reader(small.doc.Get(), u"<r/>");
    reader.SetCurContainer(small.paragraph);
    reader.AddChild(MakeRef<Tarnel::Run>(small.doc.Get(), String(u"a")));
    auto insertion = MakeRef<EditRevision>(EditRevision::kInsert, String(u"ann"), DateTime());
    reader.StoryRevisions().Push(insertion);
    Node* first = small.paragraph->FirstChild();
    auto c = MakeRef<Tarnel::Run>(small.doc.Get(), String(u"c"));
    reader.InsertChildAfter(*small.paragraph, c, first);
    reader.InsertChildAfter(*small.paragraph, MakeRef<Tarnel::Run>(small.doc.Get(), String(u"b")), first);
    reader.InsertChildBefore(*small.paragraph, MakeRef<Tarnel::Run>(small.doc.Get(), String(u"0")), first);
    reader.AddChild(MakeRef<Tarnel::Run>(small.doc.Get(), String(u"d")));
    EXPECT_EQ(ChildTexts(*small.paragraph), u"0|a|b|c|d");
    // A node already in the tree moves rather than being linked twice.
    reader.InsertChildAfter(*small.paragraph, c, small.paragraph->LastChild());
    EXPECT_EQ(ChildTexts(*small.paragraph), u"0|a|b|d|c");
    for (Node* node = small.paragraph->FirstChild(); node; node = node->NextSibling()) {
        SCOPED_TRACE(node->GetText().ToUtf8());
        const bool before = node == first;
        EXPECT_EQ(static_cast<Tarnel::Run*>(node)->RunPr()->InsertRevision(),
                  before ? nullptr : insertion.Get());
    }

    // A block is placed but carries no revision; a node the parent cannot take is refused.
    reader.InsertChildBefore(*small.body, MakeRef<Paragraph>(small.doc.Get()), small.paragraph);
    EXPECT_EQ(small.body->FirstChild()->NextSibling(), small.paragraph);
    EXPECT_THROW(reader.InsertChildBefore(*small.body, MakeRef<Tarnel::Run>(small.doc.Get(), String(u"x")),
                                          small.paragraph),
                 ArgumentException);
}

// Records the container current while it reads the story's children.
class RecordingStoryReader : public NrxStoryReaderBase {
public:
    void Read(NrxDocumentReaderBase& reader, CompositeNode& story) override { reader.ReadStory(story); }
    void ReadChildren(NrxDocumentReaderBase& reader) override {
        seen = reader.CurContainer();
        reader.XmlReader().IgnoreElementNoWarn();
    }
    void ReadChild(NrxDocumentReaderBase& reader) override { reader.XmlReader().IgnoreElementNoWarn(); }
    CompositeNode* seen = nullptr;
};

TEST(NrxDocumentReaderBaseTest, AStoryIsReadIntoItsContainerWhichThenStandsAsideAgain) {
    const std::u16string xml = u"<w><txbx><p/></txbx><after/></w>";
    Testing::SmallDocument small;
    RecordingStoryReader stories;
    auto story = MakeRef<Body>(small.doc.Get());
    Testing::NrxFragmentReader reader(small.doc.Get(), xml, nullptr, true, nullptr, nullptr, &stories);
    reader.SetCurContainer(small.paragraph);
    ASSERT_TRUE(reader.XmlReader().ReadChild(String(u"w")));
    reader.ReadTextboxContent(*story);
    EXPECT_EQ(stories.seen, story.Get());
    EXPECT_EQ(reader.CurContainer(), small.paragraph);
    ASSERT_TRUE(reader.XmlReader().ReadChild(String(u"w")));
    EXPECT_EQ(reader.XmlReader().LocalName(), u"after");

    // Without a story reader the element is passed over.
    Testing::NrxFragmentReader bare(small.doc.Get(), xml);
    ASSERT_TRUE(bare.XmlReader().ReadChild(String(u"w")));
    bare.ReadStory(*story);
    ASSERT_TRUE(bare.XmlReader().ReadChild(String(u"w")));
    EXPECT_EQ(bare.XmlReader().LocalName(), u"after");
    EXPECT_FALSE(story->HasChildNodes());
}

// Reads every child element as a story of its own, nested in the one being read.
class NestingStoryReader : public NrxStoryReaderBase {
public:
    void Read(NrxDocumentReaderBase& reader, CompositeNode& story) override { reader.ReadStory(story); }
    void ReadChildren(NrxDocumentReaderBase& reader) override {
        NrxXmlReader& xml = reader.XmlReader();
        const String name = xml.LocalName();
        while (xml.ReadChild(name)) {
            auto story = MakeRef<Body>(reader.Document());
            reader.ReadStory(*story);
            ++depth;
        }
    }
    void ReadChild(NrxDocumentReaderBase& reader) override { reader.XmlReader().IgnoreElementNoWarn(); }
    int32_t depth = 0;
};

TEST(NrxDocumentReaderBaseTest, StoriesNestedAtTheDepthLimitAreReadAndOnePastIsRefused) {
    const auto read = [](int32_t depth) {
        std::u16string xml;
        for (int32_t i = 0; i < depth; ++i)
            xml += u"<s>";
        for (int32_t i = 0; i < depth; ++i)
            xml += u"</s>";
        Testing::SmallDocument small;
        NestingStoryReader stories;
        Testing::NrxFragmentReader reader(small.doc.Get(), xml, nullptr, true, nullptr, nullptr, &stories);
        reader.ReadStory(*small.body);
        return stories.depth;
    };
    EXPECT_EQ(read(NrxDocumentReaderBase::kMaxNestingDepth), NrxDocumentReaderBase::kMaxNestingDepth - 1);
    EXPECT_THROW(read(NrxDocumentReaderBase::kMaxNestingDepth + 1), FileCorruptedException);
}

// The block a nested paragraph gives: a paragraph with run "b", centred, then a table.
struct NestedBlocks {
    Testing::SmallDocument small;
    Testing::NrxFragmentReader reader{small.doc.Get(), u"<r/>", nullptr, false};
    Ref<Paragraph> nested = MakeRef<Paragraph>(small.doc.Get());
    Ref<Tables::Table> table = MakeRef<Tables::Table>(small.doc.Get());

    NestedBlocks() {
        small.AddRun(String(u"a"));
        small.paragraph->ParaPr()->SetAttr(ParaPr::kLeftIndent, AttrValue::FromInt32(100));
        nested->AppendChildForLoad(MakeRef<Tarnel::Run>(small.doc.Get(), String(u"b")));
        nested->ParaPr()->SetAttr(ParaPr::kLeftIndent, AttrValue::FromInt32(200));
        nested->ParagraphBreakRunPr()->SetBold(AttrBoolEx::FromBool(true));
        // Queued with the parent of the paragraph being read.
        reader.AddPendingBlock(nested, small.body);
        reader.AddPendingBlock(table, small.body);
    }
};

TEST(NrxDocumentReaderBaseTest, ANestedParagraphMergesIntoTheLastParagraphAndOtherBlocksFollowIt) {
    NestedBlocks blocks;
    EXPECT_EQ(blocks.reader.PendingBlockContainer(), blocks.small.body);
    // While the enclosing paragraph is still current the blocks wait.
    blocks.reader.SetCurContainer(blocks.small.paragraph);
    blocks.reader.FlushPendingBlocks();
    EXPECT_EQ(blocks.table->ParentNode(), nullptr);

    blocks.reader.SetCurContainer(blocks.small.body);
    blocks.reader.FlushPendingBlocks();
    EXPECT_EQ(ChildTexts(*blocks.small.paragraph), u"a|b");
    EXPECT_EQ(blocks.small.paragraph->ParaPr()->GetDirectAttr(ParaPr::kLeftIndent).AsInt32(), 200);
    EXPECT_TRUE(blocks.small.paragraph->ParagraphBreakRunPr()->Bold().ToBool());
    EXPECT_EQ(blocks.small.paragraph->NextSibling(), blocks.table.Get());
    EXPECT_EQ(blocks.reader.PendingBlockContainer(), nullptr);

    // Once placed, nothing waits.
    blocks.reader.FlushPendingBlocks();
    EXPECT_EQ(blocks.small.body->LastChild(), blocks.table.Get());
}

TEST(NrxDocumentReaderBaseTest, ContentControlsAreContainersInlineAndPlacedAroundBlocksWhenResolved) {
    Testing::SmallDocument small;
    Testing::NrxFragmentReader reader(small.doc.Get(), u"<r/>");
    reader.SetCurContainer(small.paragraph);
    auto inlineControl = MakeRef<Markup::StructuredDocumentTag>(small.doc.Get(), Markup::MarkupLevel::Inline);
    reader.MarkupStart(inlineControl);
    EXPECT_EQ(reader.CurContainer(), inlineControl.Get());
    reader.AddChild(MakeRef<Tarnel::Run>(small.doc.Get(), String(u"x")));
    reader.MarkupEnd(*inlineControl);
    EXPECT_EQ(reader.CurContainer(), small.paragraph);

    // A block control starts at the next paragraph pushed and ends where the XML reader says.
    reader.SetCurContainer(small.body);
    auto blockControl = MakeRef<Markup::StructuredDocumentTag>(small.doc.Get(), Markup::MarkupLevel::Block);
    reader.MarkupStart(blockControl);
    EXPECT_EQ(reader.CurContainer(), small.body);
    CompositeNode* next = reader.AddAndPushContainer(MakeRef<Paragraph>(small.doc.Get()));
    reader.FlushPendingMarkup(next);
    reader.PopContainer(NodeType::Paragraph);
    reader.XmlReader().SetPossibleSdtEnd(next);
    reader.MarkupEnd(*blockControl);
    reader.ResolveMarkup();
    EXPECT_EQ(inlineControl->ParentNode(), small.paragraph);
    EXPECT_EQ(inlineControl->GetText(), u"x");
    EXPECT_EQ(blockControl->ParentNode(), small.body);
    EXPECT_EQ(next->ParentNode(), blockControl.Get());
    EXPECT_EQ(small.paragraph->NextSibling(), blockControl.Get());
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
