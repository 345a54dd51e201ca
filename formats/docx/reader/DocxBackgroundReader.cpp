#include "formats/docx/reader/DocxBackgroundReader.h"

#include "drawing/shapes/Shape.h"
#include "drawing/shapes/ShapeMarkupLanguage.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/docx/reader/DocxXmlReader.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/document/Document.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Drawing::ShapePr;

bool IsWhite(Quiren::Drawing::DrColor color) {
    return color.R() == 255 && color.G() == 255 && color.B() == 255;
}

void SetText(Drawing::Shape& shape, int32_t key, const String& text) {
    if (!text.IsNull())
        shape.SetShapeAttrInternal(key, AttrValue::FromString(text));
}

Ref<Drawing::Shape> CreateDefaultBackgroundShape(DocumentBase* document) {
    auto shape = MakeRef<Drawing::Shape>(document, Drawing::ShapeType::Rectangle);
    shape->SetMarkupLanguage(Drawing::ShapeMarkupLanguage::Vml);
    return shape;
}

// FIXME: the VML and DrawingML background shapes come with the shape readers.
void SkipShapes(DocxDocumentReader& reader) {
    DocxXmlReader& xml = reader.CurrentReader();
    bool warned = false;
    // By depth: the VML child shares the element's local name.
    const int32_t depth = xml.ElementDepth();
    while (xml.ReadChildAtDepth(depth)) {
        const String local = xml.LocalName();
        const bool isShape = local == u"background" || local == u"drawing" || local == u"AlternateContent";
        if (isShape && !warned) {
            reader.Warn(WarningType::DataLoss, WarningSource::Docx,
                        u"The page background shape is not read yet; a plain rectangle stands in for it.");
            warned = true;
        }
        xml.IgnoreElementNoWarn();
    }
}

}  // namespace

void DocxBackgroundReader::Read(DocxDocumentReader& reader) {
    DocxXmlReader& xml = reader.CurrentReader();
    const String color = xml.ReadAttribute(u"color", String());
    const String themeColor = xml.ReadAttribute(u"themeColor", String());
    const String themeShade = xml.ReadAttribute(u"themeShade", String());
    const String themeTint = xml.ReadAttribute(u"themeTint", String());
    SkipShapes(reader);

    Ref<Drawing::Shape> shape = CreateDefaultBackgroundShape(reader.Document());
    reader.Document()->SetBackgroundShapeSafe(shape.Get());
    if (!color.IsNull()) {
        const Quiren::Drawing::DrColor fill = WordML::NrxXmlUtil::XmlToColor(color);
        if (!fill.IsEmpty() && !IsWhite(fill))
            shape->SetShapeAttrInternal(ShapePr::kFillColor,
                                        AttrValue::FromColor(static_cast<uint32_t>(fill.ToArgb())));
    }
    SetText(*shape, ShapePr::kThemeColor, themeColor);
    SetText(*shape, ShapePr::kThemeShade, themeShade);
    SetText(*shape, ShapePr::kThemeTint, themeTint);
}

}  // namespace Quiren::Tarnel::Docx
