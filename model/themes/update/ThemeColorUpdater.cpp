#include "model/themes/update/ThemeColorUpdater.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "model/document/Document.h"
#include "model/formatting/Border.h"
#include "model/formatting/OfficeColor.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/Shading.h"
#include "model/styles/ConditionalStyle.h"
#include "model/styles/ConditionalStyleCollection.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/themes/Theme.h"

namespace Quiren::Tarnel::Themes {

namespace {

using Quiren::Drawing::DrColor;

const Theme* ThemeOf(const DocumentBase* document) {
    auto* owner = dynamic_cast<const Document*>(document);
    return owner ? owner->ThemeIfAny() : nullptr;
}

String DirectString(const AttrCollection& attrs, int32_t key) {
    AttrValue value = attrs.GetDirectAttr(key);
    return value.GetKind() == AttrValue::Kind::String ? value.AsString() : String();
}

template <typename T>
T* DirectObject(const AttrCollection* attrs, int32_t key) {
    return attrs ? attrs->GetDirectAttr(key).As<T>() : nullptr;
}

template <typename Keys>
void UpdateBorders(const AttrCollection* attrs, const Keys& keys, const Theme* theme) {
    for (int32_t key : keys)
        ThemeColorUpdater::UpdateBorderColorFromTheme(DirectObject<Border>(attrs, key), theme);
}

template <typename Keys>
void ResetBorders(const AttrCollection* attrs, const Keys& keys) {
    for (int32_t key : keys)
        ThemeColorRemover::ResetBorderThemeAttrs(DirectObject<Border>(attrs, key));
}

// The keys of a row's borders in the order of their border types.
std::array<int32_t, 6> RowBorderKeys() {
    std::array<int32_t, 6> keys{};
    for (size_t i = 0; i < keys.size(); ++i)
        keys[i] = Tables::TablePr::kPossibleBorderKeys[i].Key;
    return keys;
}

}  // namespace

void ThemeColorUpdater::Update(DocumentBase* document) {
    if (document)
        Update(document->Styles(), ThemeOf(document));
}

void ThemeColorUpdater::Update(StyleCollection* styles, const Theme* theme) {
    if (!styles || !theme)
        return;
    for (int32_t i = 0; i < styles->Count(); ++i)
        Update(styles->StyleAt(i), theme);
}

void ThemeColorUpdater::Update(Style* style, const Theme* theme) {
    if (auto* tableStyle = dynamic_cast<TableStyle*>(style)) {
        if (ConditionalStyleCollection* conditional = tableStyle->ConditionalStylesIfAny()) {
            for (const Ref<ConditionalStyle>& entry : conditional->DefinedStyles()) {
                if (!entry || !entry->HasCellFormatting())
                    continue;
                if (auto* shading = DirectObject<Shading>(entry->CellPr(), Tables::CellPr::kShading))
                    UpdateShadingColorFromTheme(shading, theme);
            }
        }
    }
    ApplyTheme(style->ParaPr(), theme);
}

void ThemeColorUpdater::ApplyTheme(ParaPr* paraPr, const Theme* theme) {
    // In the order of the border types.
    static constexpr std::array<int32_t, 6> kParagraphBorders = {1370, 1360, 1380, 1350, 1390, 1400};
    UpdateBorders(paraPr, kParagraphBorders, theme);
}

void ThemeColorUpdater::Update(Tables::Row* row) {
    const Theme* theme = ThemeOf(row->Document());
    if (!theme)
        return;
    Tables::TablePr* tablePr = row->TablePr();
    if (auto* shading = DirectObject<Shading>(tablePr, Tables::TablePr::kShading))
        UpdateShadingColorFromTheme(shading, theme);
    UpdateBorders(tablePr, RowBorderKeys(), theme);
}

void ThemeColorUpdater::Update(Tables::Cell* cell) {
    const Theme* theme = ThemeOf(cell->Document());
    if (!theme)
        return;
    Tables::CellPr* cellPr = cell->CellPr();
    if (auto* shading = DirectObject<Shading>(cellPr, Tables::CellPr::kShading))
        UpdateShadingColorFromTheme(shading, theme);
    UpdateBorders(cellPr, Tables::CellPr::kAllBorderKeys, theme);
}

void ThemeColorUpdater::Update(RunPr* runPr, const Theme* theme) {
    String name = DirectString(*runPr, RunPr::kThemeColor);
    if (name.IsNull())
        return;
    std::optional<DrColor> resolved = OfficeColor::Resolve(name, DirectString(*runPr, RunPr::kThemeTint),
                                                           DirectString(*runPr, RunPr::kThemeShade), theme);
    if (!resolved || resolved->IsEmpty())
        return;
    AttrValue stored = runPr->GetDirectAttr(RunPr::kColor);
    DrColor current = RunPr::ColorOf(stored ? stored : RunPr::FetchDefaultAttr(RunPr::kColor));
    if (MaxComponentDelta(current, *resolved) > 3)
        runPr->SetAttr(RunPr::kColor, RunPr::ColorValue(*resolved));
}

void ThemeColorUpdater::UpdateShadingColorFromTheme(Shading* shading, const Theme* theme) {
    if (std::optional<DrColor> fill = OfficeColor::Resolve(shading->ThemeFill(), shading->ThemeFillTint(),
                                                           shading->ThemeFillShade(), theme))
        shading->SetBackgroundPatternColorInternal(*fill);
    if (std::optional<DrColor> color =
            OfficeColor::Resolve(shading->ThemeColor(), shading->ThemeTint(), shading->ThemeShade(), theme))
        shading->SetForegroundPatternColorInternal(*color);
}

void ThemeColorUpdater::UpdateBorderColorFromTheme(Border* border, const Theme* theme) {
    if (!border || !theme)
        return;
    if (std::optional<DrColor> color = OfficeColor::Resolve(border->ThemeColorInternal(), border->ThemeTint(),
                                                            border->ThemeShade(), theme))
        border->SetColorInternal(*color);
}

int32_t ThemeColorUpdater::MaxComponentDelta(DrColor a, DrColor b) noexcept {
    return std::max({std::abs(a.R() - b.R()), std::abs(a.G() - b.G()), std::abs(a.B() - b.B())});
}

void ThemeColorRemover::ResetRowThemeAttrs(Tables::Row* row) {
    Tables::TablePr* tablePr = row->TablePr();
    ResetShadingThemeAttrs(DirectObject<Shading>(tablePr, Tables::TablePr::kShading));
    ResetBorders(tablePr, RowBorderKeys());
}

void ThemeColorRemover::ResetCellThemeAttrs(Tables::Cell* cell) {
    Tables::CellPr* cellPr = cell->CellPr();
    ResetShadingThemeAttrs(DirectObject<Shading>(cellPr, Tables::CellPr::kShading));
    ResetBorders(cellPr, Tables::CellPr::kAllBorderKeys);
}

void ThemeColorRemover::ResetShadingThemeAttrs(Shading* shading) {
    if (!shading)
        return;
    const String empty(u"");
    shading->SetThemeShade(empty);
    shading->SetThemeTint(empty);
    shading->SetThemeColor(empty);
    shading->SetThemeFillShade(empty);
    shading->SetThemeFillTint(empty);
    shading->SetThemeFill(empty);
}

void ThemeColorRemover::ResetBorderThemeAttrs(Border* border) {
    if (!border)
        return;
    const String empty(u"");
    border->SetThemeShade(empty);
    border->SetThemeTint(empty);
    border->SetThemeColorInternal(empty);
}

}  // namespace Quiren::Tarnel::Themes
