// Names of built-in commands, as a customizations entry may give them instead of their fixed
// command identifiers.
//
// Only the commands whose identifiers we know are listed; any other name reads as 0, the value
// for a name the table does not hold.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Tarnel::Docx {

class DocxCustomizationsEnum {
public:
    DocxCustomizationsEnum() = delete;

    // The command's fixed identifier (1 to 8191); 0 for a null name or one not in the table.
    // The comparison is case-sensitive.
    [[nodiscard]] static int32_t DocxToFixedCommandIdentifier(const String& name);
};

}  // namespace Quiren::Tarnel::Docx
