#include "formats/wordml/NrxReaderBases.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/core/Exceptions.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/HeaderFooterCollection.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::WordML {
namespace {
// A namespace of its own: the file may share a translation unit with the run reader tests.
namespace ReaderBasesTest {

class ChildLinkReader : public NrxHyperlinkReaderBase {
public:
    void Read(NrxDocumentReaderBase& reader) override { ReadChildren(reader); }
};

// Records the "id" of each run it is given and hands hyperlinks back to the hyperlink reader.
class ChildInlineReader : public NrxInlineReaderBase {
public:
    explicit ChildInlineReader(NrxHyperlinkReaderBase& hyperlinks) : hyperlinks_(hyperlinks) {}
    using NrxInlineReaderBase::ReadChild;
    void ReadChildren(NrxDocumentReaderBase&, const RunPr*) override {}
    void ReadChild(NrxDocumentReaderBase& reader, const RunPr*) override {
        NrxXmlReader& xml = reader.XmlReader();
        if (xml.LocalName() == u"hyperlink") {
            hyperlinks_.Read(reader);
            return;
        }
        seen += xml.ReadAttribute(String(u"id"), String(u"?")).ToU16String();
        xml.IgnoreElement();
    }
    std::u16string seen;

private:
    NrxHyperlinkReaderBase& hyperlinks_;
};

struct Readers {
    ChildLinkReader hyperlinks;
    ChildInlineReader inlines{hyperlinks};
    Readers() { hyperlinks.SetInlineReader(&inlines); }
};

std::u16string ReadHyperlink(const std::u16string& xml) {
    Testing::SmallDocument small;
    Testing::NrxFragmentReader reader(small.doc.Get(), xml);
    Readers readers;
    readers.hyperlinks.Read(reader);
    return readers.inlines.seen;
}

std::u16string Nested(int32_t depth) {
    std::u16string xml;
    for (int32_t i = 0; i < depth; ++i)
        xml += u"<hyperlink>";
    xml += u"<r id='x'/>";
    for (int32_t i = 0; i < depth; ++i)
        xml += u"</hyperlink>";
    return xml;
}

TEST(NrxHyperlinkReaderBaseTest, ChildrenGoToTheInlineReaderAndNestedEndsDoNotEndTheOuterLink) {
    EXPECT_EQ(
        ReadHyperlink(u"<hyperlink><r id='1'/><hyperlink><r id='2'/></hyperlink><r id='3'/></hyperlink>"),
        u"123");
    EXPECT_EQ(ReadHyperlink(u"<hyperlink/>"), u"");
    EXPECT_EQ(ReadHyperlink(u"<hyperlink></hyperlink>"), u"");
}

TEST(NrxHyperlinkReaderBaseTest, NestingAtTheLimitReadsAndOnePastIsRefused) {
    EXPECT_EQ(ReadHyperlink(Nested(NrxDocumentReaderBase::kMaxNestingDepth)), u"x");
    EXPECT_THROW(ReadHyperlink(Nested(NrxDocumentReaderBase::kMaxNestingDepth + 1)), FileCorruptedException);
}

TEST(NrxDocumentReaderBaseTest, ContainersAndStyleIds) {
    Testing::SmallDocument small;
    Testing::NrxFragmentReader reader(small.doc.Get(), u"<r/>");
    EXPECT_EQ(reader.CurContainer(), small.doc.Get());
    reader.SetCurContainer(small.body);
    auto table = MakeRef<Tables::Table>(small.doc.Get());
    EXPECT_EQ(reader.AddAndPushContainer(table), table.Get());
    EXPECT_EQ(table->ParentNode(), small.body);
    try {
        reader.PopContainer(NodeType::Paragraph);
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"End of node is out of sync. Expected Paragraph but got Table.");
    }
    EXPECT_EQ(reader.PopContainer(NodeType::Table), small.body);

