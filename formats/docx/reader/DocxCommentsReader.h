// Reads the comments of a package: the comments entry (the comment stories) and the three entries
// that extend it (which comment answers which and whether it is done; durable ids; UTC dates,
// placeholder flags and reactions). The extension entries name comments by paragraph id, so they
// are read first into the document reader's comment mapper, which joins them to the comments
// once the body is read. Each reader does nothing when the main part has no relationship of its
// kind, and keeps no state of its own.
//
// Bad input: identifiers that do not read as hexadecimal match nothing; repeated ids are replaced
// as the mapper does; unknown elements are skipped whole; nothing is reported.
#pragma once

namespace Quiren::Tarnel::WordML {
class NrxDocumentReaderBase;
}

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

// "commentsEx": parent paragraph id and done flag per paragraph id. Marks nothing.
class DocxCommentsExReader {
public:
    DocxCommentsExReader() = delete;
    static void Read(DocxDocumentReader& reader);
};

// "commentsIds": durable id per paragraph id; marks the document's extensions version 16.
class DocxCommentsIdsReader {
public:
    DocxCommentsIdsReader() = delete;
    static void Read(DocxDocumentReader& reader);
};

// "commentsExtensible": UTC date, placeholder flag and reactions per durable id; marks the
// document's extensions version 17. Items whose durable id no earlier item gave are skipped.
class DocxCommentsExtensibleReader {
public:
    DocxCommentsExtensibleReader() = delete;
    static void Read(DocxDocumentReader& reader);
};

// "comments": one comment per "comment" element, registered under its id (the first of an id is
// kept) until a comment reference places it.
class DocxCommentsReader {
public:
    DocxCommentsReader() = delete;
    static void Read(DocxDocumentReader& reader);

    // "commentRangeStart" and "commentRangeEnd": a marker with the id (read as a number and
    // truncated; text that is no number gives 0) where the document reader places annotation
    // markers. Without an id, or with an empty one, nothing is made.
    static void ReadCommentRangeStart(WordML::NrxDocumentReaderBase& reader);
    static void ReadCommentRangeEnd(WordML::NrxDocumentReaderBase& reader);
};

}  // namespace Quiren::Tarnel::Docx
