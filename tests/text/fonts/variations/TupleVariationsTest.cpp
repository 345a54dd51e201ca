#include "text/fonts/variations/TupleVariations.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/io/BigEndianBinaryReader.h"

namespace Quiren::Fonts {
namespace {

struct Bytes {
    Ref<MemoryStream> stream;
    IO::BigEndianBinaryReader reader;
    explicit Bytes(std::vector<uint8_t> bytes)
        : stream(MemoryStream::Create(ByteArray(std::span<const uint8_t>(bytes)), false)),
          reader(stream.Get()) {}
};

const OtfvInstance& At(std::initializer_list<double> normalized) {
    // Instances are reference objects; the tests read each right away.
    static Ref<OtfvInstance> instance;
    instance = MakeRef<OtfvInstance>();
    for (double v : normalized)
        instance->NormalizedCoordinates.push_back(FixedPoint2Dot14(static_cast<int32_t>(v * 16384)));
    return *instance;
}

int32_t PointCount(std::vector<uint8_t> bytes) {
    Bytes b(std::move(bytes));
    return TupleVariationStore::ReadPackedPointCount(b.reader);
}

VariationTuple Tuple(std::initializer_list<double> values) {
    VariationTuple tuple(static_cast<int32_t>(values.size()));
    size_t i = 0;
    for (double v : values)
        tuple.Coordinates[i++] = FixedPoint2Dot14(static_cast<int32_t>(v * 16384));
    return tuple;
}

TEST(TupleVariationsTest, PackedPointNumbersAndDeltas) {
    EXPECT_EQ(PointCount({0x81, 0x02}), 258);
    EXPECT_EQ(PointCount({0x05}), 5);
    Bytes all({0x00});
    EXPECT_FALSE(TupleVariationStore::ReadPackedPointNumbers(all.reader).has_value());
    // Two byte values 3, 2, then one 16-bit value 10 continuing the running sum.
    Bytes runs({3, 0x01, 3, 2, 0x80, 0, 10});
    auto points = TupleVariationStore::ReadPackedPointNumbers(runs.reader);
    EXPECT_EQ(*points, (std::vector<int16_t>{3, 5, 15}));
    // Reading stops when the array is full, even inside a run.
    Bytes inside({2, 0x03, 1, 1, 1, 1, 0x77});
    EXPECT_EQ(*TupleVariationStore::ReadPackedPointNumbers(inside.reader), (std::vector<int16_t>{1, 2}));

    struct Row {
        std::vector<uint8_t> bytes;
        int32_t count;
        std::vector<int16_t> deltas;
        int64_t consumed;
    } rows[] = {
        {{0x82}, 3, {0, 0, 0}, 1},
        {{0x41, 0x01, 0x00, 0xFF, 0xFE}, 2, {256, -2}, 5},
        {{0x01, 0x05, 0xFB}, 2, {5, -5}, 3},
        // A run longer than what is missing stops at the count.
        {{0x85, 0x00, 0x07}, 2, {0, 0}, 1},
    };
    for (const Row& row : rows) {
        Bytes bytes(row.bytes);
        EXPECT_EQ(TupleVariationStore::ReadPackedDeltas(bytes.reader, row.count), row.deltas);
        EXPECT_EQ(bytes.stream->Position(), row.consumed);
    }
}

TEST(TupleVariationsTest, RegionScalars) {
    struct Row {
        VariationRegion region;
        double v;
        double scalar;
    } rows[] = {
        {VariationRegion::FromPeakTuple(Tuple({0.5})), 0.25, 0.5},
        {VariationRegion::FromPeakTuple(Tuple({0.5})), 0.5, 1},
        {VariationRegion::FromPeakTuple(Tuple({0.5})), 0.75, 0},
        {VariationRegion::FromPeakTuple(Tuple({0.5})), 0, 0},
        {VariationRegion::FromPeakTuple(Tuple({0.5})), -0.25, 0},
        {VariationRegion(Tuple({0.25}), Tuple({0.5}), Tuple({0.75})), 0.125, 0},
        {VariationRegion(Tuple({0.25}), Tuple({0.5}), Tuple({0.75})), 0.875, 0},
        {VariationRegion(Tuple({0.25}), Tuple({0.5}), Tuple({0.75})), 0.375, 0.5},
        {VariationRegion(Tuple({0.25}), Tuple({0.5}), Tuple({0.75})), 0.625, 0.5},
        {VariationRegion(Tuple({0.25}), Tuple({0.5}), Tuple({0.75})), 0.25, 0},
        {VariationRegion(Tuple({0.25}), Tuple({0.5}), Tuple({0.75})), 0.75, 0},
        // Crossing zero: the axis is ignored.
        {VariationRegion(Tuple({-0.5}), Tuple({0.5}), Tuple({1.0})), -0.9, 1},
        {VariationRegion::FromPeakTuple(Tuple({0})), -1, 1},
        {VariationRegion(), 0.5, 0},
    };
    for (const Row& row : rows)
        EXPECT_DOUBLE_EQ(row.region.GetScalar(At({row.v})), row.scalar) << row.v;
    EXPECT_THROW((void)VariationRegion::FromPeakTuple(Tuple({0.5, 0.5})).GetScalar(At({0.5})),
                 IndexOutOfRangeException);
}

// A 'cvar' of one axis: two tuples peaking at 0.5 with deltas 3 and -1 for every value, and one
// header without an embedded peak, which a 'cvar' cannot use.
std::vector<uint8_t> Cvar() {
    return {0,    1,    0,    0,                 // version
            0,    3,    0,    24,                // three headers, data at 24 from the table start
            0,    2,    0x80, 0x00, 0x20, 0x00,  // 2 bytes of data, embedded peak 0.5
            0,    2,    0x80, 0x00, 0x20, 0x00,  //
            0,    2,    0x00, 0x00,              // shared tuple 0: there are none
            0x00, 3,                             // one signed byte delta
            0x00, 0xFF,                          //
            0x00, 50};
}

TEST(TupleVariationsTest, CvarAddsTheNetDeltaOnce) {
    Bytes bytes(Cvar());
    Ref<CvarTable> cvar = CvarTable::Read(bytes.reader, 1);
    Array<int16_t> values(1);
    values[0] = 100;
    cvar->AdjustCvt(values, At({0.25}));
    EXPECT_EQ(values[0], 101);  // 100 + (3 - 1) × 0.5
    values[0] = 100;
    cvar->AdjustCvt(values, At({-0.25}));
    EXPECT_EQ(values[0], 100);
}

// A 'gvar' of one axis and two glyphs: glyph 0 without data, glyph 1 with one tuple peaking at
// 1.0 that moves point 1 by (10, -4) through private point numbers, plus a shared-points tuple
// whose private count 0 means every point.
std::vector<uint8_t> Gvar() {
    // clang-format off
    std::vector<uint8_t> b = {
        0, 1, 0, 0,             // version
        0, 1,                   // axes
        0, 0,                   // shared tuples
        0, 0, 0, 0,             //
        0, 2,                   // glyphs
        0, 0,                   // short offsets
        0, 0, 0, 26,            // data array
        0, 0, 0, 0, 0, 15,      // offsets / 2: glyph 0 empty, glyph 1 30 bytes
        0x80, 2, 0, 16,         // shared points, two headers, data at 16
        0, 7, 0xA0, 0x00, 0x40, 0x00,  // 7 bytes, private points, peak 1.0
        0, 4, 0xA0, 0x00, 0x40, 0x00,  //
        1, 0, 0,                // shared points: point 0
        1, 0, 1, 0x00, 10, 0x00, 0xFC,  // private: point 1; x 10, y -4
        0, 0x86, 0x86, 0};      // private count 0: all points, zeros
    // clang-format on
    return b;
}

TEST(TupleVariationsTest, GvarReadsGlyphDataLazily) {
    Bytes bytes(Gvar());
    Ref<GvarTable> gvar = GvarTable::Read(bytes.reader);
    EXPECT_EQ(gvar->GlyphCount(), 2);
    EXPECT_EQ(gvar->GetGlyphVariationData(0, 3, At({1.0})), nullptr);
    Ref<GlyphVariationData> at1 = gvar->GetGlyphVariationData(1, 3, At({1.0}));
    ASSERT_NE(at1, nullptr);
    ASSERT_EQ(at1->Data().size(), 2u);
    EXPECT_EQ(at1->GetNetValueAdjust(1, true), 10);
    EXPECT_EQ(at1->GetNetValueAdjust(1, false), -4);
    EXPECT_EQ(at1->GetNetValueAdjust(0, true), 0);
    EXPECT_FALSE(at1->Data()[1]->PointNumbers.has_value());
    EXPECT_EQ(at1->Data()[1]->Deltas1.size(), 7u);  // three points and four phantom points
    // Cached: a later instance gets what the first read kept.
    EXPECT_EQ(gvar->GetGlyphVariationData(1, 3, At({0})), at1);

    Bytes again(Gvar());
    Ref<GvarTable> atDefault = GvarTable::Read(again.reader);
    EXPECT_TRUE(atDefault->GetGlyphVariationData(1, 3, At({0}))->IsEmpty());
    EXPECT_THROW((void)atDefault->GetGlyphVariationData(2, 3, At({0})), IndexOutOfRangeException);
}

}  // namespace
}  // namespace Quiren::Fonts
