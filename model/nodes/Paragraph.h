// A paragraph: inline content followed by its paragraph mark. It carries its direct paragraph
// formatting and the run formatting of its mark (which also holds the mark's revisions), answers
// where it stands (cell, row, section, story ends) and resolves its paragraph attributes along
// the inheritance chain: direct, paragraph style and its bases, document defaults, static
// defaults.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/OwnedObject.h"
#include "model/formatting/Font.h"
#include "model/formatting/IParaAttrSource.h"
#include "model/formatting/IRunAttrSource.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/ParagraphFormat.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeClass.h"
#include "model/revisions/records/ITrackableNode.h"

namespace Quiren::Tarnel {

class TableStyle;

class JoinRunsOptions;

class RunCollection;
class Story;
class Style;
class TabStop;
namespace Lists {
class ListFormat;
class ListLabel;
class ListLevel;
}  // namespace Lists

class Paragraph
    : public CompositeNodeOf<Paragraph, CompositeNode, NodeType::Paragraph,
                             &DocumentVisitor::VisitParagraphStart, &DocumentVisitor::VisitParagraphEnd>,
      public IParaAttrSource,
      public IRunAttrSource,
      public Revisions::ITrackableNode {
public:
    // Empty paragraph and paragraph-mark formatting.
    explicit Paragraph(DocumentBase* document);
    // The two collections as given. ArgumentNullException ("paraPr", "paragraphBreakRunPr").
    Paragraph(DocumentBase* document, Ref<Tarnel::ParaPr> paraPr, Ref<RunPr> paragraphBreakRunPr);
    ~Paragraph() override;

    // CompositeNode: inline-level nodes only, and no text box inside a text box (defined with the
    // shapes).
    bool CanInsert(const Node* newChild) const override;
    // The cell mark at the end of a cell, else the section break at the end of a main-text
    // story, else the paragraph mark.
    [[nodiscard]] String GetEndText() const override;

    // Formatting. The setters refuse null with ArgumentNullException ("value").
    [[nodiscard]] Tarnel::ParaPr* ParaPr() const noexcept { return paraPr_.Get(); }
    // Merges neighbouring runs that look alike into one and returns the number of merges (those
    // inside inline content controls are made but not counted). Without options only runs whose
    // resolved formatting differs in revision-save ids, style or the other script's attributes
    // merge. Defined with the run joiner.
    int32_t JoinRunsWithSameFormatting() { return JoinRunsWithSameFormatting(nullptr); }
    int32_t JoinRunsWithSameFormatting(const JoinRunsOptions* options);
    void SetParaPr(Ref<Tarnel::ParaPr> value);
    [[nodiscard]] RunPr* ParagraphBreakRunPr() const noexcept { return breakRunPr_.Get(); }
    void SetParagraphBreakRunPr(Ref<RunPr> value);
    // The style of the direct istd (through the view), else Normal; InvalidOperationException
    // "Cannot find a style with this istd." when neither exists.
    [[nodiscard]] Style* GetParagraphStyle(RevisionsView view) const;
    [[nodiscard]] Style* ParagraphStyle() const { return GetParagraphStyle(RevisionsView::Original); }
    // The character style of the paragraph mark, else Default Paragraph Font.
    [[nodiscard]] Style* ParagraphBreakCharacterStyle() const;
    // A new collection with the resolved paragraph formatting (see ExpandParaPr).
    [[nodiscard]] Ref<Tarnel::ParaPr> GetExpandedParaPr(int32_t flags) const;
    // Expansion flag of GetExpandedParaPr: add the list tab stop a legacy list level implies.
    static constexpr int32_t kExpandLegacyListTab = 0x100;
    // Computes that tab stop (null for none); registered at start-up. Returns the one before.
    using LegacyTabCalculator = Ref<TabStop> (*)(Paragraph&);
    static LegacyTabCalculator SetLegacyTabCalculator(LegacyTabCalculator calculator) noexcept;
    // Writes the resolved formatting into `target`, weakest layer first: document defaults
    // (flag 0x001, class defaults first with 0x040), paragraph style, list, HTML blocks (0x008),
    // direct formatting (unless 0x080); 0x010 and 0x020 choose the formatting after, or of, a
    // tracked format change; 0x002 removes clear tab stops.
    void ExpandParaPr(Tarnel::ParaPr& target, int32_t flags) const;
    // The resolved run formatting of the paragraph mark (defined with InlineHelper).
    [[nodiscard]] Ref<RunPr> GetExpandedParagraphBreakRunPr(int32_t flags) const;
    // Copies of the resolved tab stops, in order; empty when there are none.
    [[nodiscard]] Array<Ref<TabStop>> GetEffectiveTabStops() const;

    // The paragraph mark is hidden and vanishes as a style separator (each read on the mark's own
    // formatting, else the run default).
    [[nodiscard]] bool BreakIsStyleSeparator() const;
    // The smallest and largest font size in points of the inline nodes (of the paragraph mark
    // when there are none), and whether any sets a size or a character style of its own.
    void GetMinMaxFontSize(double& min, double& max, bool& hasExplicitSize) const;
    // Removes the direct values (other than style, list and level) that equal the inherited
    // ones; tab stops keep only what the inherited ones lack.
    void RemoveDuplicateDirectFormatting(RevisionsView view);
    // The next paragraph (through markup) starts no page and has the same HTML block, indents,
    // side and top and bottom borders and floating position.
    [[nodiscard]] bool IsConformingWithNext() const;

    // Fields. The run formatting a new field takes: with no reference node the last run's (else
    // the paragraph mark's); with a run of this paragraph as reference, that run's; else the
    // paragraph mark's.
    [[nodiscard]] RunPr* GetRunPr(const Node* refNode) const;
    // NotSupportedException until the field engine exists.
    [[noreturn]] void AppendField(const String& fieldCode);
    [[noreturn]] void AppendField(const String& fieldCode, const String& fieldValue);
    [[noreturn]] void InsertField(const String& fieldCode, Node* refNode, bool isAfter);
    [[noreturn]] void InsertField(const String& fieldCode, const String& fieldValue, Node* refNode,
                                  bool isAfter);

    // Recomputes the twip indents and spacings from the character-unit and line-unit values, for a
    // paragraph of a main document inside a section (defined with the unit converter).
    void UpdateFromUnits();

    // Paragraph attribute resolution.
    [[nodiscard]] AttrValue FetchParaAttr(int32_t key, RevisionsView view) const;
    [[nodiscard]] AttrValue FetchInheritedParaAttr(int32_t key, RevisionsView view) const;

    // IParaAttrSource:
    [[nodiscard]] AttrValue GetDirectParaAttr(int32_t key) const override {
        return paraPr_->GetDirectAttr(key);
    }
    [[nodiscard]] AttrValue GetDirectParaAttr(int32_t key, RevisionsView view) const override {
        return paraPr_->GetDirectAttr(key, view);
    }
    [[nodiscard]] AttrValue FetchInheritedParaAttr(int32_t key) const override {
        return FetchInheritedParaAttr(key, RevisionsView::Original);
    }
    [[nodiscard]] AttrValue FetchParaAttr(int32_t key) const override {
        return FetchParaAttr(key, RevisionsView::Original);
    }
    void SetParaAttr(int32_t key, AttrValue value) override;
    void RemoveParaAttr(int32_t key) override { paraPr_->Remove(key); }
    void ClearParaAttrs() override { paraPr_->Clear(); }

    // IRunAttrSource (the paragraph mark):
    [[nodiscard]] AttrValue GetDirectRunAttr(int32_t key) const override {
        return breakRunPr_->GetDirectAttr(key, RevisionsView::Original);
    }
    [[nodiscard]] AttrValue GetDirectRunAttr(int32_t key, RevisionsView view) const override {
        return breakRunPr_->GetDirectAttr(key, view);
    }
    // The mark's character style chain, else the paragraph style chain and the document defaults.
    [[nodiscard]] AttrValue FetchInheritedRunAttr(int32_t key) const override;
    void SetRunAttr(int32_t key, AttrValue value) override { breakRunPr_->SetAttr(key, std::move(value)); }
    void RemoveRunAttr(int32_t key) override { breakRunPr_->Remove(key); }
    void ClearRunAttrs() override { breakRunPr_->Clear(); }
    DocumentBase* FacadeDocument() const noexcept override { return Document(); }

    // Revisions of the paragraph mark.
    [[nodiscard]] bool IsInsertRevision() const { return InsertRevision() != nullptr; }
    [[nodiscard]] bool IsDeleteRevision() const { return DeleteRevision() != nullptr; }
    [[nodiscard]] bool IsMoveFromRevision() const { return MoveFromRevision() != nullptr; }
    [[nodiscard]] bool IsMoveToRevision() const { return MoveToRevision() != nullptr; }
    [[nodiscard]] bool IsFormatRevision() const { return paraPr_->HasFormatRevision(); }
    [[nodiscard]] bool HasRevisions() const;
    // ITrackableNode, IMoveTrackableNode:
    [[nodiscard]] Revisions::EditRevision* InsertRevision() const override {
        return breakRunPr_->InsertRevision();
    }
    void SetInsertRevision(Ref<Revisions::EditRevision> value) override {
        breakRunPr_->SetInsertRevision(std::move(value));
    }
    [[nodiscard]] Revisions::EditRevision* DeleteRevision() const override {
        return breakRunPr_->DeleteRevision();
    }
    void SetDeleteRevision(Ref<Revisions::EditRevision> value) override {
        breakRunPr_->SetDeleteRevision(std::move(value));
    }
    [[nodiscard]] Revisions::MoveRevision* MoveFromRevision() const override {
        return breakRunPr_->MoveFromRevision();
    }
    void SetMoveFromRevision(Ref<Revisions::MoveRevision> value) override {
        breakRunPr_->SetMoveFromRevision(std::move(value));
    }
    [[nodiscard]] Revisions::MoveRevision* MoveToRevision() const override {
        return breakRunPr_->MoveToRevision();
    }
    void SetMoveToRevision(Ref<Revisions::MoveRevision> value) override {
        breakRunPr_->SetMoveToRevision(std::move(value));
    }
    void RemoveMoveRevisions() override;

    // Where the paragraph stands; parents are seen through smart tags and content controls.
    [[nodiscard]] Story* ParentStory() const noexcept;
    [[nodiscard]] Section* ParentSection() const noexcept;
    [[nodiscard]] bool IsInCell() const noexcept { return ParentCell() != nullptr; }
    [[nodiscard]] Tables::Cell* ParentCell() const noexcept;
    [[nodiscard]] Tables::Row* ParentRow() const noexcept;
    [[nodiscard]] Tables::Table* ParentTable() const noexcept;
    // The table style the istd of the table around the paragraph's cell names; null outside a
    // table or when the istd names no table style (defined with tables).
    [[nodiscard]] TableStyle* ParentTableStyle() const;
    [[nodiscard]] bool IsInShape() const noexcept;
    [[nodiscard]] bool IsStartOfCell() const noexcept;
    [[nodiscard]] bool IsEndOfCell() const noexcept;
    [[nodiscard]] bool IsEndOfRow() const noexcept;
    [[nodiscard]] bool IsEndOfSection() const noexcept;
    [[nodiscard]] bool IsEndOfHeaderFooter() const noexcept;
    [[nodiscard]] bool IsEndOfDocument() const noexcept;
    [[nodiscard]] bool IsSectionBreakParagraph() const noexcept;
    [[nodiscard]] bool IsEndOfComment() const noexcept { return IsLastIn(NodeType::Comment); }
    [[nodiscard]] bool IsEndOfFootnote() const noexcept { return IsLastIn(NodeType::Footnote); }
    [[nodiscard]] bool IsEndOfNoteSeparator() const noexcept;
    [[nodiscard]] bool IsEndOfTextbox() const noexcept { return IsLastIn(NodeType::Shape); }
    [[nodiscard]] bool IsInMainTextStory() const noexcept;

    // Lists: the list id (1120) resolved through the view is not 0.
    [[nodiscard]] bool IsListItem() const { return IsListItemOriginal(); }
    [[nodiscard]] bool IsListItemOriginal() const;
    [[nodiscard]] bool IsListItemFinal() const;
    // The list facades, defined with the list model (model/lists/ParagraphLists.cpp), which sits
    // above the node tree. Made on first use and kept; they share the paragraph's reference count.
    [[nodiscard]] Lists::ListFormat* ListFormat();
    [[nodiscard]] Lists::ListLabel* ListLabel();
    // Clears the label of the view when the paragraph has a label object.
    void ResetListLabel(bool final);
    // Takes over the computed label of `source` (a copied paragraph), view by view, with snapshots
    // of its counters of its own.
    void CloneListLabelStringAndValueIfNeeded(Paragraph& source);
    // The effective list level of the view: null when the view's list id is 0.
    [[nodiscard]] Lists::ListLevel* GetListLevel(bool final) const;

    // Content.
    // The live collection of the runs among the children, made on first use and kept; a handle
    // to it keeps the paragraph alive.
    [[nodiscard]] RunCollection* Runs();
    // The paragraph formatting facade over this paragraph, made on first use and kept; it
    // shares the paragraph's reference count.
    [[nodiscard]] Tarnel::ParagraphFormat* ParagraphFormat();
    // A new facade over the paragraph mark's formatting on every call; it keeps the paragraph
    // alive.
    [[nodiscard]] Ref<Font> ParagraphBreakFont();
    [[nodiscard]] Run* FirstRun() const noexcept;
    // The last run among the non-markup descendants (with `nonEmptyOnly`, the last with text).
    [[nodiscard]] Run* GetLastRun(bool nonEmptyOnly = false) const noexcept;
    [[nodiscard]] bool HasNonWhitespaceChildren() const noexcept;
    [[nodiscard]] bool IsEmptyOrContainsOnlyCrossAnnotation() const noexcept;
    // The blockquote blocks on the chain of the paragraph's HTML block.
    [[nodiscard]] int32_t HtmlBlockQuoteLevel() const;
    [[nodiscard]] int32_t ParaId() const noexcept { return paraId_; }
    void SetParaId(int32_t value) noexcept { paraId_ = value; }
    [[nodiscard]] int32_t TextId() const noexcept { return textId_; }
    void SetTextId(int32_t value) noexcept { textId_ = value; }

protected:
    // A clone gets its own copies of both collections and none of the cached objects.
    Paragraph(const Paragraph& other);
    friend CompositeNodeOf;

private:
    // The first non-markup parent is of the type and this is its last non-markup composite
    // descendant.
    [[nodiscard]] bool IsLastIn(Tarnel::NodeType parentType) const noexcept;
    [[nodiscard]] bool IsLastOf(const CompositeNode* container) const noexcept;
    // List hooks of attribute resolution, defined with the list model: the value the direct list
    // id's level holds for `key` (null when none), and the expansion of that level's formatting.
    [[nodiscard]] AttrValue GetDirectListLevelParaAttr(int32_t key, RevisionsView view) const;
    void ExpandDirectList(const Tarnel::ParaPr& source, Tarnel::ParaPr& target) const;

    Ref<Tarnel::ParaPr> paraPr_;  // never null
    Ref<RunPr> breakRunPr_;       // never null
    OwnedPtr<RunCollection> runs_;
    OwnedPtr<Tarnel::ParagraphFormat> paragraphFormat_;
    OwnedPtr<OwnedObject> listFormat_;  // a Lists::ListFormat
    OwnedPtr<OwnedObject> listLabel_;   // a Lists::ListLabel
    // What borders and shadings of the mark inherit through: the mark's fonts are made anew on
    // each read, so the paragraph keeps it.
    RunAttrSourceAdapter breakMarkAdapter_{static_cast<IRunAttrSource*>(this)};
    int32_t paraId_ = 0;
    int32_t textId_ = 0;
};

}  // namespace Quiren::Tarnel
