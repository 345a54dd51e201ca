// Chunks of other documents that the main part names by relationship (`altChunk`): each chunk is
// loaded as a document of its own while the main part is read, a placeholder stands where the
// element stood, and once the whole part is read the chunk's content replaces the placeholder
// (DocxDocumentReader::InsertAltChunks).
//
// Hostile or broken chunks: a chunk that names no part, holds bytes of no format we read, or sits
// deeper than kMaxChunkDepth in chunks of chunks, is dropped with one DataLoss warning
// (kChunkDroppedWarning); so are the chunks past kMaxChunkLoads in one load. A chunk document
// that fails to load ends the whole load with its error. Nested loads share the inflate budget of
// the load they belong to.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/document/Document.h"
#include "model/editing/ImportFormatMode.h"
#include "model/nodes/CompositeNode.h"

namespace Quiren {
class Stream;
}
namespace Quiren::Tarnel::Loading {
class LoadOptions;
}
namespace Quiren::Tarnel::WordML {
class NrxDocumentReaderBase;
class NrxXmlReader;
}  // namespace Quiren::Tarnel::WordML

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

// One chunk waiting to be inserted.
struct DocxAltChunk {
    // The placeholder left in the tree: a paragraph.
    Ref<CompositeNode> ReferenceContainer;
    // The last child of the container the chunk was met in, taken before the chunk (null when it
    // had none): for a chunk inside a paragraph, the last node before the chunk.
    Ref<Node> ReferenceNode;
    Ref<Tarnel::Document> AltChunkDocument;
    Tarnel::ImportFormatMode ImportFormatMode = Tarnel::ImportFormatMode::UseDestinationStyles;
    // The chunk stood inside a paragraph.
    bool IsInline = false;
};

class DocxAltChunkReader {
public:
    DocxAltChunkReader() = delete;

    // Chunks inside chunks load documents inside loads: real documents nest a chunk or two, and
    // every level is a whole load on the call stack, so a chunk deeper than this is dropped.
    static constexpr int32_t kMaxChunkDepth = 8;
    // Every altChunk element loads its chunk anew (and its content is copied once per element), so
    // a few kilobytes of elements naming one part, repeated at each level, would multiply loads and
    // content; past this many chunk loads in one load (all levels counted) chunks are dropped.
    // Generated documents with hundreds of chunks stay well below it.
    static constexpr int32_t kMaxChunkLoads = 1000;
    static constexpr char16_t kReplacedWarning[] = u"The altChunk is replaced with its content.";
    // Ours: the format's own behaviour drops such chunks without a word.
    static constexpr char16_t kChunkDroppedWarning[] =
        u"An altChunk whose content cannot be loaded is dropped.";

    // Reads the `altChunk` the XML reader stands on and, when its chunk loads, leaves the
    // placeholder and queues the chunk with the document reader. Readers other than the main
    // document reader skip the element.
    static void Read(WordML::NrxDocumentReaderBase& reader);
    // The match-source flag `altChunkPr` sets, `matchSource` when it sets none.
    [[nodiscard]] static bool ReadAltChunkPr(WordML::NrxXmlReader& xml, bool matchSource);
    // Loads the chunk the relationship names and leaves its placeholder.
    static void AddAltChunk(DocxDocumentReader& reader, const String& relationshipId, bool matchSource);
    // The chunk as a document of its own, loaded with (a copy of) the main load's options.
    [[nodiscard]] static Ref<Tarnel::Document> LoadAltChunkDocument(Stream& bytes,
                                                                    DocxDocumentReader& reader);
    // The largest list definition id of the main document, of the chunks queued so far and of the
    // load options' HtmlAltChunksMaxListDefId.
    [[nodiscard]] static int32_t GetMaxListDefId(DocxDocumentReader& reader);
    // 0 without list definitions; otherwise the largest id (the collection is sorted by id).
    [[nodiscard]] static int32_t GetDocumentMaxListDefId(Tarnel::Document& document);
    // Text the run buffer holds (a break just before the chunk) goes to the start of the chunk's
    // first paragraph when the chunk begins with one, else into the current container.
    static void FlushRun(Tarnel::Document& chunkDocument, DocxDocumentReader& reader);

    // Starts a new count of chunk loads when no chunk is being loaded (the main part of a load
    // that is not itself a chunk is about to be read).
    static void ResetChunkLoadsIfOutermost() noexcept;
};

}  // namespace Quiren::Tarnel::Docx
