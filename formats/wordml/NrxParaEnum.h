// Paragraph-level model values to the tokens of WordprocessingML paragraph markup and back, for
// both DOCX and WordprocessingML 2003. Readers accept both spellings (and, where the schema has
// them, the names that only the transitional edition allows, which mark the compliance record
// when one is given); writers pick the spelling from their flags. Nothing fails: a null or
// unknown token reads as the map's own fallback (they differ between like maps on purpose), and a
// value without a token writes "", which the builder leaves out.
#pragma once

#include "base/core/String.h"
#include "drawing/placement/HorizontalAlignment.h"
#include "drawing/placement/RelativeHorizontalPosition.h"
#include "drawing/placement/RelativeVerticalPosition.h"
#include "drawing/placement/VerticalAlignment.h"
#include "drawing/placement/WrapType.h"
#include "model/formatting/BaselineAlignment.h"
#include "model/formatting/DropCapPosition.h"
#include "model/formatting/HeightRule.h"
#include "model/formatting/LineSpacingRule.h"
#include "model/formatting/ParagraphAlignment.h"
#include "model/formatting/TabAlignment.h"
#include "model/formatting/TextboxTightWrap.h"
#include "model/saving/OoxmlCompliance.h"

namespace Quiren::Tarnel::Saving {
class OoxmlComplianceInfo;
}

namespace Quiren::Tarnel::WordML {

class NrxParaEnum {
public:
    NrxParaEnum() = delete;

    // "start" and "end" read as Left and Right and mark `compliance` (may be null) transitional;
    // unknown tokens give Left. The writer spells Left and Right "start" and "end" only for a
    // strict DOCX target; values without a token (6, MathElementCenterAsGroup) give "".
    [[nodiscard]] static ParagraphAlignment XmlToParagraphAlignment(const String& token,
                                                                    Saving::OoxmlComplianceInfo* compliance);
    [[nodiscard]] static String ParagraphAlignmentToXml(ParagraphAlignment value, bool isDocx,
                                                        Saving::OoxmlCompliance compliance);
    // Unknown: Auto.
    [[nodiscard]] static BaselineAlignment XmlToBaselineAlignment(const String& token);
    [[nodiscard]] static String BaselineAlignmentToXml(BaselineAlignment value);
    // Unknown: None.
    [[nodiscard]] static TextboxTightWrap XmlToTextboxTightWrap(const String& token);
    [[nodiscard]] static String TextboxTightWrapToXml(TextboxTightWrap value);
    // Unknown: None.
    [[nodiscard]] static DropCapPosition XmlToDropCapPosition(const String& token);
    [[nodiscard]] static String DropCapPositionToXml(DropCapPosition value);
    // Frame alignment. Unknown: None; None writes "".
    [[nodiscard]] static Drawing::HorizontalAlignment XmlToHorizontalAlignment(const String& token);
    [[nodiscard]] static String HorizontalAlignmentToXml(Drawing::HorizontalAlignment value);
    [[nodiscard]] static Drawing::VerticalAlignment XmlToVerticalAlignment(const String& token);
    [[nodiscard]] static String VerticalAlignmentToXml(Drawing::VerticalAlignment value);
    // Frame anchors: "text" is Column horizontally and Paragraph vertically. Unknown: Column
    // horizontally, Margin vertically.
    [[nodiscard]] static Drawing::RelativeHorizontalPosition XmlToRelativeHorizontalPosition(
        const String& token);
    [[nodiscard]] static String RelativeHorizontalPositionToXml(Drawing::RelativeHorizontalPosition value);
    [[nodiscard]] static Drawing::RelativeVerticalPosition XmlToRelativeVerticalPosition(const String& token);
    [[nodiscard]] static String RelativeVerticalPositionToXml(Drawing::RelativeVerticalPosition value);
    // Frame wrap; "auto" is Inline. Unknown: None.
    [[nodiscard]] static Drawing::WrapType XmlToTextFrameWrapType(const String& token);
    [[nodiscard]] static String TextFrameWrapTypeToXml(Drawing::WrapType value, bool isDocx);
    // Unknown: Auto.
    [[nodiscard]] static HeightRule XmlToHeightRule(const String& token);
    [[nodiscard]] static String HeightRuleToXml(HeightRule value, bool isDocx);
    // "auto" is Multiple. Unknown: AtLeast.
    [[nodiscard]] static LineSpacingRule XmlToLineSpacingRule(const String& token);
    [[nodiscard]] static String LineSpacingRuleToXml(LineSpacingRule value, bool isDocx);
    // Also the short forms "l", "ctr", "r", "dec", "num"; "start"/"end" as for paragraph
    // alignment. Unknown: Clear. The writer spells List "num" in DOCX and "list" otherwise.
    [[nodiscard]] static TabAlignment XmlToTabAlignment(const String& token,
                                                        Saving::OoxmlComplianceInfo* compliance);
    [[nodiscard]] static String TabAlignmentToXml(TabAlignment value, bool isDocx, bool isStrict);
    // Unknown: None.
    [[nodiscard]] static TabLeader XmlToTabLeader(const String& token);
    [[nodiscard]] static String TabLeaderToXml(TabLeader value, bool isDocx);
};

}  // namespace Quiren::Tarnel::WordML
