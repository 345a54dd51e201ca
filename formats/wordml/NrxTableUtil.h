// Small table helpers the table readers and writers of both dialects share: a table or row
// attribute looked up along a table style's base chain, the conversions of the style-options
// flags (the markup spells the two band flags negatively), and floating-table positions, which
// are stored one below the value the markup carries.
#pragma once

#include <cstdint>

#include "model/tables/properties/TableStyleOptions.h"

namespace Quiren::Tarnel {
class AttrCollection;
class DocumentBase;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::Tables {
class TablePr;
}

namespace Quiren::Tarnel::WordML {

class NrxTableUtil {
public:
    NrxTableUtil() = delete;

    // Whether the table style the properties name, or a table style among its bases, holds the
    // key directly in its row or table properties. The walk stops at the first style that is not a
    // table style and at a style already visited (base chains from files may loop).
    [[nodiscard]] static bool HasAttrInTableStyles(const DocumentBase& document, const Tables::TablePr& pr,
                                                   int32_t key);
    [[nodiscard]] static Tables::TableStyleOptions TableStyleOptionsToNrx(
        Tables::TableStyleOptions flags) noexcept;
    [[nodiscard]] static Tables::TableStyleOptions NrxToTableStyleOptions(
        Tables::TableStyleOptions flags) noexcept;
    // 0 stores nothing; any other value is stored less one (the lowest value stays as it is).
    static void SetPositionAttribute(AttrCollection& collection, int32_t key, int32_t value);
};

}  // namespace Quiren::Tarnel::WordML
