#include "text/fonts/cff/CffData.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <tuple>

#include "base/core/MemoryStream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "tests/text/fonts/FontTestFiles.h"
#include "text/fonts/cff/CharStringInterpreter.h"
#include "text/fonts/sfnt/SfntReader.h"

namespace Quiren::Fonts {
namespace {

std::vector<uint8_t> Vec(const ByteArray& bytes) {
    return {bytes.begin(), bytes.end()};
}

ByteArray IntBytes(int32_t v) {
    Ref<MemoryStream> stream = MemoryStream::Create();
    IO::BigEndianBinaryWriter writer(stream.Get());
    CffDictDecoder::WriteIntOperand(writer, v);
    return stream->ToArray();
}

TEST(CffDataTest, DictIntegersTakeTheShortestForm) {
    struct Row {
        int32_t value;
        std::vector<uint8_t> bytes;
    } rows[] = {{0, {139}},
                {108, {247, 0}},
                {1131, {250, 255}},
                {-1131, {254, 255}},
                {1132, {28, 4, 0x6C}},
                {-32768, {28, 0x80, 0}},
                {32768, {29, 0, 0, 0x80, 0}}};
    for (const Row& row : rows) {
        EXPECT_EQ(Vec(IntBytes(row.value)), row.bytes) << row.value;
        std::vector<uint8_t> dict = row.bytes;
        dict.push_back(13);  // UniqueID
        Ref<CffDict> parsed = CffDictDecoder::Parse(ByteArray(std::span<const uint8_t>(dict)));
        EXPECT_EQ(parsed->GetOperand(13, 0, -1), row.value);
    }
    EXPECT_EQ(CffDictDecoder::Parse(ByteArray{28, 0xF8, 0x30, 13})->GetOperand(13, 0, 0), -2000);
    EXPECT_THROW((void)CffDictDecoder::Parse(ByteArray{28, 0xF8}), InvalidOperationException);
}

TEST(CffDataTest, RealsInNibbles) {
    Ref<CffDict> dict = CffDictDecoder::Parse(ByteArray{30, 0xE2, 0xA2, 0x5F, 12, 7});
    const CffOperand& operand = dict->Operators()[0].second[0];
    ASSERT_TRUE(std::holds_alternative<double>(operand));
    EXPECT_EQ(std::get<double>(operand), -2.25);
    EXPECT_EQ(Vec(dict->WriteToBytes()), (std::vector<uint8_t>{30, 0xE2, 0xA2, 0x5F, 12, 7}));
    try {
        (void)CffDictDecoder::Parse(ByteArray{30, 0xD1, 12, 7});
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"Invalid nibble value.");
    }
}

TEST(CffDataTest, DictKeysWrittenInTableOrder) {
    CffDict dict;
    dict.Add(19, {CffOperand(int32_t{5})});
    dict.Add(1239, {CffOperand(int32_t{1})});
    dict.Add(20, {CffOperand(int32_t{0})});
    dict.Add(6, {CffOperand(int32_t{0})});
    std::vector<int32_t> keys = CffDictDecoder::GetSortedOperatorKeys(dict);
    EXPECT_EQ(keys, (std::vector<int32_t>{6, 20, 19, 1239}));
    // Offset operators always take the 5-byte form.
    EXPECT_EQ(Vec(dict.WriteToBytes()),
              (std::vector<uint8_t>{139, 6, 139, 20, 29, 0, 0, 0, 5, 19, 140, 12, 39}));
}

TEST(CffDataTest, IndexOffSizesAndDamage) {
    EXPECT_EQ(CffIndex::SelectOffSize(254), 1);
    EXPECT_EQ(CffIndex::SelectOffSize(255), 2);
    EXPECT_EQ(CffIndex::SelectOffSize(65535), 3);
    EXPECT_EQ(CffIndex::SelectOffSize(16777215), 4);
    struct Row {
        ByteArray bytes;
        const char16_t* message;
    } rows[] = {{ByteArray{0, 1, 5, 1, 2}, u"Unexpected offset size."},
                {ByteArray{0, 2, 1, 1, 5, 3, 0, 0, 0, 0}, u"Invalid CFF data."},  // offsets fall
                {ByteArray{0, 1, 1, 1, 200, 0}, u"Invalid CFF data."}};           // past the data
    for (const Row& row : rows) {
        Ref<MemoryStream> stream = MemoryStream::Create(row.bytes, false);
        IO::BigEndianBinaryReader binary(stream.Get());
        CffReader reader(binary);
        try {
            (void)CffIndex::Read(reader);
            ADD_FAILURE();
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), row.message);
        }
    }
    Ref<CffIndex> empty = MakeRef<CffIndex>(std::vector<ByteArray>{});
    EXPECT_EQ(empty->Size(), 2);
    EXPECT_THROW((void)empty->GetItem(0), ArgumentOutOfRangeException);
}

