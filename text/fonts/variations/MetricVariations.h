// Metric variations through the item variation store: advance widths and side bearings ('HVAR',
// 'VVAR') and font-wide values found by tag ('MVAR').
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "text/fonts/variations/TupleVariations.h"

namespace Quiren::IO {
class BigEndianBinaryReader;
}

namespace Quiren::Fonts {

class HorizontalHeader;
class HorizontalMetrics;
class VerticalMetrics;

class ItemVariationStore : public Object {
public:
    class ItemVariationDataSubtable {
    public:
        [[nodiscard]] int32_t ItemCount() const noexcept { return itemCount_; }
        // The position of the first entry for the region, or -1.
        [[nodiscard]] int32_t FindInnerRegionIndex(int32_t regionIndex) const;
        [[nodiscard]] bool HasDelta(int32_t regionIndex, int32_t itemIndex) const;
        // 0 where HasDelta is false.
        [[nodiscard]] int32_t GetDelta(int32_t regionIndex, int32_t itemIndex) const;

    private:
        friend class ItemVariationStore;
        std::vector<int16_t> regionIndexes_;
        int32_t itemCount_ = 0;
        // itemCount rows of regionIndexes_.size() deltas.
        std::vector<int32_t> deltas_;
    };

    // Null when the format is not 1. Counts are checked against the data before allocating.
    [[nodiscard]] static Ref<ItemVariationStore> Read(IO::BigEndianBinaryReader& reader);
    // Unrounded; 0 for the no-variation index 0xFFFF, a store made for another axis count, or an
    // item the store does not have.
    [[nodiscard]] double GetNetAdjustment(int32_t innerIndex, int32_t outerIndex,
                                          const OtfvInstance& instance) const;

    int32_t AxisCount = 0;
    std::vector<VariationRegion> Regions;
    std::vector<std::optional<ItemVariationDataSubtable>> Subtables;
};

class DeltaSetIndex : public Object {
public:
    struct Entry {
        uint16_t OuterIndex = 0;
        uint16_t InnerIndex = 0;
    };
    // Null for a format other than 0 and 1.
    [[nodiscard]] static Ref<DeltaSetIndex> Read(IO::BigEndianBinaryReader& reader);
    // Entry i, or the last one past the end; an empty map raises the index error.
    [[nodiscard]] const Entry& GetEntry(int32_t index) const;
    [[nodiscard]] int32_t GetOuterIndex(int32_t index) const { return GetEntry(index).OuterIndex; }
    [[nodiscard]] int32_t GetInnerIndex(int32_t index) const { return GetEntry(index).InnerIndex; }

    std::vector<Entry> Entries;
};

// 'HVAR' and 'VVAR': one store, an advance mapping and a side-bearing mapping.
class AdvanceVariationsTable : public Object {
public:
    [[nodiscard]] double GetAdvanceAdjustment(int32_t glyph, const OtfvInstance& instance) const;
    // 0 without a side-bearing mapping.
    [[nodiscard]] double GetSideBearingAdjustment(int32_t glyph, const OtfvInstance& instance) const;
    [[nodiscard]] bool HasSideBearingMapping() const noexcept { return sideBearingMapping_ != nullptr; }

protected:
    // Null for a version other than 1.0.
    static bool ReadHeader(IO::BigEndianBinaryReader& reader, AdvanceVariationsTable& table);

private:
    Ref<ItemVariationStore> store_;
    Ref<DeltaSetIndex> advanceMapping_;
    Ref<DeltaSetIndex> sideBearingMapping_;
};

class HvarTable final : public AdvanceVariationsTable {
public:
    [[nodiscard]] static Ref<HvarTable> Read(IO::BigEndianBinaryReader& reader);
    [[nodiscard]] double GetAdvanceWidthAdjustment(int32_t glyph, const OtfvInstance& instance) const {
        return GetAdvanceAdjustment(glyph, instance);
    }
    [[nodiscard]] double GetLsbAdjustment(int32_t glyph, const OtfvInstance& instance) const {
        return GetSideBearingAdjustment(glyph, instance);
    }
    [[nodiscard]] bool HasLsbMapping() const noexcept { return HasSideBearingMapping(); }
    // Every glyph gets its own varied long metric; numberOfHMetrics follows.
    void UpdateHmtx(HorizontalMetrics& hmtx, HorizontalHeader& hhea, const OtfvInstance& instance) const;
};

class VvarTable final : public AdvanceVariationsTable {
public:
    [[nodiscard]] static Ref<VvarTable> Read(IO::BigEndianBinaryReader& reader);
    [[nodiscard]] double GetAdvanceHeightAdjustment(int32_t glyph, const OtfvInstance& instance) const {
        return GetAdvanceAdjustment(glyph, instance);
    }
    [[nodiscard]] double GetTsbAdjustment(int32_t glyph, const OtfvInstance& instance) const {
        return GetSideBearingAdjustment(glyph, instance);
    }
    // The long metrics and trailing bearings varied in place; their counts stay.
    void UpdateVmtx(VerticalMetrics& vmtx, const OtfvInstance& instance) const;
};

class MvarTable : public Object {
public:
    struct ValueRecord {
        String Tag;
        uint16_t DeltaSetOuterIndex = 0;
        uint16_t DeltaSetInnerIndex = 0;
    };
    // Null for a wrong version or reserved field, or records without a size or a store.
    [[nodiscard]] static Ref<MvarTable> Read(IO::BigEndianBinaryReader& reader);
    [[nodiscard]] const ValueRecord* FindRecord(const String& tag) const;
    // 0 when no record has the tag.
    [[nodiscard]] double GetNetAdjustment(const String& tag, const OtfvInstance& instance) const;

    std::vector<ValueRecord> Records;

private:
    Ref<ItemVariationStore> store_;
};

}  // namespace Quiren::Fonts
