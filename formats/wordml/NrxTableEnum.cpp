#include "formats/wordml/NrxTableEnum.h"

#include "formats/wordml/TokenInternal.h"
#include "model/saving/OoxmlComplianceInfo.h"

namespace Quiren::Tarnel::WordML {

using Detail::IsToken;
using Tables::CellMerge;
using Tables::CellVerticalAlignment;
using Tables::TableAlignment;

TableAlignment NrxTableEnum::XmlToTableAlignment(const String& token, Saving::OoxmlComplianceInfo* record) {
    if (IsToken(token, u"center"))
        return TableAlignment::Center;
    if (IsToken(token, u"right"))
        return TableAlignment::Right;
    const bool isStart = IsToken(token, u"start");
    const bool isEnd = IsToken(token, u"end");
    if ((isStart || isEnd) && record)
        record->MarkAsIsoTransitional();
    return isEnd ? TableAlignment::Right : TableAlignment::Left;
}

String NrxTableEnum::TableAlignmentToXml(TableAlignment value, bool isDocx,
                                         Saving::OoxmlCompliance compliance) {
    const bool strict = isDocx && compliance == Saving::OoxmlCompliance::Iso29500_2008_Strict;
    switch (value) {
        case TableAlignment::Left:
            return strict ? String(u"start") : String(u"left");
        case TableAlignment::Center:
            return u"center";
        case TableAlignment::Right:
            return strict ? String(u"end") : String(u"right");
    }
    return u"";
}

HeightRule NrxTableEnum::XmlToHeightRule(const String& token) {
    if (IsToken(token, u"atLeast") || IsToken(token, u"at-least"))
        return HeightRule::AtLeast;
    if (IsToken(token, u"exact"))
        return HeightRule::Exactly;
    return HeightRule::Auto;
}

String NrxTableEnum::HeightRuleToXml(HeightRule value, bool isDocx) {
    switch (value) {
        case HeightRule::AtLeast:
            return isDocx ? String(u"atLeast") : String(u"at-least");
        case HeightRule::Exactly:
            return u"exact";
        case HeightRule::Auto:
            return u"auto";
    }
    return u"";
}

CellMerge NrxTableEnum::XmlToCellMerge(const String& token) {
    if (IsToken(token, u"restart"))
        return CellMerge::First;
    if (IsToken(token, u"continue"))
        return CellMerge::Previous;
    return CellMerge::None;
}

String NrxTableEnum::CellMergeToXml(CellMerge value) {
    switch (value) {
        case CellMerge::First:
            return u"restart";
        case CellMerge::Previous:
            return u"continue";
        default:
            return u"";
    }
}

CellVerticalAlignment NrxTableEnum::XmlToCellVerticalAlignment(const String& token) {
    if (IsToken(token, u"center"))
        return CellVerticalAlignment::Center;
    if (IsToken(token, u"bottom"))
        return CellVerticalAlignment::Bottom;
    return CellVerticalAlignment::Top;
}

String NrxTableEnum::CellVerticalAlignmentToXml(CellVerticalAlignment value) {
    switch (value) {
        case CellVerticalAlignment::Top:
            return u"top";
        case CellVerticalAlignment::Center:
            return u"center";
        case CellVerticalAlignment::Bottom:
            return u"bottom";
    }
    return u"";
}

}  // namespace Quiren::Tarnel::WordML
