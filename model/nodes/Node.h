// The base of every node of a document tree.
//
// Ownership (the rule every node class and every holder of nodes follows):
// - A composite owns its children. Parent, child and sibling links are raw pointers; a node in a
//   child list lives at least as long as it stays there.
// - The node's own reference count counts outside references only (`Ref<Node>` held by callers,
//   by JavaScript, by code walking the tree). The first outside reference takes a reference on the
//   node's document and the last one gives it back, so anything that references a node keeps its
//   whole document alive.
// - Holders inside the same document (the null node, fallback subtrees, separators) keep a node
//   with a `NodeOwner`, which owns it without pinning the document; otherwise the document would
//   keep itself alive.
// - A node that has no parent, no outside reference and no internal owner is freed at once,
//   together with its subtree. Subtrees are freed by a loop over the links, never by recursion, so
//   neither long sibling lists nor deep nesting can exhaust the stack.
// - Code that reads a link and then calls out (a visitor, a callback) holds the next node in a
//   `Ref` first, since the callee may remove it.
//
// A node belongs to one document for life; `Document()` answers it, also while the node is
// detached (the document's null node stands in as its owner).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/nodes/NodeClassesForward.h"
#include "model/nodes/NodeType.h"
#include "model/nodes/VisitorAction.h"
#include "model/saving/SaveFormat.h"

namespace Quiren {
class StringBuilder;
}

namespace Quiren::Tarnel::Saving {
class SaveOptions;
}

namespace Quiren::Tarnel {

class Body;
class CompositeNode;
class Document;
class DocumentBase;
class DocumentVisitor;
class INodeCloningListener;
class Paragraph;
class Range;
class Run;
class Section;

class Node : public Object {
public:
    ~Node() override;
    Node& operator=(const Node&) = delete;

    // Identity and links.
    virtual Tarnel::NodeType NodeType() const = 0;
    // Whether the node can have children (a CompositeNode); a flag, since walks ask it per node.
    [[nodiscard]] bool IsComposite() const noexcept { return isComposite_; }
    [[nodiscard]] int32_t CustomNodeId() const noexcept { return customNodeId_; }
    void SetCustomNodeId(int32_t value) noexcept { customNodeId_ = value; }
    static bool ReferenceEquals(const Node* a, const Node* b) noexcept { return a == b; }
    [[nodiscard]] bool ReferenceEquals(const Node* other) const noexcept { return this == other; }
    static String NodeTypeToString(Tarnel::NodeType nodeType) { return Tarnel::NodeTypeToString(nodeType); }

    // The parent, or null while the node is detached.
    [[nodiscard]] CompositeNode* ParentNode() const noexcept { return parent_; }
    // The document the node belongs to; null for a node created without one. A root answers
    // itself.
    [[nodiscard]] virtual DocumentBase* Document() const noexcept;
    [[nodiscard]] Node* PreviousSibling() const noexcept { return previous_; }
    [[nodiscard]] Node* NextSibling() const noexcept { return next_; }
    // The next sibling, else the parent.
    [[nodiscard]] Node* NextOrParent() const noexcept;
    // The main document the node belongs to; InvalidOperationException "This operation requires
    // the node to be inside the main document." otherwise.
    [[nodiscard]] Tarnel::Document* FetchDocument() const;

    // The node as T: null for null, InvalidCastException for a node of another class.
    template <typename T>
    [[nodiscard]] static T* As(Node* node) {
        if (!node)
            return nullptr;
        auto* typed = dynamic_cast<T*>(node);
        if (!typed)
            ThrowInvalidCast();
        return typed;
    }

