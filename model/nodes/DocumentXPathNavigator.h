// The node tree seen by the XPath engine without building XML: every node is an element named
// after its class (`Paragraph`, `Run`, `Table`, ...), the document (or glossary document) is the
// root, whose name is empty (so /Section selects the sections and /Document selects nothing).
// Nodes have no attributes or namespaces; a node's string value is its text.
#pragma once

#include "base/xml/XPathNavigator.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

class NodeList;

class DocumentXPathNavigator : public Xml::XPathNavigator {
public:
    explicit DocumentXPathNavigator(Tarnel::Node* node);

    [[nodiscard]] Tarnel::Node* CurrentNode() const noexcept { return current_.Get(); }

    // The nodes `xpath` selects with `node` as the context node, in document order.
    // ArgumentException naming the expression for an invalid one or one that gives no node set.
    [[nodiscard]] static Ref<NodeList> SelectNodes(Tarnel::Node* node, const String& xpath);
    // The first of them, or null.
    [[nodiscard]] static Tarnel::Node* SelectSingleNode(Tarnel::Node* node, const String& xpath);

    // XPathNavigator:
    [[nodiscard]] Ref<Xml::XPathNavigator> Clone() const override;
    [[nodiscard]] Xml::XPathNodeType NodeType() const override;
    [[nodiscard]] String LocalName() const override;
    [[nodiscard]] String Value() const override { return current_->GetText(); }
    bool MoveToNext() override;
    bool MoveToPrevious() override;
    bool MoveToFirstChild() override;
    bool MoveToParent() override;
    void MoveToRoot() override { current_ = root_; }
    bool MoveTo(const Xml::XPathNavigator& other) override;
    [[nodiscard]] bool HasChildren() const override;
    [[nodiscard]] bool IsSamePosition(const Xml::XPathNavigator& other) const override;
    [[nodiscard]] int32_t ComparePosition(const Xml::XPathNavigator& other) const override;

private:
    Ref<Tarnel::Node> root_;
    Ref<Tarnel::Node> current_;
};

}  // namespace Quiren::Tarnel
