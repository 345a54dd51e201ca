#include "model/validation/TableValidator.h"

#include <cmath>
#include <limits>

#include "base/core/Exceptions.h"
#include "base/util/MathUtil.h"
#include "model/document/Document.h"
#include "model/document/SaveInfo.h"
#include "model/formatting/SectPr.h"
#include "model/nodes/HtmlBlock.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/revisions/records/EditRevision.h"
#include "model/settings/CompatibilityOptions.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"
#include "model/tables/properties/CellPr.h"
#include "model/tables/properties/PreferredWidth.h"
#include "model/tables/properties/TablePr.h"
#include "model/themes/update/ThemeColorUpdater.h"

namespace Quiren::Tarnel {

using Tables::Cell;
using Tables::CellMerge;
using Tables::CellPr;
using Tables::Row;
using Tables::Table;
using Tables::TablePr;

namespace {

// A cell with no positive width that is not merged into the previous one takes its fixed
// positive preferred width, or else an inch. Says whether the width changed.
bool ValidateCellWidth(CellPr& cellPr) {
    if (cellPr.Width() > 0 || cellPr.HorizontalMerge() == CellMerge::Previous)
        return false;
    const Tables::PreferredWidth* preferred = cellPr.PreferredWidth();
    int32_t width = preferred && preferred->IsFixed() && preferred->IsPositive() ? preferred->ValueTwips()
                                                                                 : CellPr::kFallbackWidth;
    cellPr.SetWidth(width);
    return true;
}

// Summed in 64 bits: a hostile file may give each of many cells a width near the int32 limit.
int64_t RowCellsWidth(const Row& row) {
    int64_t sum = 0;
    for (const Cell* cell = row.FirstCell(); cell; cell = cell->NextCell())
        sum += cell->CellPr()->Width();
    return sum;
}

int64_t TableCellsWidth(const Table& table) {
    int64_t widest = 0;
    for (const Row* row = table.FirstRow(); row; row = row->NextRow())
        widest = std::max(widest, RowCellsWidth(*row));
    return widest;
}

int32_t CountCells(const Row& row) {
    int32_t count = 0;
    for (const Cell* cell = row.FirstCell(); cell; cell = cell->NextCell())
        ++count;
    return count;
}

const SectPr* SectionPr(const Table& table) {
    const auto* section = static_cast<const Section*>(table.GetAncestor(NodeType::Section));
    return section ? section->SectPr() : nullptr;
}

// The widest the table may be in its container: the section's text width, scaled by a percent
// preferred width.
// FIXME: containers other than a section (cells, text boxes) read as the section's text width.
int64_t MaxAllowedWidth(Table& table) {
    const SectPr* sectPr = SectionPr(table);
    if (!sectPr)
        return std::numeric_limits<int64_t>::max();
    int64_t textWidth =
        static_cast<int64_t>(sectPr->PageWidth()) - sectPr->LeftMargin() - sectPr->RightMargin();
    const Tables::PreferredWidth* preferred = table.PreferredWidth();
    if (preferred && preferred->IsPercent())
        return MathUtil::CastDoubleToInt(
            std::nearbyint(static_cast<double>(textWidth) * preferred->Value() / 100.0));
    return textWidth;
}

// Keeps a padding within a signed 16-bit value, as the binary formats store it.
void WrapPadding(CellPr& cellPr, int32_t key) {
    AttrValue value = cellPr.GetDirectAttr(key);
    if (value.IsNull())
        return;
    int32_t padding = value.AsInt32() % 65536;
    if (padding > 32767)
        padding -= 65536;
    else if (padding < -32768)
        padding += 65536;
    cellPr.SetAttr(key, AttrValue::FromInt32(padding));
}

// The row's cells all end in an inserted (or deleted) paragraph mark while the row itself is
// not marked: it takes the first cell's mark revision.
void TrackRowRevision(Row& row, bool inserted) {
    Revisions::EditRevision* first = nullptr;
    for (Cell* cell = row.FirstCell(); cell; cell = cell->NextCell()) {
        Paragraph* last = cell->LastParagraph();
        Revisions::EditRevision* revision =
            last ? (inserted ? last->InsertRevision() : last->DeleteRevision()) : nullptr;
        if (!revision)
            return;
        if (!first)
            first = revision;
    }
    if (!first)
        return;
    if (inserted)
        row.SetInsertRevision(first->Clone());
    else
        row.SetDeleteRevision(first->Clone());
}

}  // namespace

TableValidator::TableValidator(int32_t saveActions, SaveInfo& saveInfo) noexcept
    : wordTableLimits_((saveActions & kWordTableLimits) != 0),
      normalizeHorizontalMerge_((saveActions & kNormalizeHorizontalMerge) != 0),
      explicitAutoPreferredWidth_((saveActions & kExplicitAutoPreferredWidth) != 0),
      saveInfo_(saveInfo) {}

TableValidator::~TableValidator() = default;

int32_t TableValidator::WidthTolerance() noexcept {
    // 1 mm in points, then twips, rounded half to even.
    static const int32_t tolerance = MathUtil::DoubleToInt(2.834645669291339 * 20.0);
    return tolerance;
}

void TableValidator::Warn(WarningType type, WarningSource source, const String& text) const {
    saveInfo_.Document().Warn(type, source, text);
}

bool TableValidator::UpdateLayoutOnce(Table& table) {
    if (!updatedTables_.insert(&table).second)
        return false;
    table.UpdateLayout();
    return true;
}

VisitorAction TableValidator::VisitTableStart(Table& table) {
    if (!table.HasCells())
        return VisitorAction::Continue;
    if (normalizeHorizontalMerge_) {
        bool changed = false;
        for (Row* row = table.FirstRow(); row; row = row->NextRow())
            for (Cell* cell = row->FirstCell(); cell; cell = cell->NextCell())
                changed |= ValidateCellWidth(*cell->CellPr());
        if (changed)
            UpdateLayoutOnce(table);
        table.NormalizeHorizontalMerge();
    } else if (TableCellsWidth(table) <= 0) {
        // No cell gives the grid a column.
        UpdateLayoutOnce(table);
    }
    table.NormalizeVerticalMerge();
    CheckWidth(table);
    if (const Row* first = table.FirstRow()) {
        const TablePr& pr = *first->TablePr();
        if (pr.HorizontalAlignment() != Drawing::HorizontalAlignment::None)
            table.RemoveAttrFromAllRows(TablePr::kFrameLeft);
        Drawing::VerticalAlignment vertical = pr.VerticalAlignment();
        if (vertical != Drawing::VerticalAlignment::None && vertical != Drawing::VerticalAlignment::Inline)
            table.RemoveAttrFromAllRows(TablePr::kFrameTop);
    }
    return VisitorAction::Continue;
}

VisitorAction TableValidator::VisitTableEnd(Table& table) {
    if (!table.FirstRow()) {
        table.Remove();
        Warn(WarningType::MinorFormattingLoss, WarningSource::Validator, u"Empty table was removed.");
    }
    return VisitorAction::Continue;
}

VisitorAction TableValidator::VisitRowStart(Row& row) {
    int32_t cells = CountCells(row);
    if (wordTableLimits_ && cells > kMaxCellsPerRow)
        throw InvalidOperationException(u"More than 63 cells per row is not supported for this file format.");
    TablePr& pr = *row.TablePr();
    if (!pr.GetDirectAttr(TablePr::kHeight).IsNull() && pr.Height() > kMaxRowHeight) {
        pr.SetHeight(kMaxRowHeight);
        Warn(WarningType::UnexpectedContent, WarningSource::Unknown,
             u"Table row height exceed maximum allowed, corrected.");
    }
    if (cells > kMaxCellsPerRow)
        Warn(WarningType::UnexpectedContent, WarningSource::Unknown,
             u"Cell count per row must not exceed 63, document can have problem while opened in MS Word.");
    Themes::ThemeColorUpdater::Update(&row);
    RemoveInvalidAttributes(row);
    row.ValidateAlignedIndent();
    return VisitorAction::Continue;
}

VisitorAction TableValidator::VisitCellStart(Cell& cell) {
    CellPr& cellPr = *cell.CellPr();
    if (explicitAutoPreferredWidth_ && cellPr.GetDirectAttr(CellPr::kPreferredWidth).IsNull())
        cellPr.SetPreferredWidth(Ref<Tables::PreferredWidth>(Tables::PreferredWidth::Auto()));
    cell.EnsureMinimum();
    if (ValidateCellWidth(cellPr)) {
        Warn(WarningType::MinorFormattingLoss, WarningSource::Validator,
             u"Invalid cell width, table layout updated.");
        if (Table* table = cell.ParentTable(); table && UpdateLayoutOnce(*table))
            CheckWidth(*table);
    }
    for (int32_t key :
         {CellPr::kTopPadding, CellPr::kBottomPadding, CellPr::kLeftPadding, CellPr::kRightPadding})
        WrapPadding(cellPr, key);
    Themes::ThemeColorUpdater::Update(&cell);
    return VisitorAction::Continue;
}

VisitorAction TableValidator::VisitRowEnd(Row& row) {
    if (!row.FirstCell()) {
        row.Remove();
        Warn(WarningType::MinorFormattingLoss, WarningSource::Validator, u"Empty table row was removed.");
        return VisitorAction::Continue;
    }
    CellPr& first = *row.FirstCell()->CellPr();
    if (first.HorizontalMerge() == CellMerge::Previous)
        first.SetHorizontalMerge(CellMerge::First);
    CellPr& last = *row.LastCell()->CellPr();
    if (last.HorizontalMerge() == CellMerge::First)
        last.SetHorizontalMerge(CellMerge::None);

    if (!row.InsertRevision())
        TrackRowRevision(row, true);
    if (!row.DeleteRevision())
        TrackRowRevision(row, false);

    TablePr& pr = *row.TablePr();
    AttrValue horizontal = pr.GetDirectAttr(TablePr::kHorizontalAlignment);
    if (!horizontal.IsNull() && pr.HorizontalAlignment() == Drawing::HorizontalAlignment::Left)
        pr.Remove(TablePr::kHorizontalAlignment);
    if (!pr.IsFloating())
        for (int32_t key : {TablePr::kRelativeVerticalPosition, TablePr::kFrameDistanceFromLeft,
                            TablePr::kFrameDistanceFromTop, TablePr::kFrameDistanceFromRight,
                            TablePr::kFrameDistanceFromBottom})
            pr.Remove(key);

    AttrValue blockId = pr.GetDirectAttr(TablePr::kHtmlBlockId);
    if (!blockId.IsNull()) {
        Table* table = row.ParentTable();
        if (HtmlBlockCollection* blocks = saveInfo_.Document().HtmlBlocks()) {
            blocks->Expand(pr, blockId.AsInt32(), !(table && table->IsNested()));
            expandedRows_.emplace_back(&row);
            saveInfo_.SetHasHtmlBlockRows(true);
        }
    }
    return VisitorAction::Continue;
}

void TableValidator::Revert() {
    for (const Ref<Row>& row : expandedRows_)
        HtmlBlockCollection::RemoveFormatting(*row->TablePr());
    expandedRows_.clear();
}

void TableValidator::RemoveInvalidAttributes(Row& row) {
    TablePr& pr = *row.TablePr();
    for (int32_t key : {TablePr::kGridBefore, TablePr::kGridAfter}) {
        AttrValue value = pr.GetDirectAttr(key);
        if (!value.IsNull() && value.AsInt32() < 0)
            pr.Remove(key);
    }
}

void TableValidator::CheckWidth(Table& table) {
    int64_t cellsWidth = TableCellsWidth(table);
    const SectPr* sectPr = SectionPr(table);
    int64_t pageWidth = sectPr ? sectPr->PageWidth() : 0;
    if ((wordTableLimits_ || pageWidth <= kMaxTableWidth) && cellsWidth > kMaxTableWidth) {
        ShrinkCells(table, kMaxTableWidth);
        cellsWidth = TableCellsWidth(table);
    }

    if (!table.FirstRow() || table.IsFloating())
        return;
    const Tables::PreferredWidth* preferred = table.PreferredWidth();
    bool percent = preferred && preferred->IsPercent();
    bool autoWidth = !preferred || preferred->IsAuto();
    bool autofit = table.AllowAutoFit();
    bool affected;
    if (table.IsNested()) {
        affected = percent || autoWidth;
    } else if (autofit) {
        const Settings::CompatibilityOptions* compatibility = saveInfo_.Document().CompatibilityOptions();
        affected = !(compatibility && compatibility->GrowAutofit());
    } else {
        affected = percent;
    }
    if (!affected)
        return;

    int64_t allowed = cellsWidth;
    // FIXME: an autofit table's widest width in its container needs the layout's measure; until
    // then only a percent width is resolved, so an autofit table is not narrowed here.
    if (percent)
        allowed = MaxAllowedWidth(table);
    if (preferred && preferred->IsFixed() && preferred->ValueTwips() >= allowed)
        allowed = std::min<int64_t>(cellsWidth, kMaxTableWidth);
    if (allowed + WidthTolerance() < cellsWidth)
        ShrinkCells(table, static_cast<int32_t>(std::max<int64_t>(allowed, 0)));
}

void TableValidator::ShrinkCells(Table& table, int32_t width) {
    int64_t cellsWidth = TableCellsWidth(table);
    if (cellsWidth <= 0)
        return;
    double ratio = static_cast<double>(width) / static_cast<double>(cellsWidth);
    if (ratio >= 1.0 || table.HasRevision())
        return;
    Warn(WarningType::MinorFormattingLoss, WarningSource::Validator,
         u"Table width exceed maximum allowed, table was resized.");
    for (Row* row = table.FirstRow(); row; row = row->NextRow()) {
        Cell* lastCell = nullptr;
        int64_t sum = 0;
        for (Cell* cell = row->FirstCell(); cell; cell = cell->NextCell()) {
            CellPr& pr = *cell->CellPr();
            int32_t scaled = MathUtil::DoubleToInt(pr.Width() * ratio);
            pr.SetWidth(scaled);
            sum += scaled;
            lastCell = cell;
        }
        if (!lastCell)
            continue;
        int64_t adjusted = lastCell->CellPr()->Width() + (width - sum);
        if (adjusted >= 0)
            lastCell->CellPr()->SetWidth(static_cast<int32_t>(adjusted));
    }
}

}  // namespace Quiren::Tarnel
