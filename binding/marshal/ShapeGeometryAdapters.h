// The shape's geometry members for JavaScript, trading the binding's value types for the library's
// own. Each takes the shape first and calls the library member of the same name without the "2";
// every read makes a new object, and a null value raises ArgumentNullException "value".
#pragma once

#include "base/core/Exceptions.h"
#include "base/core/Object.h"
#include "binding/marshal/JSPoint.h"
#include "binding/marshal/JSPointF.h"
#include "binding/marshal/JSRectangleF.h"
#include "binding/marshal/JSSize.h"
#include "binding/marshal/JSSizeF.h"
#include "drawing/shapes/ShapeBase.h"

namespace Quiren::Tarnel {

inline Ref<JSRectangleF> ShapeBaseBounds2(const Drawing::ShapeBase& shape) {
    const Quiren::Drawing::RectangleF r = shape.Bounds();
    return MakeRef<JSRectangleF>(r.X, r.Y, r.Width, r.Height);
}

inline void ShapeBaseBounds2(Drawing::ShapeBase& shape, const JSRectangleF* value) {
    if (value == nullptr)
        throw ArgumentNullException(u"value");
    shape.SetBounds({value->X(), value->Y(), value->Width(), value->Height()});
}

inline Ref<JSRectangleF> ShapeBaseBoundsInPoints2(const Drawing::ShapeBase& shape) {
    const Quiren::Drawing::RectangleF r = shape.BoundsInPoints();
    return MakeRef<JSRectangleF>(r.X, r.Y, r.Width, r.Height);
}

inline Ref<JSSizeF> ShapeBaseSizeInPoints2(const Drawing::ShapeBase& shape) {
    const Quiren::Drawing::SizeF size = shape.SizeInPoints();
    return MakeRef<JSSizeF>(size.Width, size.Height);
}

inline Ref<JSPoint> ShapeBaseCoordOrigin2(const Drawing::ShapeBase& shape) {
    const Quiren::Drawing::Point p = shape.CoordOrigin();
    return MakeRef<JSPoint>(p.X, p.Y);
}

inline void ShapeBaseCoordOrigin2(Drawing::ShapeBase& shape, const JSPoint* value) {
    if (value == nullptr)
        throw ArgumentNullException(u"value");
    shape.SetCoordOrigin({value->X(), value->Y()});
}

inline Ref<JSSize> ShapeBaseCoordSize2(const Drawing::ShapeBase& shape) {
    const Quiren::Drawing::Size size = shape.CoordSize();
    return MakeRef<JSSize>(size.Width, size.Height);
}

inline void ShapeBaseCoordSize2(Drawing::ShapeBase& shape, const JSSize* value) {
    if (value == nullptr)
        throw ArgumentNullException(u"value");
    shape.SetCoordSize({value->Width(), value->Height()});
}

inline Ref<JSPointF> ShapeBaseLocalToParent2(const Drawing::ShapeBase& shape, const JSPointF* point) {
    if (point == nullptr)
        throw ArgumentNullException(u"point");
    const Quiren::Drawing::PointF p = shape.LocalToParent({point->X(), point->Y()});
    return MakeRef<JSPointF>(p.X, p.Y);
}

}  // namespace Quiren::Tarnel
