// A theme's format scheme: the fill, line, effect and background-fill styles that shapes name by
// index through their style matrix, and the effect style entry.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "drawing/dml/format/DmlEffects.h"
#include "drawing/dml/format/DmlFill.h"
#include "drawing/dml/format/DmlOutline.h"
#include "drawing/dml/format/DmlRawMarkup.h"

namespace Quiren::Tarnel::Themes {

// The 3-D scene, 3-D shape and effect list of one effect style; each may be absent.
class EffectStyle final : public Object {
public:
    using DmlScene3DProperties = Drawing::Core::Dml::DmlScene3DProperties;
    using DmlShape3DProperties = Drawing::Core::Dml::DmlShape3DProperties;
    using DmlShapeEffectsCollection = Drawing::Core::Dml::DmlShapeEffectsCollection;

    [[nodiscard]] DmlScene3DProperties* Scene3DProperties() const noexcept { return scene_.Get(); }
    void SetScene3DProperties(Ref<DmlScene3DProperties> value) noexcept { scene_ = std::move(value); }
    [[nodiscard]] DmlShape3DProperties* Shape3DProperties() const noexcept { return shape_.Get(); }
    void SetShape3DProperties(Ref<DmlShape3DProperties> value) noexcept { shape_ = std::move(value); }
    [[nodiscard]] DmlShapeEffectsCollection* Effects() const noexcept { return effects_.Get(); }
    void SetEffects(Ref<DmlShapeEffectsCollection> value) noexcept { effects_ = std::move(value); }

    // Clones of the present members.
    [[nodiscard]] virtual Ref<EffectStyle> Clone() const;

private:
    Ref<DmlScene3DProperties> scene_;
    Ref<DmlShape3DProperties> shape_;
    Ref<DmlShapeEffectsCollection> effects_;
};

class FormatScheme final : public Object {
public:
    using DmlFill = Drawing::Core::Dml::DmlFill;
    using DmlOutline = Drawing::Core::Dml::DmlOutline;

    // The stored entry at the zero-based index; the last one for an index past the end; a new
    // default entry (no fill, a default line, an empty effect style) when the list is empty. A
    // negative index is treated as past the end.
    [[nodiscard]] Ref<DmlFill> GetBackgroundFillStyle(int32_t index) const;
    [[nodiscard]] Ref<DmlFill> GetFillStyle(int32_t index) const;
    [[nodiscard]] Ref<DmlOutline> GetLineStyle(int32_t index) const;
    [[nodiscard]] Ref<EffectStyle> GetEffectStyle(int32_t index) const;

    // Each returns the new entry's index.
    int32_t AddBackgroundFillStyle(Ref<DmlFill> fill);
    int32_t AddFillStyle(Ref<DmlFill> fill);
    int32_t AddLineStyle(Ref<DmlOutline> line);
    int32_t AddEffectStyle(Ref<EffectStyle> effect);

    [[nodiscard]] int32_t BackgroundFillStyleCount() const noexcept { return Count(backgroundFills_); }
    [[nodiscard]] int32_t FillStyleCount() const noexcept { return Count(fills_); }
    [[nodiscard]] int32_t LineStyleCount() const noexcept { return Count(lines_); }
    [[nodiscard]] int32_t EffectStyleCount() const noexcept { return Count(effects_); }

    [[nodiscard]] const String& Name() const noexcept { return name_; }
    void SetName(String value) noexcept { name_ = std::move(value); }
    // The scheme's markup as a package gave it, or null: while the style lists are not read, a
    // theme read from a package keeps its scheme this way and writes it back unchanged.
    [[nodiscard]] Drawing::Core::Dml::DmlRawMarkup* SourceMarkup() const noexcept {
        return sourceMarkup_.Get();
    }
    void SetSourceMarkup(Ref<Drawing::Core::Dml::DmlRawMarkup> value) noexcept {
        sourceMarkup_ = std::move(value);
    }

    // Every entry cloned, effect styles included: the built-in theme's scheme is shared by the
    // process and must not be reachable from a document's copy.
    [[nodiscard]] Ref<FormatScheme> Clone() const;
    // Pins the scheme and its entries for a theme shared by the process.
    void MakeFrozen() noexcept;

private:
    template <typename T>
    static int32_t Count(const std::vector<Ref<T>>& list) noexcept {
        return static_cast<int32_t>(list.size());
    }

    std::vector<Ref<DmlFill>> backgroundFills_;
    std::vector<Ref<DmlFill>> fills_;
    std::vector<Ref<DmlOutline>> lines_;
    std::vector<Ref<EffectStyle>> effects_;
    String name_;
    Ref<Drawing::Core::Dml::DmlRawMarkup> sourceMarkup_;  // immutable, shared by copies
};

}  // namespace Quiren::Tarnel::Themes
