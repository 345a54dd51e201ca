// The XML writer of the word-processing markup writers: the value forms of the markup (elements
// with a single "val" attribute, on/off values, typed attributes, widths and margins, borders)
// and the entry points of revision markup. The base writes on/off elements with "on"/"off",
// writes nothing for borders and shading, and refuses revisions; the dialects override those.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <variant>

#include "base/core/Array.h"
#include "base/core/DateTime.h"
#include "base/core/Guid.h"
#include "base/xml/AnyXmlBuilder.h"
#include "drawing/DrColor.h"
#include "formats/wordml/NrxUnit.h"
#include "model/tables/properties/PreferredWidthType.h"

namespace Quiren::Tarnel {
class Border;
class Shading;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Revisions {
class EditRevision;
class FieldNumberRevision;
class MoveRevision;
class ParagraphNumberRevision;
}  // namespace Quiren::Tarnel::Revisions

namespace Quiren::Tarnel::Tables {
class PreferredWidth;
}

namespace Quiren::Tarnel::WordML {

// A value of one of the types the any-type forms accept; the empty alternative is null.
using NrxXmlValue =
    std::variant<std::monostate, String, int32_t, int64_t, double, bool, Quiren::Drawing::DrColor, DateTime>;
using NrxXmlAttribute = std::pair<String, NrxXmlValue>;

class NrxXmlBuilder : public Xml::AnyXmlBuilder {
public:
    NrxXmlBuilder(Stream& stream, const Encoding& encoding, bool prettyFormat, bool writeOnOff);
    // UTF-8 without a byte-order mark.
    NrxXmlBuilder(Stream& stream, bool prettyFormat, bool writeOnOff);

    // Format-specific forms.
    virtual void WriteBoolValExplicit(const String& name, bool value);
    // True: the empty element; false: the element with val "off".
    virtual void WriteVal(const String& name, bool value);
    virtual void WriteAttribute(const String& name, bool value);
    virtual void WriteAttributeIfTrue(const String& name, bool value);
    virtual void WriteBorderCore(const String& name, const Border& border);
    virtual void WriteShd(const Shading& shading);
    // Revisions: the base raises NotImplementedException "Concrete classes should implement.".
    virtual void WriteRevisionStart(const Object& revision, const String& name, int32_t id);
    virtual void WriteRevisionStart(const Revisions::EditRevision& revision, int32_t id);
    virtual void WriteRevisionStart(const Revisions::MoveRevision& revision, int32_t id);
    virtual void WriteRevisionEnd();
    virtual void WriteRevision(const Revisions::ParagraphNumberRevision& revision, int32_t id);
    virtual void WriteRevision(const Revisions::FieldNumberRevision& revision, int32_t id);
    virtual void WriteRevision(const Revisions::EditRevision& revision, int32_t id);
    virtual void WriteRevision(const Revisions::MoveRevision& revision, int32_t id);
    virtual void WriteCellRevision(const Revisions::EditRevision& revision, int32_t id);
    virtual void WriteSdtRevisionStart(const Revisions::EditRevision& revision, int32_t id);
    virtual void WriteSdtRevisionStart(const Revisions::MoveRevision& revision, int32_t id);
    virtual void WriteSdtRevisionEnd(const Revisions::EditRevision& revision, int32_t id);
    virtual void WriteSdtRevisionEnd(const Revisions::MoveRevision& revision, int32_t id);
    [[nodiscard]] virtual bool IsStylesBuilder() const { return false; }

    // "w:" of "w:b"; "" without a prefix or when the colon comes first.
    [[nodiscard]] static String GetPrefix(const String& name);

    // Elements with a val attribute; the optional forms write nothing for null or empty values.
    void WriteVal(const String& name, const String& value);
    void WriteVal(const String& name, const char16_t* value) {
        WriteVal(name, String(std::u16string_view(value)));
    }
    void WriteValEvenIfEmpty(const String& name, const String& value);
    // InvalidOperationException for a null or empty value.
    void WriteValRequired(const String& name, const String& value);
    void WriteVal(const String& name, int32_t value);
    void WriteValIfPositive(const String& name, int32_t value);
    void WriteValIfNotDefault(const String& name, int32_t value, int32_t defaultValue);
    void WriteVal(const String& name, Quiren::Drawing::DrColor color);
    void WriteVal(const String& name, const Array<uint8_t>& bytes);
    void WriteValIfTrue(const String& name, bool value);
    void WriteVal(const String& name, const NrxXmlValue& value);

