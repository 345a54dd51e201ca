#include "model/markup/MarkupResolver.h"

#include <algorithm>

#include "model/loading/LoadOptions.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/markup/StructuredDocumentTagRangeEnd.h"
#include "model/markup/StructuredDocumentTagRangeStart.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Paragraph.h"
#include "model/warnings/IWarningCallback.h"
#include "model/warnings/WarningUtil.h"

namespace Quiren::Tarnel::Markup {

namespace {

constexpr char16_t kCannotAccept[] = u"Node is unable to accept markup, markup ignored.";
constexpr char16_t kNoCommonParent[] = u"Unable to get common parent range, markup ignored.";

int32_t DepthOf(const Node* node) noexcept {
    int32_t depth = 0;
    for (const Node* n = node->ParentNode(); n; n = n->ParentNode())
        ++depth;
    return depth;
}

// Whether `last` is `first` or one of its following siblings. Both are walked forward in step,
// so the answer costs twice their distance, not the length of the sibling list.
bool Follows(const Node* first, const Node* last) noexcept {
    for (const Node *a = first, *b = last; a || b;) {
        if (a == last)
            return true;
        if (b == first)
            return false;
        if (a)
            a = a->NextSibling();
        if (b)
            b = b->NextSibling();
    }
    return false;
}

// `first` and `last` lifted to siblings under one parent, in document order; false when they have
// no common parent or only the root in common.
bool ClimbToCommonParent(Node*& first, Node*& last) noexcept {
    int32_t firstDepth = DepthOf(first);
    int32_t lastDepth = DepthOf(last);
    for (; firstDepth > lastDepth; --firstDepth)
        first = first->ParentNode();
    for (; lastDepth > firstDepth; --lastDepth)
        last = last->ParentNode();
    while (first->ParentNode() != last->ParentNode()) {
        first = first->ParentNode();
        last = last->ParentNode();
    }
    if (!first->ParentNode())
        return false;
    // Siblings now: one of them follows the other.
    if (!Follows(first, last))
        std::swap(first, last);
    return true;
}

bool IsStoryChild(const Node* node) noexcept {
    const CompositeNode* parent = node->ParentNode();
    if (!parent)
        return true;
    return parent->NodeType() == NodeType::Body ||
           (parent->NodeType() != NodeType::Document && NodeUtil::IsStoryNodeType(parent));
}

// The ancestor-or-self of `node` that is a child of its story; null without a story.
Node* StoryChildOf(Node* node) noexcept {
    while (node && !IsStoryChild(node))
        node = node->ParentNode();
    return node && node->ParentNode() ? node : nullptr;
}

// The table levels: a range under a table, row or cell becomes the node whose level the
// control has.
void AdjustToControlLevel(MarkupLevel level, Node*& first, Node*& last) noexcept {
    CompositeNode* parent = first->ParentNode();
    const NodeType type = parent->NodeType();
    Node* whole = nullptr;
    if ((type == NodeType::Table && level == MarkupLevel::Block) ||
        (type == NodeType::Row && level == MarkupLevel::Row) ||
        (type == NodeType::Cell && level == MarkupLevel::Cell))
        whole = parent;
    else if ((type == NodeType::Cell && level == MarkupLevel::Row) ||
             (type == NodeType::Row && level == MarkupLevel::Block))
        whole = parent->ParentNode();
    if (whole && whole->ParentNode())
        first = last = whole;
}

bool CanTakeRange(const StructuredDocumentTag& control, Node* first, const Node* last) {
    if (!first->ParentNode()->CanInsert(&control))
        return false;
    for (const Node* n = first;; n = n->NextSibling()) {
        if (!control.CanInsert(n))
            return false;
        if (n == last)
            return true;
    }
}

}  // namespace

int32_t InlineMarkupResolver::StartPendingInline(StructuredDocumentTag* control, NodeType) {
    if (!control || control->Level() != MarkupLevel::Inline)
        return -1;
    pending_.push_back(PendingInline{Ref<StructuredDocumentTag>(control)});
    ++openCount_;
    return static_cast<int32_t>(pending_.size()) - 1;
}

void InlineMarkupResolver::EndPendingInline(Node* topLevelInline, Node* blockNode, int32_t index) {
    topLevelInline_ = topLevelInline;
    if (index >= 0 && index < static_cast<int32_t>(pending_.size()) && !pending_[index].ended) {
        pending_[index].ended = true;
        if (blockNode)
            blocks_[pending_[index].control.Get()] = blockNode;
        --openCount_;
    }
    if (openCount_ == 0)
        topLevelInline_ = nullptr;
}

Node* InlineMarkupResolver::BlockInside(const StructuredDocumentTag* control) const {
    auto found = blocks_.find(control);
    return found == blocks_.end() ? nullptr : found->second;
}

MarkupResolver::MarkupResolver(const Loading::LoadOptions* loadOptions, WarningSource warningSource)
    : warningCallback_(loadOptions ? loadOptions->WarningCallback() : nullptr),
      warningSource_(warningSource) {}

MarkupResolver::~MarkupResolver() = default;

void MarkupResolver::PendingStart(StructuredDocumentTag* control) {
    if (!control)
        return;
    if (control->Level() == MarkupLevel::Inline)
        (void)inlineResolver_.StartPendingInline(control, NodeType::StructuredDocumentTag);
    pending_.emplace_back(control);
}

void MarkupResolver::FlushPendingStarts(Node* node) {
    if (!node)
        return;
    for (Ref<StructuredDocumentTag>& control : pending_)
        started_.push_back(ReadMarkup{std::move(control), Ref<Node>(node), nullptr, false});
    pending_.clear();
}

void MarkupResolver::ProcessEnd(StructuredDocumentTag* control, Node* possibleEnd) {
    // Starts still pending have no content: they begin and end at the possible end.
    for (Ref<StructuredDocumentTag>& pending : pending_)
        started_.push_back(ReadMarkup{std::move(pending), Ref<Node>(possibleEnd), nullptr, true});
    pending_.clear();
    if (started_.empty())
        return;
    auto found = std::find_if(started_.rbegin(), started_.rend(),
                              [control](const ReadMarkup& m) { return m.control.Get() == control; });
    if (found == started_.rend())
        found = started_.rbegin();
    ReadMarkup ended = std::move(*found);
    started_.erase(std::next(found).base());
    ended.end = Ref<Node>(possibleEnd);
    lastMarkup_ = ended.control;
    endOfLastMarkup_ = possibleEnd;
    queued_.push_back(std::move(ended));
}

void MarkupResolver::Resolve() {
    // Placing a control may call out (node-changing callbacks); work on a list of our own.
    std::vector<ReadMarkup> queued = std::move(queued_);
    queued_.clear();
    for (auto it = queued.rbegin(); it != queued.rend(); ++it) {
        // A control the reader already put in the tree (an inline control built in place) stays
        // where it is; placing it again could make it its own ancestor.
        if (it->control->ParentNode())
            continue;
        if (it->control->Level() == MarkupLevel::Inline && inlineResolver_.BlockInside(it->control.Get()))
            it->control->SetLevelUnchecked(MarkupLevel::Block);
        if (it->empty && it->start == it->end)
            PlaceEmpty(*it);
        else
            Place(*it);
    }
}

void MarkupResolver::PlaceEmpty(const ReadMarkup& markup) {
    StructuredDocumentTag* control = markup.control.Get();
    // After the last node read, or after the first of its ancestors whose parent takes the control.
    Node* anchor = markup.end.Get();
    while (anchor && !(anchor->ParentNode() && anchor->ParentNode()->CanInsert(control)))
        anchor = anchor->ParentNode();
    if (!anchor) {
        Warn(kCannotAccept);
        return;
    }
    anchor->ParentNode()->InsertAfter(control, anchor);
    // A block-level control stands where a paragraph may; it holds one so the story stays sound.
    if (control->Level() == MarkupLevel::Block && !control->HasChildNodes())
        control->AppendChild(MakeRef<Paragraph>(control->Document()).Get());
}

void MarkupResolver::Place(const ReadMarkup& markup) {
    StructuredDocumentTag* control = markup.control.Get();
    Node* first = markup.start.Get();
    Node* last = markup.end.Get();
    if (!first || !last || !ClimbToCommonParent(first, last)) {
        Warn(kNoCommonParent);
        return;
    }
    AdjustToControlLevel(control->Level(), first, last);
    if (CanTakeRange(*control, first, last)) {
        first->ParentNode()->InsertBefore(control, first);
        for (Ref<Node> node(first);;) {
            Ref<Node> next(node->NextSibling());
            const bool isLast = node.Get() == last;
            control->AppendChild(node.Get());
            if (isLast)
                break;
            node = std::move(next);
        }
        return;
    }
    Node* rangeFirst = StoryChildOf(markup.start.Get());
    Node* rangeLast = StoryChildOf(markup.end.Get());
    if (!rangeFirst || !rangeLast || rangeFirst->ParentNode() != rangeLast->ParentNode() ||
        !Follows(rangeFirst, rangeLast) || !InsertAsRangedSdt(control, rangeFirst, rangeLast))
        Warn(kCannotAccept);
}

bool MarkupResolver::InsertAsRangedSdt(StructuredDocumentTag* control, Node* first, Node* last) {
    CompositeNode* parent = first->ParentNode();
    auto start = MakeRef<StructuredDocumentTagRangeStart>(first->Document(), control);
    if (!parent || !parent->CanInsert(start.Get()))
        return false;
    control->UpdateId();
    auto end = MakeRef<StructuredDocumentTagRangeEnd>(first->Document(), control->Id());
    if (!parent->CanInsert(end.Get()))
        return false;
    parent->InsertBefore(start.Get(), first);
    parent->InsertAfter(end.Get(), last);
    return true;
}

std::vector<Node*> MarkupResolver::GetReadMarkupRange(const StructuredDocumentTag* control) const {
    std::vector<Node*> range;
    for (const ReadMarkup& markup : queued_) {
        if (markup.control.Get() != control || !markup.start || !markup.end ||
            markup.start->ParentNode() != markup.end->ParentNode() ||
            !Follows(markup.start.Get(), markup.end.Get()))
            continue;
        for (Node* n = markup.start.Get();; n = n->NextSibling()) {
            range.push_back(n);
            if (n == markup.end.Get())
                break;
        }
        break;
    }
    return range;
}

void MarkupResolver::Warn(const char16_t* text) const {
    WarningUtil::Warn(warningCallback_.Get(), WarningType::DataLoss, warningSource_,
                      String(std::u16string_view(text)));
}

}  // namespace Quiren::Tarnel::Markup
