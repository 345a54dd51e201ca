// Repairs tables before a flow-format save so that every writer may rely on them: no empty tables
// or rows, rows within the limits the word processor opens (height, width, cells per row),
// consistent cell widths and merges, floating properties that do not contradict each other. Rows
// whose shared HTML block formatting it expands into their table properties are remembered and
// put back by Revert after the save; every other repair stays.
//
// The pre-save walk creates one per save and hands it tables, rows and cells; the save
// information is the caller's and outlives the validator.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/nodes/VisitorAction.h"
#include "model/tables/Row.h"
#include "model/validation/DocumentValidatorActions.h"
#include "model/warnings/WarningSource.h"
#include "model/warnings/WarningType.h"

namespace Quiren::Tarnel {
class SaveInfo;
}

namespace Quiren::Tarnel::Tables {
class Cell;
class Row;
class Table;
}  // namespace Quiren::Tarnel::Tables

namespace Quiren::Tarnel {

class TableValidator {
public:
    // The save-action bits this validator reads.
    static constexpr int32_t kNormalizeHorizontalMerge = 32;
    static constexpr int32_t kExplicitAutoPreferredWidth = 256;
    static constexpr int32_t kWordTableLimits = 2048;
    // 22 inches: the tallest row and the widest table the word processor opens.
    static constexpr int32_t kMaxRowHeight = 31680;
    static constexpr int32_t kMaxTableWidth = 31680;
    static constexpr int32_t kMaxCellsPerRow = 63;

    TableValidator(DocumentValidatorActions actions, SaveInfo& saveInfo) noexcept
        : TableValidator(static_cast<int32_t>(actions), saveInfo) {}
    // The same from the action bits (tests use the constants above).
    TableValidator(int32_t saveActions, SaveInfo& saveInfo) noexcept;
    ~TableValidator();
    TableValidator(const TableValidator&) = delete;
    TableValidator& operator=(const TableValidator&) = delete;

    VisitorAction VisitTableStart(Tables::Table& table);
    // May remove the table: the caller must not use it afterwards unless it still has a parent.
    VisitorAction VisitTableEnd(Tables::Table& table);
    // With the word processor's limits, a row of 64 cells or more throws InvalidOperationException.
    VisitorAction VisitRowStart(Tables::Row& row);
    // May remove the row (see VisitTableEnd).
    VisitorAction VisitRowEnd(Tables::Row& row);
    VisitorAction VisitCellStart(Tables::Cell& cell);

    // Takes the expanded HTML block formatting off the rows again.
    void Revert();

    // A negative grid-before or grid-after set directly on the row is removed.
    static void RemoveInvalidAttributes(Tables::Row& row);

    // Exposed for tests: the width tolerance in twips (1 mm).
    [[nodiscard]] static int32_t WidthTolerance() noexcept;

private:
    bool UpdateLayoutOnce(Tables::Table& table);
    void CheckWidth(Tables::Table& table);
    void ShrinkCells(Tables::Table& table, int32_t width);
    void Warn(WarningType type, WarningSource source, const String& text) const;

    bool wordTableLimits_;
    bool normalizeHorizontalMerge_;
    bool explicitAutoPreferredWidth_;
    SaveInfo& saveInfo_;
    std::unordered_set<const Tables::Table*> updatedTables_;
    std::vector<Ref<Tables::Row>> expandedRows_;  // held: Revert must not meet a freed row
};

}  // namespace Quiren::Tarnel
