// The pass over a document before a flow-format save (and before page layout): it prepares the
// tree for one output format in place and is undone by Revert once the output is written. It walks
// the main document and then the glossary, hands nodes to its subordinate validators, and gathers
// what the writers must know (whether footnotes and endnotes exist, the bookmark names, ...) into
// the save information. The pipeline runs it through its pre-save hook (see Register).
//
// The document and the save information are the caller's and outlive the pass.
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "model/document/PreSaveHook.h"
#include "base/core/Object.h"
#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/Node.h"
#include "model/nodes/StoryTypeHelper.h"
#include "model/saving/SaveFormat.h"
#include "model/validation/DocumentValidatorActions.h"

namespace Quiren::Tarnel {

class AnnotationValidator;
class BookmarkValidator;
class DocumentBase;
class FootnoteValidator;
class Iso29500ComplianceEnforcer;
class ListValidator;
class SaveInfo;
class TableValidator;
class UnitConverter;

class DocumentValidator final : public DocumentVisitor, public IPreSavePass {
public:
    DocumentValidator();
    ~DocumentValidator() override;
    DocumentValidator(const DocumentValidator&) = delete;
    DocumentValidator& operator=(const DocumentValidator&) = delete;

    // The actions the pass takes for a format; a format without any raises
    // ArgumentOutOfRangeException naming "saveFormat".
    [[nodiscard]] static DocumentValidatorActions FetchSaveActions(SaveFormat saveFormat);
    // True when every action of `actions` is among the pass's.
    [[nodiscard]] bool IsSaveAction(DocumentValidatorActions actions) const noexcept {
        return HasAction(actions_, actions);
    }

    // Runs the pass over the save's document (and its glossary).
    void Execute(SaveInfo& saveInfo);
    // Undoes the temporary changes; safe after an Execute that stopped part way, or none.
    void Revert() override;

    // Makes the pass the save pipeline's pre-save hook; called at start-up.
    static void Register() noexcept;

    // DocumentVisitor:
    [[nodiscard]] bool VisitsDeletedNodes() const override { return false; }
    VisitorAction VisitDocumentStart(Document* document) override;
    VisitorAction VisitDocumentEnd(Document* document) override;
    VisitorAction VisitGlossaryDocumentStart(BuildingBlocks::GlossaryDocument* glossary) override;
    VisitorAction VisitGlossaryDocumentEnd(BuildingBlocks::GlossaryDocument* glossary) override;
    VisitorAction VisitSectionStart(Section* section) override;
    VisitorAction VisitBodyStart(Body* body) override;
    VisitorAction VisitBodyEnd(Body* body) override;
    VisitorAction VisitHeaderFooterStart(HeaderFooter* headerFooter) override;
    VisitorAction VisitHeaderFooterEnd(HeaderFooter* headerFooter) override;
    VisitorAction VisitParagraphStart(Paragraph* paragraph) override;
    VisitorAction VisitRun(Run* run) override;
    // A note outside the main text stops the pass; the save information learns which kinds exist.
    VisitorAction VisitFootnoteStart(Notes::Footnote* footnote) override;
    VisitorAction VisitFootnoteEnd(Notes::Footnote* footnote) override;
    // A comment outside the main text is removed with a warning; otherwise it is validated, and
    // what it uses of the word processor's extensions raises the document's extensions version; a
    // durable id met before is cleared (the writer draws a new one).
    VisitorAction VisitCommentStart(Comment* comment) override;
    VisitorAction VisitCommentEnd(Comment* comment) override;
    VisitorAction VisitCommentRangeStart(CommentRangeStart* start) override;
    VisitorAction VisitCommentRangeEnd(CommentRangeEnd* end) override;
    VisitorAction VisitEditableRangeStart(EditableRangeStart* start) override;
    VisitorAction VisitEditableRangeEnd(EditableRangeEnd* end) override;
    VisitorAction VisitTableStart(Tables::Table* table) override;
    VisitorAction VisitTableEnd(Tables::Table* table) override;
    VisitorAction VisitRowStart(Tables::Row* row) override;
    VisitorAction VisitRowEnd(Tables::Row* row) override;
    VisitorAction VisitCellStart(Tables::Cell* cell) override;
    VisitorAction VisitShapeStart(Drawing::Shape* shape) override;
    VisitorAction VisitShapeEnd(Drawing::Shape* shape) override;
    VisitorAction VisitBookmarkStart(BookmarkStart* start) override;
    VisitorAction VisitBookmarkEnd(BookmarkEnd* end) override;

private:
    void CommonDocumentStart(DocumentBase& document);
    void CommonDocumentEnd(DocumentBase& document);
    // True (and the node removed, with a warning) when the node is outside the main text.
    bool RemoveIfNotInMainStory(Node& node);
    void ProcessDurableId(Comment& comment);
    // An allocated command without a base command becomes "apply the style Normal", with a warning.
    void ValidateCustomization();
    void Warn(const String& text);

    SaveInfo* saveInfo_ = nullptr;
    DocumentValidatorActions actions_ = DocumentValidatorActions::None;
    std::unique_ptr<Iso29500ComplianceEnforcer> complianceEnforcer_;
    std::unique_ptr<ListValidator> listValidator_;
    std::unique_ptr<FootnoteValidator> footnoteValidator_;
    std::unique_ptr<UnitConverter> unitConverter_;
    // Per document walked.
    std::unique_ptr<BookmarkValidator> bookmarkValidator_;
    std::unique_ptr<AnnotationValidator> annotationValidator_;
    TableValidator* tableValidator_ = nullptr;
    StoryTypeStack storyTypes_;
    // Every document's table validator is reverted, not only the last one's.
    std::vector<std::unique_ptr<TableValidator>> tableValidators_;
    // The tables whose style formatting was expanded, for Revert.
    std::vector<Ref<Tables::Table>> expandedTables_;
    bool expandTableStyles_ = false;
    std::vector<Tables::Table*> nestedTables_;
};

}  // namespace Quiren::Tarnel
