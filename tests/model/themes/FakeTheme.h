// A theme for tests: font names per slot and a colour scheme.
#pragma once

#include <map>

#include "drawing/dml/format/DmlColor.h"
#include "drawing/dml/format/DmlFill.h"
#include "drawing/dml/format/DmlOutline.h"
#include "model/themes/FormatScheme.h"
#include "model/themes/IThemeProvider.h"
#include "model/themes/ThemeColors.h"

namespace Quiren::Tarnel::Testing {

class FakeTheme : public Drawing::Core::Dml::Themes::IThemeProvider {
public:
    FakeTheme() : colors_(MakeRef<Themes::ThemeColors>()) {}

    void SetFont(Themes::ThemeFontCore slot, const String& name) { fonts_[slot] = name; }
    void SetColor(Themes::ThemeColor slot, Quiren::Drawing::DrColor color) {
        colors_->AddColor(Drawing::Core::Dml::DmlColor::CreateFromDrColor(color), static_cast<int32_t>(slot));
    }

    String GetFontName(Themes::ThemeFontCore font) const override {
        auto it = fonts_.find(font);
        return it == fonts_.end() ? String() : it->second;
    }
    Ref<Drawing::Core::Dml::DmlColor> GetThemeColor(Themes::ThemeColor color) const override {
        Ref<Drawing::Core::Dml::DmlColor> found = colors_->GetColor(color);
        return found ? found->Clone() : nullptr;
    }
    Ref<Drawing::Core::Dml::DmlFill> GetBackgroundFillStyle(int32_t) const override { return nullptr; }
    Ref<Drawing::Core::Dml::DmlFill> GetFillStyle(int32_t) const override { return nullptr; }
    Ref<Drawing::Core::Dml::DmlOutline> GetLineStyle(int32_t) const override { return nullptr; }
    Ref<Themes::EffectStyle> GetEffectStyle(int32_t) const override { return nullptr; }
    void OnChange() override {}

private:
    std::map<Themes::ThemeFontCore, String> fonts_;
    Ref<Themes::ThemeColors> colors_;
};

}  // namespace Quiren::Tarnel::Testing
