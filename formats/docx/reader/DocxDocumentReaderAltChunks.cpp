// The insertion of queued chunks of other documents (DocxDocumentReader::InsertAltChunks): each
// chunk's body content is copied in front of its placeholder through the importer of the field
// engine, its headers and footers merged into the surrounding sections, and the placeholder
// removed.
#include <vector>

#include "fields/update/ExternalDocumentModifier.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "model/builder/NodeImporter.h"
#include "model/document/Document.h"
#include "model/formatting/AttrCollection.h"
#include "model/formatting/ParaPr.h"
#include "model/nodes/Body.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/HeaderFooterCollection.h"
#include "model/nodes/NodeCopier.h"
#include "model/nodes/NodeRange.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel::Docx {

namespace {

Node* ChunkSkipAnnotationsForward(Node* node) {
    while (node && NodeUtil::IsCrossStructureAnnotation(node))
        node = node->NextSibling();
    return node;
}

Node* ChunkSkipAnnotationsBackward(Node* node) {
    while (node && NodeUtil::IsCrossStructureAnnotation(node))
        node = node->PreviousSibling();
    return node;
}

int32_t SectionCount(const Tarnel::Document& document) {
    int32_t count = 0;
    for (Node* node = document.FirstChild(); node; node = node->NextSibling())
        count += node->NodeType() == NodeType::Section ? 1 : 0;
    return count;
}

// The body content of the chunk, copied in front of the placeholder; every copied node becomes
// the main document's through the importer.
void CopyAltChunkContent(Tarnel::Document& chunk, Tarnel::Document& main, Node& placeholder,
                         ImportFormatMode mode) {
    chunk.EnsureMinimum();
    chunk.LastSection()->EnsureMinimum();
    Node* first = chunk.FirstSection()->Body()->FirstChild();
    Node* last = chunk.LastSection()->Body()->LastChild();
    Fields::ExternalDocumentModifier modifier(&chunk, &main, mode);
    // Bookmarks and comment ranges of the chunk travel with its content.
    NodeCopier::Copy(NodeRange(first, last), &placeholder, NodeCopier::kCloneNode, &modifier, nullptr);
}

// The frame of `from` is the frame of `to`, and with a frame the borders too.
void MirrorFrameAttrs(const Paragraph& from, Paragraph& to) {
    const ParaPr& source = *from.ParaPr();
    if (source.ContainsAnyKey(ParaPr::kFrameKeys))
        source.MirrorTo(*to.ParaPr(), ParaPr::kBorderKeys);
    source.MirrorTo(*to.ParaPr(), ParaPr::kFrameKeys);
}

// A chunk inside a paragraph: the paragraph was split around the placeholder; the chunk's first
// paragraph joins the text before the chunk, whose paragraph takes that paragraph's properties.
void CopyInlineAltChunkContent(Tarnel::Document& chunk, Tarnel::Document& main, Node& placeholder,
                               Node* referenceNode) {
    Node* previous = ChunkSkipAnnotationsBackward(placeholder.PreviousSibling());
    Ref<Paragraph> firstHalf(previous && previous->NodeType() == NodeType::Paragraph
                                 ? static_cast<Paragraph*>(previous)
                                 : nullptr);
    CopyAltChunkContent(chunk, main, placeholder, ImportFormatMode::UseDestinationStyles);
    if (!firstHalf || !firstHalf->ParentNode())
        return;
    Node* next = ChunkSkipAnnotationsForward(firstHalf->NextSibling());
    if (!next || next == &placeholder || next->NodeType() != NodeType::Paragraph)
        return;
    Ref<Paragraph> copied(static_cast<Paragraph*>(next));
    MirrorFrameAttrs(*firstHalf, *copied);
    // Replacing the first half's properties clears what it had of its own.
    firstHalf->SetParaPr(AttrCollection::Clone(*copied->ParaPr()));
    firstHalf->SetParagraphBreakRunPr(AttrCollection::Clone(*copied->ParagraphBreakRunPr()));

    Node* anchor = referenceNode && referenceNode->ParentNode() == firstHalf.Get() ? referenceNode : nullptr;
    auto place = [&](const Ref<Node>& node) {
        if (anchor)
            firstHalf->InsertAfter(node.Get(), anchor);
        else if (!referenceNode)
            firstHalf->InsertBefore(node.Get(), firstHalf->FirstChild());
        else
            firstHalf->AppendChild(node.Get());
        anchor = node.Get();
    };
    while (Node* child = copied->FirstChild())
        place(Ref<Node>(child));
    // Annotations between the halves follow the moved content.
    std::vector<Ref<Node>> between;
    for (Node* node = firstHalf->NextSibling(); node && node != copied.Get(); node = node->NextSibling())
        between.emplace_back(node);
    for (const Ref<Node>& node : between)
        if (firstHalf->CanInsert(node.Get()))
            place(node);
    copied->Remove();
}

// Each header and footer of `source`, imported, joins the section's own of its type: added when
// the section has none, else after (appending) or before (prepending) its content, an empty
// paragraph between them.
void AppendPrependHeadersFooters(HeaderFooterCollection& source, Section& target, NodeImporter& importer,
                                 bool append) {
    std::vector<Ref<HeaderFooter>> items;
    for (int32_t i = 0; i < source.Count(); ++i)
        items.emplace_back(static_cast<HeaderFooter*>(source.Item(i)));
    for (const Ref<HeaderFooter>& item : items) {
        Ref<Node> imported = importer.ImportNode(item.Get(), true);
        auto* copy = static_cast<HeaderFooter*>(imported.Get());
        HeaderFooter* existing = target.HeadersFooters()->Item(copy->HeaderFooterType());
        if (!existing) {
            target.HeadersFooters()->Add(copy);
            continue;
        }
        Ref<Paragraph> separator = MakeRef<Paragraph>(target.Document());
        if (append) {
            existing->AppendChild(separator.Get());
            while (Node* child = copy->FirstChild())
                existing->AppendChild(Ref<Node>(child).Get());
            continue;
        }
        existing->InsertBefore(separator.Get(), existing->FirstChild());
        while (Node* child = copy->FirstChild())
            existing->InsertBefore(Ref<Node>(child).Get(), separator.Get());
    }
}

void ResolveHeadersFooters(Tarnel::Document& chunk, Tarnel::Document& main, Node& placeholder,
                           ImportFormatMode mode) {
    auto* section = placeholder.GetAncestorOf<Section>();
    if (!section)
        return;
    NodeImporter intoMain(&chunk, &main, mode, nullptr);
    Section* chunkFirst = chunk.FirstSection();
    if (chunkFirst && chunkFirst->HeadersFooters()->Count() > 0)
        AppendPrependHeadersFooters(*chunkFirst->HeadersFooters(), *section, intoMain, true);
    Node* next = section->NextSibling();
    if (SectionCount(chunk) < 2 || !next || next->NodeType() != NodeType::Section)
        return;
    // The sections inside the chunk take the headers and footers of the section after it.
    NodeImporter intoChunk(&main, &chunk, mode, nullptr);
    Section* chunkLast = chunk.LastSection();
    for (Node* node = chunkFirst->NextSibling(); node && node != chunkLast; node = node->NextSibling())
        if (node->NodeType() == NodeType::Section)
            AppendPrependHeadersFooters(*static_cast<Section*>(next)->HeadersFooters(),
                                        *static_cast<Section*>(node), intoChunk, false);
}

void PostProcessHeadersFooters(Tarnel::Document& chunk, Tarnel::Document& main, Node& placeholder,
                               ImportFormatMode mode) {
    auto* section = placeholder.GetAncestorOf<Section>();
    if (!section)
        return;
    NodeImporter intoMain(&chunk, &main, mode, nullptr);
    AppendPrependHeadersFooters(*chunk.LastSection()->HeadersFooters(), *section, intoMain, true);
}

}  // namespace

