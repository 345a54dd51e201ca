// Puts a whole document into another: at a builder's cursor (the cursor paragraph is split, the
// imported sections go between its halves and the first imported paragraph joins the text before
// the cursor) or at the end of the destination (each source section appended as a section).
// Every source section is copied by one node importer whose clones an import information
// collector watches. One inserter serves one insertion or append.
#pragma once

#include <cstdint>
#include <memory>

#include "base/core/Object.h"
#include "model/builder/ImportInfoCollector.h"
#include "model/editing/ImportFormatMode.h"
#include "model/editing/ImportFormatOptions.h"

namespace Quiren::Tarnel {

class CompositeNode;
class Document;
class DocumentBuilder;
class Node;
class NodeImporter;
class Paragraph;
class Section;

class DocumentInserter {
public:
    // ArgumentNullException ("dstDoc", "builder") for null.
    explicit DocumentInserter(Document* dstDoc);
    explicit DocumentInserter(DocumentBuilder* builder);
    ~DocumentInserter();
    DocumentInserter(const DocumentInserter&) = delete;
    DocumentInserter& operator=(const DocumentInserter&) = delete;

    // Inserts `srcDoc` at the builder's cursor and returns the first inserted node (null when
    // nothing was inserted). ArgumentNullException ("builder", "srcDoc") for null;
    // InvalidOperationException "You cannot insert document with this content into this
    // location." for a document of several sections at a cursor in a header or footer, a cell,
    // a shape, a note or a comment, before anything changes. Null options are new ones.
    static Node* InsertDocument(DocumentBuilder* builder, Document* srcDoc, ImportFormatMode importFormatMode,
                                ImportFormatOptions* importFormatOptions);
    // Appends every section of `srcDoc` to the destination. ArgumentNullException ("srcDoc").
    // The caller's SmartStyleBehavior is unchanged afterwards.
    void AppendDocument(Document* srcDoc, ImportFormatMode importFormatMode,
                        ImportFormatOptions* importFormatOptions);

private:
    Node* Insert(Document* srcDoc, ImportFormatMode importFormatMode,
                 ImportFormatOptions* importFormatOptions);
    [[nodiscard]] bool CanInsertDocument(const Document& srcDoc) const;
    Node* InsertIntoBlockLevelNode(Document& srcDoc);
    Node* InsertIntoInlineLevelSdt(Document& srcDoc);
    void InsertNodesWithFormatting(CompositeNode* srcContainer, CompositeNode* dstParent, Node* reference);
    void ProcessRun(Node& srcRun, CompositeNode* dstParent, Node* reference);
    void SplitCurrentParagraph();
    void ReplaceWithImportedSection(Section& copy, Section& dstSection, const Document& srcDoc);
    void PreInsertFormatting();
    void ProcessNoSmartStyle(Paragraph& paragraph);
    void MergePastedLists();
    [[nodiscard]] bool CanMergePastedLists();
    void ApplyList(Paragraph& paragraph, const Paragraph& head);
    void ApplyListDefCopy(Paragraph& tail);
    void PostInsertFormatting();
    void ConcatenateParagraphs(Paragraph& head, Paragraph& first);
    void ProcessInlineMode();
    [[nodiscard]] bool IsInsertAtStart() const;
    [[nodiscard]] bool IsInsertAtEnd() const;
    [[nodiscard]] Paragraph* LastDstParagraph() const;
    [[nodiscard]] Node* LastNonAnnotationDstChild() const;
    [[nodiscard]] DocumentBuilder& Builder();

    Ref<Document> dstDoc_;
    Ref<Object> builderRef_;              // keeps an own builder alive
    DocumentBuilder* builder_ = nullptr;  // not owned when given; else held by builderRef_
    Ref<NodeImporter> importer_;
    Ref<Document> srcDoc_;
    Ref<ImportInfoCollector> collector_;
    Ref<Paragraph> head_;
    Ref<Paragraph> tail_;
};

}  // namespace Quiren::Tarnel
