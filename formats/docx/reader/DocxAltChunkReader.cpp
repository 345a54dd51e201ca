#include "formats/docx/reader/DocxAltChunkReader.h"

#include <algorithm>

#include "base/core/Format.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackagePart.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "model/document/Document.h"
#include "model/document/FileFormatDetector.h"
#include "model/document/FileFormatInfo.h"
#include "model/document/ReaderFactory.h"
#include "model/formatting/RunPr.h"
#include "model/lists/ListCollection.h"
#include "model/loading/DocumentLoadingArgs.h"
#include "model/loading/LoadOptions.h"
#include "model/nodes/Body.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel::Docx {

namespace {

using WordML::NrxDocumentReaderBase;
using WordML::NrxXmlReader;

// Chunk loads run on the caller's thread, inside the load that met them.
struct ChunkLoadState {
    int32_t depth = 0;
    int32_t loads = 0;
};
thread_local ChunkLoadState chunkLoadState;

class ChunkDepthGuard {
public:
    ChunkDepthGuard() noexcept { ++chunkLoadState.depth; }
    ~ChunkDepthGuard() { --chunkLoadState.depth; }
    ChunkDepthGuard(const ChunkDepthGuard&) = delete;
    ChunkDepthGuard& operator=(const ChunkDepthGuard&) = delete;
};

void WarnChunkDropped(DocxDocumentReader& reader) {
    reader.Warn(WarningType::DataLoss, WarningSource::Docx, DocxAltChunkReader::kChunkDroppedWarning);
}

// The chunk's format, or Unknown when the bytes are of no format we load (damaged archives and
// compound files included: detection is all we ask of them here).
LoadFormat DetectChunkFormat(Stream& bytes) {
    try {
        const LoadFormat format = FileFormatDetector().Detect(bytes)->LoadFormat();
        return ReaderFactory::HasReader(format) ? format : LoadFormat::Unknown;
    } catch (const Exception&) {
        return LoadFormat::Unknown;
    }
}

Node* SkipAnnotationsForward(Node* node) {
    while (node && NodeUtil::IsCrossStructureAnnotation(node))
        node = node->NextSibling();
    return node;
}

}  // namespace

void DocxAltChunkReader::Read(NrxDocumentReaderBase& reader) {
    NrxXmlReader& xml = reader.XmlReader();
    auto* docx = dynamic_cast<DocxDocumentReader*>(&reader);
    if (!docx) {
        xml.IgnoreElementNoWarn();
        return;
    }
    NrxDocumentReaderBase::NestingGuard guard(reader);
    String relationshipId;
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"id")
            relationshipId = xml.Value();
        else
            reader.Warn(WarningType::UnexpectedContent, WarningSource::Docx, local);
    }
    xml.MoveToElement();
    bool matchSource = false;
    const int32_t depth = xml.ElementDepth();
    while (xml.ReadChildAtDepth(depth)) {
        const String local = xml.LocalName();
        if (local == u"altChunk") {
            // The inner chunk stands for the outer one, which is then abandoned.
            Read(reader);
            while (xml.ReadChildAtDepth(depth))
                xml.IgnoreElementNoWarn();
            return;
        }
        if (local == u"altChunkPr")
            matchSource = ReadAltChunkPr(xml, matchSource);
        else
            xml.IgnoreElement();
    }
    AddAltChunk(*docx, relationshipId, matchSource);
}

bool DocxAltChunkReader::ReadAltChunkPr(NrxXmlReader& xml, bool matchSource) {
    const int32_t depth = xml.ElementDepth();
    while (xml.ReadChildAtDepth(depth)) {
        const String local = xml.LocalName();
        if (local == u"matchSrc") {
            matchSource = xml.ReadBoolValToEnd();
            continue;
        }
        xml.Warn(WarningType::UnexpectedContent, WarningSource::Docx, local);
        xml.IgnoreElementNoWarn();
    }
    return matchSource;
}

