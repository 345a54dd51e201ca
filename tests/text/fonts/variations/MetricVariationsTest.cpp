#include "text/fonts/variations/MetricVariations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "tests/text/fonts/FontTestFiles.h"
#include "tests/text/fonts/variations/VariableFontTestUtil.h"
#include "text/fonts/sfnt/HorizontalHeader.h"
#include "text/fonts/sfnt/HorizontalMetrics.h"
#include "text/fonts/sfnt/SfntReader.h"
#include "text/fonts/sfnt/TTFontNames.h"
#include "text/fonts/variations/FvarTable.h"

namespace Quiren::Fonts {
namespace {

struct Reader {
    Ref<MemoryStream> stream;
    IO::BigEndianBinaryReader reader;
    explicit Reader(const std::vector<uint8_t>& bytes)
        : stream(MemoryStream::Create(ByteArray(std::span<const uint8_t>(bytes)), false)),
          reader(stream.Get()) {}
};

Ref<OtfvInstance> Instance(std::initializer_list<double> normalized) {
    auto instance = MakeRef<OtfvInstance>();
    for (double v : normalized)
        instance->NormalizedCoordinates.push_back(FixedPoint2Dot14(static_cast<int32_t>(v * 16384)));
    return instance;
}

// One axis, three regions: (0, 1, 1) has scalar 0.5 at 0.5, (0, 0.5, 1) has 1 there and so has
// (0.25, 0.5, 0.75), which the subtable does not list. One subtable, one item: regions 2 and 0 with
// the deltas `first` and `second`; `longDeltas` writes the first as 32 bits, the second as 16.
std::vector<uint8_t> Store(bool longDeltas = false, int32_t first = 10, int32_t second = -4) {
    // clang-format off
    std::vector<uint8_t> b = {
        0, 1,                 // format
        0, 0, 0, 12,          // region list at 12
        0, 1,                 // one subtable
        0, 0, 0, 34,          // at 34
        0, 1, 0, 3,           // one axis, three regions
        0, 0, 0x40, 0, 0x40, 0,
        0, 0, 0x20, 0, 0x40, 0,
        0x10, 0, 0x20, 0, 0x30, 0,
        0, 1,                 // one item
        static_cast<uint8_t>(longDeltas ? 0x80 : 0), static_cast<uint8_t>(longDeltas ? 1 : 0),
        0, 2, 0, 2, 0, 0};    // regions 2 and 0
    // clang-format on
    auto put = [&](int32_t value, int32_t bytes) {
        for (int32_t k = bytes - 1; k >= 0; --k)
            b.push_back(static_cast<uint8_t>(value >> (8 * k)));
    };
    put(first, longDeltas ? 4 : 1);
    put(second, longDeltas ? 2 : 1);
    return b;
}

TEST(MetricVariationsTest, StoreSumsListedRegionsOnly) {
    Reader bytes(Store());
    Ref<ItemVariationStore> store = ItemVariationStore::Read(bytes.reader);
    ASSERT_NE(store, nullptr);
    Ref<OtfvInstance> at = Instance({0.5});
    EXPECT_DOUBLE_EQ(store->GetNetAdjustment(0, 0, *at), 8);  // -4 × 0.5 + 10 × 1
    EXPECT_EQ(store->GetNetAdjustment(0xFFFF, 0xFFFF, *at), 0);
    EXPECT_EQ(store->GetNetAdjustment(5, 0xFFFF, *at), 0);
    EXPECT_EQ(store->GetNetAdjustment(1, 0, *at), 0);                  // no such item
    EXPECT_EQ(store->GetNetAdjustment(0, 0, *Instance({0.5, 0})), 0);  // another axis count

    Reader wide(Store(true, 100000, -300));
    EXPECT_DOUBLE_EQ(ItemVariationStore::Read(wide.reader)->GetNetAdjustment(0, 0, *at), 100000 - 150);
    Reader format2({0, 2});
    EXPECT_EQ(ItemVariationStore::Read(format2.reader), nullptr);
}

TEST(MetricVariationsTest, DeltaSetIndexMaps) {
    Reader wide({0, 0x1F, 0, 2, 0x12, 0x34, 0xAB, 0xCD});
    Ref<DeltaSetIndex> map = DeltaSetIndex::Read(wide.reader);
    EXPECT_EQ(map->GetOuterIndex(0), 0);
    EXPECT_EQ(map->GetInnerIndex(0), 0x1234);
    EXPECT_EQ(map->GetInnerIndex(7), 0xABCD);  // past the end: the last entry
    Reader narrow({1, 0x03, 0, 0, 0, 1, 0x5A});
    Ref<DeltaSetIndex> small = DeltaSetIndex::Read(narrow.reader);
    EXPECT_EQ(small->GetOuterIndex(0), 5);
    EXPECT_EQ(small->GetInnerIndex(0), 0x0A);
    Reader format2({2, 0});
    EXPECT_EQ(DeltaSetIndex::Read(format2.reader), nullptr);
    Reader empty({0, 0, 0, 0});
    EXPECT_THROW((void)DeltaSetIndex::Read(empty.reader)->GetEntry(0), IndexOutOfRangeException);
}

// An HVAR whose store gives glyph g (implicit mapping) the delta g at full strength.
std::vector<uint8_t> Hvar(int32_t glyphs) {
    std::vector<uint8_t> b = {0, 1, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<uint8_t> store = {0, 1, 0, 0, 0, 12, 0, 1, 0, 0, 0, 22, 0, 1, 0, 1, 0, 0, 0x40, 0, 0x40, 0};
    store.insert(store.end(), {0, static_cast<uint8_t>(glyphs), 0, 0, 0, 1, 0, 0});
    for (int32_t g = 0; g < glyphs; ++g)
        store.push_back(static_cast<uint8_t>(g));
    b.insert(b.end(), store.begin(), store.end());
    return b;
}

TEST(MetricVariationsTest, HmtxGetsALongMetricPerGlyph) {
    Reader bytes(Hvar(10));
    Ref<HvarTable> hvar = HvarTable::Read(bytes.reader);
    ASSERT_NE(hvar, nullptr);
    EXPECT_FALSE(hvar->HasLsbMapping());
    Array<HorizontalMetric> pairs(3);
    for (int32_t i = 0; i < 3; ++i)
        pairs[i] = HorizontalMetric(static_cast<int16_t>(500 + i), 10);
    Array<int16_t> bearings(7);
    for (int32_t i = 0; i < 7; ++i)
        bearings[i] = static_cast<int16_t>(20 + i);
    HorizontalMetrics hmtx(pairs, bearings);
    // A header of 3 long metrics.
    std::vector<uint8_t> hheaBytes(36, 0);
    hheaBytes[1] = 1;
    hheaBytes[35] = 3;
    Reader hheaReader(hheaBytes);
    HorizontalHeader hhea(hheaReader.reader);
    hvar->UpdateHmtx(hmtx, hhea, *Instance({1.0}));
    ASSERT_EQ(hmtx.WidthPairs().Length(), 10);
    EXPECT_EQ(hmtx.LeftSideBearings().Length(), 0);
    EXPECT_EQ(hhea.NumberOfMetrics, 10);
    EXPECT_EQ(hmtx.WidthPairs()[1].AdvanceWidth, 502);  // 501 + 1
    EXPECT_EQ(hmtx.WidthPairs()[9].AdvanceWidth, 511);  // the last long advance, 502, + 9
    EXPECT_EQ(hmtx.WidthPairs()[9].LeftSideBearing, 26);
}

TEST(MetricVariationsTest, MvarFindsValuesByTag) {
    // clang-format off
    std::vector<uint8_t> bytes = {0, 1, 0, 0, 0, 0, 0, 8, 0, 1, 0, 20,
                                  'h', 'a', 's', 'c', 0, 0, 0, 0};
    // clang-format on
    std::vector<uint8_t> store = Store();
    bytes.insert(bytes.end(), store.begin(), store.end());
    Reader reader(bytes);
    Ref<MvarTable> mvar = MvarTable::Read(reader.reader);
    ASSERT_NE(mvar, nullptr);
    EXPECT_DOUBLE_EQ(mvar->GetNetAdjustment(u"hasc", *Instance({0.5})), 8);
    EXPECT_EQ(mvar->GetNetAdjustment(u"xhgt", *Instance({0.5})), 0);
    EXPECT_EQ(mvar->FindRecord(u"xhgt"), nullptr);
    // Records without a size are refused; a wrong version too.
    Reader sizeless({0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 20});
    EXPECT_EQ(MvarTable::Read(sizeless.reader), nullptr);
    Reader version2({0, 2, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0});
    EXPECT_EQ(MvarTable::Read(version2.reader), nullptr);
}

// Inter's Bold instance: our varied advance of H is the font tools' instancer's.
TEST(MetricVariationsTest, InterBoldAdvanceAgreesWithTheInstancer) {
    if (!Testing::HasVariableSample())
        GTEST_SKIP() << "font tools or the variable sample font missing";
    Testing::ScratchFolder folder;
    std::string out = folder.File("advance.txt");
    ASSERT_TRUE(Testing::RunFontToolsScript(folder, R"(
from fontTools.ttLib import TTFont
from fontTools.varLib import instancer
f = TTFont(sys.argv[1])
name = f.getBestCmap()[0x48]
print(f.getGlyphID(name), f['hmtx'][name][0])
bold = [i for i in f['fvar'].instances if f['name'].getDebugName(i.subfamilyNameID) == 'Bold'][0]
print(instancer.instantiateVariableFont(f, bold.coordinates)['hmtx'][name][0])
)",
                                            {Testing::kInterVariable}, out));
    std::istringstream expected(Testing::ReadText(out));
    int32_t glyph = 0, regular = 0, bold = 0;
    expected >> glyph >> regular >> bold;
    ASSERT_GT(glyph, 0);

    ByteArray file = Testing::ReadFile(Testing::kInterVariable);
    Ref<MemoryStream> stream = MemoryStream::Create(file, false);
    SfntReader reader(stream.Get());
    reader.ReadHeader();
    Ref<OtfvNamedInstance> boldInstance = Testing::FindInstance(*Testing::ReadVariations(reader), u"Bold");
    ASSERT_NE(boldInstance, nullptr);
    reader.SeekToTable(u"HVAR");
    Ref<HvarTable> hvar = HvarTable::Read(reader.BinaryReader());
    ASSERT_NE(hvar, nullptr);
    EXPECT_EQ(
        OtfvUtils::ApplyAdjustInt16(regular, hvar->GetAdvanceWidthAdjustment(glyph, *boldInstance->Instance)),
        bold);
}

}  // namespace
}  // namespace Quiren::Fonts
