// A read-only cursor over a tree that the XPath engine (XPathExpression) evaluates over, so that
// a tree which is not an XML DOM (the document node tree) can be queried without building XML.
// A failed move leaves the cursor where it was. Clones are independent cursors.
#pragma once

#include <cstdint>

#include "base/core/Enum.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Xml {

#define QUIREN_XPATH_NODE_TYPE(X) \
    X(Root, 0)                    \
    X(Element, 1) X(Attribute, 2) X(Namespace, 3) X(Text, 4) X(ProcessingInstruction, 7) X(Comment, 8)
QUIREN_ENUM(XPathNodeType, QUIREN_XPATH_NODE_TYPE)

class XPathNavigator : public Object {
public:
    [[nodiscard]] virtual Ref<XPathNavigator> Clone() const = 0;
    [[nodiscard]] virtual XPathNodeType NodeType() const = 0;
    [[nodiscard]] virtual String LocalName() const = 0;
    [[nodiscard]] virtual String Name() const { return LocalName(); }
    [[nodiscard]] virtual String NamespaceURI() const { return String::Empty(); }
    [[nodiscard]] virtual String Prefix() const { return String::Empty(); }
    // The XPath string-value of the node.
    [[nodiscard]] virtual String Value() const = 0;

    virtual bool MoveToNext() = 0;
    // Needed for the preceding-sibling and preceding axes.
    virtual bool MoveToPrevious() = 0;
    virtual bool MoveToFirstChild() = 0;
    virtual bool MoveToParent() = 0;
    virtual void MoveToRoot() = 0;
    // To the node another cursor of the same tree stands on; false for another tree.
    virtual bool MoveTo(const XPathNavigator& other) = 0;
    virtual bool MoveToId(const String&) { return false; }
    virtual bool MoveToFirstAttribute() { return false; }
    virtual bool MoveToNextAttribute() { return false; }
    virtual bool MoveToFirstNamespace() { return false; }
    virtual bool MoveToNextNamespace() { return false; }
    [[nodiscard]] virtual bool HasAttributes() const { return false; }
    [[nodiscard]] virtual String GetAttribute(const String&, const String&) const { return String::Empty(); }
    [[nodiscard]] virtual bool IsEmptyElement() const { return false; }
    [[nodiscard]] virtual bool HasChildren() const = 0;

    [[nodiscard]] virtual bool IsSamePosition(const XPathNavigator& other) const = 0;
    // Document order: negative when this node comes first, 0 for the same node. Nodes of
    // different trees are ordered consistently but arbitrarily.
    [[nodiscard]] virtual int32_t ComparePosition(const XPathNavigator& other) const = 0;
};

}  // namespace Quiren::Xml
