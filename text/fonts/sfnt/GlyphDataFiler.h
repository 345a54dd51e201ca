// Works on the TrueType glyph data of one opened font: outlines of glyphs (composites resolved
// through their component transforms) and the new 'glyf', 'loca' and 'hmtx' tables of subsets.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/collections/SortedIntegerListGeneric.h"
#include "drawing/geometry/DrMatrix.h"
#include "drawing/paths/DrPath.h"
#include "text/fonts/sfnt/GlyfTable.h"
#include "text/fonts/sfnt/HorizontalMetrics.h"
#include "text/fonts/sfnt/TTGlyphData.h"

namespace Quiren::Fonts {

using GlyphSet = Collections::Generic::SortedIntegerListGeneric<int32_t>;

// Hostile data is bounded: composite recursion stops at kMaxCompositeDepth or at a glyph already on
// the current path (that component adds nothing), and one outline takes at most kMaxOutlinePoints
// points and kMaxGlyphReadsPerOutline glyph reads (a tree of composites fans out exponentially).
class GlyphDataFilerBase : public Object {
public:
    // Deeper than any real font nests components (maxp's maxComponentDepth is a handful).
    static constexpr int32_t kMaxCompositeDepth = 32;
    // Sixteen times the most points one simple glyph can have.
    static constexpr int32_t kMaxOutlinePoints = 16 * 65536;
    static constexpr int32_t kMaxGlyphReadsPerOutline = 65536;

    GlyphDataFilerBase(IO::BigEndianBinaryReader& reader, const SfntTableRecordEntry& loca,
                       const SfntTableRecordEntry& glyf, bool isLocaShort, Ref<HorizontalMetrics> hmtx);

    // Keyed by glyph id; ids at or above the glyph count are left out, an empty glyph gives an empty
    // path.
    [[nodiscard]] std::map<int32_t, Ref<Drawing::DrPath>> GetGlyphOutlines(
        const std::vector<int32_t>& glyphIds);
    void ParseGlyphData(int32_t index, TTGlyphData& data, const Drawing::DrMatrix* matrix);
    void ParseCompositeGlyphData(const CompositeGlyfTableRecord& record, TTGlyphData& data,
                                 const Drawing::DrMatrix* matrix);
    static void ParseSimpleGlyphData(const SimpleGlyfTableRecord& record, TTGlyphData& data,
                                     const Drawing::DrMatrix* matrix);
    // Null for an empty glyph.
    [[nodiscard]] virtual Ref<GlyfTableRecord> ReadGlyph(int32_t index);

    // The used glyphs with every component they reach.
    [[nodiscard]] Ref<GlyphSet> CollectUsedGlyphIndices(const GlyphSet& used);
    void CheckGlyph(int32_t index, GlyphSet& closure);
    [[nodiscard]] static int32_t GetChildGlyphLength(uint16_t flags) noexcept;

    virtual void EmptyUnusedGlyphsOutlines(const GlyphSet& usedGlyphs) = 0;
    virtual HorizontalMetric CopyGlyphForCompactSubset(GlyphSet& oldToNew, GlyphSet& newToOld,
                                                       int32_t oldIndex) = 0;
    virtual void BuildFullCopy() = 0;
    // The compact mode; the new glyph count.
    int32_t RemoveUnusedGlyphs(GlyphSet& oldToNew);
    [[nodiscard]] static Ref<GlyphSet> SwitchKeyValue(const GlyphSet& list);
    [[nodiscard]] static int32_t FetchNewGlyphIndex(GlyphSet& oldToNew, GlyphSet& newToOld, int32_t oldIndex);

    [[nodiscard]] const Ref<MemoryStream>& NewLoca() const noexcept { return glyfBuilder_.LocaStream(); }
    [[nodiscard]] const Ref<MemoryStream>& NewGlyf() const noexcept { return glyfBuilder_.GlyfStream(); }
    [[nodiscard]] const Ref<MemoryStream>& NewHmtx() const noexcept { return newHmtx_; }
    [[nodiscard]] GlyfTableReader& OldGlyfReader() noexcept { return oldGlyfReader_; }
    [[nodiscard]] GlyfTableBuilder& GlyfBuilder() noexcept { return glyfBuilder_; }
    [[nodiscard]] const HorizontalMetrics& OldHmtx() const noexcept { return *oldHmtx_; }

protected:
    void FinishTable();

    IO::BigEndianBinaryReader* reader_ = nullptr;  // borrowed
    GlyfTableReader oldGlyfReader_;
    GlyfTableBuilder glyfBuilder_;
    Ref<HorizontalMetrics> oldHmtx_;
    Ref<MemoryStream> newHmtx_;

private:
    // The glyphs on the current composite path and the budget of the outline being built.
    std::vector<int32_t> path_;
    int32_t readsLeft_ = 0;
};

class GlyphDataFiler final : public GlyphDataFilerBase {
public:
    using GlyphDataFilerBase::GlyphDataFilerBase;

    void EmptyUnusedGlyphsOutlines(const GlyphSet& usedGlyphs) override;
    HorizontalMetric CopyGlyphForCompactSubset(GlyphSet& oldToNew, GlyphSet& newToOld,
                                               int32_t oldIndex) override;
    void BuildFullCopy() override;
    // One glyph with its component references renumbered.
    void CopyGlyph(GlyphSet& oldToNew, GlyphSet& newToOld, int32_t oldIndex);
};

// The push instructions at the start of a TrueType instruction stream.
class TTInstructionsUtil {
public:
    TTInstructionsUtil() = delete;
    // Every value of the leading push instructions; the reader stops on the first other opcode.
    [[nodiscard]] static std::vector<int32_t> ReadPushData(IO::BigEndianBinaryReader& reader);
    // NPUSHW chunks of at most 255 values.
    static void WritePushData(IO::BigEndianBinaryWriter& writer, const std::vector<int16_t>& values);
    static void WriteNPushWCommand(IO::BigEndianBinaryWriter& writer, int32_t count);
};

}  // namespace Quiren::Fonts
