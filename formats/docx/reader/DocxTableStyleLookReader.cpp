#include "formats/docx/reader/DocxTableStyleLookReader.h"

#include <string_view>

#include "formats/wordml/NrxTableUtil.h"
#include "formats/wordml/NrxXmlReader.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/saving/OoxmlComplianceInfo.h"

namespace Quiren::Tarnel::Docx {

using Tables::TableStyleOptions;

namespace {

struct LookFlag {
    std::u16string_view name;
    TableStyleOptions flag;
    // The attribute names what is absent ("noHBand"), so on clears the flag.
    bool negated;
};

constexpr LookFlag kLookFlags[] = {
    {u"firstRow", TableStyleOptions::FirstRow, false},
    {u"lastRow", TableStyleOptions::LastRow, false},
    {u"firstColumn", TableStyleOptions::FirstColumn, false},
    {u"lastColumn", TableStyleOptions::LastColumn, false},
    {u"noHBand", TableStyleOptions::RowBands, true},
    {u"noVBand", TableStyleOptions::ColumnBands, true},
};

const LookFlag* FindFlag(std::u16string_view name) {
    for (const LookFlag& flag : kLookFlags)
        if (flag.name == name)
            return &flag;
    return nullptr;
}

}  // namespace

TableStyleOptions DocxTableStyleLookReader::ReadTableStyleLook(WordML::NrxXmlReader& xml,
                                                               Saving::OoxmlComplianceInfo* compliance) {
    xml.MoveToElement();
    const String val = xml.ReadVal();
    int32_t flags = String::IsNullOrEmpty(val)
                        ? static_cast<int32_t>(TableStyleOptions::Default)
                        : static_cast<int32_t>(WordML::NrxTableUtil::NrxToTableStyleOptions(
                              static_cast<TableStyleOptions>(WordML::NrxXmlUtil::HexToInt(val))));
    while (xml.MoveToNextAttribute()) {
        const String name = xml.LocalName();
        const LookFlag* flag = FindFlag(name.View());
        if (!flag)
            continue;
        const bool on = xml.ValueAsBool() != flag->negated;
        if (compliance)
            compliance->MarkAsIsoTransitional();
        if (on)
            flags |= static_cast<int32_t>(flag->flag);
        else
            flags &= ~static_cast<int32_t>(flag->flag);
    }
    xml.MoveToElement();
    return static_cast<TableStyleOptions>(flags);
}

}  // namespace Quiren::Tarnel::Docx
