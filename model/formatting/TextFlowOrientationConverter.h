// Converts between a section's stored text flow and the public text orientation. Right-to-left
// top-to-bottom flow reads as Upward and is written back as left-to-right bottom-to-top.
#pragma once

#include "model/formatting/SectionEnums.h"
#include "model/formatting/TextOrientation.h"

namespace Quiren::Tarnel {

class TextFlowOrientationConverter {
public:
    TextFlowOrientationConverter() = delete;

    // A value outside the table raises ArgumentOutOfRangeException ("textFlow").
    [[nodiscard]] static TextOrientation FromTextFlow(TextFlow textFlow);
    // A value outside the table raises ArgumentOutOfRangeException ("textOrientation").
    [[nodiscard]] static TextFlow FromTextOrientation(TextOrientation textOrientation);
};

}  // namespace Quiren::Tarnel
