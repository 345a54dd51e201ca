#include "formats/wordml/NrxSettingsReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/formatting/Border.h"
#include "model/nodes/HtmlBlock.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/settings/DocPr.h"
#include "model/settings/RsidTable.h"

namespace Quiren::Tarnel::WordML {
namespace {

TEST(NrxSettingsReaderTest, PrintingFlagsLastOnWins) {
    struct Case {
        const char16_t* xml;
        MultiplePagesType expected;
    };
    const Case cases[] = {
        {u"<s><mirrorMargins/></s>", MultiplePagesType::MirrorMargins},
        {u"<s><printTwoOnOne w:val=''/></s>", MultiplePagesType::TwoPagesPerSheet},
        {u"<s><bookFoldPrinting/><bookFoldRevPrinting/></s>", MultiplePagesType::BookFoldPrintingReverse},
        // An off flag leaves the earlier value.
        {u"<s><mirrorMargins/><bookFoldPrinting w:val='0'/></s>", MultiplePagesType::MirrorMargins},
        {u"<s><gutterAtTop/><printTwoOnOne w:val='off'/></s>", MultiplePagesType::Normal},
    };
    for (const Case& c : cases) {
        Testing::SmallDocument small;
        std::u16string xml = c.xml;
        xml.insert(2, u" xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'");
        Testing::NrxFragmentReader reader(small.doc.Get(), xml, nullptr);
        NrxXmlReader& x = reader.XmlReader();
        while (x.ReadChild(String(u"s")))
            NrxSettingsReader::ReadMultiplePagesType(reader, *small.doc->DocPr());
        EXPECT_EQ(small.doc->DocPr()->MultiplePages(), c.expected) << std::u16string(c.xml).size();
    }
}

constexpr char16_t kWordNs[] = u" xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'";

std::u16string WithWordNamespace(std::u16string xml) {
    xml.insert(xml.find_first_of(u" >"), kWordNs);
    return xml;
}

TEST(NrxSettingsReaderTest, RsidsKeepOneEntryPerIdAndLookInsideUnknownElements) {
    Testing::SmallDocument small;
    Testing::NrxFragmentReader reader(
        small.doc.Get(),
        WithWordNamespace(
            u"<w:rsids><w:rsidRoot w:val='00A1B2C3'/><w:rsid w:val='0012ABCD'/><w:rsid w:val=''/>"
            u"<w:rsid w:val='00000000'/><w:rsid/><w:x><w:rsid w:val='0012ABCD'/>"
            u"<w:rsid w:val='00000001'/></w:x></w:rsids>"));
    Settings::DocPr& docPr = *small.doc->DocPr();
    NrxSettingsReader::ReadRsids(reader.XmlReader(), docPr);
    EXPECT_EQ(docPr.RsidRoot(), 0x00A1B2C3);
    ASSERT_EQ(docPr.RsidTable()->Count(), 2);
    EXPECT_EQ(docPr.RsidTable()->Item(0), 1);
    EXPECT_EQ(docPr.RsidTable()->Item(1), 0x0012ABCD);
}

TEST(NrxSettingsReaderTest, RsidThatIsNotHexadecimalIsRefused) {
    Testing::SmallDocument small;
    Testing::NrxFragmentReader reader(small.doc.Get(),
                                      WithWordNamespace(u"<w:rsids><w:rsid w:val='00ZZ'/></w:rsids>"));
    EXPECT_THROW(NrxSettingsReader::ReadRsids(reader.XmlReader(), *small.doc->DocPr()), FormatException);
}

TEST(NrxSettingsReaderTest, DivisionsReadWithTypesMarginsBordersAndNesting) {
    Testing::SmallDocument small;
    Testing::NrxFragmentReader reader(
        small.doc.Get(),
        WithWordNamespace(
            u"<w:divs><w:div w:id='7'><w:blockQuote w:val='0'/><w:marLeft w:val='720'/>"
            u"<w:marRight w:val='0'/><w:marTop w:val='1in'/><w:divBdr><w:top w:val='single' w:sz='4'/>"
            u"<w:between w:val='single'/></w:divBdr><w:divsChild><w:div w:id='9'><w:bodyDiv/>"
            u"</w:div></w:divsChild><w:unknown/></w:div><w:div/><w:div w:id='7'><w:bodyDiv/></w:div>"
            u"<w:other/></w:divs>"));
    NrxSettingsReader::ReadDivs(reader);
    HtmlBlockCollection& blocks = *small.doc->HtmlBlocks();
    ASSERT_EQ(blocks.Count(), 3);
    HtmlBlock* missingId = blocks.GetHtmlBlockById(-1);
    ASSERT_NE(missingId, nullptr);
    EXPECT_EQ(missingId->HtmlBlockType(), HtmlBlockType::Div);

    HtmlBlock* quote = blocks.GetHtmlBlockById(7);
    ASSERT_NE(quote, nullptr);
    // The value of "blockQuote" is not looked at; the second division with id 7 is not kept.
    EXPECT_EQ(quote->HtmlBlockType(), HtmlBlockType::BlockQuote);
    EXPECT_EQ(quote->ParentId(), 0);
    ParaPr& pr = *quote->ParaPr();
    EXPECT_EQ(pr.GetDirectAttr(ParaPr::kHtmlMarginLeft).AsInt32(), 720);
    EXPECT_EQ(pr.GetDirectAttr(ParaPr::kHtmlMarginTop).AsInt32(), 1440);
    // Zero margins and empty borders are dropped.
    EXPECT_FALSE(pr.ContainsKey(ParaPr::kHtmlMarginRight));
    EXPECT_FALSE(pr.ContainsKey(ParaPr::kHtmlMarginBottom));
    ASSERT_NE(pr.BorderTop(), nullptr);
    EXPECT_EQ(pr.BorderTop()->LineWidth(), 0.5);
    EXPECT_FALSE(pr.ContainsKey(ParaPr::kBorderLeft));

    HtmlBlock* body = blocks.GetHtmlBlockById(9);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->HtmlBlockType(), HtmlBlockType::BodyDiv);
    EXPECT_EQ(body->ParentId(), 7);
}

TEST(NrxSettingsReaderTest, DivisionsSkippedWhenFormattingIsSkipped) {
    Testing::SmallDocument small;
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetLoadMode(1);
    Testing::NrxFragmentReader reader(small.doc.Get(),
                                      WithWordNamespace(u"<w:divs><w:div w:id='1'/><w:other/></w:divs>"),
                                      nullptr, true, options);
    NrxSettingsReader::ReadDivs(reader);
    EXPECT_EQ(small.doc->HtmlBlocks()->Count(), 0);
}

TEST(NrxSettingsReaderTest, NestedDivisionsCountAgainstTheSharedNestingLimit) {
    auto nested = [](int32_t depth) {
        std::u16string xml = u"<w:divs>";
        for (int32_t i = 0; i < depth; ++i)
            xml += u"<w:div><w:divsChild>";
        for (int32_t i = 0; i < depth; ++i)
            xml += u"</w:divsChild></w:div>";
        return WithWordNamespace(xml + u"</w:divs>");
    };
    // Other readers hold all but three levels of the limit (the pull reader refuses documents
    // deep enough to reach it with divisions alone).
    auto read = [&](int32_t depth) {
        Testing::SmallDocument small;
        Testing::NrxFragmentReader reader(small.doc.Get(), nested(depth));
        std::vector<std::unique_ptr<NrxDocumentReaderBase::NestingGuard>> held;
        for (int32_t i = 0; i < NrxDocumentReaderBase::kMaxNestingDepth - 3; ++i)
            held.push_back(std::make_unique<NrxDocumentReaderBase::NestingGuard>(reader));
        NrxSettingsReader::ReadDivs(reader);
        return small.doc->HtmlBlocks()->Count();
    };
    EXPECT_EQ(read(3), 1);  // the divisions have no ids: the first kept is the innermost
    EXPECT_THROW(read(4), FileCorruptedException);
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
