// A smart tag around inline content: the element name and namespace URI of its markup and its
// properties, which it owns.
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/CustomXmlProperty.h"
#include "model/nodes/IMarkupNode.h"
#include "model/nodes/NodeClass.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel::Markup {

class SmartTag
    : public CompositeNodeOf<SmartTag, CompositeNode, NodeType::SmartTag,
                             &DocumentVisitor::VisitSmartTagStart, &DocumentVisitor::VisitSmartTagEnd>,
      public IMarkupNode {
public:
    explicit SmartTag(DocumentBase* document)
        : CompositeNodeOf(document), properties_(MakeRef<CustomXmlPropertyCollection>()) {}
    // CompositeNode:
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsInlineLevelNode(newChild); }
    // IMarkupNode:
    [[nodiscard]] MarkupLevel Level() const override { return MarkupLevel::Inline; }

    // Never null; null sets the empty text.
    [[nodiscard]] const String& Element() const noexcept { return element_; }
    void SetElement(const String& value) { element_ = value.IsNull() ? String(u"") : value; }
    [[nodiscard]] const String& Uri() const noexcept { return uri_; }
    void SetUri(const String& value) { uri_ = value.IsNull() ? String(u"") : value; }
    // Never null.
    [[nodiscard]] CustomXmlPropertyCollection* Properties() const noexcept { return properties_.Get(); }

protected:
    // A copy has its own property collection.
    SmartTag(const SmartTag& other)
        : CompositeNodeOf(other),
          IMarkupNode(),
          element_(other.element_),
          uri_(other.uri_),
          properties_(other.properties_->Clone()) {}
    friend CompositeNodeOf;

private:
    String element_ = u"";
    String uri_ = u"";
    Ref<CustomXmlPropertyCollection> properties_;
};

}  // namespace Quiren::Tarnel::Markup
