// Reads the frames page of a document: a "frameset" element and, recursively, its framesets and
// frames, for both word-processing markup dialects.
//
// Unknown children are skipped with the reader's warning. A scrollbar value other than "auto",
// "on" and "off" raises InvalidOperationException "Invalid scroll type value {0}.". Each level of
// nested framesets holds the document reader's nesting guard (FileCorruptedException past it).
#pragma once

namespace Quiren::Tarnel::Framesets {
class Frameset;
}

namespace Quiren::Tarnel::WordML {

class NrxDocumentReaderBase;

class NrxFramesetReader {
public:
    NrxFramesetReader() = delete;

    // On "frameset": fills `frameset` (the caller made the root and gave it border type 2).
    // `isDocx` chooses how a frame's file name is given: by relationship or as a value.
    static void Read(NrxDocumentReaderBase& reader, Framesets::Frameset& frameset, bool isDocx);

private:
    static void ReadFrame(NrxDocumentReaderBase& reader, Framesets::Frameset& frame, bool isDocx);
    static void ReadSplitbar(NrxDocumentReaderBase& reader, Framesets::Frameset& frameset);
    // "25%" percent, "3*" a relative share, "120" an absolute number; a value that is not a
    // number gives the smallest 32-bit integer. A missing or empty value leaves the size.
    static void ReadSize(NrxDocumentReaderBase& reader, Framesets::Frameset& frameset);
};

}  // namespace Quiren::Tarnel::WordML
