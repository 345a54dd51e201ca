// Bookmark content: reading and replacing the text between the markers, and the bookmarked node
// range.
#include <algorithm>

#include "base/core/Exceptions.h"
#include "model/formatting/AttrCollection.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/Bookmark.h"
#include "model/nodes/BookmarkSafeNodeRemover.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/DocumentPosition.h"
#include "model/nodes/EditCursor.h"
#include "model/nodes/IBookmarkNode.h"
#include "model/nodes/Inline.h"
#include "model/nodes/NodeEnumerator.h"
#include "model/nodes/NodeTextCollector.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/WordUtil.h"

namespace Quiren::Tarnel {

namespace {

// Levels of Node::NodeLevel.
constexpr int32_t kLevelRow = 4;
constexpr int32_t kLevelInline = 6;

constexpr char16_t kCellMark = 7;

// The cells of a row, in order, and its count; rows may hold markers besides cells.
Node* CellAt(const CompositeNode* row, int32_t index) {
    for (Node* child = row->FirstChild(); child; child = child->NextSibling()) {
        if (child->NodeType() == NodeType::Cell && index-- == 0)
            return child;
    }
    return nullptr;
}

int32_t CellCount(const CompositeNode* row) {
    int32_t count = 0;
    for (Node* child = row->FirstChild(); child; child = child->NextSibling())
        count += child->NodeType() == NodeType::Cell ? 1 : 0;
    return count;
}

Node* LastCell(const CompositeNode* row) {
    Node* last = nullptr;
    for (Node* child = row->FirstChild(); child; child = child->NextSibling())
        last = child->NodeType() == NodeType::Cell ? child : last;
    return last;
}

CompositeNode* LastRow(const CompositeNode* table) {
    for (Node* child = table->LastChild(); child; child = child->PreviousSibling()) {
        if (child->NodeType() == NodeType::Row)
            return static_cast<CompositeNode*>(child);
    }
    return nullptr;
}

bool IsBookmarkMarker(const Node* node) {
    return node->NodeType() == NodeType::BookmarkStart || node->NodeType() == NodeType::BookmarkEnd;
}

bool IsRemoved(const Node* node) {
    return !node->GetAncestor(NodeType::Document);
}

// Places `node` after `reference` in `parent`; a null reference puts it first.
void InsertAfterOrFirst(CompositeNode* parent, Node* node, Node* reference) {
    parent->InsertAfter(node, reference);
}

// CR LF and lone LF become CR, as the tree's paragraph break.
std::u16string NormalizeToWord(std::u16string_view text) {
    std::u16string result(text);
    if (result.find(u'\n') == std::u16string::npos)
        return result;
    std::u16string out;
    out.reserve(result.size());
    for (size_t i = 0; i < result.size(); ++i) {
        if (result[i] == u'\r' && i + 1 < result.size() && result[i + 1] == u'\n') {
            out.push_back(u'\r');
            ++i;
        } else {
            out.push_back(result[i] == u'\n' ? u'\r' : result[i]);
        }
    }
    return out;
}

// The run of consecutive annotation markers holding `end`, moved to the start of the next
// paragraph's content, so that a removal ending between blocks ends there.
void MoveAnnotationsToNextParagraph(Node* end) {
    auto* composite = static_cast<CompositeNode*>(end->NextNonMarkupCompositeLimited());
    if (!composite)
        return;
    Node* target = AnnotationUtil::GetDeepestChild(composite, true);
    if (!target)
        return;
    Node* previous = end->PreviousNonAnnotationSibling();
    Node* first = previous ? previous->NextSibling() : end->ParentNode()->FirstChild();
    Node* stop = end->NextNonAnnotationSibling();
    std::vector<Ref<Node>> run;
    for (Node* node = first; node && node != stop; node = node->NextSibling())
        run.emplace_back(node);
    if (!target->IsComposite() || NodeUtil::IsStoryNodeType(target)) {
        for (const Ref<Node>& node : run)
            target->ParentNode()->InsertBefore(node.Get(), target);
        return;
    }
    auto* into = static_cast<CompositeNode*>(target);
    Node* after = nullptr;
    for (const Ref<Node>& node : run) {
        into->InsertAfter(node.Get(), after);
        after = node.Get();
    }
}

void InsertAtDisplacedSdt(DisplaceableNode* marker, Node* control, bool isChild) {
    DisplacedByType displaced = marker->DisplacedBy();
    if (displaced == DisplacedByType::None)
        return;
    bool previous = displaced == DisplacedByType::Previous;
    if (isChild) {
        auto* sdt = static_cast<CompositeNode*>(control);
        if (previous)
            sdt->PrependChild(marker);
        else
            sdt->AppendChild(marker);
        return;
    }
    if (previous)
        control->ParentNode()->InsertAfter(marker, control);
    else
        control->ParentNode()->InsertBefore(marker, control);
}

// Puts a marker the removal took back where its bound says.
void RestoreMarker(DisplaceableNode* marker, const RangeBound& bound, bool isStart) {
    Node* displacing = bound.DisplacingNode();
    if (!displacing || IsRemoved(displacing)) {
        CompositeNode* parent = bound.Parent();
        if (isStart)
            InsertAfterOrFirst(parent, marker,
                               bound.IsNodeIncluded() ? bound.PreviousSibling() : bound.Node());
        else
            parent->InsertBefore(marker, bound.IsNodeIncluded() ? bound.NextSibling() : bound.Node());
        marker->SetDisplacedBy(DisplacedByType::None);
        return;
    }
    if (displacing->NodeType() == NodeType::StructuredDocumentTag) {
        InsertAtDisplacedSdt(marker, displacing, bound.IsAnnotationAChildOfSdt());
        return;
    }
    if (marker->DisplacedBy() == DisplacedByType::Previous)
        displacing->ParentNode()->InsertAfter(marker, displacing);
    else
        displacing->ParentNode()->InsertBefore(marker, displacing);
}

Ref<RangeBound> BoundOrOnMarker(DisplaceableNode* marker, bool isStart) {
    Ref<RangeBound> bound = AnnotationUtil::GetAnnotationRangeBound(marker, isStart);
    if (bound)
        return bound;
    // A control that cannot be found: the marker counts as not displaced.
    marker->SetDisplacedBy(DisplacedByType::None);
    return AnnotationUtil::GetAnnotationRangeBound(marker, isStart);
}

// Whether text written at `node` (an end marker) will find a paragraph, judged without changing
// anything: the node is in a paragraph, the markers can move into following content, a paragraph
// follows, or the story takes a new one.
bool CanHoldText(Node* node) {
    if (node->NodeType() == NodeType::Paragraph || node->GetAncestor(NodeType::Paragraph))
        return true;
    auto* next = static_cast<CompositeNode*>(node->NextNonMarkupCompositeLimited());
    if (next && AnnotationUtil::GetDeepestChild(next, true))
        return true;
    if (NodeUtil::FindNextParagraph(node))
        return true;
    CompositeNode* story = node->GetStoryAncestor(NodeType::Body);
    if (!story)
        story = node->GetStoryAncestor(NodeType::Any);
    if (!story)
        return false;
    auto probe = MakeRef<Paragraph>(node->Document());
    return story->CanInsert(probe.Get());
}

}  // namespace

String Bookmark::GetText(bool isFieldResultMode) {
    Ref<RangeBound> start = GetRangeBound(true);
    Ref<RangeBound> end = GetRangeBound(false);
    if (!start || !end)
        return String::Empty();
    return NodeTextCollector::GetText(start->Node(), start->IsNodeIncluded(), end->Node(),
                                      end->IsNodeIncluded(), isFieldResultMode);
}

Ref<RangeBound> Bookmark::GetRangeBound(bool isStart) {
    if (!IsColumn())
        return AnnotationUtil::GetAnnotationRangeBound(
            isStart ? static_cast<Node*>(start_.Get()) : BookmarkEnd(), isStart);
    Node* cell = isStart ? GetBookmarkStartCell() : GetBookmarkEndCell();
    return cell ? MakeRef<RangeBound>(cell, true) : nullptr;
}

Node* Bookmark::GetBookmarkStartCell() const {
    CompositeNode* row = start_->GetAncestor(NodeType::Row);
    if (!row)
        return nullptr;
    int32_t count = CellCount(row);
    if (FirstColumn() >= count && LastColumn() >= count)
        return nullptr;
    return CellAt(row, std::min(FirstColumn(), LastColumn()));
}

Node* Bookmark::GetBookmarkEndCell() {
    Tarnel::BookmarkEnd* end = BookmarkEnd();
    CompositeNode* table = start_->GetAncestor(NodeType::Table);
    CompositeNode* row = end->GetAncestor(NodeType::Row);
    if (row && row->ParentNode() != table)
        row = nullptr;
    if (!row) {
        Node* previous = end->PreviousNonAnnotationSibling();
        if (previous && previous->NodeType() == NodeType::Row)
            row = static_cast<CompositeNode*>(previous);
        else if (table)
            row = LastRow(table);
    }
    if (!row)
        return nullptr;
    int32_t count = CellCount(row);
    if (FirstColumn() >= count && LastColumn() >= count)
        return nullptr;
    Node* cell = LastColumn() < count ? CellAt(row, LastColumn()) : LastCell(row);
    CompositeNode* startRow = start_->GetAncestor(NodeType::Row);
    if (startRow && Node::IsAbove(startRow, row) && Node::IsAbove(end, cell)) {
        Node* previous = row->PreviousSibling();
        while (previous && previous->NodeType() != NodeType::Row)
            previous = previous->PreviousSibling();
        if (previous) {
            auto* previousRow = static_cast<CompositeNode*>(previous);
            cell = LastColumn() >= count ? LastCell(previousRow) : CellAt(previousRow, LastColumn());
        }
    }
    return cell;
}

void Bookmark::SetText(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    if (IsColumn())
        SetColumnBookmarkText(value);
    else
        SetTextInternal(value);
}

void Bookmark::SetTextInternal(const String& text) {
    Tarnel::BookmarkEnd* end = BookmarkEnd();
    // Checked before anything moves or goes, so that a bookmark whose text would have nowhere to
    // go is left as it was.
    if (!CanHoldText(end))
        throw InvalidOperationException(u"There is no paragraph next to the specified node.");
    UntangleStart();
    UntangleEnd();
    Ref<RunPr> sourceRunPr = GetSourceRunPr();
    Ref<RangeBound> startBound = BoundOrOnMarker(start_.Get(), true);
    Ref<RangeBound> endBound = BoundOrOnMarker(end, false);
    NodeRange range(startBound->Node(), startBound->IsNodeIncluded(), endBound->Node(),
                    endBound->IsNodeIncluded());
    bool moveEnd = endBound->Node() == end && end->DisplacedBy() == DisplacedByType::None &&
                   end->NodeLevel() != kLevelInline &&
                   end->NextNonAnnotationSibling() != startBound->Node()->NextNonAnnotationSibling();
    if (moveEnd)
        MoveAnnotationsToNextParagraph(end);

    BookmarkSafeNodeRemover remover(std::move(range), 2, true);
    remover.RemoveCore();
    RestoreRemovedStartEnd(*startBound, *endBound);
    Node* position = PrepareTextInsertPosition();

    EditCursor cursor(start_->Document());
    cursor.MoveTo(position);
    EditCursor::RemoveRevisionAttrs(*sourceRunPr);
    cursor.SetFont(sourceRunPr);
    cursor.WriteText(NormalizeToWord(text.View()));
}

void Bookmark::UntangleStart() {
    auto skip = [this](const Node* node) {
        auto* marker = dynamic_cast<const IBookmarkNode*>(node);
        return marker && !marker->Name().EqualsIgnoreCase(Name());
    };
    Node* first = start_->NextSibling();
    Node* node = first;
    while (node && skip(node))
        node = node->NextSibling();
    if (node == first)
        return;
    CompositeNode* parent = start_->ParentNode();
    parent->InsertBefore(start_.Get(), node);
}

void Bookmark::UntangleEnd() {
    Tarnel::BookmarkEnd* end = BookmarkEnd();
    auto skip = [this](const Node* node) {
        auto* marker = dynamic_cast<const IBookmarkNode*>(node);
        return marker && !marker->Name().EqualsIgnoreCase(Name());
    };
    Node* first = end->PreviousSibling();
    Node* node = first;
    while (node && skip(node))
        node = node->PreviousSibling();
    if (node == first)
        return;
    Ref<Node> held(end);
    end->ParentNode()->InsertAfter(end, node);
}

Ref<RunPr> Bookmark::GetSourceRunPr() const {
    Paragraph* paragraph = nullptr;
    Node* node = nullptr;
    if (start_->NodeLevel() == kLevelInline) {
        paragraph = start_->GetAncestorOf<Paragraph>();
        node = start_->NextNonMarkupNodeLimited();
    } else {
        paragraph = NodeUtil::FindNextParagraph(start_.Get());
        if (!paragraph)
            return RunPr::Create();
        node = paragraph->FirstChild();
        while (node && NodeUtil::IsMarkupNode(node))
            node = static_cast<CompositeNode*>(node)->FirstChild();
    }
    for (; node; node = node->NextNonMarkupNodeLimited()) {
        if (auto* inlineNode = dynamic_cast<Inline*>(node))
            return AttrCollection::Clone(*inlineNode->RunPr());
    }
    if (!paragraph)
        return RunPr::Create();
    return AttrCollection::Clone(*paragraph->ParagraphBreakRunPr());
}

void Bookmark::RestoreRemovedStartEnd(const RangeBound& startBound, const RangeBound& endBound) {
    if (IsRemoved(start_.Get()))
        RestoreMarker(start_.Get(), startBound, true);
    Tarnel::BookmarkEnd* end = BookmarkEnd();
    if (IsRemoved(end))
        RestoreMarker(end, endBound, false);
}

Node* Bookmark::PrepareTextInsertPosition() {
    Tarnel::BookmarkEnd* end = BookmarkEnd();
    Node* position = end;
    if (end->DisplacedBy() != DisplacedByType::None) {
        Ref<RangeBound> bound = AnnotationUtil::GetAnnotationRangeBound(end, false);
        if (bound && bound->Node() != end) {
            Node* displacing = bound->DisplacingNode();
            bool byNext = end->DisplacedBy() == DisplacedByType::Next;
            bool isAncestor = displacing && displacing->IsAncestorNode(end);
            if (displacing && (byNext ? !isAncestor : isAncestor)) {
                Node* n = bound->Node();
                if (bound->IsNodeIncluded())
                    n->ParentNode()->InsertAfter(end, n);
                else
                    n->ParentNode()->InsertBefore(end, n);
                end->SetDisplacedBy(DisplacedByType::None);
            } else {
                position = bound->IsNodeIncluded() ? bound->Node()->NextOrParent() : bound->Node();
            }
        }
    }
    if (Ref<RangeBound> startBound = AnnotationUtil::GetAnnotationRangeBound(start_.Get(), true)) {
        Node* reference =
            startBound->IsNodeIncluded() ? startBound->Node() : startBound->Node()->NextOrParent();
        bool move = false;
        if (reference && position == reference) {
            Node* displacing = startBound->DisplacingNode();
            bool isAncestor = displacing && displacing->IsAncestorNode(start_.Get());
            DisplacedByType displaced = start_->DisplacedBy();
            move = displacing && ((displaced == DisplacedByType::Previous && !isAncestor) ||
                                  (displaced == DisplacedByType::Next && isAncestor));
        } else if (reference) {
            move = Node::IsAbove(position, reference) && !position->IsAncestorNode(reference);
        }
        if (move) {
            if (position->IsComposite())
                static_cast<CompositeNode*>(position)->AppendChild(start_.Get());
            else
                position->ParentNode()->InsertBefore(start_.Get(), position);
            start_->SetDisplacedBy(DisplacedByType::None);
        }
    }
    if (position->NodeType() == NodeType::Paragraph || position->NodeLevel() == kLevelInline)
        return position;
    Paragraph* paragraph = NodeUtil::FindNextParagraph(position);
    if (!paragraph) {
        CompositeNode* story = position->GetStoryAncestor(NodeType::Body);
        if (!story)
            story = position->GetStoryAncestor(NodeType::Any);
        auto made = MakeRef<Paragraph>(end->Document());
        if (story && story->CanInsert(made.Get()))
            paragraph = story->AppendChild(made);
    }
    if (paragraph) {
        paragraph->PrependChild(end);
        end->SetDisplacedBy(DisplacedByType::None);
    }
    return position;
}

void Bookmark::SetColumnBookmarkText(const String& value) {
    std::u16string text(value.View());
    std::erase(text, kCellMark);
    CompositeNode* row = nullptr;
    if (start_->ParentNode() && start_->ParentNode()->NodeType() == NodeType::Table) {
        for (Node* node = start_->NextSibling(); node && !row; node = node->NextSibling())
            row = node->NodeType() == NodeType::Row ? static_cast<CompositeNode*>(node) : nullptr;
    } else {
        row = start_->GetAncestor(NodeType::Row);
    }
    if (!row)
        return;
    int32_t count = CellCount(row);
    if (FirstColumn() >= count && LastColumn() >= count)
        return;
    auto* cell = static_cast<CompositeNode*>(CellAt(row, std::min(FirstColumn(), LastColumn())));
    Ref<Paragraph> paragraph(static_cast<Paragraph*>(cell->GetChild(NodeType::Paragraph, 0, false)));
    if (!paragraph)
        return;
    auto* firstRun = static_cast<Run*>(paragraph->GetChild(NodeType::Run, 0, false));
    Ref<RunPr> runPr = firstRun ? AttrCollection::Clone(*firstRun->RunPr()) : RunPr::Create();

    // Every bookmark marker of the cell's other paragraphs joins the kept paragraph, so that no
    // other bookmark loses one of its markers.
    std::vector<Ref<Node>> markers;
    for (Node* child = cell->FirstChild(); child; child = child->NextSibling()) {
        if (child == paragraph.Get() || child->NodeType() != NodeType::Paragraph)
            continue;
        for (Node* node = static_cast<CompositeNode*>(child)->FirstChild(); node;
             node = node->NextSibling()) {
            if (IsBookmarkMarker(node))
                markers.emplace_back(node);
        }
    }
    for (const Ref<Node>& marker : markers)
        paragraph->AppendChild(marker.Get());
    while (Node* child = cell->FirstChild())
        child->Remove();
    std::vector<Ref<Node>> content;
    for (Node* node = paragraph->FirstChild(); node; node = node->NextSibling()) {
        if (!IsBookmarkMarker(node))
            content.emplace_back(node);
    }
    for (const Ref<Node>& node : content)
        node->Remove();
    if (!text.empty())
        paragraph->AppendChild(MakeRef<Run>(start_->Document(), String(text), runPr));
    cell->PrependChild(paragraph.Get());
}

NodeRange Bookmark::GetNodeRange() {
    return GetNodeRange(start_.Get(), BookmarkEnd());
}

namespace {

// The node before the bound (walking backward through document positions) when that is a field
// start; else `fallback`.
Node* GetNodeRangeStartNode(const RangeBound& startBound, Node* fallback) {
    DocumentPosition position = startBound.IsNodeIncluded()
                                    ? DocumentPosition::CreatePositionBefore(startBound.Node())
                                    : DocumentPosition::CreatePositionAfter(startBound.Node());
    while (position.Move(nullptr, false, true, true, false, false)) {
        Node* node = position.Node();
        if (!NodeUtil::IsInlineLevelNode(node) || NodeUtil::IsCrossStructureAnnotation(node))
            continue;
        return node->NodeType() == NodeType::FieldStart ? node : fallback;
    }
    return fallback;
}

bool NeedsClimb(const Node* end) {
    CompositeNode* parent = end->ParentNode();
    if (!parent)
        return false;
    if (parent->NodeType() == NodeType::Paragraph && parent->ParentNode() &&
        NodeUtil::IsCellLevelNode(parent->ParentNode()))
        return true;
    return NodeUtil::IsCellLevelNode(parent) || NodeUtil::IsRowLevelNode(parent) ||
           end->NodeLevel() == kLevelRow;
}

// Where a non-displaced range ends: the end marker, or, when it opens a cell, row or more, the
// outermost node that begins where the marker stands. A climb that runs out of parents stops at
// the topmost node reached.
Node* GetNodeRangeEndNode(const Node* start, Node* end) {
    if (!NeedsClimb(end))
        return end;
    Node* current = end;
    while (current->ParentNode()) {
        for (Node* sibling = current->ParentNode()->FirstChild(); sibling != current;
             sibling = sibling->NextSibling()) {
            if (sibling == start || !NodeUtil::IsCrossStructureAnnotation(sibling))
                return current;
        }
        current = current->ParentNode();
    }
    return current;
}

}  // namespace

NodeRange Bookmark::GetNodeRange(Tarnel::BookmarkStart* start, Tarnel::BookmarkEnd* end) {
    Ref<RangeBound> startBound = AnnotationUtil::GetAnnotationRangeBound(start, true);
    Ref<RangeBound> endBound = end->DisplacedBy() == DisplacedByType::None
                                   ? MakeRef<RangeBound>(GetNodeRangeEndNode(start, end), false)
                                   : AnnotationUtil::GetAnnotationRangeBound(end, false);
    if (!startBound || !endBound)
        return NodeRange::VoidRange();
    NodeRange candidate(startBound->Node(), startBound->IsNodeIncluded(), endBound->Node(),
                        endBound->IsNodeIncluded(), start);
    NodeEnumerator walk(candidate, true);
    int32_t depth = 0;
    Node* previous = nullptr;
    while (walk.MoveNext()) {
        Node* node = walk.CurrentNode();
        // The walk may stop at a node more than once (its start and its end).
        if (!node || node == previous)
            continue;
        previous = node;
        NodeType type = node->NodeType();
        if (type == NodeType::FieldStart) {
            ++depth;
            continue;
        }
        bool closes = type == NodeType::FieldSeparator ||
                      (type == NodeType::FieldEnd && !NodeTextCollector::FieldEndHasSeparator(node));
        if (!closes)
            continue;
        if (depth > 0) {
            --depth;
            continue;
        }
        return NodeRange(GetNodeRangeStartNode(*startBound, node), true, endBound->Node(),
                         endBound->IsNodeIncluded(), start);
    }
    return candidate;
}

NodeRange Bookmark::GetMostWideNodeRange() {
    NodeRange range = GetNodeRange();
    if (range.IsVoid())
        return range;
    Node* first = range.Start().Node();
    Node* last = range.End().Node();
    auto isPlainStart = [](const Node* node) {
        return node && node->NodeType() == NodeType::BookmarkStart &&
               !static_cast<const Tarnel::BookmarkStart*>(node)->IsColumn();
    };
    if (isPlainStart(first)) {
        while (isPlainStart(first->PreviousSibling()))
            first = first->PreviousSibling();
    }
    if (last && last->NodeType() == NodeType::BookmarkEnd) {
        while (last->NextSibling() && last->NextSibling()->NodeType() == NodeType::BookmarkEnd)
            last = last->NextSibling();
    }
    bool startIsMarker = first->NodeType() == NodeType::BookmarkStart;
    return NodeRange(first, startIsMarker, last, last->NodeType() == NodeType::BookmarkEnd,
                     startIsMarker ? static_cast<Tarnel::BookmarkStart*>(first) : nullptr);
}

}  // namespace Quiren::Tarnel
