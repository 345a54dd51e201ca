// Reads the keyboard and toolbar customizations of a package (key maps, the commands allocated
// for them and the attached toolbars' bytes) into the document.
//
// Bad input: a malformed hexadecimal, base64 or on/off value and a toolbar part that cannot be
// found raise errors that fail the load; elements not listed are skipped whole.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

class DocxCustomizationsReader {
public:
    DocxCustomizationsReader() = delete;
    // Nothing when the main part has no customizations relationship.
    static void Read(DocxDocumentReader& reader);
};

}  // namespace Quiren::Tarnel::Docx
