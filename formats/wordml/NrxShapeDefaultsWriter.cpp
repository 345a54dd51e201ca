#include "formats/wordml/NrxShapeDefaultsWriter.h"

#include "base/core/Format.h"
#include "drawing/shapes/ConnectorRule.h"
#include "drawing/shapes/ShapeBase.h"
#include "formats/wordml/NrxXmlBuilder.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/document/SaveInfo.h"

namespace Quiren::Tarnel::WordML {

namespace {

// "#" and the shape's VML name, or the identifier generated from its id.
String ConnectorShapeReference(const Drawing::ShapeBase& shape) {
    const String name = shape.Name();
    return String(u"#") +
           (String::IsNullOrEmpty(name) ? NrxXmlUtil::GetShapeId(shape.Id(), shape.IsInline()) : name).View();
}

void WriteConnectorProxy(NrxXmlBuilder& builder, SaveInfo& saveInfo, const char16_t* end, int32_t shapeId,
                         int32_t site) {
    builder.StartElement(u"o:proxy");
    builder.WriteAttributeString(String(std::u16string_view(end)), String(u""));
    const auto shape = saveInfo.ShapesById().find(shapeId);
    if (shape != saveInfo.ShapesById().end())
        builder.WriteAttributeString(u"idref", ConnectorShapeReference(*shape->second));
    builder.WriteAttribute(String(u"connectloc"), site);
    builder.EndElement();
}

}  // namespace

void NrxShapeDefaultsWriter::Write(NrxXmlBuilder& builder, SaveInfo& saveInfo, bool headers) {
    const std::vector<Drawing::ShapeBase*>& connectors =
        headers ? saveInfo.OtherStoryConnectors() : saveInfo.MainStoryConnectors();
    if (connectors.empty())
        return;
    builder.StartElement(headers ? String(u"w:hdrShapeDefaults") : String(u"w:shapeDefaults"));
    builder.StartElement(u"o:shapelayout");
    builder.StartElement(u"o:rules");
    int32_t number = 0;
    for (Drawing::ShapeBase* connector : connectors) {
        auto* rule =
            connector->GetDirectShapeAttr(Drawing::ShapePr::kConnectorRule).As<Drawing::ConnectorRule>();
        if (!rule)
            continue;
        builder.StartElement(u"o:r");
        builder.WriteAttributeString(u"id", Format(u"V:Rule{0}", ++number));
        builder.WriteAttributeString(u"type", u"connector");
        builder.WriteAttributeString(u"idref", ConnectorShapeReference(*connector));
        WriteConnectorProxy(builder, saveInfo, u"start", rule->StartShapeId(), rule->StartConnectionSite());
        WriteConnectorProxy(builder, saveInfo, u"end", rule->EndShapeId(), rule->EndConnectionSite());
        builder.EndElement();
    }
    builder.EndElement();
    builder.EndElement();
    builder.EndElement();
}

}  // namespace Quiren::Tarnel::WordML
