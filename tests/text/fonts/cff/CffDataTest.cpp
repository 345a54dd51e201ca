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

// A CID-keyed font of three empty glyphs and one FDArray entry whose FDSelect is read from
// `fdSelect` for `selectGlyphs` glyphs.
Ref<CidFontCffData> CidWithFdSelect(const ByteArray& fdSelect, int32_t selectGlyphs) {
    Ref<MemoryStream> stream = MemoryStream::Create(fdSelect, false);
    IO::BigEndianBinaryReader binary(stream.Get());
    CffReader reader(binary);
    Ref<CidFontCffData> cid = MakeRef<CidFontCffData>();
    cid->FdSelect = CffFdSelect::Read(reader, selectGlyphs);
    cid->CharStringsIndex = MakeRef<CffIndex>(std::vector<ByteArray>(3, ByteArray{14}));
    cid->GlobalSubrIndex = MakeRef<CffIndex>(std::vector<ByteArray>{});
    cid->LocalSubrIndexes.push_back(nullptr);
    return cid;
}

TEST(CffDataTest, FdSelectFaultsAreInvalidData) {
    struct Row {
        const char* what;
        ByteArray fdSelect;
        int32_t selectGlyphs;
    } rows[] = {{"format 0 names FD 1", ByteArray{0, 0, 1, 0}, 3},
                {"format 3 names FD 5", ByteArray{3, 0, 2, 0, 0, 0, 0, 1, 5, 0, 3}, 3},
                {"format 0 without an entry for glyph 2", ByteArray{0, 0, 0}, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Ref<CidFontCffData> cid = CidWithFdSelect(row.fdSelect, row.selectGlyphs);
        EXPECT_EQ(cid->GetGlyphOutlines({0}).size(), 1u);  // glyph 0 uses FD 0
        try {
            (void)cid->GetGlyphOutlines({0, 1, 2});
            ADD_FAILURE();
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), u"Invalid CFF data.");
        }
    }
    // A format-0 FDSelect shorter than the glyph count fails as it is read.
    try {
        (void)CidWithFdSelect(ByteArray{0, 0, 0}, 3);
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Invalid CFF data.");
    }
}

std::vector<std::vector<uint8_t>> Items(const CffIndex& index) {
    std::vector<std::vector<uint8_t>> items;
    for (int32_t i = 0; i < index.ItemsCount(); ++i)
        items.push_back(Vec(index.GetItem(i)));
    return items;
}

TEST(CffDataTest, SubsetIndexKeepsTheCount) {
    std::vector<ByteArray> ten;
    for (uint8_t i = 0; i < 10; ++i)
        ten.push_back(ByteArray{i, i});
    CffIndex index(ten);
    std::vector<bool> kept(10, false);
    kept[0] = kept[5] = true;
    Ref<CffIndex> cut = CffData::SubsetIndex(&index, kept, ByteArray{14}, false);
    std::vector<std::vector<uint8_t>> expected(10, std::vector<uint8_t>{14});
    expected[0] = {0, 0};
    expected[5] = {5, 5};
    EXPECT_EQ(Items(*cut), expected);

    const std::vector<bool> none(10, false);
    EXPECT_EQ(CffData::SubsetIndex(&index, none, ByteArray{11}, true), nullptr);
    Ref<CffIndex> empty = CffData::SubsetIndex(&index, none, ByteArray{11}, false);
    EXPECT_EQ(empty->ItemsCount(), 0);
    EXPECT_EQ(empty->Size(), 2);
    EXPECT_EQ(CffData::SubsetIndex(nullptr, kept, ByteArray{11}, false), nullptr);
}

TEST(CffDataTest, FanwoodSubsetKeepsNumberingAndReadsBack) {
    Ref<CffData> source = ReadFanwood();
    const ByteArray a = source->CharStringsIndex->GetItem(34);
    Ref<CffData> cff = ReadFanwood();
    cff->Subset({0, 34});
    ASSERT_EQ(cff->CharStringsIndex->ItemsCount(), 925);
    for (int32_t i = 0; i < 925; ++i) {
        if (i != 0 && i != 34) {
            ASSERT_EQ(Vec(cff->CharStringsIndex->GetItem(i)), std::vector<uint8_t>{14}) << i;
        }
    }
    EXPECT_EQ(Vec(cff->CharStringsIndex->GetItem(34)), Vec(a));
    auto* type1 = static_cast<Type1FontCffData*>(cff.Get());
    ASSERT_NE(type1->LocalSubrIndex, nullptr);
    EXPECT_EQ(type1->LocalSubrIndex->ItemsCount(), 401);
    int32_t stubs = 0;
    for (int32_t i = 0; i < 401; ++i)
        stubs += Vec(type1->LocalSubrIndex->GetItem(i)) == std::vector<uint8_t>{11} ? 1 : 0;
    EXPECT_GT(stubs, 350);  // "A" and .notdef call a few subroutines

    const ByteArray written = cff->WriteToBytes();
    EXPECT_EQ(Vec(cff->WriteToBytes()), Vec(written));  // writing again changes nothing
    Ref<CffData> back = ReadCff(written);
    auto* backType1 = static_cast<Type1FontCffData*>(back.Get());
    EXPECT_EQ(backType1->PrivateDict->LocalSubrsOffset(), back->TopDict->PrivateDictSize());
    EXPECT_EQ(back->TopDict->Encoding(), 0);
    auto theirs = source->GetGlyphOutlines({34});
    auto ours = back->GetGlyphOutlines({34});
    ASSERT_NE(ours[34], nullptr);
    ASSERT_EQ(ours[34]->Figures().size(), theirs[34]->Figures().size());
    for (size_t i = 0; i < ours[34]->Figures().size(); ++i) {
        EXPECT_EQ(ours[34]->Figures()[i]->Count(), theirs[34]->Figures()[i]->Count());
        EXPECT_EQ(ours[34]->Figures()[i]->GetLastPoint().X, theirs[34]->Figures()[i]->GetLastPoint().X);
    }
    // An unsubset font writes and reads back whole.
    Ref<CffData> whole = ReadCff(ReadFanwood()->WriteToBytes());
    EXPECT_EQ(Vec(whole->CharStringsIndex->GetItem(34)), Vec(a));
}

