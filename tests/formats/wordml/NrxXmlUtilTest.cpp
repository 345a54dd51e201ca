#include "formats/wordml/NrxXmlUtil.h"

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <string>

#include "base/core/Exceptions.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/RunPr.h"
#include "model/revisions/records/ParagraphNumberRevision.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Quiren::Drawing::DrColor;

uint32_t Argb(DrColor color) {
    return static_cast<uint32_t>(color.ToArgb());
}

TEST(NrxXmlUtilTest, Colors) {
    EXPECT_EQ(0xFFFF0000u, Argb(NrxXmlUtil::XmlToColor(u"#FF0000#")));
    EXPECT_EQ(0xFFFF0000u, Argb(NrxXmlUtil::XmlToColor(u"Red")));
    EXPECT_TRUE(NrxXmlUtil::XmlToColor(u"AUTO").IsEmpty());
    EXPECT_TRUE(NrxXmlUtil::XmlToColor(u"12345").IsEmpty());
    EXPECT_TRUE(NrxXmlUtil::XmlToColor(u"nocolour").IsEmpty());
    EXPECT_TRUE(NrxXmlUtil::XmlToColor(String()).IsEmpty());
    EXPECT_EQ(String(u"FF0000"), NrxXmlUtil::ColorToXml(DrColor::FromArgb(0x80, 255, 0, 0)));
    EXPECT_EQ(String(u"auto"), NrxXmlUtil::ColorToXml(DrColor::Empty()));
}

TEST(NrxXmlUtilTest, HexadecimalNumbersAndBytes) {
    EXPECT_EQ(String(u"FFFFFFFF"), NrxXmlUtil::IntToHex(-1));
    EXPECT_EQ(-1, NrxXmlUtil::HexToInt(u" FFFFFFFF "));
    EXPECT_EQ(INT32_MIN, NrxXmlUtil::TryHexToInt(u"xyz"));
    EXPECT_THROW((void)NrxXmlUtil::HexToInt(u"xyz"), FormatException);
    EXPECT_EQ(0x12345678, NrxXmlUtil::Hex8ToInt(u"AB12345678"));

    Array<uint8_t> padded = NrxXmlUtil::HexToBytes(u"0A-0B", 4);
    ASSERT_EQ(4, padded.Length());
    EXPECT_EQ(0x0A, padded[0]);
    EXPECT_EQ(0x0B, padded[1]);
    EXPECT_EQ(0, padded[3]);
    EXPECT_EQ(1, NrxXmlUtil::HexToBytes(u"0A0B", 1).Length());

    Array<uint8_t> bytes(4);
    NrxXmlUtil::HexToBytesReversed(u"A1B2", bytes, 1);
    EXPECT_EQ(0xB2, bytes[1]);
    EXPECT_EQ(0xA1, bytes[2]);
    EXPECT_EQ(String(u"00A1B200"), NrxXmlUtil::IntToHex(bytes, 0));
    // A text longer than the room left fails before writing anything.
    EXPECT_THROW(NrxXmlUtil::HexToBytesReversed(u"010203", bytes, 2), ArgumentOutOfRangeException);
    EXPECT_EQ(0xA1, bytes[2]);
    EXPECT_THROW((void)NrxXmlUtil::IntToHex(bytes, 1), ArgumentOutOfRangeException);
}

TEST(NrxXmlUtilTest, VersionsIdsAndListLevels) {
    int32_t version = 12 << 16 | 5;
    EXPECT_EQ(String(u"12.0005"), NrxXmlUtil::VersionNumberToXml(version));
    EXPECT_EQ(version, NrxXmlUtil::XmlToVersionNumber(u"12.0005"));
    EXPECT_EQ(0, NrxXmlUtil::XmlToVersionNumber(u""));

    EXPECT_EQ(String(u"_x0000_i0005"), NrxXmlUtil::GetShapeId(5, true));
    EXPECT_EQ(String(u"_x0000_s1026"), NrxXmlUtil::GetShapeId(1026, false));
    EXPECT_EQ(1026, NrxXmlUtil::TryParseId(u"_x0000_s1026"));
    EXPECT_EQ(12, NrxXmlUtil::TryParseId(u"shape12.5"));
    EXPECT_EQ(INT32_MIN, NrxXmlUtil::TryParseId(u"shape"));
    EXPECT_EQ(INT32_MIN, NrxXmlUtil::TryParseId(u"s99999999999"));

    const char16_t format[] = {0, u'.', 1, u')', 8};
    String model(format, 5);
    EXPECT_EQ(String(u"%1.%2)%9"), NrxXmlUtil::NumberFormatToXml(model));
    EXPECT_EQ(model, NrxXmlUtil::XmlToListLevel(NrxXmlUtil::NumberFormatToXml(model)));
    EXPECT_EQ(String(u"1,-2,3"), NrxXmlUtil::IntArrayToXml(Array<int32_t>{1, -2, 3}));
    EXPECT_EQ(String(u"AAEC\n"), NrxXmlUtil::BytesToBase64Attribute(Array<uint8_t>{0, 1, 2}));
    EXPECT_FALSE(NrxXmlUtil::IsOnOffValue(u"00"));
    EXPECT_TRUE(NrxXmlUtil::IsOnOffValue(u"off"));
}

