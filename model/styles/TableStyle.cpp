#include "model/styles/TableStyle.h"

#include <unordered_set>

#include "base/util/ConvertUtilCore.h"
#include "model/formatting/BorderCollection.h"
#include "model/formatting/Shading.h"
#include "model/styles/ConditionalStyleCollection.h"
#include "model/tables/properties/PreferredWidth.h"

namespace Quiren::Tarnel {

namespace {

constexpr TableStyleOverrideType kLookupOrder[] = {
    TableStyleOverrideType::BottomRightCell,  TableStyleOverrideType::BottomLeftCell,
    TableStyleOverrideType::TopRightCell,     TableStyleOverrideType::TopLeftCell,
    TableStyleOverrideType::LastRow,          TableStyleOverrideType::FirstRow,
    TableStyleOverrideType::LastColumn,       TableStyleOverrideType::FirstColumn,
    TableStyleOverrideType::OddRowBanding,    TableStyleOverrideType::EvenRowBanding,
    TableStyleOverrideType::OddColumnBanding, TableStyleOverrideType::EvenColumnBanding,
};

// The lookup order reversed: later expansions overwrite earlier ones, so both give one precedence.
template <typename F>
void ForEachInExpansionOrder(F&& visit) {
    for (auto it = std::rbegin(kLookupOrder); it != std::rend(kLookupOrder); ++it)
        visit(*it);
}

bool Has(int32_t options, Tables::TableStyleOptions flag) noexcept {
    return (options & static_cast<int32_t>(flag)) != 0;
}

bool IsColumnRegion(TableStyleOverrideType type) noexcept {
    return type == TableStyleOverrideType::FirstColumn || type == TableStyleOverrideType::LastColumn ||
           type == TableStyleOverrideType::OddColumnBanding ||
           type == TableStyleOverrideType::EvenColumnBanding;
}

bool IsRowRegion(TableStyleOverrideType type) noexcept {
    return type == TableStyleOverrideType::FirstRow || type == TableStyleOverrideType::LastRow ||
           type == TableStyleOverrideType::OddRowBanding || type == TableStyleOverrideType::EvenRowBanding;
}

}  // namespace

Ref<TableStyle> TableStyle::Create() {
    return Ref<TableStyle>(new TableStyle());
}

TableStyle::TableStyle()
    : Style(kNil, String(), StyleType::Table, kNil),
      tablePr_(Tables::TablePr::Create()),
      rowPr_(Tables::TablePr::Create()),
      cellPr_(Tables::CellPr::Create()) {}

TableStyle::~TableStyle() = default;

void TableStyle::SetTablePr(Ref<Tables::TablePr> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    tablePr_ = std::move(value);
}

void TableStyle::SetRowPr(Ref<Tables::TablePr> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    rowPr_ = std::move(value);
}

void TableStyle::SetCellPr(Ref<Tables::CellPr> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    cellPr_ = std::move(value);
}

TableStyle* TableStyle::BaseTableStyle() const noexcept {
    return dynamic_cast<TableStyle*>(BaseStyle());
}

std::vector<const TableStyle*> TableStyle::ChainFromOutermost() const {
    std::vector<const TableStyle*> chain;
    std::unordered_set<const TableStyle*> seen;
    for (const TableStyle* style = this; style && seen.insert(style).second; style = style->BaseTableStyle())
        chain.push_back(style);
    return {chain.rbegin(), chain.rend()};
}

// Public properties.

bool TableStyle::AllowBreakAcrossPages() const {
    return FetchRowAttr(Tables::TablePr::kAllowBreakAcrossPages).AsBool();
}

void TableStyle::SetAllowBreakAcrossPages(bool value) {
    rowPr_->SetAttr(Tables::TablePr::kAllowBreakAcrossPages, AttrValue::FromBool(value));
    tablePr_->Remove(Tables::TablePr::kAllowBreakAcrossPages);
}

Tables::TableAlignment TableStyle::Alignment() const {
    return FetchRowAttr(Tables::TablePr::kAlignment).AsEnum<Tables::TableAlignment>();
}

void TableStyle::SetAlignment(Tables::TableAlignment value) {
    rowPr_->SetAlignment(value);
    tablePr_->SetAlignment(value);
}

double TableStyle::CellSpacing() const {
    const auto* spacing = FetchRowAttr(Tables::TablePr::kCellSpacing).As<Tables::PreferredWidth>();
    return spacing ? ConvertUtilCore::TwipToPoint(spacing->ValueRaw()) : 0;
}

void TableStyle::SetCellSpacing(double value) {
    rowPr_->SetCellSpacing(Tables::PreferredWidth::FromPointsSafe(value));
    tablePr_->SetCellSpacing(Tables::PreferredWidth::FromPointsSafe(value));
}

double TableStyle::LeftIndent() const {
    return ConvertUtilCore::TwipToPoint(FetchRowAttr(Tables::TablePr::kLeftIndent).AsInt32());
}

void TableStyle::SetLeftIndent(double value) {
    tablePr_->SetLeftIndent(ConvertUtilCore::PointToTwip(value));
    rowPr_->Remove(Tables::TablePr::kLeftIndent);
}

int32_t TableStyle::RowStripe() const {
    return FetchRowAttr(Tables::TablePr::kStyleRowBandSize).AsInt32();
}

void TableStyle::SetRowStripe(int32_t value) {
    tablePr_->SetAttr(Tables::TablePr::kStyleRowBandSize, AttrValue::FromInt32(value));
    rowPr_->Remove(Tables::TablePr::kStyleRowBandSize);
}

int32_t TableStyle::ColumnStripe() const {
    return FetchRowAttr(Tables::TablePr::kStyleColBandSize).AsInt32();
}

void TableStyle::SetColumnStripe(int32_t value) {
    tablePr_->SetAttr(Tables::TablePr::kStyleColBandSize, AttrValue::FromInt32(value));
    rowPr_->Remove(Tables::TablePr::kStyleColBandSize);
}

double TableStyle::GetPadding(int32_t tableKey, int32_t cellKey) const {
    int32_t twips = FetchRowAttr(tableKey).AsInt32();
    if (twips == 0)
        twips = FetchCellAttr(cellKey).AsInt32();
    return ConvertUtilCore::TwipToPoint(twips);
}

void TableStyle::SetPadding(int32_t tableKey, double points) {
    tablePr_->SetAttr(tableKey, AttrValue::FromInt32(ConvertUtilCore::PointToTwip(points)));
}

Tables::CellVerticalAlignment TableStyle::VerticalAlignment() const {
    return FetchCellAttr(Tables::CellPr::kVerticalAlignment).AsEnum<Tables::CellVerticalAlignment>();
}

void TableStyle::SetVerticalAlignment(Tables::CellVerticalAlignment value) {
    cellPr_->SetVerticalAlignment(value);
}

Shading* TableStyle::Shading() {
    if (Tarnel::Shading* shading = cellPr_->Shading())
        return shading;
    cellPr_->SetShading(Tarnel::Shading::MakeInherited(this, Tables::CellPr::kShading));
    return cellPr_->Shading();
}

BorderCollection* TableStyle::Borders() {
    if (!borders_)
        borders_.Reset(new BorderCollection(this, this));
    return borders_.Get();
}

ConditionalStyleCollection* TableStyle::ConditionalStyles() {
    if (!conditionalStyles_)
        conditionalStyles_.Reset(new ConditionalStyleCollection(this, this));
    return conditionalStyles_.Get();
}

void TableStyle::AddConditionalStyle(Ref<ConditionalStyle> style) {
    if (!style)
        throw ArgumentNullException(u"style");
    if (!ConditionalStyles()->ContainsTableStyleOverride(style->OverrideType()))
        conditionalStyles_->Add(std::move(style));
}

void TableStyle::ClearConditionalStyles() {
    if (conditionalStyles_)
        conditionalStyles_->Clear();
}

AttrCollection* TableStyle::GetCollection(int32_t kind) const {
    switch (kind) {
        case kRunKind:
            return Style::RunPr();
        case kParaKind:
            return Style::ParaPr();
        case kCellKind:
            return cellPr_.Get();
        default:
            throw InvalidOperationException(u"Unexpected AttrCollectionType value.");
    }
}

AttrCollection* TableStyle::FetchConditionalStylePr(TableStyleOverrideType type, int32_t kind) {
    if (kind != kRunKind && kind != kParaKind && kind != kCellKind)
        throw InvalidOperationException(u"Unknown AttrCollectionType value.");
    ConditionalStyle* style = ConditionalStyles()->Item(type);
    switch (kind) {
        case kRunKind:
            return style->RunPr();
        case kParaKind:
            return style->ParaPr();
        default:
            return style->CellPr();
    }
}

// Lookups.

AttrValue TableStyle::GetAttr(int32_t key, const TableCellFacts& facts, int32_t kind) const {
    std::unordered_set<const TableStyle*> seen;
    for (const TableStyle* style = this; style && seen.insert(style).second;
         style = style->BaseTableStyle()) {
        if (style->HasConditionalFormatting()) {
            for (TableStyleOverrideType type : kLookupOrder) {
                const ConditionalStyle* region = style->conditionalStyles_->Find(type);
                const AttrCollection* set = region ? region->GetCollection(kind) : nullptr;
                if (!set || !style->IsApplicable(facts, type))
                    continue;
                AttrValue value = set->GetDirectAttr(TransformCellBorderKey(type, facts, key));
                if (!value.IsNull())
                    return value;
            }
        }
        AttrValue own = style->GetCollection(kind)->GetDirectAttr(key);
        if (!own.IsNull())
            return own;
    }
    return nullptr;
}

TableCellFacts TableStyle::FactsIfNeeded(const Tables::Cell* cell) const {
    std::unordered_set<const TableStyle*> seen;
    for (const TableStyle* style = this; style && seen.insert(style).second; style = style->BaseTableStyle())
        if (style->HasConditionalFormatting())
            return GetCellFacts(cell);
    return {};
}

bool TableStyle::IsApplicable(const TableCellFacts& facts, TableStyleOverrideType type) const {
    using Tables::TableStyleOptions;
    if (static_cast<int32_t>(type) < 1 || static_cast<int32_t>(type) > 12)
        throw InvalidOperationException(u"Unexpected TableStyleOverrideType value.");
    // A row outside a table has no place among the table's regions.
    if (!facts.InTable)
        return false;
    const int32_t options = facts.Options;
    const bool lastRowOn = Has(options, TableStyleOptions::LastRow);
    const bool firstRowOn = Has(options, TableStyleOptions::FirstRow);
    const bool firstColumnOn = Has(options, TableStyleOptions::FirstColumn);
    const bool lastColumnOn = Has(options, TableStyleOptions::LastColumn);
    const ConditionalStyleCollection* regions = conditionalStyles_.Get();
    const auto defines = [&](TableStyleOverrideType region) {
        return regions && regions->ContainsTableStyleOverride(region);
    };
    const auto rowOdd = [&] {
        const int32_t size = tablePr_->StyleRowBandSize() > 0 ? tablePr_->StyleRowBandSize() : 1;
        const bool headerStyled =
            (firstRowOn || facts.FirstRowHeading) && defines(TableStyleOverrideType::FirstRow);
        return ((static_cast<int64_t>(facts.RowIndex) + (headerStyled ? 0 : 1)) / size & 1) != 0;
    };
    const auto columnOdd = [&] {
        const int32_t size = tablePr_->StyleColBandSize() > 0 ? tablePr_->StyleColBandSize() : 1;
        const bool firstColumnStyled = firstColumnOn && defines(TableStyleOverrideType::FirstColumn);
        return ((static_cast<int64_t>(facts.ColumnIndex) + (firstColumnStyled ? 0 : 1)) / size & 1) != 0;
    };
    const bool rowBandsOn = Has(options, TableStyleOptions::RowBands) && !(lastRowOn && facts.LastRow);
    switch (type) {
        case TableStyleOverrideType::FirstRow:
            return firstRowOn && facts.FirstRowLike;
        case TableStyleOverrideType::FirstColumn:
            return firstColumnOn && facts.FirstCell;
        case TableStyleOverrideType::LastRow:
            return lastRowOn && facts.LastRow;
        case TableStyleOverrideType::LastColumn:
            return lastColumnOn && facts.LastCell;
        case TableStyleOverrideType::OddRowBanding:
            return rowBandsOn && rowOdd();
        case TableStyleOverrideType::EvenRowBanding:
            return rowBandsOn && !rowOdd();
        case TableStyleOverrideType::OddColumnBanding:
            return Has(options, TableStyleOptions::ColumnBands) && columnOdd();
        case TableStyleOverrideType::EvenColumnBanding:
            return Has(options, TableStyleOptions::ColumnBands) && !columnOdd();
        case TableStyleOverrideType::TopLeftCell:
            return firstRowOn && firstColumnOn && facts.FirstRowLike && facts.FirstCell;
        case TableStyleOverrideType::TopRightCell:
            return firstRowOn && lastColumnOn && facts.FirstRowLike && facts.LastCell;
        case TableStyleOverrideType::BottomLeftCell:
            return lastRowOn && firstColumnOn && facts.LastRow && facts.FirstCell;
        default:
            return lastRowOn && lastColumnOn && facts.LastRow && facts.LastCell;
    }
}

int32_t TableStyle::TransformCellBorderKey(TableStyleOverrideType type, const TableCellFacts& facts,
                                           int32_t key) noexcept {
    if (IsColumnRegion(type)) {
        if (key == Tables::CellPr::kBorderBottom && !facts.LastRow)
            return Tables::CellPr::kBorderHorizontal;
        if (key == Tables::CellPr::kBorderTop && !facts.FirstRow)
            return Tables::CellPr::kBorderHorizontal;
    } else if (IsRowRegion(type)) {
        if (key == Tables::CellPr::kBorderRight && !facts.LastCell)
            return Tables::CellPr::kBorderVertical;
        if (key == Tables::CellPr::kBorderLeft && !facts.FirstCell)
            return Tables::CellPr::kBorderVertical;
    }
    return key;
}

// Expansions.

void TableStyle::ExpandCellPr(const Tables::Cell* cell, Tables::CellPr& target) const {
    ExpandCellPr(GetCellFacts(cell), target);
}

void TableStyle::ExpandCellPr(const TableCellFacts& facts, Tables::CellPr& target) const {
    for (const TableStyle* style : ChainFromOutermost())
        style->cellPr_->ExpandTo(&target);
    if (!conditionalStyles_)
        return;
    ForEachInExpansionOrder([&](TableStyleOverrideType type) {
        ConditionalStyle* region = conditionalStyles_->Find(type);
        if (region && IsApplicable(facts, type))
            region->CellPr()->ExpandTo(&target);
    });
}

void TableStyle::ExpandParaPr(const Tables::Cell* cell, Tarnel::ParaPr& target) const {
    ExpandChainAndRegions(GetCellFacts(cell), target, kParaKind);
}

void TableStyle::ExpandRunPr(const Tables::Cell* cell, Tarnel::RunPr& target) const {
    ExpandChainAndRegions(GetCellFacts(cell), target, kRunKind);
}

void TableStyle::ExpandChainAndRegions(const TableCellFacts& facts, AttrCollection& target,
                                       int32_t kind) const {
    for (const TableStyle* style : ChainFromOutermost()) {
        style->GetCollection(kind)->ExpandTo(&target);
        if (!style->conditionalStyles_)
            continue;
        ForEachInExpansionOrder([&](TableStyleOverrideType type) {
            ConditionalStyle* region = style->conditionalStyles_->Find(type);
            if (!region)
                return;
            // The region's set is made before the test, as readers of the sheet expect it.
            AttrCollection* set = kind == kParaKind ? static_cast<AttrCollection*>(region->ParaPr())
                                                    : static_cast<AttrCollection*>(region->RunPr());
            if (style->IsApplicable(facts, type))
                set->ExpandTo(&target);
        });
    }
}

Ref<Tables::TablePr> TableStyle::GetExpandedTablePr() const {
    Ref<Tables::TablePr> result = Tables::TablePr::Create();
    for (const TableStyle* style : ChainFromOutermost())
        style->tablePr_->ExpandTo(result.Get());
    return result;
}

Ref<Tables::TablePr> TableStyle::GetExpandedRowPr() const {
    Ref<Tables::TablePr> result = Tables::TablePr::Create();
    for (const TableStyle* style : ChainFromOutermost())
        style->rowPr_->ExpandTo(result.Get());
    return result;
}

Ref<Tables::CellPr> TableStyle::GetExpandedCellPr() const {
    Ref<Tables::CellPr> result = Tables::CellPr::Create();
    for (const TableStyle* style : ChainFromOutermost())
        style->cellPr_->ExpandTo(result.Get());
    return result;
}

Ref<ConditionalStyle> TableStyle::GetExpandedConditionalStyle(TableStyleOverrideType type) const {
    auto result = MakeRef<ConditionalStyle>(type);
    for (const TableStyle* style : ChainFromOutermost()) {
        ConditionalStyle* region =
            style->conditionalStyles_ ? style->conditionalStyles_->Find(type) : nullptr;
        if (!region)
            continue;
        if (region->HasRunFormatting()) {
            region->RunPr()->ExpandTo(result->RunPr());
            region->RunPr()->ThemeColorInheritanceHack(*result->RunPr());
        }
        if (region->HasCellFormatting())
            region->CellPr()->ExpandTo(result->CellPr());
        if (region->HasParagraphFormatting())
            region->ParaPr()->ExpandTo(result->ParaPr());
        if (region->HasTableFormatting())
            region->TablePr()->ExpandTo(result->TablePr());
        if (region->HasRowFormatting())
            region->RowPr()->ExpandTo(result->RowPr());
    }
    return result;
}

bool TableStyle::HasConditionalFormatting() const {
    if (!conditionalStyles_)
        return false;
    for (const Ref<ConditionalStyle>& region : conditionalStyles_->DefinedStyles())
        if (region->HasFormatting())
            return true;
    return false;
}

bool TableStyle::HasFormatting() const {
    return Style::HasFormatting() || tablePr_->Count() > 0 || rowPr_->Count() > 0 || cellPr_->Count() > 0 ||
           HasConditionalFormatting();
}

void TableStyle::ApplyTableNormalFormatting() {
    constexpr int32_t kSidePadding = 108;
    Style::RunPr()->Clear();
    Style::ParaPr()->Clear();
    for (const BorderTypeKey& entry : Tables::TablePr::kPossibleBorderKeys)
        tablePr_->Remove(entry.Key);
    ClearConditionalStyles();
    tablePr_->SetLeftPadding(kSidePadding);
    tablePr_->SetRightPadding(kSidePadding);
    tablePr_->SetTopPadding(0);
    tablePr_->SetBottomPadding(0);
    tablePr_->SetLeftIndent(0);
}

void TableStyle::ExpandPropertiesFromBase() {
    Ref<Tables::TablePr> table = GetExpandedTablePr();
    Ref<Tables::TablePr> row = GetExpandedRowPr();
    Ref<Tables::CellPr> cell = GetExpandedCellPr();
    tablePr_ = std::move(table);
    rowPr_ = std::move(row);
    cellPr_ = std::move(cell);
}

bool TableStyle::TableFormattingEquals(const TableStyle& a, const TableStyle& b,
                                       std::span<const int32_t> ignoredRunKeys,
                                       std::span<const int32_t> ignoredParaKeys) {
    for (int32_t value = 0; value <= static_cast<int32_t>(TableStyleOverrideType::WholeTable); ++value) {
        const auto type = static_cast<TableStyleOverrideType>(value);
        ConditionalStyle* left = a.conditionalStyles_ ? a.conditionalStyles_->Find(type) : nullptr;
        ConditionalStyle* right = b.conditionalStyles_ ? b.conditionalStyles_->Find(type) : nullptr;
        if (!left && !right)
            continue;
        if (!left || !right || !left->Equals(right, ignoredRunKeys, ignoredParaKeys))
            return false;
    }
    return AttrCollection::Equals(*a.Style::RunPr(), *b.Style::RunPr(), ignoredRunKeys) &&
           AttrCollection::Equals(*a.Style::ParaPr(), *b.Style::ParaPr(), ignoredParaKeys) &&
           AttrCollection::Equals(*a.cellPr_, *b.cellPr_, {}) &&
           AttrCollection::Equals(*a.rowPr_, *b.rowPr_, {}) &&
           AttrCollection::Equals(*a.tablePr_, *b.tablePr_, {});
}

Ref<Style> TableStyle::Clone() const {
    Ref<TableStyle> copy = Create();
    CopyStyleTo(*copy);
    copy->tablePr_ = tablePr_->Clone();
    copy->rowPr_ = rowPr_->Clone();
    copy->cellPr_ = cellPr_->Clone();
    if (conditionalStyles_) {
        ConditionalStyleCollection* regions = copy->ConditionalStyles();
        for (const Ref<ConditionalStyle>& region : conditionalStyles_->DefinedStyles())
            regions->Add(region->Clone());
    }
    return copy;
}

// Attribute sources.

AttrValue TableStyle::GetDirectCellAttr(int32_t key) const {
    for (const BorderTypeKey& entry : Tables::CellPr::kPossibleBorderKeys)
        if (entry.Key == key)
            return nullptr;
    return cellPr_->GetDirectAttr(key);
}

AttrValue TableStyle::FetchCellAttr(int32_t key) const {
    std::unordered_set<const TableStyle*> seen;
    for (const TableStyle* style = this; style && seen.insert(style).second;
         style = style->BaseTableStyle()) {
        AttrValue value = style->cellPr_->GetDirectAttr(key);
        if (!value.IsNull())
            return value;
    }
    return Tables::CellPr::FetchDefaultAttr(key);
}

AttrValue TableStyle::FetchInheritedCellAttr(int32_t key) const {
    const TableStyle* base = BaseTableStyle();
    return base && base != this ? base->FetchCellAttr(key) : Tables::CellPr::FetchDefaultAttr(key);
}

AttrValue TableStyle::GetDirectRowAttr(int32_t key) const {
    AttrValue value = rowPr_->GetDirectAttr(key);
    return value.IsNull() ? tablePr_->GetDirectAttr(key) : value;
}

AttrValue TableStyle::GetRowAttr(int32_t key) const {
    std::unordered_set<const TableStyle*> seen;
    for (const TableStyle* style = this; style && seen.insert(style).second;
         style = style->BaseTableStyle()) {
        AttrValue value = style->GetDirectRowAttr(key);
        if (!value.IsNull())
            return value;
    }
    return nullptr;
}

AttrValue TableStyle::FetchRowAttr(int32_t key) const {
    AttrValue value = GetRowAttr(key);
    return value.IsNull() ? Tables::TablePr::FetchDefaultAttr(key) : value;
}

AttrValue TableStyle::FetchInheritedRowAttr(int32_t key) const {
    const TableStyle* base = BaseTableStyle();
    return base && base != this ? base->FetchRowAttr(key) : Tables::TablePr::FetchDefaultAttr(key);
}

void TableStyle::ClearRowAttrs() {
    rowPr_->Clear();
    tablePr_->Clear();
}

AttrValue TableStyle::FetchInheritedBorderAttr(int32_t key) const {
    std::unordered_set<const TableStyle*> seen{this};
    for (const TableStyle* base = BaseTableStyle(); base && seen.insert(base).second;
         base = base->BaseTableStyle()) {
        AttrValue value = base->GetDirectBorderAttr(key);
        if (!value.IsNull())
            return value;
    }
    return Tables::TablePr::FetchDefaultAttr(key);
}

AttrValue TableStyle::FetchInheritedShadingAttr(int32_t key) const {
    std::unordered_set<const TableStyle*> seen{this};
    for (const TableStyle* base = BaseTableStyle(); base && seen.insert(base).second;
         base = base->BaseTableStyle()) {
        AttrValue value = base->cellPr_->GetDirectAttr(key);
        if (!value.IsNull())
            return value;
    }
    return Tables::CellPr::FetchDefaultAttr(key);
}

}  // namespace Quiren::Tarnel
