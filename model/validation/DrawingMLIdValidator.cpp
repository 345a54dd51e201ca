#include "model/validation/DrawingMLIdValidator.h"

#include "model/nodes/DocumentBase.h"

namespace Quiren::Tarnel {

void DrawingMLIdValidator::ProcessLinkedTxbxId(const std::map<int32_t, Ref<Drawing::ShapeBase>>& heads,
                                               const std::map<int32_t, Chain>& chains) {
    for (const auto& [id, head] : heads) {
        const auto chain = chains.find(head->TextboxId());
        if (chain != chains.end())
            UpdateTxbxId(*head, chain->second, *head->Document());
    }
}

void DrawingMLIdValidator::UpdateTxbxId(Drawing::ShapeBase& head, const Chain& chain,
                                        DocumentBase& document) {
    if (head.TextboxId() > 0)
        head.SetTextboxId(document.GetNextDmlTextBoxId());
    const int32_t start = document.GetNextShapeId();
    head.SetId(document.MapShapeToRange(start, static_cast<int32_t>(chain.size())));
    int32_t next = document.GetNextShapeId();
    head.SetTextboxNextShapeId(next);
    size_t remaining = chain.size();
    for (const auto& [sequence, member] : chain) {
        member->SetLinkedTextboxId(head.TextboxId());
        member->SetId(next);
        if (--remaining == 0)
            break;
        next = document.GetNextShapeId();
        member->SetTextboxNextShapeId(next);
    }
}

}  // namespace Quiren::Tarnel
