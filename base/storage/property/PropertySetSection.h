// One section of an OLE property set: a format id, a code page and typed properties.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/core/Guid.h"
#include "base/storage/property/Property.h"

namespace Quiren::Ss::Property {

class PropertyReader;

// Bad input: counts read from the data are checked against what remains before they drive a loop
// or an allocation; a damaged dictionary drops the names only; a value of a type that is not read
// leaves its property out; nested value arrays are not read.
class PropertySetSection {
public:
    static const Guid& SummaryInformationFmtId();
    static const Guid& DocumentSummaryInformationFmtId();
    static const Guid& UserDefinedPropertiesFmtId();
    // "00000000-0000-0000-0000-000000000000": what a VT_BSTR value reads as.
    static const String& BstrPlaceholder();

    // A code page of 0 or less raises the argument-out-of-range error "codePage".
    PropertySetSection(const Guid& fmtId, int32_t codePage);
    // Reads the section at `start` of the stream's bytes.
    static PropertySetSection Read(PropertyReader& reader, size_t start, const Guid& fmtId);

    [[nodiscard]] PropertyCollection& Properties() { return properties_; }
    [[nodiscard]] const PropertyCollection& Properties() const { return properties_; }
    [[nodiscard]] const Guid& FmtId() const { return fmtId_; }
    [[nodiscard]] int32_t CodePage() const { return codePage_; }
    // The section's bytes. A value of kind None raises the not-supported error "Do not know how to
    // write a property value of this type."; a date before 1601 the argument-out-of-range error
    // "dateTime".
    [[nodiscard]] std::vector<uint8_t> ToByteArray() const;

    // Value routines (exposed for the document-properties code and tests).
    static PropertyValue ReadPropValue(PropertyReader& reader, int32_t codePage, int32_t depth = 0);
    static void WritePropValue(std::vector<uint8_t>& out, const PropertyValue& value, int32_t codePage,
                               bool align);
    static String ReadString(PropertyReader& reader, int32_t codePage);
    static void WriteString(std::vector<uint8_t>& out, const String& text, int32_t codePage);

private:
    PropertySetSection() = default;
    static std::map<int32_t, String> ReadPropNames(PropertyReader& reader, int32_t codePage);
    static PropertyValue ReadTitlesOfParts(PropertyReader& reader, int32_t codePage);
    static PropertyValue ReadHeadingPairs(PropertyReader& reader, int32_t codePage, int32_t depth);
    void WritePropNames(std::vector<uint8_t>& out) const;

    PropertyCollection properties_;
    int32_t codePage_ = 1252;
    Guid fmtId_;
};

}  // namespace Quiren::Ss::Property
