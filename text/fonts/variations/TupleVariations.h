// The tuple variation store that 'gvar' and 'cvar' share: regions of the design space with
// packed point numbers and deltas, read lazily and kept only where they apply at an instance.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "text/fonts/variations/OtfvFontInfo.h"

namespace Quiren::IO {
class BigEndianBinaryReader;
}

namespace Quiren::Fonts {

class VariationRegion {
public:
    VariationRegion() = default;
    explicit VariationRegion(int32_t axisCount) : Start(axisCount), Peak(axisCount), End(axisCount) {}
    VariationRegion(VariationTuple start, VariationTuple peak, VariationTuple end)
        : Start(std::move(start)), Peak(std::move(peak)), End(std::move(end)) {}

    // Start and end follow each peak coordinate's sign, with 0 on the other side.
    [[nodiscard]] static VariationRegion FromPeakTuple(const VariationTuple& peak);
    // Start, peak and end per axis, as the item variation store keeps regions.
    [[nodiscard]] static VariationRegion Read(IO::BigEndianBinaryReader& reader, int32_t axisCount);
    // How strongly the region applies at the instance, 0 to 1; 0 for a region without tuples.
    // An instance with fewer coordinates than the peak raises the index error.
    [[nodiscard]] double GetScalar(const OtfvInstance& instance) const;

    std::optional<VariationTuple> Start;
    std::optional<VariationTuple> Peak;
    std::optional<VariationTuple> End;
};

struct TupleVariationHeader {
    uint16_t VariationDataSize = 0;
    bool PrivatePointNumbers = false;
    VariationRegion Region;

    // A shared tuple index beyond `sharedTuples` raises the index error.
    [[nodiscard]] static TupleVariationHeader Read(IO::BigEndianBinaryReader& reader, int32_t axisCount,
                                                   const std::vector<VariationTuple>* sharedTuples);
};

class PerTupleVariationData : public Object {
public:
    // Absent: every point.
    std::optional<std::vector<int16_t>> PointNumbers;
    std::vector<int16_t> Deltas1;
    std::vector<int16_t> Deltas2;
    double Scalar = 0;

    [[nodiscard]] int32_t FindPointIndex(int32_t pointNumber) const;
    // The delta scaled by the region's scalar; 0 for a point this tuple does not move.
    [[nodiscard]] double GetDelta(int32_t pointNumber, bool isX) const;
};

class GlyphVariationData : public Object {
public:
    void AddPerTupleData(Ref<PerTupleVariationData> data) { data_.push_back(std::move(data)); }
    [[nodiscard]] const std::vector<Ref<PerTupleVariationData>>& Data() const noexcept { return data_; }
    [[nodiscard]] bool IsEmpty() const noexcept { return data_.empty(); }
    [[nodiscard]] double GetNetValueAdjust(int32_t pointNumber, bool isX) const;

private:
    std::vector<Ref<PerTupleVariationData>> data_;
};

// Keeps the reader for the per-tuple reads that follow; used while its stream is open.
class TupleVariationStore : public Object {
public:
    // The store's header is at the reader's position; offsets count from `base`.
    [[nodiscard]] static Ref<TupleVariationStore> Read(IO::BigEndianBinaryReader& reader, int64_t base,
                                                       int32_t axisCount,
                                                       const std::vector<VariationTuple>* sharedTuples);
    [[nodiscard]] Ref<PerTupleVariationData> ReadPerTupleVariationData(int32_t headerIndex,
                                                                       int32_t pointCount, bool withYDeltas);
    [[nodiscard]] int64_t GetTupleOffset(int32_t headerIndex) const;

    [[nodiscard]] static std::optional<std::vector<int16_t>> ReadPackedPointNumbers(
        IO::BigEndianBinaryReader& reader);
    [[nodiscard]] static int32_t ReadPackedPointCount(IO::BigEndianBinaryReader& reader);
    [[nodiscard]] static std::vector<int16_t> ReadPackedDeltas(IO::BigEndianBinaryReader& reader,
                                                               int32_t count);

    std::vector<TupleVariationHeader> Headers;

private:
    IO::BigEndianBinaryReader* reader_ = nullptr;  // borrowed, with its stream
    std::optional<std::vector<int16_t>> sharedPointNumbers_;
    int64_t dataStart_ = 0;
};

class GvarTable : public Object {
public:
    // From the reader's position, which the table keeps using for glyph reads.
    [[nodiscard]] static Ref<GvarTable> Read(IO::BigEndianBinaryReader& reader);
    // Null when the glyph has no variation data; cached per glyph once read. `pointCount`:
    // outline points of a simple glyph, components of a composite one (four phantom points are
    // added). A glyph index past the table raises the index error.
    [[nodiscard]] Ref<GlyphVariationData> GetGlyphVariationData(int32_t glyphIndex, int32_t pointCount,
                                                                const OtfvInstance& instance);
    [[nodiscard]] int32_t AxisCount() const noexcept { return axisCount_; }
    [[nodiscard]] int32_t GlyphCount() const noexcept { return static_cast<int32_t>(cache_.size()); }

private:
    IO::BigEndianBinaryReader* reader_ = nullptr;  // borrowed, with its stream
    int32_t axisCount_ = 0;
    std::optional<std::vector<VariationTuple>> sharedTuples_;
    std::vector<int64_t> offsets_;
    std::vector<Ref<GlyphVariationData>> cache_;
};

class CvarTable : public Object {
public:
    [[nodiscard]] static Ref<CvarTable> Read(IO::BigEndianBinaryReader& reader, int32_t axisCount);
    // The control values at the instance, each adjusted once by its net delta.
    void AdjustCvt(Array<int16_t>& values, const OtfvInstance& instance);

private:
    Ref<TupleVariationStore> store_;
};

}  // namespace Quiren::Fonts
