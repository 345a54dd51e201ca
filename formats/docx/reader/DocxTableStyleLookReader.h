// Reads "tblLook": which parts of a table style apply to a table (first and last row and column,
// row and column bands). The value is a hexadecimal bit set in which the two band bits mean "no
// bands"; the attributes of later editions then switch single flags. Keeps no state.
#pragma once

#include "model/tables/properties/TableStyleOptions.h"

namespace Quiren::Tarnel::Saving {
class OoxmlComplianceInfo;
}
namespace Quiren::Tarnel::WordML {
class NrxXmlReader;
}

namespace Quiren::Tarnel::Docx {

class DocxTableStyleLookReader {
public:
    DocxTableStyleLookReader() = delete;

    // The flags of the current "tblLook" (the reader stays on the element). Without "val" the
    // flags start from the default (first row, first column, row bands). A "val" that is not
    // hexadecimal raises the format error; an on/off attribute outside the on/off words raises the
    // on/off error. Each flag attribute marks `compliance` (may be null) transitional.
    [[nodiscard]] static Tables::TableStyleOptions ReadTableStyleLook(
        WordML::NrxXmlReader& xml, Saving::OoxmlComplianceInfo* compliance);
};

}  // namespace Quiren::Tarnel::Docx
