#include "model/nodes/DocumentXPathNavigator.h"

#include <functional>
#include <memory>
#include <vector>

#include "base/xml/XPathExpression.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/NodeList.h"

namespace Quiren::Tarnel {

namespace {

// Hands the selected nodes to a NodeList as it asks for them.
class SelectionSource final : public INodeSource {
public:
    explicit SelectionSource(std::vector<Ref<Xml::XPathNavigator>> nodes) : nodes_(std::move(nodes)) {}
    bool MoveNext() override { return ++index_ < nodes_.size(); }
    Node* CurrentNode() override {
        return static_cast<DocumentXPathNavigator*>(nodes_[index_].Get())->CurrentNode();
    }

private:
    std::vector<Ref<Xml::XPathNavigator>> nodes_;
    size_t index_ = static_cast<size_t>(-1);
};

const DocumentXPathNavigator* AsOurs(const Xml::XPathNavigator& other) {
    return dynamic_cast<const DocumentXPathNavigator*>(&other);
}

// Document order of two nodes of one tree; the sibling search runs both ways from the first at
// once, so its cost is the distance between the two (not the length of the sibling list).
int32_t CompareDocumentOrder(const Node* a, const Node* b) {
    if (a == b)
        return 0;
    std::vector<Node*> stackA = a->GetAncestors();
    std::vector<Node*> stackB = b->GetAncestors();
    if (stackA.back() != stackB.back())
        return std::less<const Node*>()(stackA.back(), stackB.back()) ? -1 : 1;
    while (!stackA.empty() && !stackB.empty() && stackA.back() == stackB.back()) {
        stackA.pop_back();
        stackB.pop_back();
    }
    if (stackA.empty())
        return -1;  // a is an ancestor of b
    if (stackB.empty())
        return 1;
    const Node* target = stackB.back();
    const Node* forward = stackA.back();
    const Node* backward = forward;
    while (forward || backward) {
        if (forward && (forward = forward->NextSibling()) == target)
            return -1;
        if (backward && (backward = backward->PreviousSibling()) == target)
            return 1;
    }
    return 0;
}

}  // namespace

DocumentXPathNavigator::DocumentXPathNavigator(Tarnel::Node* node)
    : root_(node->Document() ? static_cast<Tarnel::Node*>(node->Document()) : node), current_(node) {}

Ref<NodeList> DocumentXPathNavigator::SelectNodes(Tarnel::Node* node, const String& xpath) {
    Ref<Xml::XPathExpression> expression = Xml::XPathExpression::Compile(xpath);
    DocumentXPathNavigator navigator(node);
    return MakeRef<NodeList>(std::make_unique<SelectionSource>(expression->Select(navigator)));
}

Tarnel::Node* DocumentXPathNavigator::SelectSingleNode(Tarnel::Node* node, const String& xpath) {
    Ref<NodeList> nodes = SelectNodes(node, xpath);
    return nodes->Item(0);
}

Ref<Xml::XPathNavigator> DocumentXPathNavigator::Clone() const {
    auto copy = MakeRef<DocumentXPathNavigator>(current_.Get());
    copy->root_ = root_;
    return copy;
}

Xml::XPathNodeType DocumentXPathNavigator::NodeType() const {
    const Tarnel::NodeType type = current_->NodeType();
    return type == NodeType::Document || type == NodeType::GlossaryDocument ? Xml::XPathNodeType::Root
                                                                            : Xml::XPathNodeType::Element;
}

String DocumentXPathNavigator::LocalName() const {
    if (NodeType() == Xml::XPathNodeType::Root)
        return String::Empty();
    return NodeTypeToString(current_->NodeType());
}

bool DocumentXPathNavigator::MoveToNext() {
    Tarnel::Node* next = current_->NextSibling();
    if (!next)
        return false;
    current_ = next;
    return true;
}

bool DocumentXPathNavigator::MoveToPrevious() {
    Tarnel::Node* previous = current_->PreviousSibling();
    if (!previous)
        return false;
    current_ = previous;
    return true;
}

bool DocumentXPathNavigator::MoveToFirstChild() {
    if (!current_->IsComposite())
        return false;
    Tarnel::Node* child = static_cast<CompositeNode*>(current_.Get())->FirstChild();
    if (!child)
        return false;
    current_ = child;
    return true;
}

bool DocumentXPathNavigator::MoveToParent() {
    Tarnel::Node* parent = current_->ParentNode();
    if (!parent)
        return false;
    current_ = parent;
    return true;
}

bool DocumentXPathNavigator::MoveTo(const Xml::XPathNavigator& other) {
    const DocumentXPathNavigator* ours = AsOurs(other);
    if (!ours || ours->root_ != root_)
        return false;
    current_ = ours->current_;
    return true;
}

bool DocumentXPathNavigator::HasChildren() const {
    return current_->IsComposite() && static_cast<CompositeNode*>(current_.Get())->HasChildNodes();
}

bool DocumentXPathNavigator::IsSamePosition(const Xml::XPathNavigator& other) const {
    const DocumentXPathNavigator* ours = AsOurs(other);
    return ours && ours->current_ == current_;
}

int32_t DocumentXPathNavigator::ComparePosition(const Xml::XPathNavigator& other) const {
    const DocumentXPathNavigator* ours = AsOurs(other);
    if (!ours)
        return -1;
    return CompareDocumentOrder(current_.Get(), ours->current_.Get());
}

// Declared with CompositeNode, beside the navigator they use.
Ref<NodeList> CompositeNode::SelectNodes(const String& xpath) {
    return DocumentXPathNavigator::SelectNodes(this, xpath);
}

Node* CompositeNode::SelectSingleNode(const String& xpath) {
    return DocumentXPathNavigator::SelectSingleNode(this, xpath);
}

}  // namespace Quiren::Tarnel