TEST(CffDataTest, SubsetKeepsCompositionComponents) {
    // Glyph 3 puts "B" (code 66) over "A" (code 65); glyph 4 is some other glyph; the font has no
    // subroutines, so the global INDEX stays empty and no local one appears.
    ByteArray seac{N(0), N(0), N(65), N(66), 14};
    Ref<CffData> cff =
        ReadCff(SmallCff({ByteArray{N(7), 14}, ByteArray{N(8), 14}, seac, ByteArray{N(9), 14}}));
    cff->Subset({0, 3});
    EXPECT_EQ(Items(*cff->CharStringsIndex),
              (std::vector<std::vector<uint8_t>>{{14}, {N(7), 14}, {N(8), 14}, Vec(seac), {14}}));
    Ref<CffData> back = ReadCff(cff->WriteToBytes());
    EXPECT_EQ(back->GlobalSubrIndex->ItemsCount(), 0);
    EXPECT_EQ(static_cast<Type1FontCffData*>(back.Get())->LocalSubrIndex, nullptr);
    EXPECT_FALSE(static_cast<Type1FontCffData*>(back.Get())->PrivateDict->Contains(CffDict::kSubrs));
    EXPECT_THROW(cff->Subset({0, 9}), ArgumentOutOfRangeException);
}

TEST(CffDataTest, CidSubsetDecidesLocalSubroutinesPerFontDict) {
    // Glyphs 0 and 1 use FD 0, glyph 2 FD 1; glyph 1 calls FD 0's subroutine 0 (-107 + bias 107).
    Ref<CidFontCffData> cid = CidWithFdSelect(ByteArray{0, 0, 0, 1}, 3);
    cid->CharStringsIndex =
        MakeRef<CffIndex>(std::vector<ByteArray>{ByteArray{14}, ByteArray{N(-107), 10, 14}, ByteArray{14}});
    cid->LocalSubrIndexes = {MakeRef<CffIndex>(std::vector<ByteArray>{ByteArray{11}, ByteArray{N(5), 11}}),
                             MakeRef<CffIndex>(std::vector<ByteArray>{ByteArray{N(6), 11}})};
    Ref<MemoryStream> headerStream = MemoryStream::Create(ByteArray{1, 0, 4, 4}, false);
    IO::BigEndianBinaryReader headerBinary(headerStream.Get());
    CffReader headerReader(headerBinary);
    cid->Header = CffHeader::Read(headerReader);
    cid->NameIndex = MakeRef<CffIndex>(std::vector<ByteArray>{ByteArray{'X'}});
    cid->StringIndex = MakeRef<CffIndex>(std::vector<ByteArray>{});
    cid->Encoding = MakeRef<CffEncodingPredefined>(0);
    cid->TopDict = MakeRef<CffDict>();
    cid->TopDict->Add(CffDict::kRos,
                      {CffOperand(int32_t{391}), CffOperand(int32_t{392}), CffOperand(int32_t{0})});
    cid->TopDict->UpdateOperand(CffDict::kEncoding, 0, 0, 1);
    cid->TopDict->UpdateOperand(CffDict::kPrivate, 0, 0, 2);
    for (int32_t i = 0; i < 2; ++i) {
        Ref<CffDict> fontDict = MakeRef<CffDict>();
        fontDict->UpdateOperand(CffDict::kCharset, 0, 0, 1);
        cid->FontDicts.push_back(fontDict);
        Ref<CffDict> privateDict = MakeRef<CffDict>();
        privateDict->UpdateOperand(CffDict::kSubrs, 0, 0, 1);
        cid->PrivateDicts.push_back(privateDict);
    }

    Ref<CffData> whole = ReadCff(cid->WriteToBytes());
    ASSERT_TRUE(whole->IsCid());
    EXPECT_FALSE(whole->TopDict->Contains(CffDict::kEncoding));
    EXPECT_FALSE(whole->TopDict->Contains(CffDict::kPrivate));
    auto* wholeCid = static_cast<CidFontCffData*>(whole.Get());
    EXPECT_FALSE(wholeCid->FontDicts[0]->Contains(CffDict::kCharset));
    ASSERT_NE(wholeCid->LocalSubrIndexes[1], nullptr);

    whole->Subset({0, 1});
    Ref<CffData> cut = ReadCff(whole->WriteToBytes());
    auto* cutCid = static_cast<CidFontCffData*>(cut.Get());
    EXPECT_EQ(Items(*cut->CharStringsIndex),
              (std::vector<std::vector<uint8_t>>{{14}, {N(-107), 10, 14}, {14}}));
    ASSERT_NE(cutCid->LocalSubrIndexes[0], nullptr);
    EXPECT_EQ(Items(*cutCid->LocalSubrIndexes[0]), (std::vector<std::vector<uint8_t>>{{11}, {11}}));
    EXPECT_EQ(cutCid->LocalSubrIndexes[1], nullptr);
    EXPECT_FALSE(cutCid->PrivateDicts[1]->Contains(CffDict::kSubrs));
    EXPECT_EQ(cutCid->PrivateDicts[0]->LocalSubrsOffset(), cutCid->FontDicts[0]->PrivateDictSize());
}

}  // namespace
}  // namespace Quiren::Fonts
