// The main document: the root of a document tree, whose children are sections. Loading and
// saving come with the pipeline; this holds what the node tree needs of the root.
#pragma once

#include <cstdint>

#include "base/core/OwnedObject.h"
#include "model/formatting/ISectionAttrSource.h"
#include "model/formatting/RevisionsView.h"
#include "model/loading/LoadFormat.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/DocumentVisitor.h"
#include "model/revisions/EditSession.h"

namespace Quiren::Tarnel::BuildingBlocks {
class GlossaryDocument;
}

namespace Quiren::Tarnel::Notes {
class EndnoteOptions;
class FootnoteOptions;
}  // namespace Quiren::Tarnel::Notes

namespace Quiren::Tarnel {

class Section;
class SectionCollection;

// The document is the section attribute source of its document-wide note options: it reads the
// settings' section attributes and writes them there and into every section.
class Document : public DocumentBase, public ISectionAttrSource {
public:
    // The blank document: one section whose body holds one empty paragraph.
    Document();
    // Internal: `isBlank` false gives an empty document (no children).
    explicit Document(bool isBlank);
    ~Document() override;

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::Document; }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor& visitor) override { return visitor.VisitDocumentStart(this); }
    VisitorAction AcceptEnd(DocumentVisitor& visitor) override { return visitor.VisitDocumentEnd(this); }
    // Sections only.
    bool CanInsert(const Node* newChild) const override;

    // DocumentBase: kind 0 suspends tracking of all revisions, kind 1 of moves; another kind
    // raises InvalidOperationException and changes nothing.
    void SuspendTrackRevisions(int32_t kind) override;
    void ResumeTrackRevisions(int32_t kind) override;
    // Whether edits are being recorded (the runtime flag, not the saved setting), unless all
    // tracking is suspended.
    [[nodiscard]] bool IsTrackRevisionsEnabled() const override;
    [[nodiscard]] bool IsMoveRevisionsTracked() const override;
    [[nodiscard]] Revisions::EditSession* CurrentEditSession() const noexcept override {
        return editSession_.Get();
    }

    // The saved setting: whether the document asks its editors to track changes. It turns no
    // recording on.
    [[nodiscard]] bool TrackRevisions() const noexcept;
    void SetTrackRevisions(bool value) noexcept;
    // FIXME: internal until starting and stopping revision tracking exists; the tests set it.
    void SetIsTrackingRevisions(bool value) noexcept { isTrackingRevisions_ = value; }
    // The session edits are recorded in; null until set.
    [[nodiscard]] Revisions::EditSession* EditSession() const noexcept { return editSession_.Get(); }
    void SetEditSession(Ref<Revisions::EditSession> value) noexcept;

    // The glossary document this document keeps, or null. Setting one makes this document its
    // main document; the previous one is let go.
    [[nodiscard]] BuildingBlocks::GlossaryDocument* GlossaryDocument() const noexcept {
        return glossaryDocument_;
    }
    void SetGlossaryDocument(Ref<BuildingBlocks::GlossaryDocument> value);

    // The first, respectively last, Section child, or null.
    [[nodiscard]] Section* FirstSection() const noexcept;
    [[nodiscard]] Section* LastSection() const noexcept;
    // The live collection of the sections, made on first use and kept.
    [[nodiscard]] SectionCollection* Sections();

    // Joins the runs of every paragraph (see Paragraph::JoinRunsWithSameFormatting) and returns
    // the number of joins. Defined with the run joiner.
    int32_t JoinRunsWithSameFormatting();

    // Numbers the automatic footnotes and endnotes.
    void UpdateActualReferenceMarks();

    // The view in which callers see tracked format changes: Original (the default) or Final.
    [[nodiscard]] Tarnel::RevisionsView RevisionsView() const noexcept { return revisionsView_; }
    void SetRevisionsView(Tarnel::RevisionsView value) noexcept { revisionsView_ = value; }
    [[nodiscard]] Tarnel::RevisionsView ReadRevisionsView() const noexcept override { return revisionsView_; }

    // The format the document was loaded from; Auto for a document made in memory.
    [[nodiscard]] LoadFormat OriginalLoadFormat() const noexcept { return originalLoadFormat_; }
    void SetOriginalLoadFormat(LoadFormat value) noexcept { originalLoadFormat_ = value; }

    // The note options of the whole document, made on first use; they forward their reference
    // count to the document.
    [[nodiscard]] Notes::FootnoteOptions* FootnoteOptions();
    [[nodiscard]] Notes::EndnoteOptions* EndnoteOptions();

    // ISectionAttrSource:
    AttrValue GetDirectSectionAttr(int32_t key) const override;
    AttrValue GetDirectSectionAttr(int32_t key, Tarnel::RevisionsView view) const override;
    AttrValue FetchInheritedSectionAttr(int32_t key) const override;
    AttrValue FetchSectionAttr(int32_t key) const override;
    AttrValue FetchSectionAttr(int32_t key, Tarnel::RevisionsView view) const override;
    void SetSectionAttr(int32_t key, AttrValue value) override;
    void SetSectionAttr(int32_t key, AttrValue value, Tarnel::RevisionsView view) override;
    // Clears the settings' section attributes; the sections keep theirs.
    void ClearSectionAttrs() override;
    // Appends a section when there is none and gives the first section a body with a paragraph.
    void EnsureMinimum();

    // Lists. Defined with the list model (model/lists/DocumentLists.cpp), which sits above the
    // document: recomputes the label of every list paragraph.
    void UpdateListLabels();

protected:
    // DocumentBase: a copy of this document without its content, with its minimal content.
    [[nodiscard]] Ref<DocumentBase> CreateTempDocument() const override;
    void EnsureMinimumContent() override { EnsureMinimum(); }

    // FIXME: the glossary document is copied with the document once building blocks exist.
    Document(const Document& other)
        : DocumentBase(other),
          revisionsView_(other.revisionsView_),
          originalLoadFormat_(other.originalLoadFormat_) {}
    Ref<Node> ShallowClone() const override { return Ref<Node>(new Document(*this)); }

private:
    int32_t& SuspendCount(int32_t kind);

    BuildingBlocks::GlossaryDocument* glossaryDocument_ = nullptr;  // kept, see SetGlossaryDocument
    OwnedPtr<OwnedObject> sections_;                                // a SectionCollection
    OwnedPtr<OwnedObject> footnoteOptions_;                         // a FootnoteOptions
    OwnedPtr<OwnedObject> endnoteOptions_;                          // an EndnoteOptions
    Tarnel::RevisionsView revisionsView_ = Tarnel::RevisionsView::Original;
    LoadFormat originalLoadFormat_ = LoadFormat::Auto;
    Ref<Revisions::EditSession> editSession_;
    int32_t suspendAllRevisions_ = 0;
    bool isTrackingRevisions_ = false;
    int32_t suspendMoveRevisions_ = 0;
};

}  // namespace Quiren::Tarnel
