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
#include "model/settings/ProtectionType.h"

namespace Quiren::Tarnel::BuildingBlocks {
class GlossaryDocument;
}

namespace Quiren::Tarnel::Framesets {
class Frameset;
}

namespace Quiren::Tarnel::Settings {
class CompatibilityOptions;
class HyphenationOptions;
class MailMergeSettings;
class ViewOptions;
class WriteProtection;
enum class JustificationMode : int32_t;
}  // namespace Quiren::Tarnel::Settings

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

    // ---- Settings facades (defined in DocumentSettings.cpp) ----
    // The document's settings read and written in public units; each forwards to DocPr.
    [[nodiscard]] String AttachedTemplate() const;
    // Null raises the argument-null error naming "value".
    void SetAttachedTemplate(const String& value);
    [[nodiscard]] bool AutomaticallyUpdateStyles() const noexcept;
    void SetAutomaticallyUpdateStyles(bool value) noexcept;
    [[nodiscard]] bool ShadeFormData() const noexcept;
    void SetShadeFormData(bool value) noexcept;
    [[nodiscard]] bool ShowGrammaticalErrors() const noexcept;
    void SetShowGrammaticalErrors(bool value) noexcept;
    [[nodiscard]] bool ShowSpellingErrors() const noexcept;
    void SetShowSpellingErrors(bool value) noexcept;
    // True unless the state is "never verified"; setting stores 1 (clean) or 0.
    [[nodiscard]] bool SpellingChecked() const noexcept;
    void SetSpellingChecked(bool value) noexcept;
    [[nodiscard]] bool GrammarChecked() const noexcept;
    void SetGrammarChecked(bool value) noexcept;
    [[nodiscard]] bool PunctuationKerning() const noexcept;
    void SetPunctuationKerning(bool value) noexcept;
    [[nodiscard]] bool RemovePersonalInformation() const noexcept;
    void SetRemovePersonalInformation(bool value) noexcept;
    [[nodiscard]] bool IncludeTextboxesFootnotesEndnotesInStat() const noexcept;
    void SetIncludeTextboxesFootnotesEndnotesInStat(bool value) noexcept;
    // In points (the settings keep twips). A value that is not a finite number of twips raises
    // the argument-out-of-range error naming "value".
    [[nodiscard]] double DefaultTabStop() const noexcept;
    void SetDefaultTabStop(double value);
    [[nodiscard]] Settings::JustificationMode JustificationMode() const noexcept;
    void SetJustificationMode(Settings::JustificationMode value) noexcept;
    [[nodiscard]] int32_t VersionsCount() const noexcept;
    // The option objects of the settings; never null.
    [[nodiscard]] Settings::CompatibilityOptions* CompatibilityOptions() const noexcept;
    [[nodiscard]] Settings::ViewOptions* ViewOptions() const noexcept;
    [[nodiscard]] Settings::HyphenationOptions* HyphenationOptions() const noexcept;
    [[nodiscard]] Settings::WriteProtection* WriteProtection() const noexcept;
    // Never null; setting null raises the argument-null error naming "value".
    [[nodiscard]] Settings::MailMergeSettings* MailMergeSettings() const noexcept;
    void SetMailMergeSettings(Settings::MailMergeSettings* value);
    // The frames page of the document, or null.
    [[nodiscard]] Framesets::Frameset* Frameset() const noexcept;
    void SetFrameset(Framesets::Frameset* value) noexcept;
    // The enforced editing restriction; NoProtection when none is enforced.
    [[nodiscard]] Tarnel::ProtectionType ProtectionType() const noexcept;
    // Enforces `type` and keeps the password the document had.
    void Protect(Tarnel::ProtectionType type);
    // Enforces `type` with `password` (an empty or null one means none), stored both as the
    // legacy key and as the salted hash so every writer finds its form.
    void Protect(Tarnel::ProtectionType type, const String& password);
    // Removes any protection and its password.
    void Unprotect() noexcept;
    // Removes the protection when `password` matches it (or it has none) and answers true;
    // otherwise answers false and changes nothing.
    bool Unprotect(const String& password);
    // ---- end of settings facades ----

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
