// The base of every walk over the node tree that reacts per node kind. A walk starts with
// `node->Accept(visitor)`; leaves call their one visit operation, composites a start visit, their
// children and an end visit. Each operation returns a VisitorAction that steers the walk; every
// default lets it continue. Subclasses override what they need.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "model/nodes/VisitorAction.h"

namespace Quiren::Tarnel {
class AbsolutePositionTab;
class Body;
class BookmarkEnd;
class BookmarkStart;
class Comment;
class CommentRangeEnd;
class CommentRangeStart;
class Document;
class EditableRangeEnd;
class EditableRangeStart;
class HeaderFooter;
class MoveFromRangeEnd;
class MoveFromRangeStart;
class MoveToRangeEnd;
class MoveToRangeStart;
class Paragraph;
class Run;
class Section;
class SpecialChar;
class SubDocument;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Tables {
class Cell;
class Row;
class Table;
}  // namespace Quiren::Tarnel::Tables

namespace Quiren::Tarnel::Drawing {
class GroupShape;
class Shape;
}  // namespace Quiren::Tarnel::Drawing

namespace Quiren::Tarnel::Notes {
class Footnote;
}  // namespace Quiren::Tarnel::Notes

namespace Quiren::Tarnel::Fields {
class FieldEnd;
class FieldSeparator;
class FieldStart;
class FormField;
}  // namespace Quiren::Tarnel::Fields

namespace Quiren::Tarnel::Math {
class OfficeMath;
}  // namespace Quiren::Tarnel::Math

namespace Quiren::Tarnel::Markup {
class SmartTag;
class StructuredDocumentTag;
class StructuredDocumentTagRangeEnd;
class StructuredDocumentTagRangeStart;
}  // namespace Quiren::Tarnel::Markup

namespace Quiren::Tarnel::BuildingBlocks {
class BuildingBlock;
class GlossaryDocument;
}  // namespace Quiren::Tarnel::BuildingBlocks

namespace Quiren::Tarnel {

class DocumentVisitor : public Object {
public:
    virtual VisitorAction VisitDocumentStart(Document*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitDocumentEnd(Document*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitSectionStart(Section*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitSectionEnd(Section*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitBodyStart(Body*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitBodyEnd(Body*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitHeaderFooterStart(HeaderFooter*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitHeaderFooterEnd(HeaderFooter*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitParagraphStart(Paragraph*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitParagraphEnd(Paragraph*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitTableStart(Tables::Table*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitTableEnd(Tables::Table*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitRowStart(Tables::Row*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitRowEnd(Tables::Row*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitCellStart(Tables::Cell*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitCellEnd(Tables::Cell*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitRun(Run*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitFieldStart(Fields::FieldStart*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitFieldSeparator(Fields::FieldSeparator*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitFieldEnd(Fields::FieldEnd*) { return VisitorAction::Continue; }
    // Not called by the walk: visitors that pass over deleted inline nodes answer false.
    [[nodiscard]] virtual bool VisitsDeletedNodes() const { return true; }
    virtual VisitorAction VisitFormField(Fields::FormField*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitBookmarkStart(BookmarkStart*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitBookmarkEnd(BookmarkEnd*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitFootnoteStart(Notes::Footnote*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitFootnoteEnd(Notes::Footnote*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitCommentStart(Comment*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitCommentEnd(Comment*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitMoveFromRangeStart(MoveFromRangeStart*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitMoveFromRangeEnd(MoveFromRangeEnd*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitMoveToRangeStart(MoveToRangeStart*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitMoveToRangeEnd(MoveToRangeEnd*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitEditableRangeStart(EditableRangeStart*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitEditableRangeEnd(EditableRangeEnd*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitShapeStart(Drawing::Shape*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitShapeEnd(Drawing::Shape*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitGroupShapeStart(Drawing::GroupShape*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitGroupShapeEnd(Drawing::GroupShape*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitOfficeMathStart(Math::OfficeMath*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitOfficeMathEnd(Math::OfficeMath*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitSpecialChar(SpecialChar*) { return VisitorAction::Continue; }
    // By default the same as VisitSpecialChar.
    virtual VisitorAction VisitAbsolutePositionTab(AbsolutePositionTab* node);
    virtual VisitorAction VisitSmartTagStart(Markup::SmartTag*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitSmartTagEnd(Markup::SmartTag*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitStructuredDocumentTagStart(Markup::StructuredDocumentTag*) {
        return VisitorAction::Continue;
    }
    virtual VisitorAction VisitStructuredDocumentTagEnd(Markup::StructuredDocumentTag*) {
        return VisitorAction::Continue;
    }
    virtual VisitorAction VisitGlossaryDocumentStart(BuildingBlocks::GlossaryDocument*) {
        return VisitorAction::Continue;
    }
    virtual VisitorAction VisitGlossaryDocumentEnd(BuildingBlocks::GlossaryDocument*) {
        return VisitorAction::Continue;
    }
    virtual VisitorAction VisitBuildingBlockStart(BuildingBlocks::BuildingBlock*) {
        return VisitorAction::Continue;
    }
    virtual VisitorAction VisitBuildingBlockEnd(BuildingBlocks::BuildingBlock*) {
        return VisitorAction::Continue;
    }
    virtual VisitorAction VisitCommentRangeStart(CommentRangeStart*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitCommentRangeEnd(CommentRangeEnd*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitSubDocument(SubDocument*) { return VisitorAction::Continue; }
    virtual VisitorAction VisitStructuredDocumentTagRangeStart(Markup::StructuredDocumentTagRangeStart*) {
        return VisitorAction::Continue;
    }
    virtual VisitorAction VisitStructuredDocumentTagRangeEnd(Markup::StructuredDocumentTagRangeEnd*) {
        return VisitorAction::Continue;
    }

    // A count that visitors use to mute their own output over a stretch of nodes; the walk
    // ignores it. Unlock never goes below zero.
    void Lock() noexcept { ++lockCount_; }
    void Unlock() noexcept {
        if (lockCount_ > 0)
            --lockCount_;
    }
    [[nodiscard]] bool IsLocked() const noexcept { return lockCount_ > 0; }

private:
    int32_t lockCount_ = 0;
};

}  // namespace Quiren::Tarnel
