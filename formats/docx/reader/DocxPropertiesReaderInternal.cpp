#include "formats/docx/reader/DocxPropertiesReaderInternal.h"

#include <cmath>

#include "base/platform/FormatterPal.h"
#include "base/util/MathUtil.h"
#include "base/xml/AnyXmlReader.h"

namespace Quiren::Tarnel::Docx::PropertiesReading {

namespace {

// Passes what is left of the element whose depth is given, up to its end tag.
void SkipToEndOf(Xml::AnyXmlReader& xml, int32_t depth) {
    Xml::XmlPullReader& reader = xml.UnderlyingReader();
    while (!reader.IsEof()) {
        if (reader.NodeType() == Xml::XmlNodeType::EndElement && reader.Depth() == depth)
            return;
        if (reader.NodeType() == Xml::XmlNodeType::Element && reader.IsEmptyElement() &&
            reader.Depth() == depth)
            return;
        if (reader.NodeType() == Xml::XmlNodeType::Element && reader.Depth() > depth)
            (void)xml.IgnoreElement();
        if (!reader.Read())
            return;
    }
}

}  // namespace

String ReadText(Xml::AnyXmlReader& xml) {
    const int32_t depth = xml.ElementDepth();
    String text = xml.ReadString();
    SkipToEndOf(xml, depth);
    return text;
}

String ReadSpecialText(Xml::AnyXmlReader& xml, bool removeCarriageReturns) {
    const int32_t depth = xml.ElementDepth();
    String text = xml.ReadStringConvertSpecialCharacters(removeCarriageReturns);
    SkipToEndOf(xml, depth);
    return text;
}

int32_t ToInteger(const String& text) {
    const double value = Common::FormatterPal::TryParseDoubleInvariant(text);
    if (std::isnan(value) || !(std::fabs(value) < 2147483648.0))
        return 0;
    return MathUtil::Truncate(value);
}

DateTime ToDateTime(const String& text) {
    return Common::FormatterPal::XmlToDateTime(text);
}

}  // namespace Quiren::Tarnel::Docx::PropertiesReading
