// Helpers the table readers and the post-read fix-ups share.
//
// FIXME: only the table-style lookup is here; the style-option flag conversion and the
// table-position attribute rule come with the table grid reader.
#pragma once

#include <cstdint>

namespace Quiren::Tarnel {
class DocumentBase;
}
namespace Quiren::Tarnel::Tables {
class TablePr;
}

namespace Quiren::Tarnel::WordML {

class NrxTableUtil {
public:
    NrxTableUtil() = delete;

    // True when the table style at the properties' style index, or a table style it is based on,
    // holds `key` directly in its row or table properties. The walk stops at the first style that
    // is not a table style, and at a style met again (a base chain read from a file may loop).
    [[nodiscard]] static bool HasAttrInTableStyles(const DocumentBase& document,
                                                   const Tables::TablePr& tablePr, int32_t key);
};

}  // namespace Quiren::Tarnel::WordML
