// Reads the permission (editable range) start and end elements of both dialects into editable
// range markers placed as cross-structure annotations. An element without a usable identifier
// adds nothing and says nothing.
#pragma once

namespace Quiren::Tarnel::WordML {

class NrxDocumentReaderBase;

class NrxEditableRangesReader {
public:
    NrxEditableRangesReader() = delete;

    // The reader stands on "permStart"; the column range is kept only when both columns are given.
    static void ReadEditableRangeStart(NrxDocumentReaderBase& reader);
    // The reader stands on "permEnd".
    static void ReadEditableRangeEnd(NrxDocumentReaderBase& reader);
};

}  // namespace Quiren::Tarnel::WordML
