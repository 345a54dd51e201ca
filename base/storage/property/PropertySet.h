// An OLE property set stream (the summary-information streams of Word binary documents): a class
// id and a list of sections.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Guid.h"
#include "base/storage/property/PropertySetSection.h"

namespace Quiren {
class Stream;
}

namespace Quiren::Ss::Property {

class PropertySet {
public:
    // An empty set for writing.
    PropertySet() = default;
    // Reads the stream from position 0. A format version other than 0 raises the not-supported
    // error "Cannot read property set in this format."; a section count below 0 or above
    // `maxSections` gives a set without sections. Data cut short raises the end-of-stream error.
    PropertySet(Stream* stream, int32_t maxSections);

    [[nodiscard]] std::vector<PropertySetSection>& Sections() { return sections_; }
    [[nodiscard]] const Guid& ClassId() const { return classId_; }
    // Writes the set at the stream's position.
    void Save(Stream* stream) const;

private:
    Guid classId_;
    std::vector<PropertySetSection> sections_;
};

}  // namespace Quiren::Ss::Property