    // Attributes; the text forms write nothing for null or empty texts.
    // FIXME: a boolean constant of the field-expression model is to be written as its boolean value
    // (the bool form) once field expressions exist.
    void WriteAttribute(const String& name, const String& value);
    void WriteAttribute(const String& name, const char16_t* value) {
        WriteAttribute(name, String(std::u16string_view(value)));
    }
    void WriteAttributeIfNotDefault(const String& name, const String& value, const String& defaultValue);
    void WriteAttribute(const String& name, int32_t value);
    void WriteAttributeIfNotZero(const String& name, int32_t value);
    void WriteAttributeUInt(const String& name, uint32_t value);
    void WriteAttribute(const String& name, int64_t value);
    // Rounded to two decimals, ties to even.
    void WriteAttribute(const String& name, double value);
    void WriteAttributeIfNotZero(const String& name, double value);
    void WriteAttribute(const String& name, const Array<uint8_t>& bytes);
    void WriteAttribute(const String& name, const Guid& value);
    // Local time is converted to universal time first.
    void WriteAttribute(const String& name, DateTime value);
    void WriteAttribute(const String& name, DateTime value, DateTimeKind kind);
    void WriteAttribute(const String& name, Quiren::Drawing::DrColor color);
    void WriteAttribute(const String& name, const NrxXmlValue& value);
    void WriteAttribute(const String& name, const NrxXmlValue& value, const NrxXmlValue& fallback);
    // The values joined by "," with the trailing empty ones dropped.
    void WriteSet(const String& name, const String& a, const String& b, const String& c = String());
    void WriteSet(const String& name, int32_t a, int32_t b, const String& c = String());
    // A boxed true, or null so that a false flag is left out of an attribute list.
    [[nodiscard]] static NrxXmlValue DontWriteOff(bool value);

    // Opens the element when at least one value is neither null nor an empty text, writing every
    // such pair; false (and nothing written) otherwise.
    bool WriteElementWithAttributesStart(const String& name,
                                         std::initializer_list<NrxXmlAttribute> attributes);
    void WriteElementWithAttributes(const String& name, std::initializer_list<NrxXmlAttribute> attributes);

    // Borders: the group only when one border is present and not inherited.
    void WriteBorders(const String& groupName,
                      std::initializer_list<std::pair<String, const Border*>> borders);
    void WriteBorder(const String& name, const Border* border);
    // "w:w" and "w:type"; strict writes percentages with "%" and other widths as points.
    void WriteLength(const String& name, int32_t rawValue, int32_t widthType, bool strict);
    void WriteLength(const String& name, const Tables::PreferredWidth* width, bool strict);
    void WriteMargins(const String& name, const Tables::PreferredWidth* top,
                      const Tables::PreferredWidth* left, const Tables::PreferredWidth* bottom,
                      const Tables::PreferredWidth* right, bool strict);

    [[nodiscard]] static String PercentToXml(double percent);
    [[nodiscard]] static String ToUniversalMeasure(double value, NrxUnit from, NrxUnit to);
    // InvalidOperationException "Unknown universal measure." outside the five lengths.
    [[nodiscard]] static String UnitToString(NrxUnit unit);

    void StartMath() noexcept { ++mathDepth_; }
    void EndMath() noexcept { --mathDepth_; }
    [[nodiscard]] bool IsInMath() const noexcept { return mathDepth_ > 0; }

protected:
    [[nodiscard]] bool WritesOnOff() const noexcept { return writeOnOff_; }

private:
    bool writeOnOff_;
    int32_t mathDepth_ = 0;
};

}  // namespace Quiren::Tarnel::WordML
