// Writes the custom properties part "/docProps/custom.xml" from the document's custom
// properties: those of the five plain kinds whose names do not start with "_PID_", in the
// collection's order. No part is made when none of them can be written.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxWriter;

class DocxCustomPropertiesWriter {
public:
    DocxCustomPropertiesWriter() = delete;

    static void Write(DocxWriter& writer);
};

}  // namespace Quiren::Tarnel::Docx
