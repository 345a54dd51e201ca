// What importing lists between two documents needs from the import context: the two documents,
// the id maps of the import, the reuse rule for definition ids and the style import.
// ImportContextLists forwards to the editing subsystem's ImportContext.
#pragma once

#include <cstdint>
#include <optional>

namespace Quiren::Tarnel {
class DocumentBase;
class Style;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Lists {

class IListImportContext {
public:
    // The three maps of an import, from source ids to destination ids.
    enum class IdMap { ListIds, ListDefIds, PictureBulletIds };

    virtual ~IListImportContext() = default;
    [[nodiscard]] virtual DocumentBase* SrcDoc() const = 0;
    [[nodiscard]] virtual DocumentBase* DstDoc() const = 0;
    [[nodiscard]] virtual std::optional<int32_t> GetImported(IdMap map, int32_t srcId) const = 0;
    virtual void SetImported(IdMap map, int32_t srcId, int32_t dstId) = 0;
    // Whether some source id maps to `dstId`.
    [[nodiscard]] virtual bool HasImportedValue(IdMap map, int32_t dstId) const = 0;
    // False when the source numbering is kept or `id` is the one marked non-reusable.
    [[nodiscard]] virtual bool CanReuseListDefId(int32_t id) const = 0;
    virtual void SetNonReusableListDefId(int32_t id) = 0;
    // The style's istd is recorded among the styles imported in this context.
    [[nodiscard]] virtual bool IsImported(const Style* style) const = 0;
    // The destination style for a source style (imported when needed), or null.
    virtual Style* ImportStyle(Style* srcStyle) = 0;
    // The destination istd of a source style copied between style sheets.
    virtual int32_t CopyStyle(Style* srcStyle) = 0;
};

}  // namespace Quiren::Tarnel::Lists