void DocxDocumentReader::InsertAltChunks() {
    if (altChunks_.empty())
        return;
    loadedDocument_.Styles()->EnsureMinimum();
    for (const DocxAltChunk& chunk : altChunks_) {
        Node& placeholder = *chunk.ReferenceContainer;
        if (!placeholder.ParentNode()) {
            Warn(WarningType::DataLoss, WarningSource::Docx, DocxAltChunkReader::kChunkDroppedWarning);
            continue;
        }
        Tarnel::Document& document = *chunk.AltChunkDocument;
        const bool firstInBody = placeholder.ParentNode()->NodeType() == NodeType::Body &&
                                 placeholder.ParentNode()->FirstChild() == &placeholder;
        const bool severalSections = SectionCount(document) > 1;
        if (firstInBody || severalSections)
            ResolveHeadersFooters(document, loadedDocument_, placeholder, chunk.ImportFormatMode);
        if (chunk.IsInline)
            CopyInlineAltChunkContent(document, loadedDocument_, placeholder, chunk.ReferenceNode.Get());
        else
            CopyAltChunkContent(document, loadedDocument_, placeholder, chunk.ImportFormatMode);
        if (firstInBody && severalSections)
            PostProcessHeadersFooters(document, loadedDocument_, placeholder, chunk.ImportFormatMode);
        // A story or cell must still end with a paragraph: a chunk ending with a table at the end of
        // one keeps the placeholder as that paragraph.
        Node* before = placeholder.PreviousSibling();
        if (placeholder.NextSibling() || (before && before->NodeType() == NodeType::Paragraph))
            placeholder.Remove();
        Warn(WarningType::DataLoss, WarningSource::Docx, DocxAltChunkReader::kReplacedWarning);
    }
    altChunks_.clear();
}

}  // namespace Quiren::Tarnel::Docx
