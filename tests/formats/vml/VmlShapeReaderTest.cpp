#include "formats/vml/VmlShapeReader.h"

#include <gtest/gtest.h>

#include "drawing/shapes/ShapeBase.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::Vml {
namespace {

TEST(VmlShapeReaderTest, SkipsTheObjectWithAWarningAndReadsNoShape) {
    Testing::SmallDocument small;
    auto warnings = MakeRef<WarningInfoCollection>();
    Testing::NrxFragmentReader reader(small.doc.Get(),
                                      u"<r><pict><shape><textbox><p><r><t>x</t></r></p></textbox></shape>"
                                      u"</pict><next/></r>",
                                      warnings);
    WordML::NrxXmlReader& xml = reader.XmlReader();
    ASSERT_TRUE(xml.ReadChild(String(u"r")));
    VmlShapeReader vml;
    EXPECT_TRUE(vml.Read(reader).empty());
    ASSERT_TRUE(xml.ReadChild(String(u"r")));
    EXPECT_EQ(xml.LocalName(), u"next");
    ASSERT_EQ(warnings->Count(), 1);
    EXPECT_EQ(warnings->Item(0)->Description(),
              u"Import of element 'pict' is not supported in Docx format by Quiren.Tarnel.");
    EXPECT_EQ(small.paragraph->Count(), 0);
}

}  // namespace
}  // namespace Quiren::Tarnel::Vml
