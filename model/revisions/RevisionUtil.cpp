#include "model/revisions/RevisionUtil.h"

#include <span>

#include "drawing/shapes/ShapeBase.h"
#include "fields/core/FieldBundle.h"
#include "fields/core/FieldChar.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/InlineStory.h"
#include "model/nodes/MoveRange.h"
#include "model/nodes/OfficeMath.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/nodes/SmartTag.h"
#include "model/revisions/MoveRangeRevisionHelper.h"
#include "model/revisions/RevisionHandlingContext.h"
#include "model/revisions/records/ITrackableNode.h"
#include "model/revisions/records/SuspendTrackRevisionsDocument.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/properties/CellPr.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel::Revisions {

namespace {

constexpr int32_t kNumberRevisionKey = 1125;

bool IsFieldChar(const Node* node) noexcept {
    const NodeType type = node->NodeType();
    return type == NodeType::FieldStart || type == NodeType::FieldSeparator || type == NodeType::FieldEnd;
}

// Whether the node must go, tested after its own marks were removed.
bool NeedDeleteNode(const WordAttrCollection& attributes, const RevisionHandlingContext& context) {
    if (context.IsAcceptance()) {
        if (!context.IsSingleRevision())
            return attributes.HasDeleteRevision() || attributes.HasMoveFromRevision();
        if (context.RevisionType() == RevisionType::Deletion)
            return attributes.HasDeleteRevision();
        return context.RevisionType() == RevisionType::Moving && attributes.HasMoveFromRevision();
    }
    if (!context.IsSingleRevision())
        return attributes.HasInsertRevision() || attributes.HasMoveToRevision();
    if (context.RevisionType() == RevisionType::Insertion)
        return attributes.HasInsertRevision();
    return context.RevisionType() == RevisionType::Moving && attributes.HasMoveToRevision();
}

// Drops the marks the decision settles: insertions and moved-to content when accepting,
// deletions and moved-from content when rejecting.
void RemoveSettledMarks(WordAttrCollection& attributes, bool isAcceptance) {
    if (isAcceptance) {
        attributes.Remove(WordAttrCollection::kInsertRevisionKey);
        attributes.Remove(WordAttrCollection::kMoveToRevisionKey);
    } else {
        attributes.Remove(WordAttrCollection::kDeleteRevisionKey);
        attributes.Remove(WordAttrCollection::kMoveFromRevisionKey);
    }
}

// The move record that sends the node away with this decision.
bool HasLeavingMove(const WordAttrCollection& attributes, bool isAcceptance) {
    return isAcceptance ? attributes.HasMoveFromRevision() : attributes.HasMoveToRevision();
}

void SettleFormatChange(WordAttrCollection& attributes, bool isAcceptance) {
    if (isAcceptance)
        attributes.AcceptFormatRevision();
    else
        attributes.RejectFormatRevision();
}

// Schedules every inline node of the field around the field character, nested fields included.
void AddDelayedField(Node* fieldChar, RevisionHandlingContext& context) {
    Fields::FieldBundle bundle;
    if (!Fields::FieldBundle::TryGetFieldBundle(*static_cast<Fields::FieldChar*>(fieldChar),
                                                Fields::FieldBundle::kUnlimitedNodes, bundle) ||
        !bundle.Start() || !bundle.End()) {
        context.AddDelayedNode(fieldChar);
        return;
    }
    Node* end = bundle.End();
    for (Node* node = bundle.Start(); node; node = node->NextPreOrder(nullptr)) {
        if (RevisionUtil::GetInlineRunPr(node))
            context.AddDelayedNode(node);
        if (node == end)
            break;
    }
}

void ScheduleInline(Node* node, RevisionHandlingContext& context) {
    if (IsFieldChar(node))
        AddDelayedField(node, context);
    else
        context.AddDelayedNode(node);
}

void HandleInline(Node* node, RevisionHandlingContext& context) {
    if (!node->ParentNode())
        return;
    RunPr* runPr = RevisionUtil::GetInlineRunPr(node);
    const bool accept = context.IsAcceptance();
    if (accept) {
        auto* run = dynamic_cast<Run*>(node);
        runPr->AcceptRunSpecificFormatRevision(run && Run::IsSymbolicCharacter(run->Text()));
    } else {
        runPr->RejectFormatRevision();
    }
    runPr->Remove(kNumberRevisionKey);
    if (context.IsSingleRevision() && context.RevisionType() == RevisionType::FormatChange)
        return;
    RemoveSettledMarks(*runPr, accept);
    if (!NeedDeleteNode(*runPr, context))
        return;
    ScheduleInline(node, context);
    if (HasLeavingMove(*runPr, accept))
        RevisionUtil::ProcessNextUnmovedNodes(context);
}

// A move-trackable node inside the composite, at any depth, lacks the range's move revision.
bool HasUnmovedTrackables(Node* composite, bool isMoveTo) {
    for (Node* node = composite->NextPreOrder(composite); node; node = node->NextPreOrder(composite))
        if (dynamic_cast<IMoveTrackableNode*>(node) && !RevisionUtil::HasMoveRevision(node, isMoveTo))
            return true;
    return false;
}

// Every following block up to the range's end marker carries the move.
bool AreAllNextParagraphsDeleted(Node* paragraph, const MoveRange& range, bool isMoveTo) {
    Node* end = range.End();
    for (Node* node = paragraph->NextNonMarkupCompositeLimited(); node && Node::IsAbove(node, end);
         node = node->NextNonMarkupCompositeLimited())
        if (dynamic_cast<IMoveTrackableNode*>(node) && !RevisionUtil::HasMoveRevision(node, isMoveTo))
            return false;
    return true;
}

void ProcessDeletingParagraph(Paragraph* paragraph, RevisionHandlingContext& context, bool isMove) {
    MoveRange* range = context.CurrentMoveRange();
    if (!isMove || !range || !range->IsDefined()) {
        context.AddDelayedNode(paragraph);
        return;
    }
    // Inside a content control that the end marker was displaced by, a paragraph that still holds
    // unmoved content (and is followed by some) keeps its place and loses only its mark's move.
    const MoveRangeRevisionHelper helper(range);
    const bool isMoveTo = helper.IsMoveTo();
    if (helper.IsNonRevisedNodePreserved() && HasUnmovedTrackables(paragraph, isMoveTo) &&
        !AreAllNextParagraphsDeleted(paragraph, *range, isMoveTo)) {
        // The move revision goes with every other attribute of the mark.
        paragraph->ParagraphBreakRunPr()->Clear(std::span<const int32_t>{});
        return;
    }
    context.AddDelayedNode(paragraph);
    RevisionUtil::ProcessNextUnmovedNodes(context);
}

void HandleParagraph(Paragraph* paragraph, RevisionHandlingContext& context) {
    const bool accept = context.IsAcceptance();
    ParaPr* paraPr = paragraph->ParaPr();
    RunPr* mark = paragraph->ParagraphBreakRunPr();
    SettleFormatChange(*paraPr, accept);
    paraPr->Remove(kNumberRevisionKey);
    SettleFormatChange(*mark, accept);
    if (context.IsSingleRevision() && context.RevisionType() == RevisionType::FormatChange)
        return;
    RemoveSettledMarks(*mark, accept);
    if (NeedDeleteNode(*mark, context))
        ProcessDeletingParagraph(paragraph, context, HasLeavingMove(*mark, accept));
}

// Rows, cells and content controls: the format change is settled even for a single format change.
void HandleAttributedNode(Node* node, WordAttrCollection& attributes, RevisionHandlingContext& context) {
    const bool accept = context.IsAcceptance();
    SettleFormatChange(attributes, accept);
    RemoveSettledMarks(attributes, accept);
    if (!NeedDeleteNode(attributes, context))
        return;
    context.AddDelayedNode(node);
    if (HasLeavingMove(attributes, accept))
        RevisionUtil::ProcessNextUnmovedNodes(context);
}

void HandleRow(Tables::Row* row, RevisionHandlingContext& context) {
    HandleAttributedNode(row, *row->TablePr(), context);
    // An empty format change on a cell of the row is dropped.
    for (Node* child = row->FirstChild(); child; child = child->NextSibling()) {
        auto* cell = dynamic_cast<Tables::Cell*>(child);
        if (cell && cell->CellPr()->FormatRevision() && !cell->CellPr()->HasFormatRevision())
            cell->CellPr()->RejectFormatRevision();
    }
}

void HandleSdt(Markup::StructuredDocumentTag* sdt, RevisionHandlingContext& context) {
    SettleFormatChange(*sdt->EndCharacterRunPr(), context.IsAcceptance());
    HandleAttributedNode(sdt, *sdt->ContentsRunPr(), context);
}

void DispatchNode(Node* node, RevisionHandlingContext& context) {
    if (RevisionUtil::GetInlineRunPr(node)) {
        HandleInline(node, context);
        return;
    }
    switch (node->NodeType()) {
        case NodeType::Paragraph:
            HandleParagraph(static_cast<Paragraph*>(node), context);
            break;
        case NodeType::Section:
            SettleFormatChange(*static_cast<Section*>(node)->SectPr(), context.IsAcceptance());
            break;
        case NodeType::Row:
            HandleRow(static_cast<Tables::Row*>(node), context);
            break;
        case NodeType::Cell:
            HandleAttributedNode(node, *static_cast<Tables::Cell*>(node)->CellPr(), context);
            break;
        case NodeType::StructuredDocumentTag:
            HandleSdt(static_cast<Markup::StructuredDocumentTag*>(node), context);
            break;
        default:
            break;
    }
}

// Removes an inline node, and the smart tags around it that are left without content that stays.
void DeleteInline(Node* node, RevisionHandlingContext& context) {
    CompositeNode* parent = node->ParentNode();
    if (!parent)
        return;
    node->Remove();
    CompositeNode* outermost = nullptr;
    for (CompositeNode* tag = parent; tag && tag->NodeType() == NodeType::SmartTag; tag = tag->ParentNode()) {
        if (context.HasPreservedTrackables(tag, false))
            break;
        outermost = tag;
    }
    if (outermost && outermost->ParentNode())
        outermost->Remove();
}

void RemoveIfInTree(Node* node) {
    if (node->ParentNode())
        node->Remove();
}

void DeleteParagraphs(const std::vector<Ref<Paragraph>>& paragraphs, RevisionHandlingContext& context,
                      std::vector<Ref<Paragraph>>* tablePending) {
    Ref<Paragraph> pending;
    for (const Ref<Paragraph>& paragraph : paragraphs) {
        if (!paragraph->ParentNode())
            continue;
        if (!RevisionUtil::DeleteRevisedParagraph(paragraph.Get(), context, tablePending)) {
            pending = paragraph;
            continue;
        }
        if (pending && pending->ParentNode() &&
            RevisionUtil::DeleteRevisedParagraph(pending.Get(), context, tablePending))
            pending = nullptr;
    }
}

}  // namespace

