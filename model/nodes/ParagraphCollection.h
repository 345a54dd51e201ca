// The live collection of the paragraphs among a container's children (looking through smart tags
// and content controls), as a story or cell keeps it.
#pragma once

#include "model/nodes/NodeCollection.h"
#include "model/nodes/Paragraph.h"

namespace Quiren::Tarnel {

class ParagraphCollection final : public TypedNodeCollection<Paragraph> {
public:
    // Owned by `owner`, to which the reference count forwards; null for a standalone collection.
    ParagraphCollection(const Object* owner, CompositeNode* container)
        : TypedNodeCollection(owner, container, NodeType::Paragraph, false) {}

    [[nodiscard]] Array<Ref<Paragraph>> ToArray() { return TypedArray<Paragraph>(); }
};

}  // namespace Quiren::Tarnel
