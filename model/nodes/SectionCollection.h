// The live collection of the sections of a document.
#pragma once

#include "model/nodes/NodeCollection.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel {

class SectionCollection final : public TypedNodeCollection<Section> {
public:
    // Owned by `owner` (the document), to which the reference count forwards.
    SectionCollection(const Object* owner, CompositeNode* container)
        : TypedNodeCollection(owner, container, NodeType::Section, false) {}

    [[nodiscard]] Array<Ref<Section>> ToArray() { return TypedArray<Section>(); }
};

}  // namespace Quiren::Tarnel