class Recorder : public ICharStringHandler {
public:
    CharStringPathBuilder* PathBuilder() override { return &builder; }
    void OnCallLocalSubr(int32_t) override { ++calls; }
    void OnCallGlobalSubr(int32_t) override { ++calls; }
    void OnSeac(const CharStringSeacData&) override {}
    void OnEndChar() override {}
    CharStringPathBuilder builder;
    int32_t calls = 0;
};

std::vector<double> RunCharString(ByteArray code, const CffIndex* local = nullptr, bool* errors = nullptr) {
    Recorder recorder;
    CharStringInterpreter interpreter(std::move(code), local, nullptr, recorder);
    interpreter.Process();
    if (errors)
        *errors = interpreter.HasErrors();
    return interpreter.StackForTesting();
}

uint8_t N(int32_t v) {
    return static_cast<uint8_t>(v + 139);
}

TEST(CffDataTest, StackOperators) {
    // Numbers are left on the stack by ending the run with a bad operator (0).
    bool errors = false;
    EXPECT_EQ(RunCharString(ByteArray{N(1), N(2), N(3), N(3), N(1), 12, 30, 0}),
              (std::vector<double>{3, 1, 2}));
    EXPECT_EQ(RunCharString(ByteArray{N(1), N(2), N(3), N(3), N(-1), 12, 30, 0}),
              (std::vector<double>{2, 3, 1}));
    EXPECT_EQ(RunCharString(ByteArray{28, 0xFF, 0x38, 0}), (std::vector<double>{-200}));
    EXPECT_EQ(RunCharString(ByteArray{N(3), 12, 27, 12, 15, 0}), (std::vector<double>{1}));
    EXPECT_EQ(RunCharString(ByteArray{N(7), N(32), 12, 20, N(40), 12, 21, 0}), (std::vector<double>{0}));
    // Division by zero and the root of a negative end the run.
    for (ByteArray code : {ByteArray{N(1), N(0), 12, 12, N(5)}, ByteArray{N(-4), 12, 26, N(5)}}) {
        EXPECT_TRUE(RunCharString(code, nullptr, &errors).empty());
        EXPECT_TRUE(errors);
    }
    // The 49th argument ends the run.
    std::vector<uint8_t> many(49, N(1));
    many.push_back(14);
    RunCharString(ByteArray(std::span<const uint8_t>(many)), nullptr, &errors);
    EXPECT_TRUE(errors);
    RunCharString(ByteArray{12, 19}, nullptr, &errors);
    EXPECT_TRUE(errors);
}

TEST(CffDataTest, SubroutineNestingStopsAtSeventeen) {
    // Subroutine 0 (biased -107) calls itself: the 18th nested call fails. A call chain that
    // fans out (each subroutine calls the next twice) runs into the operator budget instead.
    Ref<CffIndex> self = MakeRef<CffIndex>(std::vector<ByteArray>{ByteArray{N(-107), 10}});
    bool errors = false;
    RunCharString(ByteArray{N(-107), 10, 14}, self.Get(), &errors);
    EXPECT_TRUE(errors);
    std::vector<ByteArray> chain;
    for (int32_t i = 0; i < 17; ++i)
        chain.push_back(ByteArray{N(i - 106), 10, N(i - 106), 10, 11});
    chain.push_back(ByteArray{11});
    Ref<CffIndex> fan = MakeRef<CffIndex>(chain);
    RunCharString(ByteArray{N(-107), 10, 14}, fan.Get(), &errors);
    EXPECT_TRUE(errors);
    // Out-of-range calls are skipped.
    RunCharString(ByteArray{N(50), 10, 14}, fan.Get(), &errors);
    EXPECT_FALSE(errors);
}

