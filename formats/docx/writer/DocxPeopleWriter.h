// Writes the document's list of people as the people entry: each person with the identity
// provider and user id they are known by. Nothing is written for an empty list or a first-edition
// save, which has no such entry.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

class DocxPeopleWriter {
public:
    DocxPeopleWriter() = delete;
    static void Write(DocxDocumentWriter& writer);
};

}  // namespace Quiren::Tarnel::Docx
