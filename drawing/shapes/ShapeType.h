// The preset kind of a shape.
//
// FIXME: stand-in; only the members that code reads yet are named, the rest of the preset list comes
// with the shape model. Values outside the named set are storable.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Drawing {

#define QUIREN_SHAPE_TYPE(X) X(Rectangle, 1) X(Image, 75) X(TextBox, 202)
QUIREN_ENUM(ShapeType, QUIREN_SHAPE_TYPE)

}  // namespace Quiren::Tarnel::Drawing