TEST(CffDataTest, ThreeSidesOfASquare) {
    CharStringOutlineBuilder builder;
    CharStringInterpreter interpreter(ByteArray{N(100), N(0), 21, N(50), 6, N(50), 7, N(-50), 6, 14}, nullptr,
                                      nullptr, builder);
    interpreter.Process();
    ASSERT_FALSE(interpreter.HasErrors());
    const Drawing::DrPath& path = *builder.Outline();
    ASSERT_EQ(path.Count(), 1);
    EXPECT_TRUE(path.Figures()[0]->IsClosed());
    EXPECT_EQ(path.Figures()[0]->Count(), 3);
    EXPECT_EQ(path.Figures()[0]->GetFirstPoint().X, 100.0f);
    EXPECT_EQ(path.Figures()[0]->GetLastPoint().X, 100.0f);
    EXPECT_EQ(path.Figures()[0]->GetLastPoint().Y, -50.0f);
}

Ref<CffData> ReadFanwood() {
    ByteArray bytes = Testing::ReadFile(Testing::kFanwood);
    Ref<MemoryStream> stream = MemoryStream::Create(bytes, false);
    SfntReader reader(stream.Get());
    reader.ReadHeader();
    reader.SeekToTable(u"CFF ");
    return CffData::Read(reader.BinaryReader());
}

TEST(CffDataTest, FanwoodOutlineAgreesWithFontTools) {
    Ref<CffData> cff = ReadFanwood();
    ASSERT_FALSE(cff->IsCid());
    auto* type1 = static_cast<Type1FontCffData*>(cff.Get());
    EXPECT_EQ(cff->NameIndex->ItemsCount(), 1);
    EXPECT_EQ(cff->CharStringsIndex->ItemsCount(), 925);
    ASSERT_NE(type1->LocalSubrIndex, nullptr);
    EXPECT_EQ(type1->LocalSubrIndex->ItemsCount(), 401);
    if (!Testing::HasFontTools())
        GTEST_SKIP() << "font tools not installed";
    Testing::ScratchFolder folder;
    std::string out = folder.File("pen.txt");
    ASSERT_TRUE(Testing::RunFontToolsScript(folder, R"(
from fontTools.ttLib import TTFont
from fontTools.pens.recordingPen import RecordingPen
f = TTFont(sys.argv[1])
pen = RecordingPen()
f.getGlyphSet()[f.getGlyphOrder()[34]].draw(pen)
for op, points in pen.value:
    print(op, ' '.join('%g %g' % p for p in points))
)",
                                            {Testing::kFanwood}, out));
    std::map<int32_t, Ref<Drawing::DrPath>> outlines = cff->GetGlyphOutlines({34});
    ASSERT_NE(outlines[34], nullptr);
    // Our figures in drawing order: a move starts each figure, then its segments' end points
    // (and control points), y negated.
    std::vector<std::pair<float, float>> ours;
    for (const auto& figure : outlines[34]->Figures()) {
        if (figure->Count() == 0)
            continue;
        Drawing::PointF first = figure->GetFirstPoint();
        ours.emplace_back(first.X, -first.Y);
        for (const auto& segment : figure->Segments()) {
            if (auto* curve = dynamic_cast<Drawing::DrBezierSegment*>(segment.Get()))
                for (int32_t i = 1; i < 4; ++i)
                    ours.emplace_back(curve->Points()[static_cast<size_t>(i)].X,
                                      -curve->Points()[static_cast<size_t>(i)].Y);
            else
                ours.emplace_back(segment->GetLastPoint().X, -segment->GetLastPoint().Y);
        }
    }
    std::vector<std::pair<float, float>> theirs;
    std::istringstream lines(Testing::ReadText(out));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string op;
        fields >> op;
        float x = 0, y = 0;
        while (fields >> x >> y)
            theirs.emplace_back(x, y);
    }
    ASSERT_FALSE(ours.empty());
    EXPECT_EQ(ours.front(), (std::pair<float, float>{30, 15}));
    EXPECT_EQ(outlines[34]->Figures()[0]->GetFirstPoint().Y, -15.0f);
    EXPECT_EQ(ours, theirs);
}

TEST(CffDataTest, AllFanwoodGlyphsRun) {
    Ref<CffData> cff = ReadFanwood();
    std::vector<int32_t> all;
    for (int32_t i = 0; i < cff->CharStringsIndex->ItemsCount(); ++i)
        all.push_back(i);
    std::map<int32_t, Ref<Drawing::DrPath>> outlines = cff->GetGlyphOutlines(all);
    EXPECT_EQ(static_cast<int32_t>(outlines.size()), 925);
    for (const auto& [id, path] : outlines)
        EXPECT_NE(path, nullptr) << id;
}

}  // namespace
}  // namespace Quiren::Fonts

