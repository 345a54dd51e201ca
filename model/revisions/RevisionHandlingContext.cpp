#include "model/revisions/RevisionHandlingContext.h"

#include <algorithm>

#include "base/core/Exceptions.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/MoveRange.h"
#include "model/nodes/NodeUtil.h"
#include "model/revisions/Revision.h"
#include "model/revisions/RevisionUtil.h"
#include "model/revisions/records/ITrackableNode.h"

namespace Quiren::Tarnel::Revisions {

bool RevisionHandlingContext::NodeList::Add(Node* node) {
    if (!set_.insert(node).second)
        return false;
    items_.emplace_back(node);
    return true;
}

void RevisionHandlingContext::NodeList::Clear() noexcept {
    items_.clear();
    set_.clear();
}

RevisionHandlingContext::RevisionHandlingContext(const std::vector<Ref<Revision>>* allRevisions,
                                                 bool isAcceptance)
    : allRevisions_(allRevisions), isAcceptance_(isAcceptance) {}

RevisionHandlingContext::RevisionHandlingContext(bool isAcceptance, Tarnel::RevisionType revisionType)
    : isSingleRevision_(true), isAcceptance_(isAcceptance), revisionType_(revisionType) {}

RevisionHandlingContext::~RevisionHandlingContext() = default;

void RevisionHandlingContext::SetCurrentNode(Node* node) {
    currentNode_ = node;
    currentMoveRange_ = nullptr;
    auto* move = dynamic_cast<IMoveTrackableNode*>(node);
    if (!move || (!move->MoveFromRevision() && !move->MoveToRevision()))
        return;
    currentMoveRange_ = MoveRangeFinder::FindMoveRange(node, move->MoveToRevision() != nullptr);
}

RevisionHandlingContext::NodeList* RevisionHandlingContext::ListOf(const Node* node) {
    return const_cast<NodeList*>(static_cast<const RevisionHandlingContext*>(this)->ListOf(node));
}

const RevisionHandlingContext::NodeList* RevisionHandlingContext::ListOf(const Node* node) const {
    switch (node->NodeType()) {
        case NodeType::Table:
            return &DelayedTables;
        case NodeType::Row:
            return &DelayedRows;
        case NodeType::Cell:
            return &DelayedCells;
        case NodeType::Paragraph:
            return &DelayedParagraphs;
        case NodeType::StructuredDocumentTag:
            return &DelayedSdts;
        default:
            return RevisionUtil::GetInlineRunPr(node) ? &DelayedInlines : nullptr;
    }
}

void RevisionHandlingContext::AddDelayedNode(Node* node) {
    NodeList* list = ListOf(node);
    if (!list)
        throw InvalidOperationException(u"Wrong node type.");
    list->Add(node);
}

bool RevisionHandlingContext::IsDeletingNode(const Node* node) const {
    const NodeList* list = ListOf(node);
    return list && list->Contains(node);
}

bool RevisionHandlingContext::HasPreservedTrackables(Node* node, bool skipMarkup) const {
    if (!node->IsComposite())
        return false;
    for (Node* n = node->NextPreOrder(node); n; n = n->NextPreOrder(node)) {
        if (skipMarkup && NodeUtil::IsMarkupNode(n))
            continue;
        if (dynamic_cast<ITrackableNode*>(n) && !IsDeletingNode(n))
            return true;
    }
    return false;
}

bool RevisionHandlingContext::HasWorkRevision(const Node* node, Tarnel::RevisionType type) {
    if (!allRevisions_)
        return false;
    if (!workTypesBuilt_) {
        workTypesBuilt_ = true;
        for (const Ref<Revision>& revision : *allRevisions_)
            if (const Node* parent = revision->ParentNodeOrNull())
                workTypes_[parent] |= 1u << static_cast<uint32_t>(revision->RevisionType());
    }
    const auto found = workTypes_.find(node);
    return found != workTypes_.end() && (found->second & (1u << static_cast<uint32_t>(type))) != 0;
}

std::unique_ptr<RevisionHandlingContext> RevisionHandlingContext::Clone() const {
    auto copy = std::make_unique<RevisionHandlingContext>(allRevisions_, isAcceptance_);
    copy->DelayedInlines = DelayedInlines;
    copy->DelayedParagraphs = DelayedParagraphs;
    copy->DelayedCells = DelayedCells;
    copy->DelayedRows = DelayedRows;
    copy->DelayedTables = DelayedTables;
    copy->DelayedSdts = DelayedSdts;
    copy->sdtNestings_ = sdtNestings_;
    copy->nestedSdts_ = nestedSdts_;
    return copy;
}

void RevisionHandlingContext::AddSdtNesting(Node* parentSdt, Node* sdt, bool canNestInlineSdts) {
    if (!nestedSdts_.insert(sdt).second)
        return;
    sdtNestings_.push_back(SdtNesting{Ref<Node>(sdt), Ref<Node>(parentSdt), canNestInlineSdts});
}

bool RevisionHandlingContext::CanNestInlineSdts(const Node* parentSdt) const {
    for (const SdtNesting& nesting : sdtNestings_)
        if (nesting.parentSdt.Get() == parentSdt)
            return nesting.canNestInlineSdts;
    return false;
}

std::vector<Node*> RevisionHandlingContext::GetMovingNestedSdts(const Node* parentSdt) const {
    std::vector<Node*> sdts;
    for (const SdtNesting& nesting : sdtNestings_)
        if (nesting.parentSdt.Get() == parentSdt && !nesting.sdt->IsAncestorNode(parentSdt))
            sdts.push_back(nesting.sdt.Get());
    std::stable_sort(sdts.begin(), sdts.end(),
                     [](const Node* a, const Node* b) { return Node::IsAbove(a, b); });
    return sdts;
}

std::vector<Node*> RevisionHandlingContext::ParentsForNestedSdts() const {
    std::vector<Node*> parents;
    std::unordered_set<const Node*> seen;
    for (const SdtNesting& nesting : sdtNestings_)
        if (seen.insert(nesting.parentSdt.Get()).second)
            parents.push_back(nesting.parentSdt.Get());
    return parents;
}

}  // namespace Quiren::Tarnel::Revisions