RunPr* RevisionUtil::GetInlineRunPr(const Node* node) {
    if (const auto* inlineNode = dynamic_cast<const Inline*>(node))
        return inlineNode->RunPr();
    if (const auto* shape = dynamic_cast<const Drawing::ShapeBase*>(node))
        return shape->RunPr();
    if (const auto* math = dynamic_cast<const Math::OfficeMath*>(node))
        return math->RunPr();
    if (const auto* story = dynamic_cast<const InlineStory*>(node))
        return story->RunPr();
    return nullptr;
}

WordAttrCollection* RevisionUtil::GetNodeFormatting(const Node* node) {
    if (RunPr* runPr = GetInlineRunPr(node))
        return runPr;
    switch (node->NodeType()) {
        case NodeType::Paragraph:
            return static_cast<const Paragraph*>(node)->ParaPr();
        case NodeType::Section:
            return static_cast<const Section*>(node)->SectPr();
        case NodeType::Row:
            return static_cast<const Tables::Row*>(node)->TablePr();
        case NodeType::Cell:
            return static_cast<const Tables::Cell*>(node)->CellPr();
        case NodeType::StructuredDocumentTag:
            return static_cast<const Markup::StructuredDocumentTag*>(node)->ContentsRunPr();
        default:
            return nullptr;
    }
}