namespace Quiren::Fonts {
namespace {

// A name-keyed CFF block: .notdef, then glyphs whose charstrings are given; glyph i has SID 33 + i
// ("A" is SID 34). `topExtra` adds operators to the Top DICT.
ByteArray SmallCff(const std::vector<ByteArray>& charStrings,
                   const std::function<void(CffDict&)>& topExtra = nullptr) {
    std::vector<ByteArray> glyphs{ByteArray{14}};
    glyphs.insert(glyphs.end(), charStrings.begin(), charStrings.end());
    ByteArray privateDict = CffDict().WriteToBytes();
    auto build = [&](int32_t charset, int32_t charStringsAt, int32_t privateAt) {
        CffDict top;
        top.UpdateOperand(CffDict::kCharset, charset, 0, 1);
        top.UpdateOperand(CffDict::kCharStrings, charStringsAt, 0, 1);
        top.UpdateOperand(CffDict::kPrivate, privateDict.Length(), 0, 2);
        top.UpdateOperand(CffDict::kPrivate, privateAt, 1, 2);
        if (topExtra)
            topExtra(top);
        Ref<MemoryStream> stream = MemoryStream::Create();
        IO::BigEndianBinaryWriter w(stream.Get());
        for (uint8_t b : {1, 0, 4, 4})
            w.WriteByte(b);
        CffIndex(std::vector<ByteArray>{ByteArray{'X'}}).Write(w);
        CffIndex(std::vector<ByteArray>{top.WriteToBytes()}).Write(w);
        CffIndex(std::vector<ByteArray>{}).Write(w);
        CffIndex(std::vector<ByteArray>{}).Write(w);
        int32_t charsetAt = static_cast<int32_t>(stream->Position());
        w.WriteByte(0);
        for (size_t i = 1; i < glyphs.size(); ++i)
            w.WriteUInt16(static_cast<uint16_t>(33 + i));
        int32_t stringsAt = static_cast<int32_t>(stream->Position());
        CffIndex(glyphs).Write(w);
        int32_t privAt = static_cast<int32_t>(stream->Position());
        w.WriteBytes(privateDict);
        return std::tuple{stream->ToArray(), charsetAt, stringsAt, privAt};
    };
    auto [first, c, s, p] = build(0, 0, 0);
    auto [bytes, c2, s2, p2] = build(c, s, p);
    return bytes;
}

Ref<CffData> ReadCff(const ByteArray& bytes) {
    Ref<MemoryStream> stream = MemoryStream::Create(bytes, false);
    IO::BigEndianBinaryReader reader(stream.Get());
    return CffData::Read(reader);
}

TEST(CffDataTest, AccentReachingItsOwnGlyphHasNoOutline) {
    // Glyph 1 ("A") composes itself from "A" and "A"; glyph 2 composes "A" over "A" and fails too.
    ByteArray self{N(0), N(0), N(65), N(65), 14};
    Ref<CffData> cff = ReadCff(SmallCff({self, ByteArray{N(10), N(0), 21, N(5), 6, 14}}));
    auto outlines = cff->GetGlyphOutlines({1, 2});
    EXPECT_EQ(outlines[1], nullptr);
    ASSERT_NE(outlines[2], nullptr);
    EXPECT_EQ(static_cast<Type1FontCffData*>(cff.Get())->SeacCharToGid(65), 1);
}

TEST(CffDataTest, DamagedTopDicts) {
    // A real where an offset belongs, and a predefined expert charset that carries no data.
    try {
        (void)ReadCff(SmallCff({}, [](CffDict& top) {
            top.DeleteOperator(CffDict::kCharStrings);
            top.Add(CffDict::kCharStrings, {CffOperand(2.5)});
        }));
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Unsupported operand type.");
    }
    Ref<CffDict> parsed = CffDictDecoder::Parse(ByteArray{30, 0x2A, 0x5F, 17});
    try {
        (void)parsed->CharStringsOffset();
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Invalid CFF data.");
    }
    Ref<CffData> expert =
        ReadCff(SmallCff({}, [](CffDict& top) { top.UpdateOperand(CffDict::kCharset, 1, 0, 1); }));
    EXPECT_EQ(expert->Charset, nullptr);
}

}  // namespace
}  // namespace Quiren::Fonts