    reader.AddStyleIdToIstdMapping(String(u"Heading1"), 1);
    reader.AddStyleIdToIstdMapping(String(u"Heading1"), 7);
    EXPECT_EQ(reader.ResolveStyleIdToIstd(String(u"Heading1"), 0), 7);
    EXPECT_EQ(reader.ResolveStyleIdToIstd(String(u"heading1"), 99), 99);
}

TEST(NrxDocumentReaderBaseTest, WaitingInlinesOpenTheNextParagraphOrAClosingOne) {
    Ref<Document> doc = MakeRef<Document>(false);
    Testing::NrxFragmentReader reader(doc.Get(), u"<r/>");
    reader.AddAndPushContainer(MakeRef<Section>(doc.Get()));
    Body* body = static_cast<Body*>(reader.AddAndPushContainer(MakeRef<Body>(doc.Get())));
    auto before = MakeRef<Tarnel::Run>(doc.Get(), String(u"before"));
    reader.AddPendingInline(before);
    auto paragraph = reader.AddAndPushContainer(MakeRef<Paragraph>(doc.Get()));
    reader.FlushPendingInlines();
    EXPECT_EQ(before->ParentNode(), paragraph);
    reader.PopContainer(NodeType::Paragraph);

    auto after = MakeRef<Tarnel::Run>(doc.Get(), String(u"after"));
    reader.AddPendingInline(after);
    reader.PopContainer(NodeType::Body);
    ASSERT_EQ(body->LastChild()->NodeType(), NodeType::Paragraph);
    EXPECT_NE(body->LastChild(), paragraph);
    EXPECT_EQ(after->ParentNode(), body->LastChild());

    // A body ending with a paragraph and nothing waiting is left alone.
    Node* last = body->LastChild();
    reader.EnsureBodyEnd(*body);
    EXPECT_EQ(body->LastChild(), last);
}

TEST(NrxDocumentReaderBaseTest, NewSectionsAndWarnings) {
    Ref<Document> doc = MakeRef<Document>(false);
    auto warnings = MakeRef<WarningInfoCollection>();
    Testing::NrxFragmentReader reader(doc.Get(), u"<r/>", warnings);
    auto first = reader.AddAndPushContainer(MakeRef<Section>(doc.Get()));
    reader.AddAndPushContainer(MakeRef<Body>(doc.Get()));
    reader.AddAndPushContainer(MakeRef<Paragraph>(doc.Get()));
    reader.PopContainer(NodeType::Paragraph);
    reader.StartNewSection();
    EXPECT_EQ(reader.CurContainer()->NodeType(), NodeType::Body);
    EXPECT_EQ(reader.CurContainer()->ParentNode()->PreviousSibling(), first);

    reader.WarnUnexpected(String(u"Unexpected section break, ignored."));
    ASSERT_EQ(warnings->Count(), 1);
    EXPECT_EQ(warnings->Item(0)->Source(), WarningSource::Nrx);
    EXPECT_EQ(warnings->Item(0)->WarningType(), WarningType::UnexpectedContent);
}

TEST(NrxDocumentReaderBaseTest, ASecondHeaderOfOneTypeGoesInFrontOfTheFirst) {
    Testing::SmallDocument small;
    Testing::NrxFragmentReader reader(small.doc.Get(), u"<r/>");
    const auto header = [&](const char16_t* text) {
        auto node = MakeRef<HeaderFooter>(small.doc.Get(), HeaderFooterType::HeaderPrimary);
        auto paragraph = node->AppendChildForLoad(MakeRef<Paragraph>(small.doc.Get()));
        paragraph->AppendChildForLoad(
            MakeRef<Tarnel::Run>(small.doc.Get(), String(std::u16string_view(text))));
        return node;
    };
    auto first = header(u"first");
    reader.InsertHeaderFooter(*small.section, first);
    EXPECT_EQ(first->NextSibling(), small.body);
    reader.InsertHeaderFooter(*small.section, header(u"second"));
    ASSERT_EQ(small.section->HeadersFooters()->HeaderPrimary(), first.Get());
    const Node* p1 = first->FirstChild();
    const Node* p2 = p1->NextSibling();
    const Node* p3 = p2->NextSibling();
    ASSERT_NE(p3, nullptr);
    EXPECT_EQ(p3->NextSibling(), nullptr);
    EXPECT_EQ(p1->GetText(), u"second\r");
    EXPECT_EQ(p2->GetText(), u"\r");
    EXPECT_EQ(static_cast<const Paragraph*>(p2)->ParaPr()->Istd(), 0);
    EXPECT_EQ(p3->GetText(), u"first\r");
}

TEST(NrxDocumentReaderBaseTest, WaitingInlinesOfAnotherStoryKeepWaiting) {
    Testing::SmallDocument small;
    Testing::NrxFragmentReader reader(small.doc.Get(), u"<r/>");
    auto header = MakeRef<HeaderFooter>(small.doc.Get(), HeaderFooterType::HeaderPrimary);
    auto headerRun = MakeRef<Tarnel::Run>(small.doc.Get(), String(u"header"));
    reader.AddPendingInline(headerRun, header.Get());
    reader.SetCurContainer(small.paragraph);
    reader.FlushPendingInlines();
    EXPECT_EQ(headerRun->ParentNode(), nullptr);
    auto headerParagraph = header->AppendChildForLoad(MakeRef<Paragraph>(small.doc.Get()));
    reader.SetCurContainer(headerParagraph);
    reader.FlushPendingInlines();
    EXPECT_EQ(headerRun->ParentNode(), headerParagraph);
}

TEST(NrxDocumentReaderBaseTest, StrayRowParagraphsOpenTheCellInDocumentOrder) {
    Testing::SmallDocument small;
    Testing::NrxFragmentReader reader(small.doc.Get(), u"<r/>");
    DocumentBase* doc = small.doc.Get();
    auto table = small.body->AppendChild(MakeRef<Tables::Table>(doc));
    auto row = table->AppendChild(MakeRef<Tables::Row>(doc));
    auto cell = row->AppendChild(MakeRef<Tables::Cell>(doc));
    auto existing = cell->AppendChild(MakeRef<Paragraph>(doc));
    auto first = MakeRef<Paragraph>(doc);
    auto second = MakeRef<Paragraph>(doc);
    reader.AddPendingParagraph(first);
    reader.AddPendingParagraph(second);
    reader.FlushPendingParagraphs(small.body);  // not a row or cell: kept
    reader.FlushPendingParagraphs(cell);
    EXPECT_EQ(cell->FirstChild(), first.Get());
    EXPECT_EQ(first->NextSibling(), second.Get());
    EXPECT_EQ(second->NextSibling(), existing);

    auto after = MakeRef<Paragraph>(doc);
    reader.AddPendingParagraph(after);
    reader.FlushPendingParagraphs(row);
    ASSERT_EQ(row->LastChild()->NodeType(), NodeType::Cell);
    EXPECT_NE(row->LastChild(), cell);
    EXPECT_EQ(after->ParentNode(), row->LastChild());
    reader.FlushPendingParagraphs(row);  // empty queue: nothing
    EXPECT_EQ(row->LastChild(), after->ParentNode());
}

TEST(NrxDocumentReaderBaseTest, EqualBinaryPayloadsShareOneArray) {
    Testing::SmallDocument small;
    Testing::NrxFragmentReader reader(small.doc.Get(), u"<r/>");
    Array<uint8_t> first(3);
    first[0] = 1;
    Array<uint8_t> equal(3);
    equal[0] = 1;
    Array<uint8_t> other(3);
    EXPECT_EQ(reader.GetNonDuplicatedBytes(first).Data(), first.Data());
    EXPECT_EQ(reader.GetNonDuplicatedBytes(equal).Data(), first.Data());
    EXPECT_EQ(reader.GetNonDuplicatedBytes(other).Data(), other.Data());
}

}  // namespace ReaderBasesTest
}  // namespace
}  // namespace Quiren::Tarnel::WordML
