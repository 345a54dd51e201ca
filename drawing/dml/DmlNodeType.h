// The kind of a DrawingML node: the element a shape, picture, group, canvas, chart or diagram was
// read from or is written as.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Drawing::Core::Dml {

#define QUIREN_DML_NODE_TYPE(X)                                                              \
    X(Shape, 0)                                                                              \
    X(ConnectorShape, 1)                                                                     \
    X(Picture, 2) X(GroupShape, 3) X(SpTree, 4) X(LockedCanvas, 5) X(Chart, 6) X(Diagram, 7) \
        X(WordprocessingShape, 8) X(WordprocessingGroupShape, 9) X(WordprocessingCanvas, 10) \
            X(ContentPart, 11) X(GraphicFrame, 12) X(ChartEx, 13)
QUIREN_ENUM(DmlNodeType, QUIREN_DML_NODE_TYPE)

}  // namespace Quiren::Tarnel::Drawing::Core::Dml
