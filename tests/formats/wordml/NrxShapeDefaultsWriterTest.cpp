#include "formats/wordml/NrxShapeDefaultsWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "drawing/shapes/Shape.h"
#include "formats/wordml/NrxPartJudge.h"
#include "formats/wordml/NrxTestUtil.h"
#include "model/document/Document.h"
#include "model/document/SaveInfo.h"
#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel::WordML {
namespace {

struct ConnectorSave {
    Ref<Document> doc = MakeRef<Document>(false);
    Ref<Saving::SaveOptions> options = Saving::SaveOptions::CreateSaveOptions(SaveFormat::Docx);
    SaveInfo info{*doc, nullptr, String(), *options};
    std::vector<Ref<Drawing::ShapeBase>> shapes;

    Drawing::ShapeBase* Add(int32_t id, const char16_t* name) {
        shapes.push_back(MakeRef<Drawing::Shape>(doc.Get()));
        shapes.back()->SetId(id);
        if (name)
            shapes.back()->SetName(String(std::u16string_view(name)));
        info.ShapesById()[id] = shapes.back().Get();
        return shapes.back().Get();
    }
    Drawing::ShapeBase* Connector(int32_t id, const char16_t* name, int32_t start, int32_t end) {
        Drawing::ShapeBase* connector = Add(id, name);
        auto rule = MakeRef<Drawing::ConnectorRule>();
        rule->SetStartShapeId(start);
        rule->SetEndShapeId(end);
        rule->SetStartConnectionSite(2);
        connector->SetShapeAttrInternal(Drawing::ShapePr::kConnectorRule, AttrValue::FromObject(rule));
        return connector;
    }
};

TEST(NrxShapeDefaultsWriterTest, RulesNameShapesByVmlNameOrGeneratedId) {
    ConnectorSave f;
    f.Add(1025, u"box");
    f.Add(1026, nullptr);
    f.info.MainStoryConnectors().push_back(f.Connector(1027, u"line", 1025, 1026));
    // Its end shape is unknown to the save: the end proxy has no idref.
    f.info.MainStoryConnectors().push_back(f.Connector(1028, nullptr, 1025, 4242));

    Testing::NrxMemoryWriterContext context(true);
    NrxShapeDefaultsWriter::Write(context.Builder(), f.info, false);
    NrxShapeDefaultsWriter::Write(context.Builder(), f.info, true);  // no header connectors
    EXPECT_EQ(
        context.Inside(),
        "<w:shapeDefaults><o:shapelayout><o:rules>"
        "<o:r id=\"V:Rule1\" type=\"connector\" idref=\"#line\">"
        "<o:proxy start=\"\" idref=\"#box\" connectloc=\"2\" />"
        "<o:proxy end=\"\" idref=\"#_x0000_s1026\" connectloc=\"0\" /></o:r>"
        "<o:r id=\"V:Rule2\" type=\"connector\" idref=\"#_x0000_s1028\">"
        "<o:proxy start=\"\" idref=\"#box\" connectloc=\"2\" /><o:proxy end=\"\" connectloc=\"0\" /></o:r>"
        "</o:rules></o:shapelayout></w:shapeDefaults>");
}

TEST(NrxShapeDefaultsWriterTest, HeaderConnectorsOnlyWriteHeaderDefaultsAndPassTheJudge) {
    ConnectorSave f;
    f.Add(1, u"a");
    f.Add(2, u"b");
    f.info.OtherStoryConnectors().push_back(f.Connector(3, u"c", 1, 2));
    const Testing::WrittenPart part = Testing::WritePart([&](DocxBuilder& builder, INrxWriterContext&) {
        builder.StartSettingsDocumentPart();
        NrxShapeDefaultsWriter::Write(builder, f.info, false);
        NrxShapeDefaultsWriter::Write(builder, f.info, true);
        builder.EndDocument();
    });
    EXPECT_EQ(part.xml.find("<w:shapeDefaults>"), std::string::npos) << part.xml;
    EXPECT_NE(part.xml.find("<w:hdrShapeDefaults><o:shapelayout><o:rules><o:r id=\"V:Rule1\""),
              std::string::npos)
        << part.xml;
    EXPECT_TRUE(Testing::XmllintAccepts(part.xml)) << part.xml;
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
