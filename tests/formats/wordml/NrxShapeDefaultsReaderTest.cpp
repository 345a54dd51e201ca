#include "formats/wordml/NrxShapeDefaultsReader.h"

#include <gtest/gtest.h>

#include <string>

#include "formats/wordml/NrxXmlReader.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::WordML {
namespace {

using RuleMap = std::map<std::u16string, Ref<Drawing::ConnectorRule>>;

RuleMap ReadShapeDefaults(const std::u16string& rules, WarningInfoCollection* warnings = nullptr) {
    const std::u16string xml =
        u"<w:shapeDefaults xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main' "
        u"xmlns:o='urn:schemas-microsoft-com:office:office' xmlns:v='urn:schemas-microsoft-com:vml'>"
        u"<o:shapedefaults spidmax='2050'/><o:shapelayout><o:idmap data='1'/><o:rules>" +
        rules + u"</o:rules><o:other/></o:shapelayout></w:shapeDefaults>";
    NrxXmlReader reader(String(xml), nullptr, warnings, WarningSource::Docx);
    RuleMap result;
    NrxShapeDefaultsReader::Read(reader, result);
    return result;
}

TEST(NrxShapeDefaultsReaderTest, ProxyAttributeOrderChoosesTheEnd) {
    auto warnings = MakeRef<WarningInfoCollection>();
    RuleMap rules = ReadShapeDefaults(
        u"<o:r id='V:Rule1' type='connector' idref='#c1'>"
        u"<o:proxy idref='#b' start='' connectloc='3' flag='x'/><o:proxy start='' idref='#a'/>"
        u"</o:r>",
        warnings.Get());
    ASSERT_EQ(rules.size(), 1u);
    const Drawing::ConnectorRule& rule = *rules.at(u"#c1");
    // "idref" before "start" names the end shape; what follows "start" describes the start.
    EXPECT_EQ(rule.EndShapeRef(), String(u"#b"));
    EXPECT_EQ(rule.StartShapeRef(), String(u"#a"));
    EXPECT_EQ(rule.StartConnectionSite(), 3);
    EXPECT_EQ(rule.EndConnectionSite(), 0);
    // The skipped "shapedefaults" and "other" warn too.
    ASSERT_EQ(warnings->Count(), 3);
    EXPECT_EQ(warnings->Item(1)->Description(), String(u"Tag with name 'flag' is not supported."));
    EXPECT_EQ(warnings->Item(1)->Source(), WarningSource::DrawingML);
    EXPECT_EQ(warnings->Item(1)->WarningType(), WarningType::MinorFormattingLoss);
}

TEST(NrxShapeDefaultsReaderTest, FirstCompleteRulePerConnectorIsKept) {
    RuleMap rules = ReadShapeDefaults(
        u"<o:r idref='#c1'><o:proxy start='' idref='#a' connectloc='2'/><o:proxy end='' idref='#b'/></o:r>"
        u"<o:r idref='#c1'><o:proxy start='' idref='#x'/><o:proxy end='' idref='#y'/></o:r>"
        u"<o:r idref='#c2'><o:proxy start='' idref='#a'/></o:r>");
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules.at(u"#c1")->StartShapeRef(), String(u"#a"));
    EXPECT_EQ(rules.at(u"#c1")->StartConnectionSite(), 2);
    EXPECT_EQ(rules.at(u"#c1")->EndShapeRef(), String(u"#b"));
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
