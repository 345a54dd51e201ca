#include "model/tables/Table.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <vector>

#include "base/util/ConvertUtilCore.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Paragraph.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"
#include "model/tables/Cell.h"
#include "model/tables/FixedGridCalculator.h"
#include "model/tables/Row.h"
#include "model/tables/RowCollection.h"
#include "model/tables/TablesInternal.h"
#include "model/tables/properties/PreferredWidth.h"
#include "model/tables/properties/TableGridAttr.h"

namespace Quiren::Tarnel {

// Declared with CompositeNode, which knows this class only by name.
Tables::Table* CompositeNode::GetTable(int32_t index, bool isDeep) const {
    return static_cast<Tables::Table*>(GetChild(NodeType::Table, index, isDeep));
}

// Declared with NodeUtil for the same reason.
Tables::Table* NodeUtil::GetTable(const Node* node) noexcept {
    if (node->NodeType() == NodeType::Table)
        return static_cast<Tables::Table*>(const_cast<Node*>(node));
    return static_cast<Tables::Table*>(node->GetStoryAncestor(NodeType::Table));
}

// Declared with Paragraph: the cell, row and table around a paragraph.
Tables::Cell* Paragraph::ParentCell() const noexcept {
    CompositeNode* parent = FirstNonMarkupParentNode();
    return parent && parent->NodeType() == NodeType::Cell ? static_cast<Tables::Cell*>(parent) : nullptr;
}

Tables::Row* Paragraph::ParentRow() const noexcept {
    Tables::Cell* cell = ParentCell();
    return cell ? cell->ParentRow() : nullptr;
}

Tables::Table* Paragraph::ParentTable() const noexcept {
    Tables::Row* row = ParentRow();
    return row ? row->ParentTable() : nullptr;
}

TableStyle* Paragraph::ParentTableStyle() const {
    Tables::Table* table = ParentTable();
    StyleCollection* styles = table ? table->Document()->Styles() : nullptr;
    return styles ? dynamic_cast<TableStyle*>(styles->GetByIstd(table->Istd(), false)) : nullptr;
}

}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Tables {

namespace {

// Text other than paragraph and cell marks and white space.
bool HasText(const Node& cell) {
    const String text = cell.GetText();
    for (int32_t i = 0; i < text.Length(); ++i)
        if (text[i] != u'\r' && text[i] != u'\a' && text[i] != u' ' && text[i] != u'\t')
            return true;
    return false;
}

}  // namespace

Table::Table(DocumentBase* document) : CompositeNodeOf(document) {}

Table::Table(const Table& other) : CompositeNodeOf(other) {
    if (other.tablePr_)
        tablePr_ = other.tablePr_->Clone();
}

Table::~Table() = default;

RowCollection* Table::Rows() {
    if (!rows_)
        rows_.Reset(new RowCollection(this, this));
    return rows_.Get();
}

Row* Table::FirstRow() const noexcept {
    for (Node* node = FirstNonMarkupDescendant(); node; node = node->NextNonMarkupNodeLimited())
        if (node->NodeType() == NodeType::Row)
            return static_cast<Row*>(node);
    return nullptr;
}

Row* Table::LastRow() const noexcept {
    for (Node* node = LastNonMarkupDescendant(); node; node = node->PreviousNonMarkupNodeLimited())
        if (node->NodeType() == NodeType::Row)
            return static_cast<Row*>(node);
    return nullptr;
}

TablePr* Table::TablePr() {
    if (!tablePr_)
        tablePr_ = Tables::TablePr::Create();
    return tablePr_.Get();
}

void Table::SetTablePr(Ref<Tables::TablePr> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    tablePr_ = std::move(value);
}

TablePr* Table::FirstRowPr() const {
    const Row* row = FirstRow();
    return row ? row->TablePr() : nullptr;
}

bool Table::HasCells() const {
    for (const Row* row = FirstRow(); row; row = row->NextRow())
        if (row->FirstCell())
            return true;
    return false;
}

bool Table::IsNested() const noexcept {
    const CompositeNode* parent = FirstNonMarkupParentNode();
    return parent && parent->NodeType() == NodeType::Cell;
}

bool Table::HasRevision() const {
    for (const Row* row = FirstRow(); row; row = row->NextRow()) {
        if (row->TablePr()->HasRevisions())
            return true;
        for (const Cell* cell = row->FirstCell(); cell; cell = cell->NextCell())
            if (cell->CellPr()->HasRevisions())
                return true;
    }
    return false;
}

Cell* Table::GetCell(int32_t column, int32_t row) const {
    if (column < 0 || row < 0)
        return nullptr;
    const Row* current = FirstRow();
    for (int32_t i = 0; current && i < row; ++i)
        current = current->NextRow();
    Cell* cell = current ? current->FirstCell() : nullptr;
    for (int32_t i = 0; cell && i < column; ++i)
        cell = cell->NextCell();
    return cell;
}

int32_t Table::GetHeaderRowCount() const {
    int32_t count = 0;
    for (const Row* row = FirstRow(); row && row->TablePr()->HeadingFormat(); row = row->NextRow())
        ++count;
    return count;
}

int32_t Table::GetCellsWidth() const {
    int64_t widest = 0;
    for (const Row* row = FirstRow(); row; row = row->NextRow()) {
        int64_t sum = 0;
        for (const Cell* cell = row->FirstCell(); cell; cell = cell->NextCell())
            sum += cell->CellPr()->Width();
        widest = std::max(widest, sum);
    }
    return ClampToInt32(widest);
}

int32_t Table::GetTableLeft() const {
    const Row* row = FirstRow();
    if (!row)
        return 0;
    const Cell* cell = row->FirstCell();
    Ref<Tables::CellPr> empty = cell ? Ref<Tables::CellPr>() : Tables::CellPr::Create();
    const Tables::CellPr& first = cell ? *cell->CellPr() : *empty;
    return ClampToInt32(static_cast<int64_t>(row->TablePr()->LeftIndent()) -
                        row->TablePr()->GetDistanceFromTableLeftToText(first, IsNested()));
}

void Table::SetAttrOnAllRows(int32_t key, AttrValue value) {
    for (Row* row = FirstRow(); row; row = row->NextRow())
        row->TablePr()->SetAttr(key, value);
}

void Table::SetAttrOnAllRowsNoOverride(int32_t key, AttrValue value) {
    for (Row* row = FirstRow(); row; row = row->NextRow())
        row->TablePr()->SetAttrNoOverride(key, value);
}

void Table::RemoveAttrFromAllRows(int32_t key) {
    for (Row* row = FirstRow(); row; row = row->NextRow())
        row->TablePr()->Remove(key);
}

// Public properties: read from the first row (the defaults without rows), written on every row.

TableAlignment Table::Alignment() const {
    const Tables::TablePr* pr = FirstRowPr();
    return pr ? pr->Alignment() : TableAlignment::Left;
}

void Table::SetAlignment(TableAlignment value) {
    SetAttrOnAllRows(Tables::TablePr::kAlignment, AttrValue::FromEnum(value));
}

bool Table::AllowAutoFit() const {
    const Tables::TablePr* pr = FirstRowPr();
    return pr && pr->AllowAutoFit();
}

void Table::SetAllowAutoFit(bool value) {
    if (value != AllowAutoFit() && tablePr_)
        tablePr_->Remove(Tables::TablePr::kCalculatedGrid);
    SetAttrOnAllRows(Tables::TablePr::kAllowAutoFit, AttrValue::FromBool(value));
}

bool Table::Bidi() const {
    const Tables::TablePr* pr = FirstRowPr();
    return pr && pr->Bidi();
}

void Table::SetBidi(bool value) {
    SetAttrOnAllRows(Tables::TablePr::kBidi, AttrValue::FromBool(value));
}

double Table::CellSpacing() const {
    const Tables::TablePr* pr = FirstRowPr();
    return pr ? ConvertUtilCore::TwipToPoint(pr->CellSpacing()->ValueTwips()) : 0;
}

void Table::SetCellSpacing(double value) {
    SetAttrOnAllRows(Tables::TablePr::kCellSpacing,
                     AttrValue::FromObject(PreferredWidth::FromPointsSafe(value)));
}

bool Table::AllowCellSpacing() const {
    const Row* row = FirstRow();
    return row && row->HasCellSpacing();
}

void Table::SetAllowCellSpacing(bool value) {
    if (!value)
        SetAttrOnAllRows(Tables::TablePr::kCellSpacing,
                         AttrValue::FromObject(PreferredWidth::FromTwipsSafe(0)));
}

double Table::LeftIndent() const {
    const Tables::TablePr* pr = FirstRowPr();
    return pr ? ConvertUtilCore::TwipToPoint(pr->LeftIndent()) : 0;
}

void Table::SetLeftIndent(double value) {
    if (value < 0 && IsNested())
        return;
    SetAttrOnAllRows(Tables::TablePr::kLeftIndent, AttrValue::FromInt32(ConvertUtilCore::PointToTwip(value)));
}

double Table::GetPadding(int32_t key) const {
    const Tables::TablePr* pr = FirstRowPr();
    return ConvertUtilCore::TwipToPoint(pr ? pr->FetchAttr(key).AsInt32() : 0);
}

void Table::SetPadding(int32_t key, double points) {
    SetAttrOnAllRows(key, AttrValue::FromInt32(ConvertUtilCore::PointToTwip(points)));
}

PreferredWidth* Table::PreferredWidth() const {
    const Tables::TablePr* pr = FirstRowPr();
    return pr ? pr->PreferredWidth() : PreferredWidth::Auto();
}

void Table::SetPreferredWidth(Ref<Tables::PreferredWidth> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    SetAttrOnAllRows(Tables::TablePr::kPreferredWidth, AttrValue::FromObject(std::move(value)));
}

TableStyleOptions Table::StyleOptions() const {
    const Tables::TablePr* pr = FirstRowPr();
    return pr ? pr->StyleOptions() : TableStyleOptions::Default;
}

void Table::SetStyleOptions(TableStyleOptions value) {
    SetAttrOnAllRows(Tables::TablePr::kStyleOptions, AttrValue::FromInt32(static_cast<int32_t>(value)));
}

TextWrapping Table::TextWrapping() const {
    return IsFloating() ? TextWrapping::Around : TextWrapping::None;
}

void Table::SetTextWrapping(Tables::TextWrapping value) {
    if (value == TextWrapping::None) {
        for (int32_t key : Tables::TablePr::kFrameKeys)
            RemoveAttrFromAllRows(key);
        return;
    }
    if (!IsFloating())
        SetAttrOnAllRows(Tables::TablePr::kRelativeVerticalPosition,
                         AttrValue::FromEnum(Drawing::RelativeVerticalPosition::Paragraph));
}

bool Table::IsFloating() const {
    const Tables::TablePr* pr = FirstRowPr();
    return pr && pr->IsFloating();
}

String Table::Title() const {
    const Tables::TablePr* pr = FirstRowPr();
    return pr ? pr->Title() : String();
}

void Table::SetTitle(const String& value) {
    SetAttrOnAllRows(Tables::TablePr::kTitle, AttrValue::FromString(value));
}

String Table::Description() const {
    const Tables::TablePr* pr = FirstRowPr();
    return pr ? pr->Description() : String();
}

void Table::SetDescription(const String& value) {
    SetAttrOnAllRows(Tables::TablePr::kDescription, AttrValue::FromString(value));
}

int32_t Table::Istd() const {
    const Tables::TablePr* pr = FirstRowPr();
    return pr ? pr->Istd() : Tables::TablePr::kTableNormalIstd;
}

TableStyle* Table::Style() const {
    StyleCollection* styles = Document()->Styles();
    if (auto* style = dynamic_cast<TableStyle*>(styles->GetByIstd(Istd(), true)))
        return style;
    if (auto* normal = dynamic_cast<TableStyle*>(styles->GetByIstd(Tables::TablePr::kTableNormalIstd, true)))
        return normal;
    if (auto* normal = dynamic_cast<TableStyle*>(styles->GetBySti(Tarnel::Style::kTableNormal, true)))
        return normal;
    // FIXME: the sheet imports Table Normal from the built-in styles on demand once they exist;
    // until then it is made here with its fixed formatting.
    const int32_t istd = styles->GetByIstd(Tables::TablePr::kTableNormalIstd, false)
                             ? styles->GetNextFreeIstd()
                             : Tables::TablePr::kTableNormalIstd;
    Ref<Tarnel::Style> created =
        Tarnel::Style::Create(istd, u"Table Normal", StyleType::Table, Tarnel::Style::kTableNormal);
    auto* normal = static_cast<TableStyle*>(created.Get());
    normal->ApplyTableNormalFormatting();
    normal->SetSemiHidden(true);
    normal->SetUnhideWhenUsed(true);
    styles->Add(std::move(created));
    return normal;
}

void Table::SetStyle(Tarnel::Style* value) {
    if (!value || value->Type() != StyleType::Table)
        throw ArgumentException(u"The style must be a table style.", u"value");
    if (value->Collection() != Document()->Styles())
        throw ArgumentException(u"The style belongs to another document.", u"value");
    SetAttrOnAllRows(Tables::TablePr::kIstd, AttrValue::FromInt32(value->Istd()));
}

String Table::StyleName() const {
    return Style()->Name();
}

void Table::SetStyleName(const String& value) {
    SetStyle(Document()->Styles()->FetchByName(value));
}

Row* Table::FindDifferentPositioningOrStyle() const {
    if (GetAncestor(NodeType::Shape))
        return nullptr;
    const Row* previous = FirstRow();
    for (Row* row = previous ? previous->NextRow() : nullptr; row; previous = row, row = row->NextRow()) {
        const Tables::TablePr& a = *previous->TablePr();
        const Tables::TablePr& b = *row->TablePr();
        if (a.Istd() != b.Istd() || a.IsFloating() != b.IsFloating())
            return row;
        if (!a.IsFloating())
            continue;
        for (int32_t key : Tables::TablePr::kFrameKeys)
            if (a.GetDirectAttr(key) != b.GetDirectAttr(key))
                return row;
    }
    return nullptr;
}

// Grids and merges.

void Table::CellWidthsToTableGrid() {
    if (tablePr_ && TableGridAttr::IsApplied(tablePr_->CalculatedGrid()) &&
        tablePr_->ContainsKey(Tables::TablePr::kTableGrid))
        return;
    const CellEdges edges = CellEdges::Collect(*this, false);
    const std::vector<int64_t>& all = edges.All;
    if (all.size() < 2)
        return;
    auto grid = MakeRef<Collections::IntList>();
    for (size_t i = 1; i < all.size(); ++i)
        grid->Add(ClampToInt32(all[i] - all[i - 1]));
    const auto columnOf = [&](int64_t edge) { return static_cast<int32_t>(edges.ColumnOf(edge)); };
    const int32_t lastColumn = static_cast<int32_t>(edges.ColumnCount());
    size_t rowIndex = 0;
    for (Row* row = FirstRow(); row; row = row->NextRow(), ++rowIndex) {
        const std::vector<int64_t>& rowEdges = edges.Rows[rowIndex];
        row->TablePr()->SetGridBefore(columnOf(rowEdges.front()));
        row->TablePr()->SetGridAfter(lastColumn - columnOf(rowEdges.back()));
        size_t edge = 0;
        for (Cell* cell = row->FirstCell(); cell; cell = cell->NextCell(), ++edge)
            cell->CellPr()->SetGridSpan(columnOf(rowEdges[edge + 1]) - columnOf(rowEdges[edge]));
    }
    TablePr()->SetAttr(Tables::TablePr::kTableGrid, AttrValue::FromObject(grid));
}

void Table::NormalizeHorizontalMerge() {
    for (Row* row = FirstRow(); row; row = row->NextRow()) {
        Cell* cell = row->FirstCell();
        while (cell) {
            Cell* next = cell->NextCell();
            if (cell->CellPr()->HorizontalMerge() != CellMerge::First) {
                cell = next;
                continue;
            }
            int64_t width = cell->CellPr()->Width();
            int64_t span = cell->CellPr()->GridSpan();
            while (next && next->CellPr()->HorizontalMerge() == CellMerge::Previous) {
                Ref<Cell> merged(next);
                next = next->NextCell();
                width += merged->CellPr()->Width();
                span += merged->CellPr()->GridSpan();
                // Text a merged-away cell holds moves into the first cell rather than being lost.
                if (HasText(*merged))
                    while (Node* child = merged->FirstChild())
                        cell->AppendChild(child);
                merged->Remove();
            }
            cell->CellPr()->SetWidth(ClampToInt32(width));
            cell->CellPr()->SetGridSpan(ClampToInt32(span));
            cell->CellPr()->Remove(CellPr::kHorizontalMerge);
            cell = next;
        }
    }
}

void Table::NormalizeVerticalMerge() {
    // Grid column → the vertical merge state of the cell starting there in the row above.
    std::unordered_map<int32_t, CellMerge> above;
    for (Row* row = FirstRow(); row; row = row->NextRow()) {
        std::unordered_map<int32_t, CellMerge> current;
        int64_t column = row->TablePr()->GridBefore();
        for (Cell* cell = row->FirstCell(); cell; cell = cell->NextCell()) {
            const int32_t start = ClampToInt32(column);
            CellMerge merge = cell->CellPr()->VerticalMerge();
            if (merge == CellMerge::Previous) {
                auto it = above.find(start);
                if (it == above.end() || it->second == CellMerge::None) {
                    merge = CellMerge::None;
                    cell->CellPr()->Remove(CellPr::kVerticalMerge);
                }
            }
            current[start] = merge;
            column += cell->CellPr()->GridSpan();
        }
        above = std::move(current);
    }
}

CellEdges CellEdges::Collect(const Table& table, bool indentOrigin) {
    CellEdges result;
    for (const Row* row = table.FirstRow(); row; row = row->NextRow()) {
        std::vector<int64_t>& edges = result.Rows.emplace_back();
        const PreferredWidth* before = row->TablePr()->WidthBefore();
        int64_t x = before && before->IsFixed() ? before->ValueTwips()
                    : indentOrigin              ? row->TablePr()->LeftIndent()
                                                : 0;
        edges.push_back(x);
        for (const Cell* cell = row->FirstCell(); cell; cell = cell->NextCell()) {
            x += std::max(cell->CellPr()->Width(), 1);
            edges.push_back(x);
        }
        result.All.insert(result.All.end(), edges.begin(), edges.end());
    }
    std::sort(result.All.begin(), result.All.end());
    result.All.erase(std::unique(result.All.begin(), result.All.end()), result.All.end());
    return result;
}

void Table::UpdateLayout() {
    FixedGridCalculator::UpdateTableGrid(this, false);
}

}  // namespace Quiren::Tarnel::Tables

namespace Quiren::Tarnel {

Tables::Table* Node::AsTable() {
    return As<Tables::Table>(this);
}

}  // namespace Quiren::Tarnel
