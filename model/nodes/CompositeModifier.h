// Several node modifiers applied in turn: each receives the previous one's result, and a null
// result ends the chain. The modifiers are not owned and must outlive the composite.
#pragma once

#include <span>
#include <vector>

#include "model/nodes/INodeModifier.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

class CompositeModifier : public INodeModifier {
public:
    // Keeps the non-null modifiers, in order.
    explicit CompositeModifier(std::span<INodeModifier* const> modifiers) {
        for (INodeModifier* modifier : modifiers)
            AddModifier(modifier);
    }
    // Null is ignored.
    void AddModifier(INodeModifier* modifier) {
        if (modifier)
            modifiers_.push_back(modifier);
    }

    // INodeModifier:
    Ref<Node> Modify(Node* source, Ref<Node> extracted, bool modifyChildren,
                     INodeCloningListener* cloningListener) override {
        for (INodeModifier* modifier : modifiers_) {
            if (!extracted)
                break;
            extracted = modifier->Modify(source, std::move(extracted), modifyChildren, cloningListener);
        }
        return extracted;
    }

private:
    std::vector<INodeModifier*> modifiers_;  // not owned
};

}  // namespace Quiren::Tarnel
