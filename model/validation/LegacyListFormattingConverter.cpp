#include "model/validation/LegacyListFormattingConverter.h"

#include <algorithm>

#include "model/formatting/Font.h"
#include "model/formatting/ParagraphFormat.h"
#include "model/formatting/TabStop.h"
#include "model/lists/ListEnums.h"
#include "model/lists/ListLabel.h"
#include "model/lists/ListLevel.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/Paragraph.h"
#include "model/validation/ValidationFonts.h"

namespace Quiren::Tarnel {
namespace {

constexpr double kTwipsPerPoint = 20.0;

int32_t TrailingCharacter(double labelStart, double position) noexcept {
    return static_cast<int32_t>(labelStart >= position ? Lists::ListTrailingCharacter::Nothing
                                                       : Lists::ListTrailingCharacter::Tab);
}

}  // namespace

Ref<TabStop> LegacyListFormattingConverter::CalculateLegacyTab(Paragraph& paragraph) {
    if (!paragraph.IsListItem())
        return nullptr;
    const Lists::ListLevel* level = paragraph.GetListLevel(false);
    if (!level || !level->Legacy())
        return nullptr;
    ParagraphFormat& format = *paragraph.ParagraphFormat();
    const double left = format.LeftIndent();
    const double labelStart = left + format.FirstLineIndent();
    if (level->LegacyIndent() == 0 && level->LegacySpace() == 0)
        return TabStop::CreateLegacyTabStop(left, TrailingCharacter(labelStart, left));
    const double space = level->LegacySpace() != 0 ? GetLegacySpace(paragraph) : 0;
    const double position = labelStart + std::max(level->LegacyIndent() / kTwipsPerPoint, space);
    return TabStop::CreateLegacyTabStop(position, TrailingCharacter(labelStart, position));
}

double LegacyListFormattingConverter::GetLegacySpace(Paragraph& paragraph) {
    const Lists::ListLevel* level = paragraph.GetListLevel(false);
    const double space = level ? level->LegacySpace() / kTwipsPerPoint : 0;
    IValidationFonts* fonts = GetValidationFonts();
    Lists::ListLabel* label = paragraph.ListLabel();
    DocumentBase* document = paragraph.Document();
    if (!fonts || !label || !document)
        return space;
    Font& font = *label->Font();
    return fonts->MeasureText(*document, font.Name(), font.Size(), false, false,
                              label->LabelStringOriginal()) +
           space;
}

void LegacyListFormattingConverter::Register() noexcept {
    Paragraph::SetLegacyTabCalculator(&CalculateLegacyTab);
}

}  // namespace Quiren::Tarnel
