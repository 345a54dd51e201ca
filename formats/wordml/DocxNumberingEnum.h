// The value maps of the numbering part: label alignment, the character after a label and the kind
// of list definition, both ways. Nothing fails: an unknown or null token reads as the map's
// default (Left, Tab, HybridMultiLevel), and a value without a token writes "" (which the writer
// leaves out).
#pragma once

#include "base/core/String.h"
#include "model/lists/ListEnums.h"

namespace Quiren::Tarnel::Saving {
class OoxmlComplianceInfo;
}

namespace Quiren::Tarnel::WordML {

class DocxNumberingEnum {
public:
    DocxNumberingEnum() = delete;

    // "start" and "end" read as Left and Right and mark `record` (when given) transitional.
    [[nodiscard]] static Lists::ListLevelAlignment DocxToListLevelAlignment(
        const String& token, Saving::OoxmlComplianceInfo* record);
    // "start"/"end" for Left and Right when `isoForm`, "left"/"right" otherwise.
    [[nodiscard]] static String ListLevelAlignmentToDocx(Lists::ListLevelAlignment value, bool isoForm);
    [[nodiscard]] static Lists::ListTrailingCharacter DocxToListTrailingCharacter(const String& token);
    [[nodiscard]] static String ListTrailingCharacterToDocx(Lists::ListTrailingCharacter value);
    [[nodiscard]] static Lists::ListType DocxToListType(const String& token);
    [[nodiscard]] static String ListTypeToDocx(Lists::ListType value);
};

}  // namespace Quiren::Tarnel::WordML