    // The named casts: this node as that class; InvalidCastException for a node of another class.
    // Each is defined beside its class (`AsDocument` with `Document`, the table casts with the
    // tables, ...), so that this folder names no class above it.
    [[nodiscard]] Tarnel::Document* AsDocument();
    [[nodiscard]] Section* AsSection();
    [[nodiscard]] Body* AsBody();
    [[nodiscard]] HeaderFooter* AsHeaderFooter();
    [[nodiscard]] Tables::Table* AsTable();
    [[nodiscard]] Tables::Row* AsRow();
    [[nodiscard]] Tables::Cell* AsCell();
    [[nodiscard]] Paragraph* AsParagraph();
    [[nodiscard]] BookmarkStart* AsBookmarkStart();
    [[nodiscard]] BookmarkEnd* AsBookmarkEnd();
    [[nodiscard]] EditableRangeStart* AsEditableRangeStart();
    [[nodiscard]] EditableRangeEnd* AsEditableRangeEnd();
    [[nodiscard]] Drawing::GroupShape* AsGroupShape();
    [[nodiscard]] Drawing::Shape* AsShape();
    [[nodiscard]] Comment* AsComment();
    [[nodiscard]] Notes::Footnote* AsFootnote();
    [[nodiscard]] Run* AsRun();
    [[nodiscard]] Fields::FieldStart* AsFieldStart();
    [[nodiscard]] Fields::FieldSeparator* AsFieldSeparator();
    [[nodiscard]] Fields::FieldEnd* AsFieldEnd();
    [[nodiscard]] Fields::FormField* AsFormField();
    [[nodiscard]] SpecialChar* AsSpecialChar();
    [[nodiscard]] Markup::SmartTag* AsSmartTag();
    [[nodiscard]] Markup::StructuredDocumentTag* AsStructuredDocumentTag();
    [[nodiscard]] Markup::StructuredDocumentTagRangeStart* AsStructuredDocumentTagRangeStart();
    [[nodiscard]] Markup::StructuredDocumentTagRangeEnd* AsStructuredDocumentTagRangeEnd();
    [[nodiscard]] BuildingBlocks::GlossaryDocument* AsGlossaryDocument();
    [[nodiscard]] BuildingBlocks::BuildingBlock* AsBuildingBlock();
    [[nodiscard]] CommentRangeStart* AsCommentRangeStart();
    [[nodiscard]] CommentRangeEnd* AsCommentRangeEnd();
    [[nodiscard]] Math::OfficeMath* AsOfficeMath();
    [[nodiscard]] SubDocument* AsSubDocument();
    [[nodiscard]] CompositeNode* AsCompositeNode();

    // Ancestors. Every search starts at the parent; none looks at the node itself.
    // The first ancestor of the type, or null.
    [[nodiscard]] CompositeNode* GetAncestor(Tarnel::NodeType nodeType) const noexcept;
    // The first ancestor that is a T, or null.
    template <typename T>
    [[nodiscard]] T* GetAncestorOf() const noexcept {
        for (Node* p = ParentAsNode(); p; p = p->ParentAsNode())
            if (auto* typed = dynamic_cast<T*>(p))
                return typed;
        return nullptr;
    }
    // The first ancestor of the type, stopping at the first story node (document, header or
    // footer, shape, group shape, comment, footnote, glossary, footnote separator): that node is
    // the answer for Any, or when it is of the type; else null.
    [[nodiscard]] CompositeNode* GetStoryAncestor(Tarnel::NodeType nodeType) const noexcept;
    // Whether `node` is a proper ancestor. ArgumentNullException ("node") for null.
    [[nodiscard]] bool IsAncestorNode(const Node* node) const;
    // The highest ancestor; for a node without a parent, its document.
    [[nodiscard]] Node* GetTopmostAncestor() const noexcept;
    // The parent, skipping upward over smart tags and content controls; the second form also
    // over Office Math parents.
    [[nodiscard]] CompositeNode* FirstNonMarkupParentNode() const noexcept;
    [[nodiscard]] CompositeNode* FirstMeaningfulParentNode() const noexcept;
    // No ancestor is a main document (detached nodes and glossary nodes count as removed).
    [[nodiscard]] bool IsRemoved() const noexcept;
    // The node and its ancestors, the topmost last (the top of the stack).
    [[nodiscard]] std::vector<Node*> GetAncestors() const;
    // `a` when a and b are one node; null when either is null or they share no ancestor; else
    // the deepest node that is an ancestor-or-self of both.
    [[nodiscard]] static Node* GetCommonAncestor(const Node* a, const Node* b);
    // Whether `a` comes before `b` in document order (an ancestor is above its descendants; a
    // node is not above itself). False when either is null or they share no ancestor.
    [[nodiscard]] static bool IsAbove(const Node* a, const Node* b);
    // The level at which an annotation marker or content control stands: 0 document, 1 section,
    // 2 story, 3 block, 4 row, 5 cell, 6 inline, 7 none.
    [[nodiscard]] int32_t NodeLevel() const;
    // The indices of the node and its ancestors among their siblings, the node's first, joined
    // by "."; the topmost node contributes none.
    [[nodiscard]] String GetNodeId() const;

