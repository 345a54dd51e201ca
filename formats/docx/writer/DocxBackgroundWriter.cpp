#include "formats/docx/writer/DocxBackgroundWriter.h"

#include "drawing/shapes/Shape.h"
#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "model/nodes/DocumentBase.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Drawing::ShapePr;

// FIXME: an image fill and the DrawingML shapes count too once the shape model has them.
bool IsVisibleAsBackground(const Drawing::Shape& shape) {
    return !shape.GetDirectShapeAttr(ShapePr::kFillColor).IsNull();
}

void WriteText(WordML::DocxBuilder& builder, const char16_t* name, const Drawing::Shape& shape, int32_t key) {
    const AttrValue value = shape.GetDirectShapeAttr(key);
    if (!value.IsNull())
        builder.WriteAttribute(String(std::u16string_view(name)), value.AsString());
}

}  // namespace

void DocxBackgroundWriter::Write(DocxDocumentWriter& writer) {
    const Drawing::Shape* shape = writer.Document()->BackgroundShape();
    if (!shape || !IsVisibleAsBackground(*shape))
        return;
    WordML::DocxBuilder& builder = writer.CurrentBuilder();
    builder.StartElement(u"w:background");
    const uint32_t fill = shape->FetchShapeAttr(ShapePr::kFillColor).AsColor();
    builder.WriteAttributeString(u"w:color", WordML::DocxBuilder::GetColorString(
                                                 Quiren::Drawing::DrColor(static_cast<int32_t>(fill))));
    WriteText(builder, u"w:themeColor", *shape, ShapePr::kThemeColor);
    WriteText(builder, u"w:themeShade", *shape, ShapePr::kThemeShade);
    WriteText(builder, u"w:themeTint", *shape, ShapePr::kThemeTint);
    builder.EndElement();
}

}  // namespace Quiren::Tarnel::Docx
