// The repairs that need the whole document or styles defined after their use: default styles,
// toggle properties, lists named but not defined, tables without Table Normal, the settings' style
// references, and the end-of-read pass that runs them in order.
#include <algorithm>
#include <array>

#include "base/core/Exceptions.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxRunReaderBase.h"
#include "formats/wordml/NrxTableUtil.h"
#include "model/document/Document.h"
#include "model/formatting/AttrBoolEx.h"
#include "model/formatting/TabStopCollection.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListLevel.h"
#include "model/lists/ListLevelOverride.h"
#include "model/nodes/Inline.h"
#include "model/settings/CompatibilityOptions.h"
#include "model/settings/DocPr.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleIdentifier.h"
#include "model/styles/TableStyle.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/properties/CellPr.h"

namespace Quiren::Tarnel::WordML {
namespace {

// The run properties WordprocessingML combines as toggles across the style hierarchy, in the
// order they are converted. The bidirectional bold is not among them.
constexpr std::array<int32_t, 7> kToggleKeys = {RunPr::kBold,     RunPr::kAllCaps, RunPr::kStrikeThrough,
                                                RunPr::kHidden,   RunPr::kItalic,  RunPr::kItalicBi,
                                                RunPr::kSmallCaps};

// The generated list definition's levels step by this much (half an inch in twips).
constexpr int32_t kPredefinedListStep = 720;
// Rows of a table on Table Normal's index without the style take these paddings (twips).
constexpr int32_t kTableNormalSidePadding = 10;
// Table indentation follows the first cell's padding only for documents made for versions below this.
constexpr int32_t kIndentFromPaddingBeforeVersion = 15;
// Style indexes up to this one are reserved for built-in styles.
constexpr int32_t kLastReservedIstd = 14;

}  // namespace

void NrxDocumentReaderBase::ApplyDefaultStyle(AttrCollection& properties, StyleType type) {
    if (type != StyleType::Paragraph && type != StyleType::Table)
        throw ArgumentOutOfRangeException(u"type");
    const bool paragraph = type == StyleType::Paragraph;
    const int32_t key = paragraph ? ParaPr::kIstd : Tables::TablePr::kIstd;
    const auto builtInDefault =
        static_cast<int32_t>(paragraph ? StyleIdentifier::Normal : StyleIdentifier::TableNormal);
    if (properties.Contains(key))
        return;
    const auto it = defaultStyles_.find(type);
    if (it == defaultStyles_.end() || !it->second || it->second->StyleIdentifier() == builtInDefault)
        return;
    properties.SetAttr(key, AttrValue::FromInt32(it->second->Istd()));
}

uint8_t NrxDocumentReaderBase::ToggleKeysSetBy(int32_t istd) {
    // Styles are read before the text, so one answer per style serves every run of the load: a
    // long base chain is walked once per style rather than once per run. A style that left its
    // index (a repair may drop one) is asked again.
    const Style* style = document_->Styles()->GetByIstd(istd);
    const auto found = toggleKeysByIstd_.find(istd);
    if (found != toggleKeysByIstd_.end() && found->second.first == style)
        return found->second.second;
    uint8_t mask = 0;
    for (size_t i = 0; style && i < kToggleKeys.size(); ++i) {
        if (!style->GetFontAttr(kToggleKeys[i], false).IsNull())
            mask = static_cast<uint8_t>(mask | (1u << i));
    }
    toggleKeysByIstd_[istd] = {style, mask};
    return mask;
}

void NrxDocumentReaderBase::DetectToggleIssue(Node& run) {
    auto* item = dynamic_cast<Inline*>(&run);
    Paragraph* paragraph = item ? item->ParentParagraph() : nullptr;
    if (!paragraph)
        return;
    const RunPr& runPr = *item->RunPr();
    const int32_t paragraphIstd = paragraph->ParaPr()->Istd();
    if (!document_->Styles()->GetByIstd(paragraphIstd))
        return;
    const uint8_t byParagraphStyle = ToggleKeysSetBy(paragraphIstd);
    if (byParagraphStyle == 0)
        return;
    const int32_t characterIstd = runPr.Istd();
    const uint8_t byCharacterStyle = ToggleKeysSetBy(characterIstd);
    Tables::Table* table = paragraph->ParentTable();
    const bool inStyledTable = table && table->Istd() != Tables::TablePr::kTableNormalIstd;
    for (size_t i = 0; i < kToggleKeys.size(); ++i) {
        const auto bit = static_cast<uint8_t>(1u << i);
        if (runPr.Contains(kToggleKeys[i]) || (byParagraphStyle & bit) == 0)
            continue;
        const bool byCharacter = (byCharacterStyle & bit) != 0;
        if (!inStyledTable && !byCharacter)
            continue;
        toggleIssueStyles_.insert(paragraphIstd);
        if (byCharacter)
            toggleIssueStyles_.insert(characterIstd);
    }
}

void NrxDocumentReaderBase::ResolveToggleIssues() {
    // The order of the styles does not change the result; a sorted one keeps runs repeatable.
    std::vector<int32_t> marked(toggleIssueStyles_.begin(), toggleIssueStyles_.end());
    std::sort(marked.begin(), marked.end());
    StyleCollection* styles = document_->Styles();
    for (int32_t key : kToggleKeys) {
        for (int32_t istd : marked) {
            // A style removed since it was noted (a repair may drop one) has nothing to convert.
            Style* style = styles->GetByIstd(istd);
            if (!style)
                continue;
            ConvertToggle(*style, key);
            if (Style* base = style->BaseStyle())
                ConvertToggle(*base, key);
        }
    }
    toggleKeysByIstd_.clear();
}

void NrxDocumentReaderBase::ConvertToggle(Style& style, int32_t key) {
    const AttrValue own = style.RunPr()->GetDirectAttr(key);
    if (own.IsNull() || own.GetKind() != AttrValue::Kind::BoolEx)
        return;
    const int32_t value = own.AsBoolEx().Value();
    if (value != AttrBoolEx::kFalse && value != AttrBoolEx::kTrue)
        return;
    const AttrValue inherited = style.FetchInheritedRunAttr(key);
    const bool same = inherited.GetKind() == AttrValue::Kind::BoolEx && inherited.AsBoolEx().Value() == value;
    style.RunPr()->SetAttr(key, AttrValue::FromBoolEx(AttrBoolEx(same ? AttrBoolEx::kSameAsInherited
                                                                      : AttrBoolEx::kOppositeOfInherited)));
}

void NrxDocumentReaderBase::EnsureUsedListsExist() {
    Lists::ListCollection* lists = document_->Lists();
    for (int32_t listId : usedListIds_) {
        if (!lists->GetListByListId(listId))
            AddPredefinedList(listId);
    }
}

void NrxDocumentReaderBase::AddPredefinedList(int32_t listId) {
    Lists::ListCollection* lists = document_->Lists();
    auto list = MakeRef<Lists::List>(document_.Get(), listId);
    if (predefinedListDef_) {
        // Every later list shares the definition but counts from 1 again.
        for (int32_t level = 0; level <= Lists::ListLevel::kMaxLevelNumber; ++level) {
            auto restart = MakeRef<Lists::ListLevelOverride>(document_.Get(), level);
            restart->SetIsStartAtOverride(true);
            restart->SetStartAt(1);
            list->Overrides()->Add(restart);
        }
    } else {
        const int32_t listDefId = lists->GetNextAvailableListDefId();
        predefinedListDef_ =
            MakeRef<Lists::ListDef>(document_.Get(), listDefId, Lists::ListType::HybridMultiLevel, listDefId);
        for (int32_t i = 0; i < predefinedListDef_->Levels()->Count(); ++i) {
            Lists::ListLevel* level = predefinedListDef_->Levels()->Item(i);
            const int32_t indent = kPredefinedListStep * (i + 1);
            level->SetNumberStyle(NumberStyle::Arabic);
            // The level's own number placeholder, then a period.
            level->SetNumberFormat(String(std::u16string{static_cast<char16_t>(i), u'.'}));
            auto tabs = MakeRef<TabStopCollection>();
            tabs->Add(MakeRef<TabStop>(indent / 20.0, TabAlignment::List, TabLeader::None));
            level->ParaPr()->SetTabStops(tabs);
            level->ParaPr()->SetLeftIndent(indent);
            level->ParaPr()->SetFirstLineIndent(-kPredefinedListStep);
        }
        lists->AddListDef(predefinedListDef_);
    }
    list->SetListDefId(predefinedListDef_->ListDefId());
    lists->AddList(list);
}

void NrxDocumentReaderBase::FixMissingTableNormalIfNeeded(Tables::Table& table) {
    StyleCollection* styles = document_->Styles();
    if (styles->Contains(static_cast<int32_t>(StyleIdentifier::TableNormal)))
        return;
    if (table.Istd() == Tables::TablePr::kTableNormalIstd) {
        table.SetAttrOnAllRowsNoOverride(Tables::TablePr::kLeftPadding,
                                         AttrValue::FromInt32(kTableNormalSidePadding));
        table.SetAttrOnAllRowsNoOverride(Tables::TablePr::kRightPadding,
                                         AttrValue::FromInt32(kTableNormalSidePadding));
        table.SetAttrOnAllRowsNoOverride(Tables::TablePr::kTopPadding, AttrValue::FromInt32(0));
        table.SetAttrOnAllRowsNoOverride(Tables::TablePr::kBottomPadding, AttrValue::FromInt32(0));
    }
    auto* document = dynamic_cast<Tarnel::Document*>(document_.Get());
    if (!document || document->CompatibilityOptions()->MswVersion() >= kIndentFromPaddingBeforeVersion)
        return;
    if (table.HasCells())
        FixTableIndent(table);
}

void NrxDocumentReaderBase::FixTableIndent(Tables::Table& table) {
    Tables::Row* row = table.FirstRow();
    Tables::Cell* cell = row ? row->FirstCell() : nullptr;
    if (!cell)
        return;
    StyleCollection* styles = document_->Styles();
    const Tables::TablePr& rowPr = *row->TablePr();
    const int32_t istd = rowPr.Istd();
    auto* tableStyle = dynamic_cast<TableStyle*>(styles->GetByIstd(istd));
    if (rowPr.Contains(Tables::TablePr::kLeftIndent) ||
        (tableStyle && NrxTableUtil::HasAttrInTableStyles(*document_, rowPr, Tables::TablePr::kLeftIndent)))
        return;
    if (styles->Contains(static_cast<int32_t>(StyleIdentifier::TableNormal)))
        return;
    const AttrValue padding = cell->FetchCellAttr(Tables::CellPr::kLeftPadding);
    if (padding.AsInt32() > 0)
        table.SetAttrOnAllRows(Tables::TablePr::kLeftIndent, padding);
    if (tableStyle || istd > kLastReservedIstd)
        return;
    if (!styles->GetByIstd(istd))
        return;
    // Without a table style at the index, the inherited padding came through the table's style,
    // which is then a Table Normal made for the purpose: the document had none, so it goes again.
    // Asking the table for its style here would make one where the cell's own padding answered.
    if (Style* made = styles->GetBySti(static_cast<int32_t>(StyleIdentifier::TableNormal)))
        styles->RemoveCore(made);
}

void NrxDocumentReaderBase::ResolveDocPrStyles() {
    Settings::DocPr* docPr = document_->DocPr();
    if (!String::IsNullOrEmpty(clickAndTypeStyleId_)) {
        const int32_t istd = ResolveStyleIdToIstd(clickAndTypeStyleId_, -1);
        if (istd >= 0)
            docPr->SetClickAndTypeStyle(istd);
    }
    if (!String::IsNullOrEmpty(defaultTableStyleId_)) {
        const int32_t istd = ResolveStyleIdToIstd(defaultTableStyleId_, -1);
        if (istd >= 0)
            docPr->SetDefaultTableStyle(istd);
    }
}

void NrxDocumentReaderBase::RunPostReadPasses() {
    // The shape repairs first; the dialects resolve connectors at different points.
    UpdateZOrders();
    ResolveDuplicateShapeIds();
    UpdateTextboxNextShapeIds();
    if (IsDocx())
        UpdateDmlNextShapeIds();
    else
        UpdateConnectors();
    ResolveDocPrStyles();
    OnDocPrStylesResolved();
    EnsureUsedListsExist();
    OnUsedListsEnsured();
    if (IsDocx())
        UpdateConnectors();
    BeforeToggleIssuesResolved();
    ResolveToggleIssues();
    // Nodes read may share one run properties object (the readers rely on it while reading); from
    // here on formatting one node must not change another.
    NrxRunReaderBase::UnshareRunPrs(*document_);
}

}  // namespace Quiren::Tarnel::WordML
