#include "formats/wordml/NrxSettingsReader.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/settings/DocPr.h"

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

}  // namespace
}  // namespace Quiren::Tarnel::WordML
