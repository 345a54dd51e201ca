// The base of the drawing nodes (shapes and group shapes).
#pragma once

#include "model/nodes/CompositeNode.h"

namespace Quiren::Tarnel::Drawing {

class ShapeBase : public CompositeNode {
public:
    // FIXME: answered by the shape model once shapes carry images and text boxes; until then no
    // shape is either.
    [[nodiscard]] virtual bool HasImage() const { return false; }
    [[nodiscard]] virtual bool IsTextBox() const { return false; }

protected:
    explicit ShapeBase(DocumentBase* document) noexcept : CompositeNode(document) {}
    ShapeBase(const ShapeBase& other) noexcept = default;
};

}  // namespace Quiren::Tarnel::Drawing
