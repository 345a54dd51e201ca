#include "text/fonts/variations/FvarTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "tests/text/fonts/FontTestFiles.h"
#include "tests/text/fonts/variations/VariableFontTestUtil.h"
#include "text/fonts/sfnt/FontStyle.h"
#include "text/fonts/sfnt/SfntReader.h"
#include "text/fonts/sfnt/TTFontNames.h"

namespace Quiren::Fonts {
namespace {

FixedPoint16Dot16 Fixed(double v) {
    return FixedPoint16Dot16(v);
}

FvarTable::VariationAxisRecord Axis(const char16_t* tag, double min, double def, double max) {
    FvarTable::VariationAxisRecord axis;
    axis.Tag = String(std::u16string_view(tag));
    axis.MinValue = Fixed(min);
    axis.DefaultValue = Fixed(def);
    axis.MaxValue = Fixed(max);
    return axis;
}

int32_t Normalized(double user, const FvarTable::VariationAxisRecord& axis, const AvarTable* avar = nullptr) {
    return FvarTable::NormalizeCoordinates({Fixed(user)}, {axis}, avar)[0].Value();
}

// -1 -> -1, 0 -> 0, 0.5 -> 0.8, 1 -> 1 on one axis.
Ref<AvarTable> Avar() {
    auto avar = MakeRef<AvarTable>();
    auto map = [](int16_t from, int16_t to) {
        return AvarTable::AxisValueMap{FixedPoint2Dot14(from), FixedPoint2Dot14(to)};
    };
    avar->Segments.push_back({{map(-16384, -16384), map(0, 0), map(8192, 13107), map(16384, 16384)}});
    return avar;
}

TEST(FvarTableTest, NormalisationRoundsDownAndClamps) {
    const auto weight = Axis(u"wght", 100, 400, 900);
    struct Row {
        double user;
        int32_t expected;
    } rows[] = {{300, -5462}, {700, 9830}, {250, -8192}, {400, 0}, {50, -16384}, {2000, 16384}, {900, 16384}};
    for (const Row& row : rows)
        EXPECT_EQ(Normalized(row.user, weight), row.expected) << row.user;
    // No room below the default: everything at or below it is the default.
    EXPECT_EQ(Normalized(10, Axis(u"wdth", 100, 100, 200)), 0);
    EXPECT_EQ(Normalized(150, Axis(u"wdth", 100, 100, 200)), 8192);
    Ref<AvarTable> avar = Avar();
    EXPECT_EQ(Normalized(400, weight, avar.Get()), 0);
}

TEST(FvarTableTest, AvarMapsBetweenItsPoints) {
    Ref<AvarTable> avar = Avar();
    auto map = [&](double v, int32_t axis = 0) {
        return avar->ModifyNormalizedCoordinate(axis, Fixed(v)).Value();
    };
    EXPECT_EQ(map(0.25), 26214);
    EXPECT_EQ(FixedPoint16Dot16(int32_t{26214}).To2Dot14().Value(), 6553);
    EXPECT_EQ(map(0.75), 58982);
    EXPECT_EQ(FixedPoint16Dot16(int32_t{58982}).To2Dot14().Value(), 14745);
    EXPECT_EQ(map(0.5), 13107 * 4);  // on a point: its target
    EXPECT_EQ(map(-1.0), -65536);    // the first point is not remapped
    EXPECT_EQ(map(0.25, 1), 16384);  // an axis without a map
    // With avar, a value beyond 1 is clamped before the mapping.
    EXPECT_EQ(Normalized(2000, Axis(u"wght", 100, 400, 900), avar.Get()), 16384);
}

struct FvarBytes {
    int32_t major = 1;
    int32_t instanceExtra = 6;  // 4 + 4 × axes, plus 2 for the PostScript name id
    double min = 100, def = 400, max = 900;
    int32_t instanceCount = 2;
    int32_t declaredInstanceCount = -1;

