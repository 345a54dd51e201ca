#include "formats/wordml/NrxRunReaderBase.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/Exceptions.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxFldCharReaderBase.h"
#include "formats/wordml/NrxFldSimpleReader.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/nodes/AbsolutePositionTab.h"
#include "model/nodes/Comment.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/SpecialChar.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::WordML {
namespace {

// Knows only "b".
class RunPrReader : public NrxRunPrReaderBase {
public:
    void Read(NrxDocumentReaderBase& reader, RunPr& runPr) override {
        NrxXmlReader& xml = reader.XmlReader();
        while (xml.ReadChild(String(u"rPr"))) {
            if (xml.LocalName() == u"b")
                runPr.SetBold(AttrBoolEx::FromBool(true));
            xml.IgnoreElementNoWarn();
        }
    }
};

// The collaborators that these tests do not reach skip what they are given.
class StoryReader : public NrxStoryReaderBase {
public:
    void Read(NrxDocumentReaderBase& reader, CompositeNode&) override { ReadChildren(reader); }
    void ReadChildren(NrxDocumentReaderBase& reader) override { reader.XmlReader().IgnoreElementNoWarn(); }
    void ReadChild(NrxDocumentReaderBase& reader) override { reader.XmlReader().IgnoreElementNoWarn(); }
};
class ParaReader : public NrxParaReaderBase {
public:
    bool Read(NrxDocumentReaderBase& reader) override {
        reader.XmlReader().IgnoreElementNoWarn();
        return false;
    }
};
class FldCharReader : public NrxFldCharReaderBase {
public:
    void Read(NrxDocumentReaderBase& reader, const Ref<RunPr>&) override {
        reader.XmlReader().IgnoreElementNoWarn();
    }
};
class InlineReader : public NrxInlineReaderBase {
public:
    void ReadChildren(NrxDocumentReaderBase& reader, const RunPr*) override {
        reader.XmlReader().IgnoreElementNoWarn();
    }
    void ReadChild(NrxDocumentReaderBase& reader, const RunPr*) override {
        reader.XmlReader().IgnoreElementNoWarn();
    }
};
class HyperlinkReader : public NrxHyperlinkReaderBase {
public:
    void Read(NrxDocumentReaderBase& reader) override { reader.XmlReader().IgnoreElementNoWarn(); }
};

struct Collaborators {
    StoryReader story;
    ParaReader para;
    FldCharReader fldChar;
    InlineReader inlines;
    NrxFldSimpleReader fldSimple{inlines};
    HyperlinkReader hyperlink;
};

// Every note reference gets a new note; comment references find comment 7.
class RunReader : private Collaborators, public NrxRunReaderBase {
public:
    explicit RunReader(NrxRunPrReaderBase& runPrReader)
        : NrxRunReaderBase(story, runPrReader, para, fldChar, fldSimple, hyperlink, nullptr) {}
    Ref<Comment> comment;

protected:
    bool ReadFormatSpecific(const String&, NrxDocumentReaderBase&, const Ref<RunPr>&) override {
        return false;
    }
    Ref<Notes::Footnote> GetFootnote(NrxDocumentReaderBase& reader, int32_t, Notes::FootnoteType type,
                                     const Ref<RunPr>&) override {
        return MakeRef<Notes::Footnote>(reader.Document(), type);
    }
    Ref<Comment> GetComment(NrxDocumentReaderBase& reader, const Ref<RunPr>&) override {
        if (reader.XmlReader().ReadIntAttribute(String(u"id"), 0) != 7)
            return nullptr;
        if (!comment)
            comment = MakeRef<Comment>(reader.Document(), 7);
        return comment;
    }
};

struct Load {
    Testing::SmallDocument small;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();
    RunPrReader runPrReader;
    RunReader runReader{runPrReader};

