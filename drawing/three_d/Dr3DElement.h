// The base of the 3-D model of extruded shapes (shape, faces, figures, points) and the visitor
// that walks it. The model itself is built by the extrusion renderer; this holds what every
// element shares.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Drawing {

class Dr3DModelVisitor {
public:
    virtual ~Dr3DModelVisitor() = default;
};

class Dr3DElement : public Object {
public:
    virtual void Accept(Dr3DModelVisitor& visitor) = 0;
    // A copy sharing nothing mutable with this element.
    [[nodiscard]] virtual Ref<Dr3DElement> DeepCopy() const = 0;

protected:
    Dr3DElement() noexcept = default;
};

}  // namespace Quiren::Drawing