void DocxAltChunkReader::AddAltChunk(DocxDocumentReader& reader, const String& relationshipId,
                                     bool matchSource) {
    OpcPackaging::OpcPackagePart* part =
        String::IsNullOrEmpty(relationshipId) ? nullptr : reader.GetRelationshipTargetPart(relationshipId);
    if (!part || chunkLoadState.depth >= kMaxChunkDepth || chunkLoadState.loads >= kMaxChunkLoads) {
        WarnChunkDropped(reader);
        return;
    }
    Ref<MemoryStream> bytes = MemoryStream::Create(part->GetAsMemoryStream()->ToArray(), false);
    if (DetectChunkFormat(*bytes) == LoadFormat::Unknown) {
        WarnChunkDropped(reader);
        return;
    }
    // The placeholder goes where a paragraph can stand: into the current container, or beside the
    // paragraph the chunk interrupts.
    CompositeNode* container = reader.CurContainer();
    const bool isInline = container->NodeType() == NodeType::Paragraph;
    CompositeNode* placeholderParent = isInline ? container->ParentNode() : container;
    Ref<Paragraph> placeholder = MakeRef<Paragraph>(&reader.LoadedDocument());
    if (!placeholderParent || !placeholderParent->CanInsert(placeholder.Get())) {
        // FIXME: a chunk inside an inline content control, custom markup or smart tag waits for
        // an inline placeholder of its own.
        WarnChunkDropped(reader);
        return;
    }

    ++chunkLoadState.loads;
    Ref<Tarnel::Document> chunk = LoadAltChunkDocument(*bytes, reader);
    Ref<Node> referenceNode(container->LastChild());
    FlushRun(*chunk, reader);

    Ref<Paragraph> interrupted;
    if (isInline) {
        interrupted = Ref<Paragraph>(static_cast<Paragraph*>(container));
        reader.PopContainer(NodeType::Paragraph);
    }
    reader.AddAndPushContainer(placeholder);
    reader.FlushPendingMarkup(placeholder.Get());
    reader.XmlReader().SetPossibleSdtEnd(placeholder.Get());
    reader.PopContainer(NodeType::Paragraph);
    // The rest of the interrupted paragraph goes on in a copy with the same properties; the copy
    // gets an id of its own when it is written.
    if (interrupted) {
        Ref<Paragraph> rest = StaticCast<Paragraph>(interrupted->Clone(false));
        rest->SetParaId(0);
        reader.AddAndPushContainer(rest);
    }

    DocxAltChunk record;
    record.ReferenceContainer = placeholder;
    record.ReferenceNode = referenceNode;
    record.AltChunkDocument = chunk;
    record.ImportFormatMode =
        matchSource ? ImportFormatMode::KeepSourceFormatting : ImportFormatMode::UseDestinationStyles;
    record.IsInline = isInline;
    reader.AddAltChunk(std::move(record));
}

Ref<Tarnel::Document> DocxAltChunkReader::LoadAltChunkDocument(Stream& bytes, DocxDocumentReader& reader) {
    // FIXME: HTML and MHTML chunks take the main document's defaults and list ids once their
    // reader exists; the chunk then loads without fetching any resource.
    Ref<Loading::LoadOptions> options = reader.LoadOptions().Clone();
    options->SetProgressCallback(nullptr);
    options->SetLoadFormat(LoadFormat::Auto);
    options->SetHtmlAltChunksMaxListDefId(GetMaxListDefId(reader));
    ChunkDepthGuard depth;
    bytes.SetPosition(0);
    return MakeRef<Tarnel::Document>(&bytes, options.Get());
}

int32_t DocxAltChunkReader::GetMaxListDefId(DocxDocumentReader& reader) {
    int32_t result = std::max(GetDocumentMaxListDefId(reader.LoadedDocument()),
                              reader.LoadOptions().HtmlAltChunksMaxListDefId());
    for (const DocxAltChunk& chunk : reader.AltChunks())
        result = std::max(result, GetDocumentMaxListDefId(*chunk.AltChunkDocument));
    return result;
}

int32_t DocxAltChunkReader::GetDocumentMaxListDefId(Tarnel::Document& document) {
    int32_t result = 0;
    for (const Ref<Lists::ListDef>& definition : document.Lists()->ListDefs())
        result = std::max(result, definition->ListDefId());
    return result;
}

void DocxAltChunkReader::FlushRun(Tarnel::Document& chunkDocument, DocxDocumentReader& reader) {
    StringBuilder& text = reader.XmlReader().RunTextBuilder();
    if (text.Length() == 0)
        return;
    Section* section = chunkDocument.FirstSection();
    Node* first =
        section && section->Body() ? SkipAnnotationsForward(section->Body()->FirstChild()) : nullptr;
    if (first && first->NodeType() == NodeType::Paragraph) {
        auto* paragraph = static_cast<Paragraph*>(first);
        paragraph->InsertBefore(MakeRef<Run>(&chunkDocument, text.ToString(), RunPr::Create()).Get(),
                                paragraph->FirstChild());
        text.Clear();
        return;
    }
    CompositeNode* container = reader.CurContainer();
    Ref<Run> run = MakeRef<Run>(&reader.LoadedDocument(), text.ToString(), RunPr::Create());
    text.Clear();
    if (container->CanInsert(run.Get())) {
        reader.AddChild(run);
        return;
    }
    Ref<Paragraph> paragraph = MakeRef<Paragraph>(&reader.LoadedDocument());
    if (!container->CanInsert(paragraph.Get()))
        return;
    reader.AddAndPushContainer(paragraph);
    reader.AddChild(run);
    reader.PopContainer(NodeType::Paragraph);
}

void DocxAltChunkReader::ResetChunkLoadsIfOutermost() noexcept {
    if (chunkLoadState.depth == 0)
        chunkLoadState.loads = 0;
}

}  // namespace Quiren::Tarnel::Docx
