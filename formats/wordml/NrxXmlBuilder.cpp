#include "formats/wordml/NrxXmlBuilder.h"

#include <cmath>

#include "base/core/Exceptions.h"
#include "base/platform/CultureInfo.h"
#include "base/platform/FormatterPal.h"
#include "base/platform/StandardNumberFormat.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/formatting/Border.h"
#include "model/styles/StyleConvertUtil.h"
#include "model/tables/properties/PreferredWidth.h"

namespace Quiren::Tarnel::WordML {
namespace {

[[noreturn]] void Refuse() {
    throw NotImplementedException(String(u"Concrete classes should implement."));
}

// Rounded to `decimals` places with ties to even, the shortest text, no trailing zeros and no
// minus sign on zero.
String RoundedToText(double value, double scale) {
    const double rounded = std::nearbyint(value * scale) / scale + 0.0;
    return String(
        StandardNumberFormat::RoundTrip(rounded, false, CultureInfo::InvariantCulture()->NumberFormat()));
}

String DecimalText(int64_t value) {
    return String::FromUtf8(std::to_string(value));
}

bool IsNullOrEmptyText(const NrxXmlValue& value) {
    if (std::holds_alternative<std::monostate>(value))
        return true;
    const String* text = std::get_if<String>(&value);
    return text && text->IsEmpty();
}

}  // namespace

NrxXmlBuilder::NrxXmlBuilder(Stream& stream, const Encoding& encoding, bool prettyFormat, bool writeOnOff)
    : AnyXmlBuilder(stream, encoding, prettyFormat), writeOnOff_(writeOnOff) {}

NrxXmlBuilder::NrxXmlBuilder(Stream& stream, bool prettyFormat, bool writeOnOff)
    : AnyXmlBuilder(stream, prettyFormat), writeOnOff_(writeOnOff) {}

void NrxXmlBuilder::WriteBoolValExplicit(const String& name, bool value) {
    StartElement(name);
    WriteAttributeString(GetPrefix(name) + std::u16string_view(u"val"),
                         value ? String(u"on") : String(u"off"));
    EndElement();
}

void NrxXmlBuilder::WriteVal(const String& name, bool value) {
    if (value) {
        WriteEmptyElement(name);
        return;
    }
    StartElement(name);
    WriteAttributeString(GetPrefix(name) + std::u16string_view(u"val"), String(u"off"));
    EndElement();
}

void NrxXmlBuilder::WriteAttribute(const String& name, bool value) {
    if (writeOnOff_)
        WriteAttributeString(name, value ? String(u"on") : String(u"off"));
    else
        WriteAttributeString(name, value ? String(u"true") : String(u"false"));
}

void NrxXmlBuilder::WriteAttributeIfTrue(const String& name, bool value) {
    if (value)
        WriteAttributeString(name, writeOnOff_ ? String(u"on") : String(u"true"));
}

void NrxXmlBuilder::WriteBorderCore(const String&, const Border&) {}
void NrxXmlBuilder::WriteShd(const Shading&) {}
void NrxXmlBuilder::WriteRevisionStart(const Object&, const String&, int32_t) {
    Refuse();
}
void NrxXmlBuilder::WriteRevisionStart(const Revisions::EditRevision&, int32_t) {
    Refuse();
}
void NrxXmlBuilder::WriteRevisionStart(const Revisions::MoveRevision&, int32_t) {
    Refuse();
}
void NrxXmlBuilder::WriteRevisionEnd() {
    Refuse();
}
void NrxXmlBuilder::WriteRevision(const Revisions::ParagraphNumberRevision&, int32_t) {
    Refuse();
}
void NrxXmlBuilder::WriteRevision(const Revisions::FieldNumberRevision&, int32_t) {
    Refuse();
}
void NrxXmlBuilder::WriteRevision(const Revisions::EditRevision&, int32_t) {
    Refuse();
}
void NrxXmlBuilder::WriteRevision(const Revisions::MoveRevision&, int32_t) {
    Refuse();
}
void NrxXmlBuilder::WriteCellRevision(const Revisions::EditRevision&, int32_t) {
    Refuse();
}
void NrxXmlBuilder::WriteSdtRevisionStart(const Revisions::EditRevision&, int32_t) {
    Refuse();
}
void NrxXmlBuilder::WriteSdtRevisionStart(const Revisions::MoveRevision&, int32_t) {
    Refuse();
}
void NrxXmlBuilder::WriteSdtRevisionEnd(const Revisions::EditRevision&, int32_t) {
    Refuse();
}
void NrxXmlBuilder::WriteSdtRevisionEnd(const Revisions::MoveRevision&, int32_t) {
    Refuse();
}

String NrxXmlBuilder::GetPrefix(const String& name) {
    const size_t colon = name.View().find(u':');
    if (colon == std::u16string_view::npos || colon == 0)
        return String(u"");
    return String(name.View().substr(0, colon + 1));
}

void NrxXmlBuilder::WriteVal(const String& name, const String& value) {
    if (!value.IsEmpty())
        WriteValEvenIfEmpty(name, value);
}

void NrxXmlBuilder::WriteValEvenIfEmpty(const String& name, const String& value) {
    if (value.IsNull())
        return;
    StartElement(name);
    WriteAttributeString(GetPrefix(name) + std::u16string_view(u"val"), value);
    EndElement();
}

void NrxXmlBuilder::WriteValRequired(const String& name, const String& value) {
    if (value.IsEmpty())
        throw InvalidOperationException(
            String(u"Attempted to write a null or empty value, but it is required according to the schema."));
    WriteVal(name, value);
}

void NrxXmlBuilder::WriteVal(const String& name, int32_t value) {
    WriteVal(name, DecimalText(value));
}

void NrxXmlBuilder::WriteValIfPositive(const String& name, int32_t value) {
    if (value > 0)
        WriteVal(name, value);
}

void NrxXmlBuilder::WriteValIfNotDefault(const String& name, int32_t value, int32_t defaultValue) {
    if (value != defaultValue)
        WriteVal(name, value);
}

void NrxXmlBuilder::WriteVal(const String& name, Quiren::Drawing::DrColor color) {
    WriteVal(name, NrxXmlUtil::ColorToXml(color));
}

void NrxXmlBuilder::WriteVal(const String& name, const Array<uint8_t>& bytes) {
    if (bytes.Length() > 0)
        WriteVal(name, NrxXmlUtil::BytesToBase64Attribute(bytes));
}

void NrxXmlBuilder::WriteValIfTrue(const String& name, bool value) {
    if (value)
        WriteEmptyElement(name);
}

void NrxXmlBuilder::WriteVal(const String& name, const NrxXmlValue& value) {
    if (const auto* flag = std::get_if<bool>(&value))
        WriteVal(name, *flag);
    else if (const auto* text = std::get_if<String>(&value))
        WriteVal(name, *text);
    else if (const auto* number = std::get_if<int32_t>(&value))
        WriteVal(name, *number);
    else if (const auto* color = std::get_if<Quiren::Drawing::DrColor>(&value))
        WriteVal(name, *color);
    else if (!std::holds_alternative<std::monostate>(value))
        throw InvalidOperationException(String(u"Unknown object type in the WriteVal method."));
}

void NrxXmlBuilder::WriteAttribute(const String& name, const String& value) {
    if (!value.IsEmpty())
        WriteAttributeString(name, value);
}

void NrxXmlBuilder::WriteAttributeIfNotDefault(const String& name, const String& value,
                                               const String& defaultValue) {
    if (value != defaultValue)
        WriteAttribute(name, value);
}

void NrxXmlBuilder::WriteAttribute(const String& name, int32_t value) {
    WriteAttributeString(name, DecimalText(value));
}

void NrxXmlBuilder::WriteAttributeIfNotZero(const String& name, int32_t value) {
    if (value != 0)
        WriteAttribute(name, value);
}

void NrxXmlBuilder::WriteAttributeUInt(const String& name, uint32_t value) {
    WriteAttributeString(name, DecimalText(value));
}

void NrxXmlBuilder::WriteAttribute(const String& name, int64_t value) {
    WriteAttributeString(name, DecimalText(value));
}

void NrxXmlBuilder::WriteAttribute(const String& name, double value) {
    WriteAttributeString(name, RoundedToText(value, 100));
}

void NrxXmlBuilder::WriteAttributeIfNotZero(const String& name, double value) {
    if (value != 0)
        WriteAttribute(name, value);
}

void NrxXmlBuilder::WriteAttribute(const String& name, const Array<uint8_t>& bytes) {
    WriteAttribute(name, NrxXmlUtil::BytesToBase64Attribute(bytes));
}

void NrxXmlBuilder::WriteAttribute(const String& name, const Guid& value) {
    WriteAttributeString(name, value.ToString(u'B'));
}

void NrxXmlBuilder::WriteAttribute(const String& name, DateTime value) {
    if (value.Kind() == DateTimeKind::Local)
        value = value.ToUniversalTime();
    WriteAttributeString(name, Common::FormatterPal::DateTimeToXmlUtc(value));
}

void NrxXmlBuilder::WriteAttribute(const String& name, DateTime value, DateTimeKind kind) {
    WriteAttribute(name, DateTime::SpecifyKind(value, kind));
}

void NrxXmlBuilder::WriteAttribute(const String& name, Quiren::Drawing::DrColor color) {
    WriteAttribute(name, NrxXmlUtil::ColorToXml(color));
}

void NrxXmlBuilder::WriteAttribute(const String& name, const NrxXmlValue& value) {
    // FIXME: a boolean constant of the field-expression model writes its value once that model is
    // reachable from here.
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (!std::is_same_v<T, std::monostate>)
                WriteAttribute(name, v);
        },
        value);
}

