// The state machine behind one table a document builder is building: no table, between rows, in
// a row between cells, in a cell. Each operation checks its state first.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel {

class DocumentBuilder;

enum class TableState : int32_t { NoTable = 0, InTable = 1, InRow = 2, InCell = 3 };

class TableBuilder final : public Object {
public:
    TableBuilder(DocumentBuilder& builder, bool contextTableFormatting) noexcept
        : builder_(builder), contextTableFormatting_(contextTableFormatting) {}

    [[nodiscard]] TableState State() const noexcept { return state_; }
    [[nodiscard]] Tables::Table* Table() const noexcept { return table_.Get(); }

    Tables::Table* StartTable();
    void StartRow();
    void StartCell();
    void EndCell();
    Tables::Row* EndRow();
    Tables::Table* EndTable();

private:
    DocumentBuilder& builder_;  // owns this table builder
    bool contextTableFormatting_;
    TableState state_ = TableState::NoTable;
    Ref<Tables::Table> table_;
    Ref<Tables::Row> row_;
};

}  // namespace Quiren::Tarnel
