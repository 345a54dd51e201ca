// Table-level model values to the attribute tokens of WordprocessingML and back: table alignment,
// row height rule, cell merge and cell vertical alignment. Readers accept every spelling of both
// dialects; nothing fails: an unknown or null token reads as the vocabulary's default, and a value
// without a token writes "" (the writers then leave the attribute out).
#pragma once

#include "base/core/String.h"
#include "model/formatting/HeightRule.h"
#include "model/saving/OoxmlCompliance.h"
#include "model/tables/properties/CellMerge.h"
#include "model/tables/properties/CellVerticalAlignment.h"
#include "model/tables/properties/TableAlignment.h"

namespace Quiren::Tarnel::Saving {
class OoxmlComplianceInfo;
}

namespace Quiren::Tarnel::WordML {

class NrxTableEnum {
public:
    NrxTableEnum() = delete;

    // "start" and "end" read as Left and Right and mark `record` (when given) transitional.
    [[nodiscard]] static Tables::TableAlignment XmlToTableAlignment(const String& token,
                                                                    Saving::OoxmlComplianceInfo* record);
    // "start"/"end" only for a strict DOCX target.
    [[nodiscard]] static String TableAlignmentToXml(Tables::TableAlignment value, bool isDocx,
                                                    Saving::OoxmlCompliance compliance);
    [[nodiscard]] static HeightRule XmlToHeightRule(const String& token);
    [[nodiscard]] static String HeightRuleToXml(HeightRule value, bool isDocx);
    [[nodiscard]] static Tables::CellMerge XmlToCellMerge(const String& token);
    [[nodiscard]] static String CellMergeToXml(Tables::CellMerge value);
    [[nodiscard]] static Tables::CellVerticalAlignment XmlToCellVerticalAlignment(const String& token);
    [[nodiscard]] static String CellVerticalAlignmentToXml(Tables::CellVerticalAlignment value);
};

}  // namespace Quiren::Tarnel::WordML