void NrxXmlBuilder::WriteAttribute(const String& name, const NrxXmlValue& value,
                                   const NrxXmlValue& fallback) {
    WriteAttribute(name, std::holds_alternative<std::monostate>(value) ? fallback : value);
}

void NrxXmlBuilder::WriteSet(const String& name, const String& a, const String& b, const String& c) {
    std::u16string joined = String::Concat({a.View(), u",", b.View(), u",", c.View()}).ToU16String();
    while (!joined.empty() && joined.back() == u',')
        joined.pop_back();
    WriteAttribute(name, String(std::u16string_view(joined)));
}

void NrxXmlBuilder::WriteSet(const String& name, int32_t a, int32_t b, const String& c) {
    WriteSet(name, DecimalText(a), DecimalText(b), c);
}

NrxXmlValue NrxXmlBuilder::DontWriteOff(bool value) {
    return value ? NrxXmlValue(true) : NrxXmlValue();
}

bool NrxXmlBuilder::WriteElementWithAttributesStart(const String& name,
                                                    std::initializer_list<NrxXmlAttribute> attributes) {
    bool any = false;
    for (const NrxXmlAttribute& attribute : attributes)
        any = any || !IsNullOrEmptyText(attribute.second);
    if (!any)
        return false;
    StartElement(name);
    for (const NrxXmlAttribute& attribute : attributes)
        WriteAttribute(attribute.first, attribute.second);
    return true;
}

