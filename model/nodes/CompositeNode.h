// The base of the nodes that own children: the child list and every checked and unchecked way to
// change it, the accept protocol of composites, and the text of a subtree.
//
// The children form a doubly linked list of raw pointers; the composite owns them (see Node.h).
// Checked operations (`AppendChild`, `InsertBefore`, `RemoveChild`, ...) validate in a fixed order
// with fixed messages before anything changes, count the change on the document and raise the
// node-changing notifications. `AppendChildForLoad` links without any of that, for readers and
// cloning. Checked operations need the composite to belong to a document (else the
// invalid-operation error).
//
// The checks of an insertion, in order, each an ArgumentException: "The reference node is not a
// child of this node."; "Cannot insert a null node."; "Cannot add a node to self."; "The newChild
// is an ancestor of this node."; "Cannot add a node before/after itself." (so appending the last
// child fails); "The newChild was created from a different document than the one that created
// this node."; "Cannot insert a node of this type at this location." (skipped for System nodes).
// A node that has a parent is first removed there, with its own notifications.
#pragma once

#include "model/nodes/Node.h"
#include "model/nodes/NodeClassesForward.h"

namespace Quiren::Tarnel {

class NodeCollection;
class NodeCollectionEnumerator;
class NodeList;

class CompositeNode : public Node {
public:
    ~CompositeNode() override;

    // Node:
    [[nodiscard]] String GetText() const override;
    void GetTextToBuilder(StringBuilder& builder) const override;
    [[nodiscard]] int32_t GetTextLength() const override;
    using Node::Clone;
    [[nodiscard]] Ref<Node> Clone(bool isCloneChildren, INodeCloningListener* cloningListener) const override;
    bool Accept(DocumentVisitor& visitor) override { return AcceptCore(visitor); }

    // The text that follows the children's text (a paragraph mark, a row mark); empty by default.
    [[nodiscard]] virtual String GetEndText() const;
    virtual VisitorAction AcceptStart(DocumentVisitor& visitor) = 0;
    virtual VisitorAction AcceptEnd(DocumentVisitor& visitor) = 0;
    // Whether `newChild` may be a child of this node (the content model); true by default.
    virtual bool CanInsert(const Node* newChild) const;

    // The child list.
    [[nodiscard]] Node* FirstChild() const noexcept { return firstChild_; }
    [[nodiscard]] Node* LastChild() const noexcept { return lastChild_; }
    [[nodiscard]] bool HasChildNodes() const noexcept { return lastChild_ != nullptr; }
    [[nodiscard]] bool HasOneChildOnly() const noexcept { return firstChild_ && firstChild_ == lastChild_; }
    // Walks the list.
    // Kept by the four linking operations, so reading it costs nothing.
    [[nodiscard]] int32_t Count() const noexcept { return childCount_; }
    // Position among the children; -1 when `child` is not one.
    [[nodiscard]] int32_t IndexOf(const Node* child) const noexcept;
    // The children's text without the end text.
    [[nodiscard]] String GetChildrenText() const;
    // Whether some descendant is an inline node; inline composites are not searched.
    [[nodiscard]] bool HasInlineNodes() const noexcept;
    // The position of the child that is `node` or an ancestor of it, -1 when none; with
    // `skipAnnotations`, cross-structure annotations are neither matched nor counted.
    [[nodiscard]] int32_t IndexOfChildByDescendant(const Node* node, bool skipAnnotations) const noexcept;

    // The first (last) descendant that is not a smart tag or content control, searched depth
    // first from the first (last) child and entering markup nodes only; null when none.
    [[nodiscard]] Node* FirstNonMarkupDescendant() const noexcept {
        return FindNonMarkupDescendant(true, false);
    }
    [[nodiscard]] Node* LastNonMarkupDescendant() const noexcept {
        return FindNonMarkupDescendant(false, false);
    }
    // The same search for a composite node.
    [[nodiscard]] Node* FirstNonMarkupCompositeDescendant() const noexcept {
        return FindNonMarkupDescendant(true, true);
    }
    [[nodiscard]] Node* LastNonMarkupCompositeDescendant() const noexcept {
        return FindNonMarkupDescendant(false, true);
    }
    [[nodiscard]] bool HasNonMarkupDescendants() const noexcept {
        return FirstNonMarkupDescendant() != nullptr;
    }
    // The first (last) child that is not a cross-structure annotation.
    [[nodiscard]] Node* FirstNonAnnotationChild() const noexcept;
    [[nodiscard]] Node* LastNonAnnotationChild() const noexcept;
    [[nodiscard]] Node* FindNonMarkupDescendant(bool forward, bool compositeOnly) const noexcept;

