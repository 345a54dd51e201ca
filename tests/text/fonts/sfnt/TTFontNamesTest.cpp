#include "text/fonts/sfnt/TTFontNames.h"

#include <gtest/gtest.h>

#include "base/core/MemoryStream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "tests/text/fonts/FontTestFiles.h"
#include "text/fonts/sfnt/SfntReader.h"
#include "text/fonts/sfnt/TTEncoding.h"

namespace Quiren::Fonts {
namespace {

struct Rec {
    int32_t platform, encoding, language, nameId;
    std::u16string text;
};

// A format-0 name table; Windows and Unicode texts as UTF-16BE, the others one byte a character.
ByteArray NameTable(const std::vector<Rec>& records, int32_t format = 0) {
    Ref<MemoryStream> storage = MemoryStream::Create();
    IO::BigEndianBinaryWriter text(storage.Get());
    Ref<MemoryStream> stream = MemoryStream::Create();
    IO::BigEndianBinaryWriter writer(stream.Get());
    writer.WriteUInt16(static_cast<uint16_t>(format));
    writer.WriteUInt16(static_cast<uint16_t>(records.size()));
    writer.WriteUInt16(static_cast<uint16_t>(6 + 12 * records.size()));
    for (const Rec& r : records) {
        int32_t offset = static_cast<int32_t>(storage->Length());
        for (char16_t c : r.text)
            if (r.platform == 1)
                text.WriteByte(static_cast<uint8_t>(c));
            else
                text.WriteUInt16(c);
        for (int32_t v : {r.platform, r.encoding, r.language, r.nameId,
                          static_cast<int32_t>(storage->Length()) - offset, offset})
            writer.WriteUInt16(static_cast<uint16_t>(v));
    }
    writer.WriteBytes(storage->ToArray());
    return stream->ToArray();
}

Ref<TTFontNames> ReadNames(const ByteArray& table) {
    Ref<MemoryStream> stream = MemoryStream::Create(table, false);
    IO::BigEndianBinaryReader reader(stream.Get());
    return TTFontNames::Read(reader);
}

std::vector<Rec> WithRequired(std::vector<Rec> family) {
    family.push_back({3, 1, 1033, 2, u"Regular"});
    family.push_back({3, 1, 1033, 4, u"Full"});
    return family;
}

TEST(TTFontNamesTest, ChoosesOneNamePerKind) {
    struct Row {
        const char* label;
        std::vector<Rec> family;
        std::u16string expected;
    } rows[] = {
        {"US English over German", {{3, 1, 0x407, 1, u"Deutsch"}, {3, 1, 0x409, 1, u"English"}}, u"English"},
        {"first candidate without US English", {{3, 1, 0x411, 1, u"Japanese"}}, u"Japanese"},
        {"Macintosh English before Japanese", {{1, 0, 0, 1, u"Mac"}, {3, 1, 0x411, 1, u"Japanese"}}, u"Mac"},
        {"Unicode language 0 before Macintosh", {{0, 3, 0, 1, u"Uni"}, {1, 0, 0, 1, u"Mac"}}, u"Uni"},
        {"PRC record passed over", {{3, 3, 1033, 1, u"\u0000A"}, {3, 1, 1033, 1, u"Plain"}}, u"Plain"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        Ref<TTFontNames> names = ReadNames(NameTable(WithRequired(row.family)));
        EXPECT_EQ(names->FamilyName(), row.expected);
        EXPECT_EQ(names->FullFontName(), u"Full");
        EXPECT_TRUE(names->PostScriptName().IsNull());
    }
    Ref<TTFontNames> names =
        ReadNames(NameTable(WithRequired({{3, 1, 0x407, 1, u"Deutsch"}, {3, 1, 0x409, 1, u"English"}})));
    ASSERT_EQ(names->FamilyNamesAllLanguages().size(), 2u);
    EXPECT_EQ(names->FamilyNamesAllLanguages()[0], u"Deutsch");
}

TEST(TTFontNamesTest, LegacyChineseDropsZeroHighBytes) {
    EXPECT_EQ(TTEncoding::GetEncoding(3, 5), nullptr);
    EXPECT_EQ(TTEncoding::GetEncoding(1, 4), nullptr);
    EXPECT_EQ(TTEncoding::GetEncoding(3, 4)->GetString(ByteArray{0, 0x41, 0, 0x42}), u"AB");
    EXPECT_EQ(TTEncoding::GetEncoding(1, 2)->GetString(ByteArray{0x41}), u"A");
    EXPECT_EQ(TTEncoding::GetEncoding(1, 0)->GetString(ByteArray{0x80}), u"\u20AC");
}

TEST(TTFontNamesTest, FailsWithoutRequiredNamesOrOnOtherFormats) {
    struct Row {
        ByteArray table;
        const char16_t* message;
    } rows[] = {
        {NameTable(WithRequired({}), 1), u"Unsupported Name table format."},
        {NameTable(WithRequired({{3, 5, 1033, 1, u"Unreadable"}})), u"Font do not have required names."},
    };
    for (const Row& row : rows) {
        try {
            (void)ReadNames(row.table);
            FAIL();
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), row.message);
        }
    }
}

TEST(TTFontNamesTest, KeepsFontSpecificRange) {
    Ref<TTFontNames> names = ReadNames(NameTable(WithRequired({{3, 1, 1033, 1, u"F"},
                                                               {3, 1, 1033, 255, u"a"},
                                                               {1, 0, 0, 256, u"mac"},
                                                               {3, 1, 1033, 256, u"win"},
                                                               {3, 1, 1033, 32767, u"c"},
                                                               {3, 1, 1033, 32768, u"d"}})));
    EXPECT_EQ(names->FontSpecificNames().size(), 3u);
    EXPECT_EQ(names->GetFontSpecificName(256), u"win");
    EXPECT_EQ(names->GetFontSpecificName(32767), u"c");
    EXPECT_TRUE(names->GetFontSpecificName(255).IsNull());
    EXPECT_TRUE(names->GetFontSpecificName(300).IsNull());
}

// fc-query's full name is the face's US English full name.
TEST(TTFontNamesTest, FullNameMatchesFontconfig) {
    if (!Testing::HasProgram("/usr/bin/fc-query"))
        GTEST_SKIP();
    Testing::ScratchFolder folder;
    for (const std::string& file : Testing::SampleFontFiles()) {
        SCOPED_TRACE(file);
        std::string out = folder.File("fc.txt");
        ASSERT_TRUE(Testing::RunFontToolsScript(
            folder,
            "import subprocess\nprint(subprocess.run(['fc-query', '-f', '%{fullname[0]}', sys.argv[1]], "
            "capture_output=True, text=True).stdout, end='')\n",
            {file}, out));
        ByteArray bytes = Testing::ReadFile(file);
        Ref<MemoryStream> stream = MemoryStream::Create(bytes, false);
        SfntReader reader(stream.Get());
        reader.ReadHeader();
        reader.SeekToTable(u"name");
        Ref<TTFontNames> names = TTFontNames::Read(reader.BinaryReader());
        EXPECT_EQ(names->FullFontName().ToUtf8(), Testing::ReadText(out));
    }
}

}  // namespace
}  // namespace Quiren::Fonts
