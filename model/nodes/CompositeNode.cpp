#include "model/nodes/CompositeNode.h"

#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/StringBuilder.h"
#include "model/nodes/Comment.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/EditableRangeStart.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/INodeCloningListener.h"
#include "model/nodes/Inline.h"
#include "model/nodes/NodeTreeWalk.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/OfficeMath.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/SmartTag.h"
#include "model/revisions/records/RevisionTrackingUtil.h"

namespace Quiren::Tarnel {

using Detail::NextInSubtree;

CompositeNode::~CompositeNode() {
    // Normally empty by now (subtrees are freed by Node::DestroySubtree); kept safe anyway.
    while (Node* child = firstChild_) {
        UnlinkNode(child);
        child->SetParent(nullptr);
        if (!child->IsOwned())
            DestroySubtree(child);
    }
}

String CompositeNode::GetEndText() const {
    return String::Empty();
}

bool CompositeNode::CanInsert(const Node*) const {
    return true;
}

int32_t CompositeNode::IndexOf(const Node* child) const noexcept {
    int32_t index = 0;
    for (Node* c = firstChild_; c; c = c->next_, ++index)
        if (c == child)
            return index;
    return -1;
}

// Text is gathered by one walk over the subtree so that deep nesting cannot exhaust the stack;
// leaves contribute their own text, composites their end text after their children.
void CompositeNode::GetTextToBuilder(StringBuilder& builder) const {
    const Node* node = firstChild_;
    while (node) {
        if (node->IsComposite()) {
            auto* composite = static_cast<const CompositeNode*>(node);
            if (composite->firstChild_) {
                node = composite->firstChild_;
                continue;
            }
            builder.Append(composite->GetEndText());
        } else {
            node->GetTextToBuilder(builder);
        }
        // Climb while the current node is the last child, closing each composite left.
        while (node != this && !node->next_) {
            node = node->parent_;
            if (node == this)
                break;
            builder.Append(static_cast<const CompositeNode*>(node)->GetEndText());
        }
        node = node == this ? nullptr : node->next_;
    }
    builder.Append(GetEndText());
}

String CompositeNode::GetText() const {
    StringBuilder builder;
    GetTextToBuilder(builder);
    return builder.ToString();
}

int32_t CompositeNode::GetTextLength() const {
    int32_t length = 0;
    const Node* node = firstChild_;
    while (node) {
        if (node->IsComposite()) {
            auto* composite = static_cast<const CompositeNode*>(node);
            if (composite->firstChild_) {
                node = composite->firstChild_;
                continue;
            }
            length += composite->GetEndText().Length();
        } else {
            length += node->GetTextLength();
        }
        while (node != this && !node->next_) {
            node = node->parent_;
            if (node == this)
                break;
            length += static_cast<const CompositeNode*>(node)->GetEndText().Length();
        }
        node = node == this ? nullptr : node->next_;
    }
    return length + GetEndText().Length();
}

String CompositeNode::GetChildrenText() const {
    StringBuilder builder;
    for (Node* child = firstChild_; child; child = child->next_)
        child->GetTextToBuilder(builder);
    return builder.ToString();
}

bool CompositeNode::HasInlineNodes() const noexcept {
    const Node* node = firstChild_;
    while (node) {
        if (dynamic_cast<const Inline*>(node))
            return true;
        node = NextInSubtree(node, this, node->IsComposite());
    }
    return false;
}

int32_t CompositeNode::IndexOfChildByDescendant(const Node* node, bool skipAnnotations) const noexcept {
    const Node* child = node;
    while (child && child->parent_ != this)
        child = child->parent_;
    if (!child)
        return -1;
    if (skipAnnotations && NodeUtil::IsCrossStructureAnnotation(child))
        return -1;
    int32_t index = 0;
    for (const Node* c = firstChild_; c != child; c = c->next_)
        if (!skipAnnotations || !NodeUtil::IsCrossStructureAnnotation(c))
            ++index;
    return index;
}

void CompositeNode::RemoveSmartTags() {
    std::vector<Ref<CompositeNode>> tags;
    for (const Node* n = firstChild_; n; n = NextInSubtree(n, this, n->IsComposite()))
        if (n->NodeType() == NodeType::SmartTag)
            tags.emplace_back(const_cast<CompositeNode*>(static_cast<const CompositeNode*>(n)));
    for (Ref<CompositeNode>& tag : tags)
        if (tag->parent_)
            tag->CoreRemoveSelfOnly();
}

void CompositeNode::CoreRemoveSelfOnly() {
    if (!parent_)
        throw InvalidOperationException(u"This node is not attached to any document");
    Ref<CompositeNode> self(this);
    DocumentBase* document = Document();
    document->SuspendMappedCustomXmlUpdate();
    try {
        while (Node* last = lastChild_)
            parent_->InsertAfter(last, this);
    } catch (...) {
        document->ResumeMappedCustomXmlUpdate();
        throw;
    }
    document->ResumeMappedCustomXmlUpdate();
    parent_->RemoveChildCore(this, true);
}

void CompositeNode::InsertBefore(Node* startNode, Node* endNode, Node* refChild, bool checkCanInsert) {
    if (endNode && endNode->parent_ != startNode->parent_)
        throw ArgumentException(u"The start and end nodes should have the same parent.");
    Ref<Node> node(startNode);
    while (node && node != endNode) {
        Ref<Node> next(node->next_);
        if (!checkCanInsert || node->NodeType() == NodeType::System || CanInsert(node.Get()))
            InsertBefore(node.Get(), refChild);
        node = std::move(next);
    }
}

void CompositeNode::InsertAfter(Node* startNode, Node* endNode, Node* refChild) {
    if (endNode && endNode->parent_ != startNode->parent_)
        throw ArgumentException(u"The start and end nodes should have the same parent.");
    Ref<Node> node(startNode);
    Node* after = refChild;
    while (node && node != endNode) {
        Ref<Node> next(node->next_);
        InsertAfter(node.Get(), after);
        after = node.Get();
        node = std::move(next);
    }
}

Ref<Node> CompositeNode::Clone(bool isCloneChildren, INodeCloningListener* cloningListener) const {
    Ref<Node> top = ShallowClone();
    if (cloningListener)
        cloningListener->NotifyNodeCloned(this, top.Get());
    if (!isCloneChildren)
        return top;
    // Copies the subtree in document order without recursion, keeping the copy's parent in step
    // with the source's.
    auto* target = static_cast<CompositeNode*>(top.Get());
    const Node* source = firstChild_;
    while (source) {
        Ref<Node> copy = source->ShallowClone();
        if (cloningListener)
            cloningListener->NotifyNodeCloned(source, copy.Get());
        target->AppendChildForLoad(copy.Get());
        if (source->IsComposite() && static_cast<const CompositeNode*>(source)->firstChild_) {
            target = static_cast<CompositeNode*>(copy.Get());
            source = static_cast<const CompositeNode*>(source)->firstChild_;
            continue;
        }
        while (source != this && !source->next_) {
            source = source->parent_;
            target = target->parent_;
        }
        source = source == this ? nullptr : source->next_;
    }
    return top;
}

Node* CompositeNode::GetChild(Tarnel::NodeType nodeType, int32_t index, bool isDeep) const {
    auto matches = [nodeType](const Node* n) {
        return nodeType == NodeType::Any || n->NodeType() == nodeType;
    };
    // Without a deep search the walk still looks through markup nodes, unless markup is sought.
    bool throughMarkup = NodeUtil::IsSkipMarkupNodesInFlatEnumeration(nodeType);
    auto enter = [&](const Node* n) { return isDeep || (throughMarkup && NodeUtil::IsMarkupNode(n)); };
    auto countsAsChild = [&](const Node* n) {
        return isDeep || !throughMarkup || !NodeUtil::IsMarkupNode(n);
    };
    if (index < 0) {
        std::vector<Node*> found;
        for (const Node* n = firstChild_; n; n = NextInSubtree(n, this, enter(n)))
            if (countsAsChild(n) && matches(n))
                found.push_back(const_cast<Node*>(n));
        int64_t position = static_cast<int64_t>(found.size()) + index;
        return position >= 0 ? found[static_cast<size_t>(position)] : nullptr;
    }
    int32_t seen = 0;
    for (const Node* n = firstChild_; n; n = NextInSubtree(n, this, enter(n))) {
        if (!countsAsChild(n) || !matches(n))
            continue;
        if (seen++ == index)
            return const_cast<Node*>(n);
    }
    return nullptr;
}

Tarnel::Comment* CompositeNode::GetComment(int32_t index, bool isDeep) const {
    return static_cast<Tarnel::Comment*>(GetChild(NodeType::Comment, index, isDeep));
}

Notes::Footnote* CompositeNode::GetFootnote(int32_t index, bool isDeep) const {
    return static_cast<Notes::Footnote*>(GetChild(NodeType::Footnote, index, isDeep));
}

Tarnel::EditableRangeStart* CompositeNode::GetEditableRangeStart(int32_t index, bool isDeep) const {
    return static_cast<Tarnel::EditableRangeStart*>(GetChild(NodeType::EditableRangeStart, index, isDeep));
}

Tarnel::Paragraph* CompositeNode::GetParagraph(int32_t index, bool isDeep) const {
    return static_cast<Tarnel::Paragraph*>(GetChild(NodeType::Paragraph, index, isDeep));
}

Math::OfficeMath* CompositeNode::GetOfficeMath(int32_t index, bool isDeep) const {
    return static_cast<Math::OfficeMath*>(GetChild(NodeType::OfficeMath, index, isDeep));
}

Markup::SmartTag* CompositeNode::GetSmartTag(int32_t index, bool isDeep) const {
    return static_cast<Markup::SmartTag*>(GetChild(NodeType::SmartTag, index, isDeep));
}

Tarnel::Run* CompositeNode::GetRun(int32_t index, bool isDeep) const {
    return static_cast<Tarnel::Run*>(GetChild(NodeType::Run, index, isDeep));
}

void CompositeNode::CheckInsert(const Node* newChild, const Node* refChild) const {
    if (refChild && refChild->parent_ != this)
        throw ArgumentException(u"The reference node is not a child of this node.");
    if (!newChild)
        throw ArgumentException(u"Cannot insert a null node.");
    if (newChild == this)
        throw ArgumentException(u"Cannot add a node to self.");
    for (const Node* p = parent_; p; p = p->parent_)
        if (p == newChild)
            throw ArgumentException(u"The newChild is an ancestor of this node.");
    if (newChild == refChild)
        throw ArgumentException(u"Cannot add a node before/after itself.");
    if (newChild->Document() != Document())
        throw ArgumentException(
            u"The newChild was created from a different document than the one that created "
            u"this node.");
    if (newChild->NodeType() != NodeType::System && !CanInsert(newChild))
        throw ArgumentException(u"Cannot insert a node of this type at this location.");
}

Node* CompositeNode::Insert(Node* newChild, Node* refChild, bool isAfter) {
    CheckInsert(newChild, refChild);
    DocumentBase* document = Document();
    if (!document)
        throw InvalidOperationException();
    // The nodes may be detached below (by the move or by callbacks) with nobody else holding them.
    Ref<Node> keep(newChild);
    Ref<Node> keepReference(refChild);
    Ref<CompositeNode> self(this);
    CompositeNode* oldParent = newChild->parent_;
    Ref<Node> oldNextSibling(newChild->next_);
    if (oldParent) {
        document->SuspendTrackRevisions(0);
        try {
            oldParent->RemoveChildCore(newChild, true);
        } catch (...) {
            document->ResumeTrackRevisions(0);
            throw;
        }
        document->ResumeTrackRevisions(0);
    }
    Ref<NodeChangingArgs> args = document->InternalEvent(newChild, nullptr, this, NodeChangingAction::Insert);
    if (args)
        document->BeforeEvent(*args);
    // Callbacks run above may have moved the reference node or the new node; linking then would
    // corrupt the lists.
    if (refChild && refChild->parent_ != this)
        throw ArgumentException(u"The reference node is not a child of this node.");
    if (newChild->parent_)
        throw InvalidOperationException();
    if (!firstChild_) {
        LinkFirst(newChild);
    } else if (isAfter) {
        if (refChild)
            InsertAfterCore(newChild, refChild);
        else
            InsertBeforeCore(newChild, firstChild_);
    } else {
        if (refChild)
            InsertBeforeCore(newChild, refChild);
        else
            InsertAfterCore(newChild, lastChild_);
    }
    newChild->SetParent(this);
    if (args)
        document->AfterEvent(*args);
    if (document->IsTrackRevisionsEnabled())
        Revisions::RevisionTrackingUtil::TrackInsertion(newChild, oldParent, oldNextSibling.Get());
    return newChild;
}

Ref<Node> CompositeNode::RemoveChildCore(Node* oldChild, bool isInternal) {
    if (!oldChild)
        throw ArgumentNullException(u"oldChild");
    if (oldChild->parent_ != this)
        throw ArgumentException(u"This node is not a parent of the oldChild node.");
    Ref<Node> keep(oldChild);
    Ref<CompositeNode> self(this);
    DocumentBase* document = Document();
    if (!document)
        throw InvalidOperationException();
    // A tracked removal marks the node deleted and keeps it where it is.
    if (document->IsTrackRevisionsEnabled() && Revisions::RevisionTrackingUtil::TrackDeletion(oldChild))
        return keep;
    Ref<NodeChangingArgs> args = document->InternalEvent(oldChild, this, nullptr, NodeChangingAction::Remove);
    if (args)
        document->BeforeEvent(*args);
    // A callback may already have taken the node away: then there is nothing left to unlink.
    if (oldChild->parent_ != this)
        return keep;
    // Markers next to a content-control node that leaves stop claiming displacement by it; a move
    // within the tree (internal) keeps them.
    if (!isInternal && NodeUtil::IsStructuredDocumentTagNode(oldChild))
        NodeUtil::ResetDisplacedAnnotationReferences(oldChild, 0);
    RemoveNode(oldChild);
    if (args)
        document->AfterEvent(*args);
    return keep;
}

void CompositeNode::RemoveAllChildren() {
    Ref<CompositeNode> self(this);
    DocumentBase* document = Document();
    if (document && document->IsTrackRevisionsEnabled()) {
        // Tracked removals may leave children in place: walk a snapshot, once each.
        std::vector<Ref<Node>> children;
        for (Node* child = firstChild_; child; child = child->next_)
            children.emplace_back(child);
        for (const Ref<Node>& child : children)
            if (child->parent_ == this)
                RemoveChild(child.Get());
        return;
    }
    while (Node* child = firstChild_)
        RemoveChild(child);
}

Node* CompositeNode::AppendChildForLoad(Node* newChild) noexcept {
    if (!firstChild_)
        LinkFirst(newChild);
    else
        InsertAfterCore(newChild, lastChild_);
    newChild->SetParent(this);
    return newChild;
}

void CompositeNode::LinkFirst(Node* newNode) noexcept {
    newNode->next_ = nullptr;
    newNode->previous_ = nullptr;
    firstChild_ = newNode;
    lastChild_ = newNode;
    childCount_ = 1;
}

void CompositeNode::InsertAfterCore(Node* newNode, Node* refNode) noexcept {
    Node* oldNext = refNode->next_;
    newNode->previous_ = refNode;
    newNode->next_ = oldNext;
    refNode->next_ = newNode;
    ++childCount_;
    if (oldNext)
        oldNext->previous_ = newNode;
    else
        lastChild_ = newNode;
}

void CompositeNode::InsertBeforeCore(Node* newNode, Node* refNode) noexcept {
    Node* oldPrevious = refNode->previous_;
    newNode->next_ = refNode;
    newNode->previous_ = oldPrevious;
    refNode->previous_ = newNode;
    ++childCount_;
    if (oldPrevious)
        oldPrevious->next_ = newNode;
    else
        firstChild_ = newNode;
}

void CompositeNode::UnlinkNode(Node* node) noexcept {
    if (node->previous_)
        node->previous_->next_ = node->next_;
    else
        firstChild_ = node->next_;
    if (node->next_)
        node->next_->previous_ = node->previous_;
    else
        lastChild_ = node->previous_;
    node->next_ = nullptr;
    node->previous_ = nullptr;
    --childCount_;
}

void CompositeNode::RemoveNode(Node* node) noexcept {
    UnlinkNode(node);
    node->SetParent(nullptr);
    if (!node->IsOwned())
        DestroySubtree(node);
}

bool CompositeNode::AcceptCore(DocumentVisitor& visitor) {
    switch (AcceptStart(visitor)) {
        case VisitorAction::Continue:
            if (!AcceptChildren(visitor))
                return false;
            return VisitorActionToBool(AcceptEnd(visitor));
        case VisitorAction::SkipThisNode:
            return true;
        case VisitorAction::Stop:
            return false;
    }
    throw InvalidOperationException(u"Unknown visitor action.");
}

bool CompositeNode::AcceptChildren(DocumentVisitor& visitor) {
    // The walk of the whole subtree, without recursion into composites that visit the standard
    // way: each level keeps its composite and the sibling to go on with in a frame, both held,
    // since the visitor may remove the node it visits or its next sibling.
    struct Frame {
        Ref<CompositeNode> node;
        Ref<Node> next;
    };
    std::vector<Frame> frames;
    Ref<Node> child(firstChild_);
    while (true) {
        if (!child) {
            if (frames.empty())
                return true;
            Frame frame = std::move(frames.back());
            frames.pop_back();
            if (!VisitorActionToBool(frame.node->AcceptEnd(visitor)))
                return false;
            child = std::move(frame.next);
            continue;
        }
        Ref<Node> next(child->next_);
        auto* composite = child->IsComposite() ? static_cast<CompositeNode*>(child.Get()) : nullptr;
        if (!composite || !composite->standardAccept_) {
            if (!child->Accept(visitor))
                return false;
            child = std::move(next);
            continue;
        }
        switch (composite->AcceptStart(visitor)) {
            case VisitorAction::Continue:
                // Children added by the start visit are visited too.
                frames.push_back({Ref<CompositeNode>(composite), std::move(next)});
                child = composite->firstChild_;
                continue;
            case VisitorAction::SkipThisNode:
                child = std::move(next);
                continue;
            case VisitorAction::Stop:
                return false;
        }
        throw InvalidOperationException(u"Unknown visitor action.");
    }
}

}  // namespace Quiren::Tarnel
