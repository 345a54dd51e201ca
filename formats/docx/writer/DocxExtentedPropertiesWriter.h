// Writes the extended (application) properties part "/docProps/app.xml" of every package from the
// document's built-in properties. The application name and the four flags are fixed: the file
// says what wrote it, not what the document was read from.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Tarnel::Docx {

class DocxWriter;

class DocxExtentedPropertiesWriter {
public:
    DocxExtentedPropertiesWriter() = delete;

    // A heading pair that is neither a text nor a number raises InvalidOperationException
    // "Unexpected value type in heading pairs.".
    static void Write(DocxWriter& writer);

    // "12.0000" below version 13; otherwise the major version, ".", and the minor as four digits.
    [[nodiscard]] static String VersionToXml(int32_t version);
};

}  // namespace Quiren::Tarnel::Docx