bool RevisionUtil::HasRevision(const Node* node) {
    if (WordAttrCollection* attributes = GetNodeFormatting(node))
        if (attributes->HasRevisions() || attributes->HasEmptyFormatRevision())
            return true;
    switch (node->NodeType()) {
        case NodeType::Paragraph: {
            const auto* paragraph = static_cast<const Paragraph*>(node);
            return paragraph->HasRevisions() || paragraph->ParagraphBreakRunPr()->HasEmptyFormatRevision() ||
                   paragraph->ParagraphBreakRunPr()->HasRevisions() ||
                   paragraph->ParaPr()->HasNumberRevision();
        }
        case NodeType::FieldEnd:
            return static_cast<const Inline*>(node)->RunPr()->HasNumberRevision();
        case NodeType::StructuredDocumentTag: {
            RunPr* end = static_cast<const Markup::StructuredDocumentTag*>(node)->EndCharacterRunPr();
            return end && (end->HasRevisions() || end->HasEmptyFormatRevision());
        }
        default:
            return false;
    }
}

bool RevisionUtil::HasRevisions(Node* node) {
    for (Node* n = node; n; n = n->NextPreOrder(node))
        if (HasRevision(n))
            return true;
    return false;
}

bool RevisionUtil::HasMoveRevision(const Node* node, bool isMoveTo) {
    // A content control keeps its revisions on its contents' run properties.
    if (node->NodeType() == NodeType::StructuredDocumentTag) {
        const RunPr* runPr = static_cast<const Markup::StructuredDocumentTag*>(node)->ContentsRunPr();
        return isMoveTo ? runPr->HasMoveToRevision() : runPr->HasMoveFromRevision();
    }
    const auto* move = dynamic_cast<const IMoveTrackableNode*>(node);
    if (!move)
        return false;
    return isMoveTo ? move->MoveToRevision() != nullptr : move->MoveFromRevision() != nullptr;
}

