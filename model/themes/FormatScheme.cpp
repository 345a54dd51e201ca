#include "model/themes/FormatScheme.h"

namespace Quiren::Tarnel::Themes {

namespace {

template <typename T>
Ref<T> Lookup(const std::vector<Ref<T>>& list, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        return list.back();
    return list[static_cast<size_t>(index)];
}

template <typename T>
int32_t Append(std::vector<Ref<T>>& list, Ref<T> entry) {
    list.push_back(std::move(entry));
    return static_cast<int32_t>(list.size()) - 1;
}

template <typename T, typename R>
void CloneInto(const std::vector<Ref<T>>& from, std::vector<Ref<R>>& to) {
    to.reserve(from.size());
    for (const Ref<T>& entry : from)
        to.push_back(entry->Clone());
}

}  // namespace

Ref<EffectStyle> EffectStyle::Clone() const {
    auto copy = MakeRef<EffectStyle>();
    if (scene_)
        copy->scene_ = scene_->Clone();
    if (shape_)
        copy->shape_ = shape_->Clone();
    if (effects_)
        copy->effects_ = effects_->Clone();
    return copy;
}

Ref<Drawing::Core::Dml::DmlFill> FormatScheme::GetBackgroundFillStyle(int32_t index) const {
    if (backgroundFills_.empty())
        return MakeRef<Drawing::Core::Dml::DmlNoFill>();
    return Lookup(backgroundFills_, index);
}

Ref<Drawing::Core::Dml::DmlFill> FormatScheme::GetFillStyle(int32_t index) const {
    if (fills_.empty())
        return MakeRef<Drawing::Core::Dml::DmlNoFill>();
    return Lookup(fills_, index);
}

Ref<Drawing::Core::Dml::DmlOutline> FormatScheme::GetLineStyle(int32_t index) const {
    if (lines_.empty())
        return MakeRef<DmlOutline>();
    return Lookup(lines_, index);
}

Ref<EffectStyle> FormatScheme::GetEffectStyle(int32_t index) const {
    if (effects_.empty())
        return MakeRef<EffectStyle>();
    return Lookup(effects_, index);
}

int32_t FormatScheme::AddBackgroundFillStyle(Ref<DmlFill> fill) {
    return Append(backgroundFills_, std::move(fill));
}

int32_t FormatScheme::AddFillStyle(Ref<DmlFill> fill) {
    return Append(fills_, std::move(fill));
}

int32_t FormatScheme::AddLineStyle(Ref<DmlOutline> line) {
    return Append(lines_, std::move(line));
}

int32_t FormatScheme::AddEffectStyle(Ref<EffectStyle> effect) {
    return Append(effects_, std::move(effect));
}

Ref<FormatScheme> FormatScheme::Clone() const {
    auto copy = MakeRef<FormatScheme>();
    CloneInto(backgroundFills_, copy->backgroundFills_);
    CloneInto(fills_, copy->fills_);
    CloneInto(lines_, copy->lines_);
    CloneInto(effects_, copy->effects_);
    copy->name_ = name_;
    copy->sourceMarkup_ = sourceMarkup_;
    return copy;
}

void FormatScheme::MakeFrozen() noexcept {
    for (auto* list : {&backgroundFills_, &fills_})
        for (const Ref<DmlFill>& entry : *list)
            entry->MakeImmortal();
    for (const Ref<DmlOutline>& entry : lines_)
        entry->MakeImmortal();
    for (const Ref<EffectStyle>& entry : effects_)
        entry->MakeImmortal();
    if (sourceMarkup_)
        sourceMarkup_->MakeImmortal();
    MakeImmortal();
}

}  // namespace Quiren::Tarnel::Themes
