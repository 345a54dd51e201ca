#include "model/themes/ThemeFonts.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Themes {

void ThemeFonts::SetFontsForLoad(String latin, String eastAsian, String complexScript) noexcept {
    latin_ = std::move(latin);
    eastAsian_ = std::move(eastAsian);
    complexScript_ = std::move(complexScript);
}

void ThemeFonts::SetFont(String& font, const String& value) {
    if (NameOf(font).View() == (value.IsNull() ? std::u16string_view(u"") : value.View()))
        return;
    if (IsImmortal())
        throw InvalidOperationException(u"The built-in theme cannot be changed.");
    font = value.IsEmpty() ? String() : value;
    modified_ = true;
}

void ThemeFonts::AddSupplementalFont(Ref<ThemeSupplementalFont> font) {
    auto [found, added] = supplementalIndex_.emplace(font->Script().ToU16String(), supplemental_.size());
    if (added)
        supplemental_.push_back(std::move(font));
    else
        supplemental_[found->second] = std::move(font);
}

const ThemeSupplementalFont* ThemeFonts::GetSupplementalFont(const String& script) const {
    if (script.IsNull())
        return nullptr;
    auto found = supplementalIndex_.find(std::u16string(script.View()));
    return found == supplementalIndex_.end() ? nullptr : supplemental_[found->second].Get();
}

Ref<ThemeFonts> ThemeFonts::Clone() const {
    auto copy = MakeRef<ThemeFonts>();
    copy->complexScript_ = complexScript_;
    copy->eastAsian_ = eastAsian_;
    copy->latin_ = latin_;
    for (const Ref<ThemeSupplementalFont>& font : supplemental_)
        copy->supplemental_.push_back(font->Clone());
    copy->supplementalIndex_ = supplementalIndex_;
    copy->modified_ = modified_;
    return copy;
}

}  // namespace Quiren::Tarnel::Themes
