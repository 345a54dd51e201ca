// Reads the header or footer that a "headerReference" or "footerReference" of section properties
// names: the entry of its relationship becomes a new header or footer of the section that holds
// the current container. A header read from a package is never linked to the previous section's.
//
// Bad input: a reference whose relationship names no part warns (UnexpectedContent) and is
// dropped; a reference met while a header or footer is being read is passed over, so that a part
// naming itself cannot recurse; a reference that would take the bytes read for headers and footers
// past kMaxBytesRead warns (DataLoss) and is dropped.
#pragma once

#include <cstdint>

#include "base/packaging/OpcPackage.h"

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

class DocxHeaderFooterReader {
public:
    // A part is read once per reference, so a small package could name one header thousands of
    // times and make the load parse and keep it as often. All header and footer readings of one load
    // together parse no more than one package part may hold.
    static constexpr int64_t kMaxBytesRead = OpcPackaging::OpcPackage::kMaxPartBytes;

    DocxHeaderFooterReader() = delete;

    // Reads the reference element on which the reader stands, up to its end.
    static void Read(DocxDocumentReader& reader);

    // Sets the limit for the loads that follow (tests lower it; kMaxBytesRead restores it).
    static void SetMaxBytesReadForTesting(int64_t value) noexcept;
};

}  // namespace Quiren::Tarnel::Docx
