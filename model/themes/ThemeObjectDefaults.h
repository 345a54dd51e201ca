// The object defaults of a theme: the default properties of new shapes, lines and text boxes.
//
// FIXME: a definition holds its shape properties only; the text body properties, list styles and
// shape style join with the DrawingML text and style models, the transform, geometry and extension
// list of the shape properties with the DrawingML shape model, `GetDmlChartSpPr` with the chart
// model.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "drawing/dml/format/DmlEffects.h"
#include "drawing/dml/format/DmlFill.h"
#include "drawing/dml/format/DmlOutline.h"
#include "drawing/dml/format/DmlRawMarkup.h"

namespace Quiren::Tarnel::Themes {

class DefaultShapeProperties final : public Object {
public:
    // No black-and-white mode given.
    static constexpr int32_t kNoBWMode = 255;

    [[nodiscard]] Drawing::Core::Dml::DmlFill* Fill() const noexcept { return fill_.Get(); }
    void SetFill(Ref<Drawing::Core::Dml::DmlFill> value) noexcept { fill_ = std::move(value); }
    [[nodiscard]] Drawing::Core::Dml::DmlOutline* Outline() const noexcept { return outline_.Get(); }
    void SetOutline(Ref<Drawing::Core::Dml::DmlOutline> value) noexcept { outline_ = std::move(value); }
    [[nodiscard]] Drawing::Core::Dml::DmlShapeEffectsCollection* Effects() const noexcept {
        return effects_.Get();
    }
    void SetEffects(Ref<Drawing::Core::Dml::DmlShapeEffectsCollection> value) noexcept {
        effects_ = std::move(value);
    }
    [[nodiscard]] Drawing::Core::Dml::DmlScene3DProperties* Scene3DProperties() const noexcept {
        return scene_.Get();
    }
    void SetScene3DProperties(Ref<Drawing::Core::Dml::DmlScene3DProperties> value) noexcept {
        scene_ = std::move(value);
    }
    [[nodiscard]] Drawing::Core::Dml::DmlShape3DProperties* Shape3DProperties() const noexcept {
        return shape_.Get();
    }
    void SetShape3DProperties(Ref<Drawing::Core::Dml::DmlShape3DProperties> value) noexcept {
        shape_ = std::move(value);
    }
    [[nodiscard]] int32_t BWMode() const noexcept { return bwMode_; }
    void SetBWMode(int32_t value) noexcept { bwMode_ = value; }

    [[nodiscard]] Ref<DefaultShapeProperties> Clone() const;

private:
    Ref<Drawing::Core::Dml::DmlFill> fill_;
    Ref<Drawing::Core::Dml::DmlOutline> outline_;
    Ref<Drawing::Core::Dml::DmlShapeEffectsCollection> effects_;
    Ref<Drawing::Core::Dml::DmlScene3DProperties> scene_;
    Ref<Drawing::Core::Dml::DmlShape3DProperties> shape_;
    int32_t bwMode_ = kNoBWMode;
};

class DefaultShapeDefinition final : public Object {
public:
    [[nodiscard]] DefaultShapeProperties* ShapePr() const noexcept { return shapePr_.Get(); }
    void SetShapePr(Ref<DefaultShapeProperties> value) noexcept { shapePr_ = std::move(value); }
    [[nodiscard]] Ref<DefaultShapeDefinition> Clone() const;

private:
    Ref<DefaultShapeProperties> shapePr_;
};

class ThemeObjectDefaults final : public Object {
public:
    [[nodiscard]] DefaultShapeDefinition* ShapeDefaults() const noexcept { return shape_.Get(); }
    void SetShapeDefaults(Ref<DefaultShapeDefinition> value) noexcept { shape_ = std::move(value); }
    [[nodiscard]] DefaultShapeDefinition* LineDefaults() const noexcept { return line_.Get(); }
    void SetLineDefaults(Ref<DefaultShapeDefinition> value) noexcept { line_ = std::move(value); }
    [[nodiscard]] DefaultShapeDefinition* TextDefaults() const noexcept { return text_.Get(); }
    void SetTextDefaults(Ref<DefaultShapeDefinition> value) noexcept { text_ = std::move(value); }
    // The defaults' markup as a package gave it, or null: while the definitions are not read, a
    // theme read from a package keeps them this way and writes them back unchanged.
    [[nodiscard]] Drawing::Core::Dml::DmlRawMarkup* SourceMarkup() const noexcept {
        return sourceMarkup_.Get();
    }
    void SetSourceMarkup(Ref<Drawing::Core::Dml::DmlRawMarkup> value) noexcept {
        sourceMarkup_ = std::move(value);
    }
    // Copies of the present definitions.
    [[nodiscard]] Ref<ThemeObjectDefaults> Clone() const;

private:
    Ref<DefaultShapeDefinition> shape_;
    Ref<DefaultShapeDefinition> line_;
    Ref<DefaultShapeDefinition> text_;
    Ref<Drawing::Core::Dml::DmlRawMarkup> sourceMarkup_;  // immutable, shared by copies
};

}  // namespace Quiren::Tarnel::Themes
