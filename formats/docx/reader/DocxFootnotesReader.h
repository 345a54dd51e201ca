// Reads the footnotes and endnotes parts of a package before the body: the ordinary notes wait,
// keyed by their id, until a reference in the text asks for them; the separator notes become the
// document's footnote separators. One reader lives with its document reader for the whole read.
//
// Bad input: a note without id is passed over, an unknown attribute of a note warns, a note type
// that is neither "normal" nor a separator fails the load (InvalidOperationException from the node
// model); a second reference to a note warns and, unless the load may recover, fails.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/core/Object.h"
#include "model/formatting/NoteEnums.h"

namespace Quiren::Tarnel::Notes {
class Footnote;
}

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

class DocxFootnotesReader {
public:
    // Reads the footnotes part, then the endnotes part, of the reader's main part. The reader must
    // outlive this object.
    explicit DocxFootnotesReader(DocxDocumentReader& reader);
    DocxFootnotesReader(const DocxFootnotesReader&) = delete;
    DocxFootnotesReader& operator=(const DocxFootnotesReader&) = delete;

    // Reads one notes part; nothing when the main part has none. A type other than Footnote or
    // Endnote raises InvalidOperationException "Unknown footnote type.".
    void Read(Notes::FootnoteType type);

    // The first note of that id that no reference has placed yet; null for an id no note has.
    // When all are placed: the DataLoss warning "There are several references to the footnote
    // with ID {0}.", then InvalidOperationException with that text unless the load options try to
    // recover, in which case an empty copy of the last note. An unknown type raises
    // InvalidOperationException "Unknown footnote type.".
    [[nodiscard]] Ref<Notes::Footnote> GetFootnoteById(Notes::FootnoteType type, int32_t id);

private:
    // The notes of one id in part order, and the first that may still be unplaced: placed notes
    // are passed over once, so that many references to one id stay linear.
    struct NoteList {
        std::vector<Ref<Notes::Footnote>> notes;
        size_t firstUnplaced = 0;
    };
    using NoteMap = std::map<int32_t, NoteList>;

    [[nodiscard]] NoteMap& MapOf(Notes::FootnoteType type);
    void ReadNote(Notes::FootnoteType type, NoteMap& notes);

    DocxDocumentReader& reader_;
    NoteMap footnotes_;
    NoteMap endnotes_;
};

}  // namespace Quiren::Tarnel::Docx
