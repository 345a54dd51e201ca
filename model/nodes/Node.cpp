#include "model/nodes/Node.h"

#include <atomic>
#include <unordered_map>

#include "base/core/Exceptions.h"
#include "base/core/StringBuilder.h"
#include "model/nodes/Body.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/Comment.h"
#include "model/nodes/CommentIdsRegenerator.h"
#include "model/nodes/CommentRangeEnd.h"
#include "model/nodes/CommentRangeStart.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/EditableRangeEnd.h"
#include "model/nodes/EditableRangeStart.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/INodeCloningListener.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/nodes/SmartTag.h"
#include "model/nodes/SpecialChar.h"
#include "model/nodes/SubDocument.h"

namespace Quiren::Tarnel {

namespace {
// Counts live nodes for the ownership tests. Documents on different threads create nodes at the
// same time, hence atomic; relaxed, since only the count matters.
std::atomic<int64_t> liveNodes{0};
}  // namespace

Node::Node(DocumentBase* document) noexcept : document_(document) {
    ++liveNodes;
}

Node::Node(const Node& other) noexcept
    : Object(), document_(other.Document()), customNodeId_(other.customNodeId_) {
    ++liveNodes;
}

Node::~Node() {
    --liveNodes;
}

int64_t Node::LiveCountForTesting() noexcept {
    return liveNodes;
}

DocumentBase* Node::Document() const noexcept {
    if (document_)
        return document_;
    // A node created without a document belongs to the document of the tree it was linked into.
    for (const Node* p = parent_; p; p = p->parent_) {
        if (p->document_)
            return p->document_;
        if (!p->parent_)
            return p->Document();
    }
    return nullptr;
}

Node* Node::NextOrParent() const noexcept {
    return next_ ? next_ : parent_;
}

Section* Node::AsSection() {
    return As<Section>(this);
}

Body* Node::AsBody() {
    return As<Body>(this);
}

Paragraph* Node::AsParagraph() {
    return As<Paragraph>(this);
}

Run* Node::AsRun() {
    return As<Run>(this);
}

CompositeNode* Node::AsCompositeNode() {
    return As<CompositeNode>(this);
}

void Node::ThrowInvalidCast() {
    throw InvalidCastException();
}

Node* Node::InsertNext(Node* newNode) {
    if (!parent_)
        throw InvalidOperationException();
    return parent_->InsertAfter(newNode, this);
}

Node* Node::InsertPrevious(Node* newNode) {
    if (!parent_)
        throw InvalidOperationException();
    return parent_->InsertBefore(newNode, this);
}

void Node::Remove() {
    if (!parent_)
        throw InvalidOperationException(u"Cannot remove because there is no parent.");
    parent_->RemoveChild(this);
}

String Node::GetText() const {
    return String::Empty();
}

void Node::GetTextToBuilder(StringBuilder& builder) const {
    builder.Append(GetText());
}

int32_t Node::GetTextLength() const {
    return GetText().Length();
}

namespace {

// Renumbers the comments and comment range markers copied below the cloned node (see
// CommentIdMap); the cloned node itself keeps its ids.
class CommentIdCloningListener : public INodeCloningListener {
public:
    explicit CommentIdCloningListener(const Node* root) noexcept : root_(root) {}

    void NotifyNodeCloned(const Node* sourceNode, Node* copy) override {
        if (sourceNode != root_)
            map_.Renumber(copy);
    }

private:
    const Node* root_;
    CommentIdMap map_;
};

}  // namespace

Ref<Node> Node::Clone(bool isCloneChildren) const {
    CommentIdCloningListener listener(this);
    return Clone(isCloneChildren, &listener);
}

Ref<Node> Node::Clone(bool, INodeCloningListener* cloningListener) const {
    Ref<Node> copy = ShallowClone();
    if (cloningListener)
        cloningListener->NotifyNodeCloned(this, copy.Get());
    return copy;
}

bool Node::VisitorActionToBool(VisitorAction action) {
    switch (action) {
        case VisitorAction::Continue:
        case VisitorAction::SkipThisNode:
            return true;
        case VisitorAction::Stop:
            return false;
    }
    throw InvalidOperationException(u"Unknown visitor action.");
}

void Node::OnFirstReference() noexcept {
    referenced_ = true;
    DocumentBase* document = Document();
    if (document && document != this) {
        pinsDocument_ = true;
        document->AddRef();
    }
}

void Node::OnLastRelease() noexcept {
    referenced_ = false;
    DocumentBase* pinned = pinsDocument_ ? Document() : nullptr;
    pinsDocument_ = false;
    if (!IsOwned())
        DestroySubtree(this);
    // Last: giving the document back may free the document and, with it, this node's tree.
    if (pinned)
        pinned->Release();
}

void Node::ReleaseInternalRef() noexcept {
    if (--internalRefs_ == 0 && !IsOwned())
        DestroySubtree(this);
}

void Node::SetParent(CompositeNode* parent) noexcept {
    if (!parent && !document_ && parent_)
        document_ = parent_->Document();
    parent_ = parent;
}

void Node::DestroySubtree(Node* top) noexcept {
    // Post-order over the links: descend into the first child, unlinking it from its parent; a
    // child that somebody else owns is detached instead of entered; a node whose children are
    // all gone is deleted and the walk returns to its parent, which the child still points at.
    Node* current = top;
    while (true) {
        auto* composite = current->IsComposite() ? static_cast<CompositeNode*>(current) : nullptr;
        if (composite && composite->firstChild_) {
            Node* child = composite->firstChild_;
            composite->UnlinkNode(child);
            if (child->referenced_ || child->internalRefs_ != 0) {
                child->SetParent(nullptr);
                continue;
            }
            current = child;  // child->parent_ still leads back here
            continue;
        }
        Node* parent = current == top ? nullptr : current->parent_;
        delete current;
        if (!parent)
            return;
        current = parent;
    }
}

HeaderFooter* Node::AsHeaderFooter() {
    return As<HeaderFooter>(this);
}

BookmarkStart* Node::AsBookmarkStart() {
    return As<BookmarkStart>(this);
}

BookmarkEnd* Node::AsBookmarkEnd() {
    return As<BookmarkEnd>(this);
}

EditableRangeStart* Node::AsEditableRangeStart() {
    return As<EditableRangeStart>(this);
}

EditableRangeEnd* Node::AsEditableRangeEnd() {
    return As<EditableRangeEnd>(this);
}

Comment* Node::AsComment() {
    return As<Comment>(this);
}

Notes::Footnote* Node::AsFootnote() {
    return As<Notes::Footnote>(this);
}

SpecialChar* Node::AsSpecialChar() {
    return As<SpecialChar>(this);
}

Markup::SmartTag* Node::AsSmartTag() {
    return As<Markup::SmartTag>(this);
}

CommentRangeStart* Node::AsCommentRangeStart() {
    return As<CommentRangeStart>(this);
}

CommentRangeEnd* Node::AsCommentRangeEnd() {
    return As<CommentRangeEnd>(this);
}

SubDocument* Node::AsSubDocument() {
    return As<SubDocument>(this);
}

}  // namespace Quiren::Tarnel
