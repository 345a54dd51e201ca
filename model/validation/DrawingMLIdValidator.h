// Keeps the ids of DrawingML text-box chains consistent: the first box of a chain carries the
// chain's text-box id and links to the next box by shape id, and every box that continues the
// chain names the chain's text-box id.
//
// FIXME: only the chain renumbering that the markup readers use after a load is built; the
// pre-save pass over every DrawingML shape comes with the save validation.
#pragma once

#include <cstdint>
#include <map>

#include "base/core/Object.h"
#include "drawing/shapes/ShapeBase.h"

namespace Quiren::Tarnel {

class DocumentBase;

class DrawingMLIdValidator {
public:
    // Sequence number to the boxes that continue a chain, in ascending order.
    using Chain = std::map<int32_t, Ref<Drawing::ShapeBase>>;

    DrawingMLIdValidator() = delete;

    // For each text box of `heads` (in id order) whose TextboxId has a chain in `chains`, renumbers
    // that chain with the text box at its head (UpdateTxbxId, with the text box's document).
    static void ProcessLinkedTxbxId(const std::map<int32_t, Ref<Drawing::ShapeBase>>& heads,
                                    const std::map<int32_t, Chain>& chains);

    // Gives the head a new text-box id from the document (when it had one) and the chain
    // consecutive shape ids inside one block of 1024 (head first), each box linking to the next
    // by TextboxNextShapeId; every member names the head's text-box id. The last member's link
    // is left as it was.
    // FIXME: shapes have no fallback shapes yet, so no fallback shape receives the ids.
    static void UpdateTxbxId(Drawing::ShapeBase& head, const Chain& chain, DocumentBase& document);
};

}  // namespace Quiren::Tarnel
