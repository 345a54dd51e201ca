#include "formats/wordml/NrxDocPropertiesWriter.h"

#include "base/core/Exceptions.h"
#include "base/core/StringBuilder.h"
#include "base/platform/FormatterPal.h"
#include "base/util/StringUtil.h"
#include "base/xml/AnyXmlBuilder.h"
#include "formats/wordml/NrxXmlBuilder.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/document/Document.h"
#include "model/properties/BuiltInDocumentProperties.h"
#include "model/properties/CustomDocumentProperties.h"
#include "model/settings/DocPr.h"

namespace Quiren::Tarnel::WordML {

namespace {

using Common::FormatterPal;
using Properties::BuiltInDocumentProperties;
using Properties::DocumentProperty;
using Properties::PropertyType;

// Only a byte count given a value of its own (no default standing) and above 0 is written.
void WriteBytes(BuiltInDocumentProperties& properties, Xml::IAnyXmlBuilder& builder) {
    const int32_t index = properties.IndexOf(String(u"Bytes"));
    if (index < 0 || !properties.Item(index)->DefaultValueInternal().IsNull() || properties.Bytes() <= 0)
        return;
    builder.WriteElement(String(u"o:Bytes"), properties.Bytes());
}

void WriteTypedValue(Xml::IAnyXmlBuilder& builder, const char16_t* type, const DocumentProperty& property,
                     bool withLink) {
    builder.WriteAttributeString(String(u"dt:dt"), String(std::u16string_view(type)));
    if (withLink && !property.LinkTarget().IsEmpty())
        builder.WriteAttributeString(String(u"link"), property.LinkTarget());
}

}  // namespace

void NrxDocPropertiesWriter::WriteWml(Document& document, Xml::IAnyXmlBuilder& builder, bool commentSafe) {
    WriteBuiltInPropertiesWml(*document.BuiltInDocumentProperties(), builder, commentSafe);
    WriteCustomPropertiesWml(*document.CustomDocumentProperties(), builder, commentSafe);
}

void NrxDocPropertiesWriter::WriteBuiltInPropertiesWml(BuiltInDocumentProperties& p, Xml::IAnyXmlBuilder& b,
                                                       bool commentSafe) {
    const auto text = [&](const char16_t* name, const String& value) {
        WriteOptionalStringElement(b, String(std::u16string_view(name)), value, commentSafe);
    };
    const auto number = [&](const char16_t* name, int32_t value) {
        b.WriteElement(String(std::u16string_view(name)), value);
    };
    const auto date = [&](const char16_t* name, DateTime value) {
        b.WriteOptionalElement(String(std::u16string_view(name)), value);
    };
    b.StartElement(String(u"o:DocumentProperties"));
    text(u"o:Title", p.Title());
    text(u"o:Subject", p.Subject());
    text(u"o:Author", p.Author());
    text(u"o:Keywords", p.Keywords());
    text(u"o:Description", p.Comments());
    text(u"o:LastAuthor", p.LastSavedBy());
    number(u"o:Revision", p.RevisionNumber());
    number(u"o:TotalTime", p.TotalEditingTime());
    date(u"o:LastPrinted", p.LastPrinted());
    date(u"o:Created", p.CreatedTime());
    date(u"o:LastSaved", p.LastSavedTime());
    number(u"o:Pages", p.Pages());
    number(u"o:Words", p.Words());
    number(u"o:Characters", p.Characters());
    text(u"o:Category", p.Category());
    text(u"o:Manager", p.Manager());
    text(u"o:Company", p.Company());
    text(u"o:HyperlinkBase", p.HyperlinkBase());
    WriteBytes(p, b);
    number(u"o:Lines", p.Lines());
    number(u"o:Paragraphs", p.Paragraphs());
    number(u"o:CharactersWithSpaces", p.CharactersWithSpaces());
    b.WriteElement(String(u"o:Version"), NrxXmlUtil::VersionNumberToXml(p.Version()));
    b.EndElement();
}

void NrxDocPropertiesWriter::WriteCustomPropertiesWml(Properties::CustomDocumentProperties& properties,
                                                      Xml::IAnyXmlBuilder& builder, bool commentSafe) {
    if (!HasWritableProperties(properties))
        return;
    builder.StartElement(String(u"o:CustomDocumentProperties"));
    for (int32_t i = 0; i < properties.Count(); ++i) {
        Ref<DocumentProperty> property = properties.Item(i);
        if (IsWritableProperty(*property))
            WriteCustomPropertyWml(*property, builder, commentSafe);
    }
    builder.EndElement();
}

void NrxDocPropertiesWriter::WriteCustomPropertyWml(const DocumentProperty& property,
                                                    Xml::IAnyXmlBuilder& builder, bool commentSafe) {
    if (!IsWritableType(property.Type()))
        throw InvalidOperationException(String(u"Unexpected property type."));
    builder.StartElement(MakePropertyNameWml(property.Name()));
    switch (property.Type()) {
        case PropertyType::Boolean:
            WriteTypedValue(builder, u"boolean", property, false);
            builder.WriteString(property.ToBool() ? String(u"1") : String(u"0"));
            break;
        case PropertyType::DateTime:
            WriteTypedValue(builder, u"dateTime.tz", property, false);
            builder.WriteString(FormatterPal::DateTimeToXmlUtc(property.ToDateTime()));
            break;
        case PropertyType::Double:
            WriteTypedValue(builder, u"float", property, true);
            builder.WriteString(FormatterPal::DoubleToStr(property.ToDouble()));
            break;
        case PropertyType::Number:
            WriteTypedValue(builder, u"float", property, true);
            builder.WriteString(FormatterPal::IntToStr(property.ToInt()));
            break;
        default:  // String: IsWritableType lets nothing else through
            WriteTypedValue(builder, u"string", property, true);
            builder.WriteString(PrepareStringValue(property.ToString(), commentSafe));
            break;
    }
    builder.EndElement();
}

void NrxDocPropertiesWriter::WriteOptionalStringElement(Xml::IAnyXmlBuilder& builder, const String& name,
                                                        const String& text, bool commentSafe) {
    builder.WriteOptionalElement(name, PrepareStringValue(text, commentSafe));
}

String NrxDocPropertiesWriter::PrepareStringValue(const String& text, bool commentSafe) {
    if (!commentSafe || text.IsNull())
        return text;
    return text.Replace(u"--", u"- ");
}

String NrxDocPropertiesWriter::MakePropertyNameWml(const String& name) {
    StringBuilder result;
    result.Append(u"o:");
    for (int32_t i = 0; i < name.Length(); ++i) {
        const char16_t c = name[i];
        if (IsValidChar(c, i == 0)) {
            result.Append(c);
            continue;
        }
        result.Append(u"_x");
        result.Append(FormatterPal::IntToStrX4(c));
        result.Append(u'_');
    }
    return result.ToString();
}

bool NrxDocPropertiesWriter::IsValidChar(char16_t c, bool isFirst) noexcept {
    const bool allowed = StringUtil::IsUnicodeLetterCategory(c) || c == u'_' ||
                         (!isFirst && (StringUtil::IsDigit(c) || c == u'-' || c == u'.'));
    // Some letters (U+00AA, U+00B5) may not stand in an XML name at all.
    return allowed && Xml::AnyXmlBuilder::IsValidCharInId(c, isFirst);
}

bool NrxDocPropertiesWriter::HasWritableProperties(Properties::CustomDocumentProperties& properties) {
    for (int32_t i = 0; i < properties.Count(); ++i) {
        if (IsWritableProperty(*properties.Item(i)))
            return true;
    }
    return false;
}

bool NrxDocPropertiesWriter::IsWritableProperty(const DocumentProperty& property) {
    return !property.Name().StartsWith(u"_PID_") && IsWritableType(property.Type());
}

bool NrxDocPropertiesWriter::IsWritableType(PropertyType type) noexcept {
    return static_cast<int32_t>(type) >= 0 &&
           static_cast<int32_t>(type) < static_cast<int32_t>(PropertyType::StringArray);
}

void NrxDocPropertiesWriter::WriteNoLineBreaks(const Settings::DocPr& docPr, NrxXmlBuilder& builder,
                                               const String& languageTag) {
    const auto write = [&](const char16_t* name, const String& list) {
        if (list.IsEmpty())
            return;
        builder.StartElement(String(std::u16string_view(name)));
        builder.WriteAttribute(String(u"w:lang"), languageTag);
        builder.WriteAttribute(String(u"w:val"), list);
        builder.EndElement();
    };
    write(u"w:noLineBreaksAfter", docPr.NoLineBreaksAfter());
    write(u"w:noLineBreaksBefore", docPr.NoLineBreaksBefore());
}

}  // namespace Quiren::Tarnel::WordML
