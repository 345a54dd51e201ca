// Helpers of VML markup shared by the readers and writers of shapes.
//
// FIXME: the rest of the helpers come with the VML shape reader and writer.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Tarnel::Drawing {
class ShapeBase;
}

namespace Quiren::Tarnel::Vml {

class VmlUtil {
public:
    VmlUtil() = delete;

    // The number a diagram's id reference stands for: the CRC-32 of the id's UTF-16 little-endian
    // code units, every leading and trailing "#" removed, as a signed number.
    [[nodiscard]] static int32_t CalculateDiagramHash(const String& id);
    // The id "o:OLEObject" names its shape by: the shape's name when it has characters, else its
    // generated VML id ("_x0000_i5" style, by placement).
    [[nodiscard]] static String GetOleObjectShapeId(const Drawing::ShapeBase& shape);
};

}  // namespace Quiren::Tarnel::Vml
