#include "model/themes/ThemeObjectDefaults.h"

namespace Quiren::Tarnel::Themes {

namespace {

template <typename T>
auto CloneOf(const Ref<T>& value) -> decltype(value->Clone()) {
    return value ? value->Clone() : nullptr;
}

}  // namespace

Ref<DefaultShapeProperties> DefaultShapeProperties::Clone() const {
    auto copy = MakeRef<DefaultShapeProperties>();
    copy->fill_ = CloneOf(fill_);
    copy->outline_ = CloneOf(outline_);
    copy->effects_ = CloneOf(effects_);
    copy->scene_ = CloneOf(scene_);
    copy->shape_ = CloneOf(shape_);
    copy->bwMode_ = bwMode_;
    return copy;
}

Ref<DefaultShapeDefinition> DefaultShapeDefinition::Clone() const {
    auto copy = MakeRef<DefaultShapeDefinition>();
    copy->shapePr_ = CloneOf(shapePr_);
    return copy;
}

Ref<ThemeObjectDefaults> ThemeObjectDefaults::Clone() const {
    auto copy = MakeRef<ThemeObjectDefaults>();
    copy->shape_ = CloneOf(shape_);
    copy->line_ = CloneOf(line_);
    copy->text_ = CloneOf(text_);
    copy->sourceMarkup_ = sourceMarkup_;
    return copy;
}

}  // namespace Quiren::Tarnel::Themes