    ByteArray Build() const {
        Ref<MemoryStream> stream = MemoryStream::Create();
        IO::BigEndianBinaryWriter w(stream.Get());
        const int32_t instanceSize = 4 + instanceExtra;
        for (int32_t v : {major, 0, 16, 2, 1, 20,
                          declaredInstanceCount < 0 ? instanceCount : declaredInstanceCount, instanceSize})
            w.WriteUInt16(static_cast<uint16_t>(v));
        for (uint8_t c : {'w', 'g', 'h', 't'})
            w.WriteByte(c);
        for (double v : {min, def, max})
            w.WriteInt32(Fixed(v).Value());
        w.WriteUInt16(0);
        w.WriteUInt16(256);
        const double coordinates[] = {400, 700};
        for (int32_t j = 0; j < instanceCount; ++j) {
            w.WriteUInt16(static_cast<uint16_t>(j == 0 ? 2 : 257));
            w.WriteUInt16(0);
            w.WriteInt32(Fixed(coordinates[j % 2]).Value());
            if (instanceExtra >= 6)
                w.WriteUInt16(static_cast<uint16_t>(j == 0 ? 0xFFFF : 258));
        }
        return stream->ToArray();
    }
};

Ref<FvarTable> ReadFvar(const ByteArray& bytes) {
    Ref<MemoryStream> stream = MemoryStream::Create(bytes, false);
    IO::BigEndianBinaryReader reader(stream.Get());
    return FvarTable::Read(reader);
}

OtfvNames Names() {
    return OtfvNames{u"Regular", [](int32_t id) -> String {
                         if (id == 257)
                             return u"Bold";
                         if (id == 258)
                             return u"Sans-Bold";
                         return String();
                     }};
}

TEST(FvarTableTest, ReadsRecordsAndRefusesWhatItCannotUse) {
    Ref<FvarTable> fvar = ReadFvar(FvarBytes{}.Build());
    ASSERT_NE(fvar, nullptr);
    ASSERT_EQ(fvar->Axes.size(), 1u);
    EXPECT_EQ(fvar->Axes[0].Tag, u"wght");
    EXPECT_EQ(fvar->Instances[1].PostScriptNameId, 258);
    EXPECT_EQ(fvar->Instances[1].Coordinates[0], Fixed(700));

    FvarBytes shortRecords;
    shortRecords.instanceExtra = 4;
    EXPECT_EQ(ReadFvar(shortRecords.Build())->Instances[1].PostScriptNameId, 0xFFFF);

    FvarBytes version2;
    version2.major = 2;
    EXPECT_EQ(ReadFvar(version2.Build()), nullptr);
    FvarBytes inverted;
    inverted.min = 500;
    EXPECT_EQ(ReadFvar(inverted.Build()), nullptr);
    // More instances declared than the data holds: refused before anything is allocated.
    FvarBytes overlong;
    overlong.declaredInstanceCount = 60000;
    EXPECT_THROW((void)ReadFvar(overlong.Build()), EndOfStreamException);
}

TEST(FvarTableTest, DescriptionNamesInstancesAndPicksTheDefault) {
    Ref<FvarTable> fvar = ReadFvar(FvarBytes{}.Build());
    Ref<OtfvFontInfo> info = fvar->BuildVariationsInfo(Names(), nullptr);
    ASSERT_EQ(info->NamedInstances().size(), 2u);
    const OtfvNamedInstance& regular = *info->NamedInstances()[0];
    const OtfvNamedInstance& bold = *info->NamedInstances()[1];
    EXPECT_EQ(regular.SubfamilyName, String(u"Regular"));
    EXPECT_FALSE(regular.PostScriptName.has_value());
    EXPECT_EQ(bold.SubfamilyName, String(u"Bold"));
    EXPECT_EQ(bold.PostScriptName, String(u"Sans-Bold"));
    EXPECT_EQ(bold.Instance->NormalizedCoordinates[0].Value(), 9830);
    EXPECT_EQ(bold.VariationsInfo(), info.Get());
    EXPECT_EQ(info->DefaultInstance().Get(), &regular);
    EXPECT_EQ(info->GetWeightAxisIndex(), 0);
    EXPECT_EQ(info->GetItalicAxisIndex(), -1);

    // The later of two instances at the defaults wins; none at the defaults gives none.
    fvar->Instances[1].SubfamilyNameId = 300;
    fvar->Instances[1].Coordinates[0] = Fixed(400);
    Ref<OtfvFontInfo> twoDefaults = fvar->BuildVariationsInfo(Names(), nullptr);
    EXPECT_EQ(twoDefaults->DefaultInstance().Get(), twoDefaults->NamedInstances()[1].Get());
    EXPECT_FALSE(twoDefaults->NamedInstances()[1]->SubfamilyName.has_value());
    fvar->Instances[0].SubfamilyNameId = 301;
    fvar->Instances[0].Coordinates[0] = Fixed(500);
    fvar->Instances[1].Coordinates[0] = Fixed(500);
    EXPECT_EQ(fvar->BuildVariationsInfo(Names(), nullptr)->DefaultInstance(), nullptr);
}

TEST(FvarTableTest, InstanceNamesStylesAndRounding) {
    EXPECT_EQ(OtfvUtils::TrimInstanceName(u"Bold Regular"), u"Bold");
    EXPECT_EQ(OtfvUtils::TrimInstanceName(u"Regular"), u"");
    EXPECT_EQ(OtfvUtils::BuildVariationFullName(u"Inter", u"Regular"), u"Inter");
    EXPECT_EQ(OtfvUtils::BuildVariationFullName(u"Inter", u"Semi Bold"), u"Inter Semi Bold");
    EXPECT_EQ(OtfvUtils::BuildVariationPostscriptName(u"Inter", u"Semi Bold"), u"Inter-SemiBold");

    EXPECT_EQ(OtfvUtils::RoundToInt16(2.5), 2);
    EXPECT_EQ(OtfvUtils::RoundToInt16(3.5), 4);
    EXPECT_EQ(OtfvUtils::ApplyAdjustInt16(32767, 1.0), -32768);
    EXPECT_EQ(OtfvUtils::ApplyAdjustInt32(100, 0.5), 100);
    EXPECT_EQ(OtfvUtils::ApplyAdjustInt32(101, 0.5), 102);

    Ref<FvarTable> fvar = ReadFvar(FvarBytes{}.Build());
    fvar->Axes.push_back(Axis(u"ital", 0, 0, 1));
    for (auto& instance : fvar->Instances)
        instance.Coordinates.push_back(Fixed(0));
    struct Row {
        double weight, italic;
        int32_t style;
    } rows[] = {{600, 0, FontStyle::Bold},
                {599.99, 0, FontStyle::Regular},
                {400, 1, FontStyle::Italic},
                {700, 1, FontStyle::Bold | FontStyle::Italic}};
    for (const Row& row : rows) {
        fvar->Instances[1].Coordinates = {Fixed(row.weight), Fixed(row.italic)};
        Ref<OtfvFontInfo> info = fvar->BuildVariationsInfo(Names(), nullptr);
        EXPECT_EQ(OtfvUtils::GetVariationStyle(FontStyle::Regular, *info->NamedInstances()[1]), row.style)
            << row.weight;
    }
}

// Inter's instances as the font tools read and normalise them (their rounding of the last bit
// may differ from ours by one).
TEST(FvarTableTest, InterAgreesWithFontTools) {
    if (!Testing::HasVariableSample())
        GTEST_SKIP() << "font tools or the variable sample font missing";
    Testing::ScratchFolder folder;
    std::string out = folder.File("fvar.txt");
    ASSERT_TRUE(Testing::RunFontToolsScript(folder, R"(
from fontTools.ttLib import TTFont
from fontTools.varLib.models import normalizeLocation, piecewiseLinearMap
f = TTFont(sys.argv[1])
axes = {a.axisTag: (a.minValue, a.defaultValue, a.maxValue) for a in f['fvar'].axes}
tags = [a.axisTag for a in f['fvar'].axes]
avar = f['avar'].segments if 'avar' in f else {}
for inst in f['fvar'].instances:
    n = normalizeLocation(inst.coordinates, axes)
    n = {t: piecewiseLinearMap(v, avar[t]) if avar.get(t) else v for t, v in n.items()}
    print(f['name'].getDebugName(inst.subfamilyNameID), ' '.join(str(round(n[t] * 16384)) for t in tags))
)",
                                            {Testing::kInterVariable}, out));
    ByteArray bytes = Testing::ReadFile(Testing::kInterVariable);
    Ref<MemoryStream> stream = MemoryStream::Create(bytes, false);
    SfntReader reader(stream.Get());
    reader.ReadHeader();
    Ref<OtfvFontInfo> info = Testing::ReadVariations(reader);

    std::istringstream expected(Testing::ReadText(out));
    std::string line;
    size_t index = 0;
    while (std::getline(expected, line)) {
        ASSERT_LT(index, info->NamedInstances().size());
        const OtfvNamedInstance& instance = *info->NamedInstances()[index++];
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;)
            words.push_back(word);
        const size_t axisCount = info->Axes.size();
        ASSERT_GE(words.size(), axisCount + 1);
        std::string name;
        for (size_t k = 0; k + axisCount < words.size(); ++k)
            name += (k ? " " : "") + words[k];
        EXPECT_EQ(instance.SubfamilyName.value_or(String(u"?")).ToUtf8(), name);
        for (size_t a = 0; a < axisCount; ++a)
            EXPECT_NEAR(instance.Instance->NormalizedCoordinates[a].Value(),
                        std::stoi(words[words.size() - axisCount + a]), 1)
                << name << " axis " << a;
    }
    EXPECT_EQ(index, info->NamedInstances().size());
    EXPECT_GE(index, 9u);
}

}  // namespace
}  // namespace Quiren::Fonts
