// The values of one row-level table attribute collection prepared for writing: each direct
// attribute turned into the text or object the markup takes, and two counts (row-level and
// table-level properties present) from which the row and table properties writer chooses the
// elements it writes.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/saving/OoxmlCompliance.h"

namespace Quiren::Tarnel {
class Border;
class Shading;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::Tables {
class PreferredWidth;
class TablePr;
}  // namespace Quiren::Tarnel::Tables

namespace Quiren::Tarnel::WordML {

class INrxWriterContext;

class NrxRowPrAttrContainer {
public:
    // `isStyle`: the table or row properties of a table style. The collection must outlive the
    // container (borders and shading are borrowed from it).
    NrxRowPrAttrContainer(const Tables::TablePr& pr, bool isStyle, INrxWriterContext& context);
    NrxRowPrAttrContainer(const NrxRowPrAttrContainer&) = delete;
    NrxRowPrAttrContainer& operator=(const NrxRowPrAttrContainer&) = delete;

    // Style and band sizes.
    String StyleId;
    String StyleRowBandSize;
    String StyleColBandSize;
    // Floating placement.
    String LeftFromText;
    String RightFromText;
    String TopFromText;
    String BottomFromText;
    String VertAnchor;
    String HorzAnchor;
    String TblpXSpec;
    String TblpX;
    String TblpYSpec;
    String TblpY;
    // Table-wide layout.
    Ref<Tables::PreferredWidth> PreferredWidth;
    String Alignment;
    Ref<Tables::PreferredWidth> CellSpacing;
    Ref<Tables::PreferredWidth> LeftIndent;
    const Border* BorderTop = nullptr;
    const Border* BorderLeft = nullptr;
    const Border* BorderBottom = nullptr;
    const Border* BorderRight = nullptr;
    const Border* BorderHorizontal = nullptr;
    const Border* BorderVertical = nullptr;
    const Tarnel::Shading* Shading = nullptr;
    Ref<Tables::PreferredWidth> TopMargin;
    Ref<Tables::PreferredWidth> LeftMargin;
    Ref<Tables::PreferredWidth> BottomMargin;
    Ref<Tables::PreferredWidth> RightMargin;
    // The style options as the markup spells them (band bits inverted), as text and as flags.
    String StyleOptions;
    int32_t StyleOptionsNrx = 0;
    bool AutoFit = false;
    String Title;
    String Description;
    // Row properties.
    String HtmlBlockId;
    String Height;
    String HeightRule;
    // 0 off, 1 on, -1 not held.
    int32_t HeadingFormat = -1;
    int32_t AllowBreakAcrossPages = -1;
    String RowRsid;
    Ref<Tables::PreferredWidth> WidthBefore;
    Ref<Tables::PreferredWidth> WidthAfter;
    int32_t GridBefore = 0;
    int32_t GridAfter = 0;
    // Flags and counts.
    Saving::OoxmlCompliance Compliance;
    bool AllowOverlap = true;
    bool Bidi = false;
    bool Hidden = false;
    bool IsDocx = false;
    int32_t RowCount = 0;
    int32_t TableCount = 0;

private:
    void Gather(const Tables::TablePr& pr, int32_t key, INrxWriterContext& context, bool isStyle);
    void GatherPlacement(const Tables::TablePr& pr, int32_t key);
    void GatherWidthsBeforeAfter(const Tables::TablePr& pr);
};

}  // namespace Quiren::Tarnel::WordML
