// Reads the people entry of a package (the authors of comments and revisions with the identity
// provider and user id they are known by) into the document's list of people, in file order.
//
// Bad input: unexpected elements and attributes are reported ("Tag or attribute with name '{0}'
// is unexpected.") and skipped; a provider outside the known tokens counts as none.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

class DocxPeopleReader {
public:
    DocxPeopleReader() = delete;
    // Nothing when the main part has no people relationship; otherwise the document is first
    // marked as using extensions, even when the entry lists nobody.
    static void Read(DocxDocumentReader& reader);
};

}  // namespace Quiren::Tarnel::Docx