    // A new live collection of the children (`isDeep`: the descendants) of the type; Any for all.
    [[nodiscard]] Ref<NodeCollection> GetChildNodes(Tarnel::NodeType nodeType, bool isDeep);
    // Enumerates the children, of every type, without looking through markup; removing the
    // child just returned is safe.
    [[nodiscard]] NodeCollectionEnumerator GetEnumerator();

    // The index-th node of `nodeType` (every node for Any). Without `isDeep` the walk looks
    // through markup nodes (smart tags, content controls) unless a markup type is asked for; with
    // `isDeep` it searches the whole subtree in document order. A negative index counts from the
    // end. Null when there is no such node.
    [[nodiscard]] Node* GetChild(Tarnel::NodeType nodeType, int32_t index, bool isDeep) const;
    // GetChild of one node type, typed. Each is defined beside its class, so that this folder
    // needs no class of the folders above it.
    [[nodiscard]] Drawing::Shape* GetShape(int32_t index, bool isDeep) const;
    [[nodiscard]] Drawing::GroupShape* GetGroupShape(int32_t index, bool isDeep) const;
    [[nodiscard]] Tarnel::Comment* GetComment(int32_t index, bool isDeep) const;
    [[nodiscard]] Markup::StructuredDocumentTag* GetSdt(int32_t index, bool isDeep) const;
    [[nodiscard]] Markup::StructuredDocumentTagRangeStart* GetSdtRangeStart(int32_t index, bool isDeep) const;
    [[nodiscard]] Markup::StructuredDocumentTagRangeEnd* GetSdtRangeEnd(int32_t index, bool isDeep) const;
    [[nodiscard]] Notes::Footnote* GetFootnote(int32_t index, bool isDeep) const;
    [[nodiscard]] Tarnel::EditableRangeStart* GetEditableRangeStart(int32_t index, bool isDeep) const;
    [[nodiscard]] Tables::Table* GetTable(int32_t index, bool isDeep) const;
    [[nodiscard]] Tarnel::Paragraph* GetParagraph(int32_t index, bool isDeep) const;
    [[nodiscard]] Math::OfficeMath* GetOfficeMath(int32_t index, bool isDeep) const;
    [[nodiscard]] Markup::SmartTag* GetSmartTag(int32_t index, bool isDeep) const;
    [[nodiscard]] BuildingBlocks::BuildingBlock* GetBuildingBlock(int32_t index, bool isDeep) const;
    [[nodiscard]] Tarnel::Run* GetRun(int32_t index, bool isDeep) const;