void NrxXmlBuilder::WriteElementWithAttributes(const String& name,
                                               std::initializer_list<NrxXmlAttribute> attributes) {
    if (WriteElementWithAttributesStart(name, attributes))
        EndElement();
}

void NrxXmlBuilder::WriteBorders(const String& groupName,
                                 std::initializer_list<std::pair<String, const Border*>> borders) {
    bool any = false;
    for (const auto& [name, border] : borders)
        any = any || (border && !border->IsInherited());
    if (!any)
        return;
    StartElement(groupName);
    for (const auto& [name, border] : borders)
        WriteBorder(name, border);
    EndElement();
}

void NrxXmlBuilder::WriteBorder(const String& name, const Border* border) {
    if (!border || border->IsInherited())
        return;
    if (border->IsNil()) {
        StartElement(name);
        WriteAttributeString(String(u"w:val"), String(u"nil"));
        EndElement();
        return;
    }
    WriteBorderCore(name, *border);
}

void NrxXmlBuilder::WriteLength(const String& name, int32_t rawValue, int32_t widthType, bool strict) {
    constexpr int32_t kPercent = static_cast<int32_t>(Tables::PreferredWidthType::Percent);
    String width;
    if (!strict)
        width = DecimalText(rawValue);
    else if (widthType == kPercent)
        width = PercentToXml(rawValue / 50.0);
    else
        width = ToUniversalMeasure(rawValue, NrxUnit::Twip, NrxUnit::Point);
    WriteElementWithAttributes(
        name, {{String(u"w:w"), width}, {String(u"w:type"), StyleConvertUtil::LengthTypeToXml(widthType)}});
}

void NrxXmlBuilder::WriteLength(const String& name, const Tables::PreferredWidth* width, bool strict) {
    if (width)
        WriteLength(name, width->ValueRaw(), width->TypeOrig(), strict);
}

void NrxXmlBuilder::WriteMargins(const String& name, const Tables::PreferredWidth* top,
                                 const Tables::PreferredWidth* left, const Tables::PreferredWidth* bottom,
                                 const Tables::PreferredWidth* right, bool strict) {
    if (!top && !left && !bottom && !right)
        return;
    StartElement(name);
    WriteLength(String(u"w:top"), top, strict);
    WriteLength(strict ? String(u"w:start") : String(u"w:left"), left, strict);
    WriteLength(String(u"w:bottom"), bottom, strict);
    WriteLength(strict ? String(u"w:end") : String(u"w:right"), right, strict);
    EndElement();
}

String NrxXmlBuilder::PercentToXml(double percent) {
    return RoundedToText(percent, 1e3) + u'%';
}

String NrxXmlBuilder::ToUniversalMeasure(double value, NrxUnit from, NrxUnit to) {
    return RoundedToText(NrxXmlUtil::ConvertMeasure(value, from, to), 1e9) + UnitToString(to);
}

String NrxXmlBuilder::UnitToString(NrxUnit unit) {
    switch (unit) {
        case NrxUnit::Pica:
            return u"pc";
        case NrxUnit::Point:
            return u"pt";
        case NrxUnit::Inch:
            return u"in";
        case NrxUnit::Millimeter:
            return u"mm";
        case NrxUnit::Centimeter:
            return u"cm";
        default:
            throw InvalidOperationException(String(u"Unknown universal measure."));
    }
}

}  // namespace Quiren::Tarnel::WordML
