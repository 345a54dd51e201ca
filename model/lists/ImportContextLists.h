// The list view of an import context: what list import needs, read from the editing subsystem's
// ImportContext and its destination style sheet.
#pragma once

#include "model/lists/IListImportContext.h"

namespace Quiren::Tarnel {
class ImportContext;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Lists {

class ImportContextLists final : public IListImportContext {
public:
    // Borrows `context` for the call it serves.
    explicit ImportContextLists(ImportContext& context) noexcept : context_(context) {}

    [[nodiscard]] DocumentBase* SrcDoc() const override;
    [[nodiscard]] DocumentBase* DstDoc() const override;
    [[nodiscard]] std::optional<int32_t> GetImported(IdMap map, int32_t srcId) const override;
    void SetImported(IdMap map, int32_t srcId, int32_t dstId) override;
    [[nodiscard]] bool HasImportedValue(IdMap map, int32_t dstId) const override;
    [[nodiscard]] bool CanReuseListDefId(int32_t id) const override;
    void SetNonReusableListDefId(int32_t id) override;
    [[nodiscard]] bool IsImported(const Style* style) const override;
    Style* ImportStyle(Style* srcStyle) override;
    int32_t CopyStyle(Style* srcStyle) override;

private:
    ImportContext& context_;  // not owned: outlives this view
};

}  // namespace Quiren::Tarnel::Lists
