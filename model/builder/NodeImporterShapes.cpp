// The node importer's shape steps: VML shape ids moved into a fresh block of the destination's
// ids, DrawingML text-box chains renumbered together, and z-orders stacked above the
// destination's shapes.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "drawing/shapes/GroupShape.h"
#include "drawing/shapes/Shape.h"
#include "drawing/shapes/ShapeBase.h"
#include "model/builder/NodeImporter.h"
#include "model/nodes/DocumentBase.h"

namespace Quiren::Tarnel {

namespace {

using Drawing::Shape;
using Drawing::ShapeBase;

// Shape ids come in blocks of this many; a copied set of VML shapes starts a block of its own.
constexpr int64_t kImportShapeIdBlock = 1024;
// The largest id handed out: one below the int32 maximum, so that "the next id" still fits.
constexpr int64_t kImportMaxShapeId = std::numeric_limits<int32_t>::max() - 1;

// The start of the first block not below `id` (0 stays 0).
int64_t ImportNearestMapId(int64_t id) {
    return (id + kImportShapeIdBlock - 1) / kImportShapeIdBlock * kImportShapeIdBlock;
}

}  // namespace

void NodeImporter::ImportShapeBase(ShapeBase& src, ShapeBase& copy) {
    (void)src;
    if (copy.MarkupLanguage() == Drawing::ShapeMarkupLanguage::Dml) {
        // FIXME: the fallback of a DrawingML shape, chart theme overrides and resolved theme
        // colours of fills and outlines come with the DrawingML tree.
        if (copy.NodeType() == NodeType::Shape)
            CollectTextBoxes(copy);
    } else if (copy.NodeType() == NodeType::Shape && vmlShapeIndex_.count(copy.Id()) == 0) {
        vmlShapeIndex_.emplace(copy.Id(), vmlShapes_.size());
        vmlShapes_.emplace_back(copy.Id(), Ref<Shape>(static_cast<Shape*>(&copy)));
    }
    // FIXME: a z-order of 0 counts as not set until the shape model tells a stored value apart.
    if (copy.ZOrder() != 0) {
        const int64_t stacked = static_cast<int64_t>(MaxDstZOrder()) + copy.ZOrder();
        copy.SetZOrder(static_cast<int32_t>(std::clamp<int64_t>(stacked, std::numeric_limits<int32_t>::min(),
                                                                std::numeric_limits<int32_t>::max())));
    }
}

void NodeImporter::CollectTextBoxes(ShapeBase& copy) {
    if (copy.LinkedTextboxId() > 0)
        linkedTextBoxes_[copy.LinkedTextboxId()].emplace_back(&copy);
    else if (copy.TextboxId() > 0)
        textBoxHeads_.emplace_back(copy.TextboxId(), Ref<ShapeBase>(&copy));
}

int32_t NodeImporter::MaxDstZOrder() {
    if (maxDstZOrder_)
        return *maxDstZOrder_;
    int32_t highest = 0;
    for (Node* node = dstDoc_.Get(); node; node = node->NextPreOrder(dstDoc_.Get()))
        if (node->NodeType() == NodeType::Shape || node->NodeType() == NodeType::GroupShape)
            highest = std::max(highest, static_cast<ShapeBase*>(node)->ZOrder());
    maxDstZOrder_ = highest;
    return highest;
}

void NodeImporter::UpdateShapes() {
    UpdateShapeIds();
    UpdateDmlTextboxIds();
}

// The copied VML shapes keep their ids' order and offsets, moved into the first block of ids not
// below the destination's next id; a text-box link follows its box, or ends when the box stayed
// behind. Ids that would pass the int32 range take fresh ones after the highest given.
void NodeImporter::UpdateShapeIds() {
    if (vmlShapes_.empty())
        return;
    const int64_t base = ImportNearestMapId(dstDoc_->GetNextShapeId());
    int64_t highest = std::min(base, kImportMaxShapeId);
    auto moved = [&](int32_t id) -> int32_t {
        int64_t value = base + id;
        if (value < 0 || value > kImportMaxShapeId)
            value = std::min(highest + 1, kImportMaxShapeId);
        highest = std::max(highest, value);
        return static_cast<int32_t>(value);
    };
    for (auto& [sourceId, shape] : vmlShapes_) {
        shape->SetId(moved(sourceId));
        const int32_t next = shape->TextboxNextShapeId();
        if (next == 0)
            continue;
        shape->SetTextboxNextShapeId(vmlShapeIndex_.count(next) != 0 ? moved(next) : 0);
    }
    dstDoc_->SetNextShapeId(static_cast<int32_t>(std::min(highest + 1, kImportMaxShapeId)));
}

void NodeImporter::UpdateDmlTextboxIds() {
    for (auto& chain : linkedTextBoxes_)
        std::stable_sort(chain.second.begin(), chain.second.end(),
                         [](const Ref<ShapeBase>& a, const Ref<ShapeBase>& b) {
                             return a->LinkedTextboxSeq() < b->LinkedTextboxSeq();
                         });
    for (auto& [textboxId, head] : textBoxHeads_) {
        auto chain = linkedTextBoxes_.find(head->TextboxId());
        const bool hasChain = chain != linkedTextBoxes_.end();
        int32_t id = dstDoc_->GetNextShapeId();
        if (hasChain)
            id = dstDoc_->MapShapeToRange(
                id, static_cast<int32_t>(std::min<size_t>(chain->second.size(), kImportShapeIdBlock)));
        head->SetId(id);
        if (!hasChain) {
            if (head->TextboxNextShapeId() != 0) {
                head->SetTextboxId(0);
                head->SetTextboxNextShapeId(0);
            }
            continue;
        }
        const int32_t formerTextboxId = head->TextboxId();
        if (formerTextboxId > 0)
            head->SetTextboxId(dstDoc_->GetNextDmlTextBoxId());
        UpdateTxBxNextShapeId(*head, chain->second);
        if (formerTextboxId > 0)
            linkedTextBoxes_.erase(chain);
    }
    for (auto& chain : linkedTextBoxes_)
        ProcessBrokenTxbxChain(chain.second);
}

// The chain keeps its order; from a missing member on, the rest is unlinked from the head.
void NodeImporter::UpdateTxBxNextShapeId(ShapeBase& head, std::vector<Ref<ShapeBase>>& chain) {
    int32_t link = head.TextboxId();
    int32_t next = dstDoc_->GetNextShapeId();
    head.SetTextboxNextShapeId(next);
    for (size_t i = 0; i < chain.size(); ++i) {
        ShapeBase& member = *chain[i];
        if (static_cast<int64_t>(member.LinkedTextboxSeq()) > static_cast<int64_t>(i) + 1) {
            link = 0;
            member.SetLinkedTextboxSeq(0);
            head.SetTextboxNextShapeId(0);
        }
        member.SetLinkedTextboxId(link);
        member.SetId(next);
        if (i + 1 == chain.size())
            break;
        next = link > 0 ? dstDoc_->GetNextShapeId() : 0;
        member.SetTextboxNextShapeId(next);
    }
}

// Continuations whose head was not imported become boxes of their own.
void NodeImporter::ProcessBrokenTxbxChain(std::vector<Ref<ShapeBase>>& chain) {
    for (const Ref<ShapeBase>& member : chain) {
        member->SetLinkedTextboxId(0);
        member->SetLinkedTextboxSeq(0);
        member->SetTextboxNextShapeId(0);
        member->SetId(dstDoc_->GetNextShapeId());
    }
}

}  // namespace Quiren::Tarnel
