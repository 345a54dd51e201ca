#include "formats/wordml/NrxSettingsWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/wordml/NrxPartJudge.h"
#include "formats/wordml/NrxSettingsReader.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/formatting/Border.h"
#include "model/nodes/HtmlBlock.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/settings/DocPr.h"
#include "model/settings/RsidTable.h"

namespace Quiren::Tarnel::WordML {
namespace {

TEST(NrxSettingsWriterTest, RsidsRootFirstThenTableInOrder) {
    Testing::SmallDocument small;
    Settings::DocPr& docPr = *small.doc->DocPr();
    for (int32_t rsid : {0x00C0FFEE, 0x0012ABCD, 0, 0x0012ABCD})
        docPr.RsidTable()->Add(rsid);

    // Every package format uses the main prefix (a macro-enabled package or a template too: its
    // reader knows no other); no root identifier writes eight zero digits.
    for (SaveFormat format : {SaveFormat::Docx, SaveFormat::Docm, SaveFormat::Dotx, SaveFormat::FlatOpc}) {
        Testing::NrxMemoryWriterContext docx(true);
        NrxSettingsWriter::WriteRsids(docPr, docx.Builder(), format);
        EXPECT_EQ(docx.Inside(),
                  "<w:rsids><w:rsidRoot w:val=\"00000000\" /><w:rsid w:val=\"0012ABCD\" />"
                  "<w:rsid w:val=\"00C0FFEE\" /></w:rsids>");
    }

    docPr.SetRsidRoot(0x00A1B2C3);
    Testing::NrxMemoryWriterContext wml(false);
    NrxSettingsWriter::WriteRsids(docPr, wml.Builder(), SaveFormat::WordML);
    EXPECT_EQ(wml.Inside(),
              "<wsp:rsids><wsp:rsidRoot wsp:val=\"00A1B2C3\" /><wsp:rsid wsp:val=\"0012ABCD\" />"
              "<wsp:rsid wsp:val=\"00C0FFEE\" /></wsp:rsids>");
}

TEST(NrxSettingsWriterTest, RsidsReadBackAndPassTheJudge) {
    Testing::SmallDocument small;
    Testing::NrxFragmentReader reader(
        small.doc.Get(),
        u"<w:rsids xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'>"
        u"<w:rsid w:val='0012ABCD'/><w:rsid w:val='0012ABCD'/><w:rsid w:val='00000000'/></w:rsids>");
    Settings::DocPr& docPr = *small.doc->DocPr();
    NrxSettingsReader::ReadRsids(reader.XmlReader(), docPr);
    const Testing::WrittenPart part = Testing::WritePart([&](DocxBuilder& builder, INrxWriterContext&) {
        builder.StartSettingsDocumentPart();
        NrxSettingsWriter::WriteRsids(docPr, builder, SaveFormat::Docx);
        builder.EndDocument();
    });
    EXPECT_NE(
        part.xml.find("<w:rsids><w:rsidRoot w:val=\"00000000\" /><w:rsid w:val=\"0012ABCD\" /></w:rsids>"),
        std::string::npos)
        << part.xml;
    EXPECT_TRUE(Testing::XmllintAccepts(part.xml)) << part.xml;
}

Ref<HtmlBlock> DivBlock(int32_t id, int32_t parentId, HtmlBlockType type = HtmlBlockType::Div) {
    auto block = MakeRef<HtmlBlock>(id);
    block->SetParentId(parentId);
    block->SetHtmlBlockType(type);
    return block;
}

TEST(NrxSettingsWriterTest, DivisionsNestInIdOrderWithMarginsAndBorders) {
    Testing::SmallDocument small;
    HtmlBlockCollection& blocks = *small.doc->HtmlBlocks();
    // Added out of order: the collection and the writer keep ascending ids.
    blocks.Add(DivBlock(5, 0, HtmlBlockType::BlockQuote));
    blocks.Add(DivBlock(3, 5, HtmlBlockType::BodyDiv));
    Ref<HtmlBlock> first = DivBlock(2, 0);
    first->ParaPr()->SetAttr(ParaPr::kHtmlMarginLeft, AttrValue::FromInt32(720));
    first->ParaPr()->SetBorderTop(MakeRef<Border>(LineStyle::Single, 8, Quiren::Drawing::DrColor::Empty()));
    blocks.Add(first);

    Testing::NrxMemoryWriterContext context(true);
    NrxSettingsWriter::WriteDivs(*small.doc, context.Builder());
    EXPECT_EQ(
        context.Inside(),
        "<w:divs>"
        "<w:div w:id=\"2\"><w:marLeft w:val=\"720\" /><w:marRight w:val=\"0\" /><w:marTop w:val=\"0\" />"
        "<w:marBottom w:val=\"0\" /><w:divBdr><w:top w:val=\"single\" w:sz=\"8\" w:space=\"0\" "
        "w:color=\"auto\" /></w:divBdr></w:div>"
        "<w:div w:id=\"5\"><w:blockQuote w:val=\"1\" /><w:marLeft w:val=\"0\" /><w:marRight w:val=\"0\" />"
        "<w:marTop w:val=\"0\" /><w:marBottom w:val=\"0\" /><w:divBdr /><w:divsChild>"
        "<w:div w:id=\"3\"><w:bodyDiv w:val=\"1\" /><w:marLeft w:val=\"0\" /><w:marRight w:val=\"0\" />"
        "<w:marTop w:val=\"0\" /><w:marBottom w:val=\"0\" /><w:divBdr /></w:div>"
        "</w:divsChild></w:div>"
        "</w:divs>");

    Testing::SmallDocument empty;
    Testing::NrxMemoryWriterContext none(true);
    NrxSettingsWriter::WriteDivs(*empty.doc, none.Builder());
    EXPECT_EQ(none.Inside(), "");
}

TEST(NrxSettingsWriterTest, DivisionZeroIsWrittenOnceNotAsItsOwnParent) {
    Testing::SmallDocument small;
    HtmlBlockCollection& blocks = *small.doc->HtmlBlocks();
    blocks.Add(DivBlock(0, 0));
    blocks.Add(DivBlock(1, 0));
    blocks.Add(DivBlock(4, 4));  // its own parent: nobody's child
    blocks.Add(DivBlock(6, 7));  // parents that name each other are never reached
    blocks.Add(DivBlock(7, 6));
    const Testing::WrittenPart part = Testing::WritePart([&](DocxBuilder& builder, INrxWriterContext&) {
        builder.StartWebSettingsDocumentPart();
        NrxSettingsWriter::WriteDivs(*small.doc, builder);
        builder.EndDocument();
    });
    const std::string& xml = part.xml;
    auto count = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = xml.find(what); at != std::string::npos; at = xml.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("<w:div "), 2u) << xml;
    EXPECT_EQ(count("<w:divsChild"), 0u) << xml;
    EXPECT_TRUE(Testing::XmllintAccepts(xml)) << xml;
}

TEST(NrxSettingsWriterTest, DeepDivisionChainWritesWithoutRecursion) {
    Testing::SmallDocument small;
    HtmlBlockCollection& blocks = *small.doc->HtmlBlocks();
    constexpr int32_t kDepth = 20000;
    for (int32_t id = 1; id <= kDepth; ++id)
        blocks.Add(DivBlock(id, id - 1));
    Testing::NrxMemoryWriterContext context(true);
    NrxSettingsWriter::WriteDivs(*small.doc, context.Builder());
    const std::string xml = context.Inside();
    EXPECT_NE(xml.find("<w:div w:id=\"20000\">"), std::string::npos);
    EXPECT_EQ(xml.substr(xml.size() - 31), "</w:divsChild></w:div></w:divs>");
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
