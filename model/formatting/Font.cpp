#include "model/formatting/Font.h"

#include "base/core/Exceptions.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/RunPr.h"

namespace Quiren::Tarnel {

Font::Font(IRunAttrSource* source, Ref<RunPr> ownSource) noexcept
    : source_(source), ownSource_(std::move(ownSource)) {}

Ref<Font> Font::MakeFont() {
    Ref<RunPr> runPr = RunPr::Create();
    IRunAttrSource* source = runPr.Get();
    return Ref<Font>(new Font(source, std::move(runPr)));
}

Ref<Font> Font::MakeFont(IRunAttrSource* source) {
    if (!source)
        throw ArgumentNullException(u"parent");
    return Ref<Font>(new Font(source, nullptr));
}

AttrValue Font::FetchAttr(int32_t key) const {
    AttrValue direct = source_->GetDirectRunAttr(key);
    if (direct.IsNull())
        return source_->FetchInheritedRunAttr(key);
    if (direct.GetKind() == AttrValue::Kind::BoolEx)
        return AttrValue::FromBoolEx(direct.AsBoolEx().ResolveFetchInheritedRunAttr(*source_, key));
    return direct;
}

bool Font::GetBool(int32_t key) const {
    return FetchAttr(key).AsBoolEx().ToBool();
}

bool Font::ComplexScript() const {
    return GetBool(RunPr::kComplexScript);
}

String Font::NameFarEast() const {
    return FetchAttr(RunPr::kNameFarEast).Cast<ComplexFontName>()->Name();
}

Themes::ThemeFont Font::ThemeFontFarEast() const {
    return FetchAttr(RunPr::kNameFarEast).Cast<ComplexFontName>()->ThemeFont();
}

int32_t Font::LocaleIdFarEast() const {
    return FetchAttr(RunPr::kLocaleIdFarEast).AsInt32();
}

CharacterCategory Font::CharacterCategoryHint() const {
    return FetchAttr(RunPr::kCharacterCategoryHint).AsEnum<CharacterCategory>();
}

}  // namespace Quiren::Tarnel