void RevisionUtil::RemoveEditRevisions(WordAttrCollection& attributes) {
    attributes.RemoveEditRevisions();
}

void RevisionUtil::RemoveEditRevisions(Paragraph& paragraph) {
    paragraph.ParagraphBreakRunPr()->RemoveEditRevisions();
}

void RevisionUtil::RemoveRevisions(WordAttrCollection& attributes) {
    attributes.RemoveEditRevisions();
    attributes.Remove(WordAttrCollection::kFormatRevisionKey);
}

void RevisionUtil::HandleNodeRevision(Node* node, RevisionHandlingContext& context) {
    Ref<Node> keep(node);
    context.SetCurrentNode(node);
    DocumentBase* document = node->Document();
    SuspendTrackRevisionsDocument suspend(document);
    DispatchNode(node, context);
    if (context.IsSingleRevision())
        ProcessDelayedNodes(context, document);
}

void RevisionUtil::ProcessDelayedNodes(RevisionHandlingContext& context, DocumentBase* document) {
    SuspendTrackRevisionsDocument suspend(document);
    // Whether a content control may be nested depends on what is scheduled, so it is decided now.
    const std::vector<SdtNestingPlan> nestings = PlanSdtNesting(context);
    for (const Ref<Node>& sdt : context.DelayedSdts.Items())
        if (sdt->ParentNode())
            static_cast<CompositeNode*>(sdt.Get())->CoreRemoveSelfOnly();
    context.DelayedSdts.Clear();

    for (const Ref<Node>& node : context.DelayedInlines.Items())
        DeleteInline(node.Get(), context);
    context.DelayedInlines.Clear();

    std::vector<Ref<Paragraph>> paragraphs;
    for (const Ref<Node>& node : context.DelayedParagraphs.Items())
        paragraphs.emplace_back(static_cast<Paragraph*>(node.Get()));
    std::vector<Ref<Paragraph>> tablePending;
    DeleteParagraphs(paragraphs, context, &tablePending);
    context.DelayedParagraphs.Clear();

    for (const Ref<Node>& row : context.DelayedRows.Items())
        RemoveIfInTree(row.Get());
    context.DelayedRows.Clear();
    for (const Ref<Node>& cell : context.DelayedCells.Items())
        RemoveIfInTree(cell.Get());
    context.DelayedCells.Clear();

    DeleteParagraphs(tablePending, context, nullptr);
    NestSdts(nestings);
    // FIXME: no content control is turned inline while joining paragraphs yet (so none waits for
    // default content).

    if (!context.IsSingleRevision()) {
        DeleteMoveRanges(document);
        return;
    }
    MoveRange* range = context.CurrentMoveRange();
    if (range && range->IsDefined() && range->IsEmpty())
        range->Remove();
}

}  // namespace Quiren::Tarnel::Revisions