TEST(NrxXmlUtilTest, OriginalNumberingText) {
    const char16_t format[] = {0, u'.', 1};
    Revisions::ParagraphNumberRevision revision;
    revision.SetNumberFormat(String(format, 3));
    revision.NumberValues()[0] = 1;
    revision.NumberValues()[1] = 3;
    EXPECT_EQ(String(u"%1:1:0:.%2:3:0:"), NrxXmlUtil::GetOriginal(revision));
    // A format with more placeholders than the nine recorded levels stops after the ninth.
    std::u16string many;
    for (int i = 0; i < 12; ++i)
        many += {static_cast<char16_t>(i % 9), u'-'};
    revision.SetNumberFormat(String(many));
    String text = NrxXmlUtil::GetOriginal(revision);
    EXPECT_TRUE(text.EndsWith(u"%9:0:0:-"));
    EXPECT_EQ(9, static_cast<int32_t>(std::count(text.View().begin(), text.View().end(), u'%')));
}

TEST(NrxXmlUtilTest, FontNamesAndThemeFonts) {
    Ref<RunPr> runPr = RunPr::Create();
    NrxXmlUtil::SetFontNameIfHasChars(*runPr, RunPr::kNameAscii, u"", false);
    EXPECT_FALSE(runPr->ContainsKey(RunPr::kNameAscii));
    NrxXmlUtil::SetFontNameIfHasChars(*runPr, RunPr::kNameAscii, u"Arial", false);
    EXPECT_EQ(String(u"Arial"), runPr->NameAscii());
    NrxXmlUtil::SetFontNameIfHasChars(*runPr, RunPr::kNameAscii, u"minorHAnsi", true);
    auto* themed = runPr->GetDirectAttr(RunPr::kNameAscii).As<ComplexFontName>();
    ASSERT_NE(nullptr, themed);
    EXPECT_TRUE(themed->IsThemeFont());
    // An unknown theme token keeps the direct value.
    NrxXmlUtil::SetFontNameIfHasChars(*runPr, RunPr::kNameAscii, u"MinorHAnsi", true);
    EXPECT_EQ(themed, runPr->GetDirectAttr(RunPr::kNameAscii).As<ComplexFontName>());
}

TEST(NrxXmlUtilTest, BorderNamesAndUnits) {
    EXPECT_EQ(3120, NrxXmlUtil::BorderNameToCellAttr(u"start"));
    EXPECT_EQ(3140, NrxXmlUtil::BorderNameToCellAttr(u"end"));
    EXPECT_EQ(3210, NrxXmlUtil::BorderNameToCellAttr(u"insideV"));
    try {
        (void)NrxXmlUtil::BorderNameToCellAttr(u"foo");
        FAIL() << "foo is no border";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(String(u"Invalid border name."), e.Message());
    }
    EXPECT_DOUBLE_EQ(1440, NrxXmlUtil::ConvertMeasure(1, NrxUnit::Inch, NrxUnit::Twip));
    EXPECT_DOUBLE_EQ(12700, NrxXmlUtil::ConvertMeasure(1, NrxUnit::Point, NrxUnit::Emu));
    EXPECT_DOUBLE_EQ(567, std::round(NrxXmlUtil::ConvertMeasure(1, NrxUnit::Centimeter, NrxUnit::Twip)));
    EXPECT_THROW((void)NrxXmlUtil::NrxUnitToMultiplier(NrxUnit::None), InvalidOperationException);
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