    explicit Load(const std::u16string& xml, int32_t rsidRDefault = 0) {
        Testing::NrxFragmentReader reader(small.doc.Get(), xml, warnings);
        reader.XmlReader().SetRsidRDefault(rsidRDefault);
        reader.SetCurContainer(small.paragraph);
        runReader.Read(reader);
    }
    // The paragraph's nodes, "|" between them, special characters as "<hex>".
    [[nodiscard]] std::u16string Nodes() const {
        std::u16string out;
        for (Node* node = small.paragraph->FirstChild(); node; node = node->NextSibling()) {
            if (!out.empty())
                out += u'|';
            if (node->NodeType() == NodeType::SpecialChar && node->GetText()[0] != u'\t') {
                char buffer[16];
                std::snprintf(buffer, sizeof buffer, "<%x>", static_cast<unsigned>(node->GetText()[0]));
                for (const char* c = buffer; *c; ++c)
                    out += static_cast<char16_t>(*c);
            } else {
                out += node->GetText().ToU16String();
            }
        }
        return out;
    }
    [[nodiscard]] Node* Child(int32_t index) const {
        Node* node = small.paragraph->FirstChild();
        for (int32_t i = 0; i < index && node; ++i)
            node = node->NextSibling();
        return node;
    }
    [[nodiscard]] RunPr* RunPrOf(int32_t index) const { return static_cast<Inline*>(Child(index))->RunPr(); }
};

TEST(NrxRunReaderBaseTest, RunContent) {
    struct Case {
        const char16_t* xml;
        const char16_t* nodes;
    };
    const Case cases[] = {
        {u"<r><t>  a&#9;b  </t></r>", u"a b"},
        {u"<r><t xml:space='preserve'>  a&#9;b  </t></r>", u"  a\tb  "},
        {u"<r><instrText>  a&#9;b  </instrText></r>", u"  a\tb  "},
        {u"<r><t>&#10;abc&#13;&#10;d</t></r>", u"abc d"},
        {u"<r><t>a&#13;b</t></r>", u"a b"},
        {u"<r><t>x</t><t>&#x2002;</t><t>y</t></r>", u"x|<2002>|y"},
        {u"<r><t>a</t><tab/><t>b</t><cr/><softHyphen/><noBreakHyphen/></r>", u"a\tb\r\x1f\x1e"},
        // A tab inside an unknown wrapper is dropped, a carriage return kept.
        {u"<r><wrap><tab/><cr/></wrap></r>", u"\r"},
        {u"<r><t>a</t><br type='page'/><br type='xyz'/><br/><br type='column'/></r>", u"a\x0c \x0b\x0e"},
        {u"<r><t>x</t><ptab alignment='right'/></r>", u"x|\t"},
        {u"<r><separator/><continuationSeparator/><footnoteRef/><annotationRef/></r>", u"<3>|<4>|<2>|<5>"},
        {u"<r><rPr><b/></rPr></r>", u""},
        {u"<r><t>a<unknown>b<noBreakHyphen/></unknown></t></r>", u"ab\x1e"},
    };
    for (const Case& c : cases) {
        Load load(c.xml);
        EXPECT_EQ(load.Nodes(), c.nodes) << "case " << (&c - cases);
    }
}

TEST(NrxRunReaderBaseTest, PropertiesMidRunStartASecondRunAndRsidsFollowTheParagraphDefault) {
    Load load(u"<r rsidR='00A1' rsidRPr='0B'><t>a</t><rPr><b/></rPr><t>b</t></r>", 0x22);
    ASSERT_EQ(load.Nodes(), u"a|b");
    const RunPr* first = load.RunPrOf(0);
    const RunPr* second = load.RunPrOf(1);
    EXPECT_EQ(first->RsidR(), 0xA1);
    EXPECT_TRUE(first->Contains(RunPr::kRsidRPr));
    EXPECT_FALSE(first->Bold().ToBool());
    EXPECT_FALSE(second->Contains(RunPr::kRsidR));
    EXPECT_TRUE(second->Bold().ToBool());

    Load sameAsDefault(u"<r rsidR='00A1'><t>a</t></r>", 0xA1);
    EXPECT_FALSE(sameAsDefault.RunPrOf(0)->Contains(RunPr::kRsidR));
    Load notHex(u"<r rsidR='zz'><t>a</t></r>");
    EXPECT_FALSE(notHex.RunPrOf(0)->Contains(RunPr::kRsidR));
}

TEST(NrxRunReaderBaseTest, BreakClearGoesOnTheRunProperties) {
    Load load(u"<r><t>a</t><br clear='all'/></r>");
    EXPECT_EQ(load.RunPrOf(0)->LineBreakClear(), LineBreakClear::All);
}

TEST(NrxRunReaderBaseTest, CustomNoteMarks) {
    Load load(u"<r><footnoteReference id='1' customMarkFollows='1'/><t> * </t></r>");
    ASSERT_EQ(load.Child(0)->NodeType(), NodeType::Footnote);
    auto* note = static_cast<Notes::Footnote*>(load.Child(0));
    EXPECT_FALSE(note->IsAuto());
    EXPECT_EQ(note->ReferenceMark(), u" * ");
    EXPECT_EQ(load.Child(1), nullptr);

    Load plain(u"<r><endnoteReference id='2'/></r>");
    auto* endnote = static_cast<Notes::Footnote*>(plain.Child(0));
    EXPECT_TRUE(endnote->IsAuto());
    EXPECT_EQ(endnote->FootnoteType(), Notes::FootnoteType::Endnote);

    Load missing(u"<r><footnoteReference id='3' customMarkFollows='1'/></r>");
    ASSERT_EQ(missing.warnings->Count(), 1);
    EXPECT_EQ(missing.warnings->Item(0)->Description(),
              u"Custom footnote mark '3' without reference mark, ignored.");
    EXPECT_EQ(missing.warnings->Item(0)->WarningType(), WarningType::DataLoss);
    EXPECT_EQ(missing.warnings->Item(0)->Source(), WarningSource::Docx);

    try {
        Load drawing(u"<r><footnoteReference id='1' customMarkFollows='1'/><drawing/></r>");
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Unsupported footnote reference mark.");
    }
}

TEST(NrxRunReaderBaseTest, ACommentReferencedTwiceIsPlacedOnce) {
    Load load(u"<r><commentReference id='7'/><t>x</t><commentReference id='7'/></r>");
    EXPECT_EQ(load.Child(0), load.runReader.comment.Get());
    EXPECT_EQ(load.Child(1)->GetText(), u"x");
    EXPECT_EQ(load.Child(2), nullptr);
    ASSERT_EQ(load.warnings->Count(), 1);
    EXPECT_EQ(load.warnings->Item(0)->Description(), u"Custom comment with id=7 was already added");
    EXPECT_EQ(load.warnings->Item(0)->WarningType(), WarningType::DataLoss);
}

TEST(NrxRunReaderBaseTest, AfterTheLoadFormattingOneNodeLeavesItsNeighbours) {
    Testing::SmallDocument small;
    RunPrReader runPrReader;
    RunReader runReader{runPrReader};
    Testing::NrxFragmentReader reader(small.doc.Get(), u"<r><t>a</t><ptab/><t>b</t></r>");
    reader.SetCurContainer(small.paragraph);
    runReader.Read(reader);
    auto* a = static_cast<Inline*>(small.paragraph->FirstChild());
    auto* tab = static_cast<Inline*>(a->NextSibling());
    auto* b = static_cast<Inline*>(small.paragraph->LastChild());
    ASSERT_EQ(tab->NextSibling(), b);
    EXPECT_EQ(a->RunPr(), tab->RunPr());
    reader.RunPostReadPasses();
    a->RunPr()->SetBold(AttrBoolEx::FromBool(true));
    EXPECT_TRUE(a->RunPr()->Bold().ToBool());
    EXPECT_FALSE(tab->RunPr()->Bold().ToBool());
    EXPECT_FALSE(b->RunPr()->Bold().ToBool());
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
