// The built-in and custom document properties in the Office XML vocabulary of WordprocessingML
// 2003 ("o:DocumentProperties", "o:CustomDocumentProperties"), written into the document by the
// 2003 writer and into a page head by the HTML writer, which asks for text that may stand inside
// a comment. Also the test of which custom properties any writer can write, and the East Asian
// line-breaking lists of the settings.
#pragma once

#include "base/core/String.h"
#include "model/properties/PropertyType.h"

namespace Quiren::Xml {
class IAnyXmlBuilder;
}
namespace Quiren::Tarnel {
class Document;
}
namespace Quiren::Tarnel::Properties {
class BuiltInDocumentProperties;
class CustomDocumentProperties;
class DocumentProperty;
}  // namespace Quiren::Tarnel::Properties
namespace Quiren::Tarnel::Settings {
class DocPr;
}

namespace Quiren::Tarnel::WordML {

class NrxXmlBuilder;

class NrxDocPropertiesWriter {
public:
    NrxDocPropertiesWriter() = delete;

    // `commentSafe`: no "--" in any text written (see PrepareStringValue).
    static void WriteWml(Document& document, Xml::IAnyXmlBuilder& builder, bool commentSafe);
    // Always written: the counts and the version stand even when every text is empty.
    static void WriteBuiltInPropertiesWml(Properties::BuiltInDocumentProperties& properties,
                                          Xml::IAnyXmlBuilder& builder, bool commentSafe);
    // Nothing when no property can be written.
    static void WriteCustomPropertiesWml(Properties::CustomDocumentProperties& properties,
                                         Xml::IAnyXmlBuilder& builder, bool commentSafe);
    // A property of a kind IsWritableType refuses raises InvalidOperationException "Unexpected
    // property type.".
    static void WriteCustomPropertyWml(const Properties::DocumentProperty& property,
                                       Xml::IAnyXmlBuilder& builder, bool commentSafe);
    static void WriteOptionalStringElement(Xml::IAnyXmlBuilder& builder, const String& name,
                                           const String& text, bool commentSafe);
    // With `commentSafe` every "--" becomes "- ".
    [[nodiscard]] static String PrepareStringValue(const String& text, bool commentSafe);
    // "o:" and the name, each character that cannot stand there written "_xHHHH_".
    [[nodiscard]] static String MakePropertyNameWml(const String& name);
    // A letter or "_" anywhere; a digit, "-" or "." after the first place; always a character an
    // XML name may hold at that place.
    [[nodiscard]] static bool IsValidChar(char16_t c, bool isFirst) noexcept;

    [[nodiscard]] static bool HasWritableProperties(Properties::CustomDocumentProperties& properties);
    // Not named "_PID_..." and of a writable kind.
    [[nodiscard]] static bool IsWritableProperty(const Properties::DocumentProperty& property);
    // Boolean, DateTime, Double, Number and String.
    [[nodiscard]] static bool IsWritableType(Properties::PropertyType type) noexcept;

    // "w:noLineBreaksAfter" and "w:noLineBreaksBefore" for the lists that are not empty.
    static void WriteNoLineBreaks(const Settings::DocPr& docPr, NrxXmlBuilder& builder,
                                  const String& languageTag);
};

}  // namespace Quiren::Tarnel::WordML