    // Siblings.
    [[nodiscard]] Node* PreviousNonAnnotationSibling() const noexcept;
    [[nodiscard]] Node* NextNonAnnotationSibling() const noexcept;
    // True without a parent.
    [[nodiscard]] bool IsFirstChild() const noexcept { return !previous_; }
    [[nodiscard]] bool IsLastChild() const noexcept { return !next_; }
    // Every previous (following) sibling is a zero-length node.
    [[nodiscard]] bool IsFirstNonZeroLengthChild() const noexcept;
    [[nodiscard]] bool IsLastNonZeroLengthChild() const noexcept;
    [[nodiscard]] Node* NextSiblingOfType(Tarnel::NodeType nodeType) const noexcept;
    [[nodiscard]] Node* PreviousSiblingOfType(Tarnel::NodeType nodeType) const noexcept;
    [[nodiscard]] Node* NextSiblingOfTypes(std::span<const Tarnel::NodeType> nodeTypes) const noexcept;
    [[nodiscard]] bool HasType(std::span<const Tarnel::NodeType> nodeTypes) const noexcept;
    [[nodiscard]] Node* GetNearestSibling(bool isNext) const noexcept { return isNext ? next_ : previous_; }

    // Document order bounded by `rootNode`, which is outside the walk; null `rootNode` leaves the
    // walk unbounded. Null at either end.
    [[nodiscard]] Node* NextPreOrder(const Node* rootNode) const noexcept;
    [[nodiscard]] Node* PreviousPreOrder(const Node* rootNode) const noexcept;
    [[nodiscard]] Node* NextPreOrderOfType(const Node* rootNode, Tarnel::NodeType nodeType) const noexcept;
    [[nodiscard]] Node* PreviousPreOrderOfType(const Node* rootNode,
                                               Tarnel::NodeType nodeType) const noexcept;

    // Navigation that looks through smart tags and content controls: the first node after (before)
    // this one that is not a markup node, entering markup siblings and leaving markup parents.
    [[nodiscard]] Node* NextNonMarkupNodeLimited() const noexcept;
    [[nodiscard]] Node* PreviousNonMarkupNodeLimited() const noexcept;
    // The same, repeated until a composite node is found.
    [[nodiscard]] Node* NextNonMarkupCompositeLimited() const noexcept;
    [[nodiscard]] Node* PreviousNonMarkupCompositeLimited() const noexcept;

    // Checked insertion next to this node, into its parent; InvalidOperationException without a
    // parent.
    Node* InsertNext(Node* newNode);
    Node* InsertPrevious(Node* newNode);

    // A new view of the content this node covers, on every call (defined with Range).
    [[nodiscard]] Ref<Tarnel::Range> Range();

    // Removes the node from its parent. InvalidOperationException "Cannot remove because there is
    // no parent." when it has none. The node is freed when nobody references it.
    void Remove();

    // Text. `GetText` of a leaf is empty unless its class says otherwise; composites concatenate
    // their children's text and their end text.
    [[nodiscard]] virtual String GetText() const;
    virtual void GetTextToBuilder(StringBuilder& builder) const;
    [[nodiscard]] virtual int32_t GetTextLength() const;

    // A detached copy in the same document; with `isCloneChildren`, the subtree in order.
    [[nodiscard]] Ref<Node> Clone(bool isCloneChildren) const;
    // The same, reporting every copied node to the listener (may be null).
    [[nodiscard]] virtual Ref<Node> Clone(bool isCloneChildren, INodeCloningListener* cloningListener) const;

    // The node and its descendants exported by the fragment writer registered for the format, or
    // for the options' format with those options. InvalidOperationException "Exporting fragments
    // of a document in this format is not supported." when none is registered; ArgumentNullException
    // ("saveOptions") for null options. Defined with the writer registry.
    using Object::ToString;
    [[nodiscard]] String ToString(SaveFormat saveFormat);
    [[nodiscard]] String ToString(Saving::SaveOptions* saveOptions);