    // XPath 1.0 selection with this node as the context node; every node is an element named
    // after its class and the document is the root (see DocumentXPathNavigator). ArgumentException
    // naming the expression for an invalid one. The list keeps the nodes selected, in order.
    [[nodiscard]] Ref<NodeList> SelectNodes(const String& xpath);
    // The first node selected, or null.
    [[nodiscard]] Node* SelectSingleNode(const String& xpath);
    // Checked changes; each returns the node it was given. See the file comment for the checks.
    Node* AppendChild(Node* newChild) { return Insert(newChild, lastChild_, true); }
    Node* PrependChild(Node* newChild) { return Insert(newChild, firstChild_, false); }
    // `refChild` null: after no node puts the node first, before no node appends it.
    Node* InsertAfter(Node* newChild, Node* refChild) { return Insert(newChild, refChild, true); }
    Node* InsertBefore(Node* newChild, Node* refChild) { return Insert(newChild, refChild, false); }
    template <typename T>
    T* AppendChild(const Ref<T>& newChild) {
        AppendChild(static_cast<Node*>(newChild.Get()));
        return newChild.Get();
    }
    template <typename T>
    T* PrependChild(const Ref<T>& newChild) {
        PrependChild(static_cast<Node*>(newChild.Get()));
        return newChild.Get();
    }
    template <typename T>
    T* InsertAfter(const Ref<T>& newChild, Node* refChild) {
        InsertAfter(static_cast<Node*>(newChild.Get()), refChild);
        return newChild.Get();
    }
    template <typename T>
    T* InsertBefore(const Ref<T>& newChild, Node* refChild) {
        InsertBefore(static_cast<Node*>(newChild.Get()), refChild);
        return newChild.Get();
    }
    // Checked removal. ArgumentNullException ("oldChild") for null, ArgumentException "This node
    // is not a parent of the oldChild node." for a node of another parent. The returned reference
    // keeps the removed node alive; dropping it frees the node.
    Ref<Node> RemoveChild(Node* oldChild) { return RemoveChildCore(oldChild, false); }
    // Removes every child, first to last.
    void RemoveAllChildren();
    // Unwraps every smart tag below this node, keeping its content in place.
    void RemoveSmartTags();
    // Replaces this node by its children, in order. InvalidOperationException "This node is not
    // attached to any document" without a parent.
    void CoreRemoveSelfOnly();

    // Moves the sibling run from `startNode` up to, not including, `endNode` (null: to the end of
    // the run) before `refChild`, one checked insertion at a time; with `checkCanInsert`, nodes
    // this node refuses stay where they are. ArgumentException "The start and end nodes should
    // have the same parent." before anything moves when the two have different parents.
    void InsertBefore(Node* startNode, Node* endNode, Node* refChild, bool checkCanInsert = false);
    // Moves the same run after `refChild`, keeping its order.
    void InsertAfter(Node* startNode, Node* endNode, Node* refChild);

    // Unchecked: links a node that is in no child list as the last child, with no validation,
    // notification or change count. For readers and cloning.
    Node* AppendChildForLoad(Node* newChild) noexcept;
    template <typename T>
    T* AppendChildForLoad(const Ref<T>& newChild) noexcept {
        AppendChildForLoad(static_cast<Node*>(newChild.Get()));
        return newChild.Get();
    }

    // The removal behind `RemoveChild`; `isInternal` marks removals that are part of a move.
    Ref<Node> RemoveChildCore(Node* oldChild, bool isInternal);

    // Visits this node's children in order; false when one of them stopped the walk. Nested
    // composites are walked without recursion, so nesting depth cannot exhaust the stack.
    bool AcceptChildren(DocumentVisitor& visitor);

protected:
    explicit CompositeNode(DocumentBase* document) noexcept : Node(document) { isComposite_ = true; }
    CompositeNode(const CompositeNode& other) noexcept : Node(other), standardAccept_(other.standardAccept_) {
        isComposite_ = true;
    }

    // The start visit, the children, the end visit (see the accept protocol).
    bool AcceptCore(DocumentVisitor& visitor);
    // Cleared by composites whose Accept is not the start visit, children, end visit walk; the
    // walk then calls their Accept.
    bool standardAccept_ = true;

private:
    friend class Node;
    friend class DocumentBase;

    Node* Insert(Node* newChild, Node* refChild, bool isAfter);
    void CheckInsert(const Node* newChild, const Node* refChild) const;
    // The bare list operations: they touch sibling links and the child ends only.
    void InsertAfterCore(Node* newNode, Node* refNode) noexcept;
    void InsertBeforeCore(Node* newNode, Node* refNode) noexcept;
    void LinkFirst(Node* newNode) noexcept;
    // Unlinks and detaches `node`; frees it when nobody owns it any more.
    void RemoveNode(Node* node) noexcept;
    void UnlinkNode(Node* node) noexcept;

    Node* firstChild_ = nullptr;
    Node* lastChild_ = nullptr;
    int32_t childCount_ = 0;
};

}  // namespace Quiren::Tarnel