    // Visiting: true to go on, false when the walk was stopped.
    virtual bool Accept(DocumentVisitor& visitor) = 0;
    // Continue and SkipThisNode give true, Stop false; any other value raises
    // InvalidOperationException "Unknown visitor action.".
    static bool VisitorActionToBool(VisitorAction action);

    // Ownership inside the library (see the file comment).
    [[nodiscard]] bool IsReferenced() const noexcept { return referenced_; }
    void AddInternalRef() noexcept { ++internalRefs_; }
    void ReleaseInternalRef() noexcept;

    // Test hook: the number of nodes alive in the process.
    [[nodiscard]] static int64_t LiveCountForTesting() noexcept;

protected:
    // A detached node of `document`, or of no document when it is null.
    explicit Node(DocumentBase* document) noexcept;
    // The field copy behind cloning: same document and custom id, no links, not referenced.
    Node(const Node& other) noexcept;

    // A shallow copy of this node (no children); each concrete class answers with its own copy
    // constructor, which copies its payload.
    [[nodiscard]] virtual Ref<Node> ShallowClone() const = 0;

    // Object:
    void OnFirstReference() noexcept override;
    void OnLastRelease() noexcept override;

    // Held by a constructor that builds content under the new node: references taken and given
    // back on the node meanwhile must not free it before its creator holds it.
    class ConstructionGuard {
    public:
        explicit ConstructionGuard(Node& node) noexcept : node_(node) { ++node_.internalRefs_; }
        ~ConstructionGuard() { --node_.internalRefs_; }
        ConstructionGuard(const ConstructionGuard&) = delete;
        ConstructionGuard& operator=(const ConstructionGuard&) = delete;

    private:
        Node& node_;
    };

private:
    friend class CompositeNode;
    friend class DocumentBase;

    [[noreturn]] static void ThrowInvalidCast();
    // The parent seen as a Node, for the templates here (CompositeNode is incomplete).
    [[nodiscard]] Node* ParentAsNode() const noexcept;
    [[nodiscard]] Node* NonMarkupNodeLimited(bool forward) const noexcept;

    // Stores the parent; when detaching, the node keeps the document it reached through the
    // old parent.
    void SetParent(CompositeNode* parent) noexcept;
    [[nodiscard]] bool IsOwned() const noexcept { return parent_ || referenced_ || internalRefs_ != 0; }
    // Frees `top` and every descendant that nobody else owns; descendants that are referenced
    // or internally owned are detached instead. Iterative.
    static void DestroySubtree(Node* top) noexcept;

    CompositeNode* parent_ = nullptr;
    DocumentBase* document_ = nullptr;  // not owned; the root outlives its nodes
    Node* next_ = nullptr;
    Node* previous_ = nullptr;
    int32_t customNodeId_ = 0;
    uint32_t internalRefs_ = 0;
    bool referenced_ = false;
    bool pinsDocument_ = false;
    bool isComposite_ = false;
};

// An owning reference for holders inside the node's own document: keeps the node (and its
// subtree) alive without pinning the document. The holder must not outlive the document.
template <typename T>
class NodeOwner {
public:
    NodeOwner() noexcept = default;
    explicit NodeOwner(T* node) noexcept : node_(node) {
        if (node_)
            node_->AddInternalRef();
    }
    NodeOwner(const NodeOwner&) = delete;
    NodeOwner& operator=(const NodeOwner&) = delete;
    NodeOwner(NodeOwner&& other) noexcept : node_(other.node_) { other.node_ = nullptr; }
    NodeOwner& operator=(NodeOwner&& other) noexcept {
        if (this != &other) {
            Reset();
            node_ = other.node_;
            other.node_ = nullptr;
        }
        return *this;
    }
    ~NodeOwner() { Reset(); }

    void Reset(T* node = nullptr) noexcept {
        if (node)
            node->AddInternalRef();
        T* old = node_;
        node_ = node;
        if (old)
            old->ReleaseInternalRef();
    }
    [[nodiscard]] T* Get() const noexcept { return node_; }
    T* operator->() const noexcept { return node_; }
    explicit operator bool() const noexcept { return node_ != nullptr; }

private:
    T* node_ = nullptr;
};

}  // namespace Quiren::Tarnel
