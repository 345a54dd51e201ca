#include "formats/wordml/NrxXmlReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "base/core/Exceptions.h"
#include "fields/reference/FormFieldPr.h"
#include "model/formatting/Border.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/Shading.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/tables/properties/PreferredWidth.h"
#include "model/warnings/IWarningCallback.h"
#include "model/warnings/WarningInfo.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Saving::OoxmlCompliance;
using Saving::OoxmlComplianceInfo;
using Tables::PreferredWidthType;

class CollectingCallback : public IWarningCallback {
public:
    void Warning(WarningInfo* info) override { warnings.emplace_back(info); }
    std::vector<Ref<WarningInfo>> warnings;
};

const std::map<String, String>& Prefixes() {
    static const std::map<String, String> prefixes = [] {
        std::map<String, String> map;
        map.emplace(String(u"w"), String(u"http://schemas.openxmlformats.org/wordprocessingml/2006/main"));
        return map;
    }();
    return prefixes;
}

// A reader standing on the root element of a fragment that uses "w:" undeclared.
NrxXmlReader Fragment(const char16_t* xml, IWarningCallback* callback = nullptr,
                      WarningSource source = WarningSource::Nrx) {
    return NrxXmlReader(String(std::u16string_view(xml)), &Prefixes(), callback, source);
}

TEST(NrxXmlReaderTest, TwipsFromMeasuresMarkTheComplianceRecordOnlyForUnits) {
    OoxmlComplianceInfo compliance;
    EXPECT_EQ(2160, Fragment(u"<w:ind w:val='1.5in'/>").ReadValAsTwips(&compliance));
    EXPECT_EQ(OoxmlCompliance::Iso29500_2008_Transitional, compliance.Compliance());

    OoxmlComplianceInfo plain;
    EXPECT_EQ(12, Fragment(u"<w:ind w:val='12.7'/>").ReadValAsTwips(&plain));
    EXPECT_EQ(0, Fragment(u"<w:ind w:val='12UL'/>").ReadValAsTwips(&plain));
    EXPECT_EQ(0, Fragment(u"<w:ind w:val='abc'/>").ReadValAsTwips(&plain));
    EXPECT_EQ(OoxmlCompliance::Ecma376_2006, plain.Compliance());
    EXPECT_EQ(24, Fragment(u"<w:sz w:val='12pt'/>").ReadValAsHalfPoints(nullptr));

    try {
        (void)Fragment(u"<w:ind w:val='12px'/>").ReadValAsTwips(nullptr);
        FAIL() << "a pixel unit must not read";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_NE(std::u16string::npos, e.Message().View().find(u"Unknown universal measure px"));
    }
    EXPECT_TRUE(std::isnan(NrxXmlReader::TryConvertUniversalMeasure(u"pt", NrxUnit::Twip, nullptr)));
}

TEST(NrxXmlReaderTest, UniversalMeasureScanner) {
    struct Row {
        const char16_t* text;
        bool expected;
    } rows[] = {{u"12pt", true},   {u"-1.5in", true}, {u"x3mmy", true}, {u"12", false}, {u"pt12", false},
                {u"12 pt", false}, {u"1.pc", false},  {u"", false},     {u"7pi", true}, {u"7px", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << String(std::u16string_view(row.text)).ToUtf8());
        EXPECT_EQ(row.expected, NrxXmlReader::IsUniversalMeasure(String(std::u16string_view(row.text))));
    }
}

TEST(NrxXmlReaderTest, OnOffValuesAreStrict) {
    EXPECT_TRUE(Fragment(u"<w:b/>").ReadBoolVal());
    EXPECT_FALSE(Fragment(u"<w:b w:val='00'/>").ReadBoolVal());
    EXPECT_TRUE(Fragment(u"<w:b w:val='on'/>").ReadBoolVal());
    try {
        (void)Fragment(u"<w:b w:val='yes'/>").ReadBoolVal();
        FAIL() << "yes is not an on/off value";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(String(u"Unknown value 'yes' for an 'onOffType' attribute."), e.Message());
    }
    EXPECT_THROW((void)NrxXmlReader::XmlToBool(u"True"), InvalidOperationException);
    EXPECT_THROW((void)Fragment(u"<w:b/>").IsWordNamespace(), InvalidOperationException);
}

TEST(NrxXmlReaderTest, PreferredWidths) {
    struct Row {
        const char16_t* xml;
        PreferredWidthType type;
        int32_t typeOrig;
        int32_t raw;
    } rows[] = {
        {u"<w:tblW w:w='50%' w:type='dxa'/>", PreferredWidthType::Percent, 2, 2500},
        {u"<w:tblW w:w='33.9%'/>", PreferredWidthType::Percent, 2, 1650},
        {u"<w:tblW w:w='1in' w:type='pct'/>", PreferredWidthType::Points, 3, 1440},
        {u"<w:tblW w:w='300'/>", PreferredWidthType::Points, 3, 300},
        {u"<w:tblW w:w='40000' w:type='dxa'/>", PreferredWidthType::Points, 3, -25536},
        {u"<w:tblW w:w='0' w:type='nil'/>", PreferredWidthType::Auto, 0, 0},
        {u"<w:tblW w:w='20' w:type='PCT'/>", PreferredWidthType::Percent, 2, 20},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << String(std::u16string_view(row.xml)).ToUtf8());
        Ref<Tables::PreferredWidth> width = Fragment(row.xml).ReadLength(nullptr);
        EXPECT_EQ(row.type, width->Type());
        EXPECT_EQ(row.typeOrig, width->TypeOrig());
        EXPECT_EQ(row.raw, width->ValueRaw());
    }
    OoxmlComplianceInfo compliance;
    (void)Fragment(u"<w:tblW w:w='50%'/>").ReadLength(&compliance);
    EXPECT_EQ(OoxmlCompliance::Iso29500_2008_Transitional, compliance.Compliance());
    EXPECT_EQ(nullptr, Fragment(u"<w:tblCellSpacing w:w='20'/>").ReadCellSpacing(nullptr));
    EXPECT_EQ(20,
              Fragment(u"<w:tblCellSpacing w:w='20' w:type='dxa'/>").ReadCellSpacing(nullptr)->ValueRaw());
    EXPECT_EQ(50, NrxXmlReader::XmlToPercent(u"50%", nullptr));
    EXPECT_EQ(50, NrxXmlReader::XmlToPercent(u"50", nullptr));
}

TEST(NrxXmlReaderTest, Borders) {
    Ref<Border> nil = Fragment(u"<w:top w:sz='4' w:color='FF0000' w:val='nil' w:space='9'/>").ReadBorder();
    EXPECT_TRUE(nil->IsNil());
    EXPECT_EQ(0, nil->RawDistanceFromText());

    EXPECT_TRUE(Fragment(u"<w:top w:val='none' w:color='FF0000'/>").ReadBorder()->IsNil());
    EXPECT_FALSE(Fragment(u"<w:top w:val='none' w:color='auto'/>").ReadBorder()->IsNil());
    EXPECT_FALSE(Fragment(u"<w:top w:val='none'/>").ReadBorder()->IsNil());

    Ref<Border> border =
        Fragment(
            u"<w:top w:val='single' w:sz='12' w:space='4' w:color='00FF00' w:shadow='1' w:themeTint='99'/>")
            .ReadBorder();
    EXPECT_EQ(12, border->RawLineWidth());
    EXPECT_EQ(4, border->RawDistanceFromText());
    EXPECT_EQ(0xFF00FF00u, static_cast<uint32_t>(border->Color().ToArgb()));
    EXPECT_TRUE(border->Shadow());
    EXPECT_EQ(String(u"99"), border->ThemeTint());
}

TEST(NrxXmlReaderTest, ShadingAndSymbols) {
    Ref<Shading> shading = Fragment(u"<w:shd w:val='clear' w:color='auto' w:fill='FFFF00'/>").ReadShading();
    EXPECT_TRUE(shading->ForegroundPatternColor().IsEmpty());
    EXPECT_EQ(0xFFFFFF00u, static_cast<uint32_t>(shading->BackgroundPatternColor().ToArgb()));

    Ref<RunPr> runPr = RunPr::Create();
    EXPECT_EQ(0xF0FF, Fragment(u"<w:sym/>").ReadSymbol(*runPr));
    EXPECT_EQ(String(u"Symbol"), runPr->NameAscii());
    EXPECT_EQ(0xF04A, Fragment(u"<w:sym w:font='Wingdings' w:char='F04A'/>").ReadSymbol(*runPr));
    EXPECT_EQ(String(u"Wingdings"), runPr->NameAscii());
    EXPECT_THROW((void)Fragment(u"<w:sym w:char='zz'/>").ReadSymbol(*runPr), FormatException);
}

TEST(NrxXmlReaderTest, SkippedElementsWarnOnlyWithACallback) {
    Ref<CollectingCallback> callback = MakeRef<CollectingCallback>();
    NrxXmlReader reader =
        Fragment(u"<w:body><w:foo><w:bar/></w:foo><w:p/></w:body>", callback.Get(), WarningSource::Docx);
    ASSERT_TRUE(reader.ReadChild(u"body"));
    reader.IgnoreElement();
    ASSERT_TRUE(reader.ReadChild(u"body"));
    EXPECT_EQ(String(u"p"), reader.LocalName());
    ASSERT_EQ(1u, callback->warnings.size());
    EXPECT_EQ(WarningType::MinorFormattingLoss, callback->warnings[0]->WarningType());
    EXPECT_EQ(WarningSource::Docx, callback->warnings[0]->Source());
    EXPECT_EQ(String(u"Import of element 'foo' is not supported in Docx format by Quiren.Tarnel."),
              callback->warnings[0]->Description());

    (void)Fragment(u"<w:shd w:bogus='1'/>", callback.Get()).ReadShading();
    ASSERT_EQ(2u, callback->warnings.size());
    EXPECT_EQ(WarningSource::Nrx, callback->warnings[1]->Source());
    EXPECT_EQ(String(u"Unexpected attribute 'bogus' is occurred while reading document, ignored."),
              callback->warnings[1]->Description());

    NrxXmlReader silent = Fragment(u"<w:body><w:foo/></w:body>");
    ASSERT_TRUE(silent.ReadChild(u"body"));
    EXPECT_NO_THROW(silent.IgnoreElement());
    EXPECT_NO_THROW((void)Fragment(u"<w:top w:bogus='1' w:bdrwidth='3'/>").ReadBorder());
}

TEST(NrxXmlReaderTest, UnexpectedElementsAndChosenWarnings) {
    Ref<CollectingCallback> callback = MakeRef<CollectingCallback>();
    NrxXmlReader reader =
        Fragment(u"<w:body><w:odd><w:x/></w:odd><w:skip/><w:quiet/><w:p/></w:body>", callback.Get());
    ASSERT_TRUE(reader.ReadChild(u"body"));
    reader.IgnoreElementUnexpected(false);
    ASSERT_TRUE(reader.ReadChild(u"body"));
    reader.IgnoreElement(WarningType::UnexpectedContent, WarningSource::Docx, u"chosen");
    ASSERT_TRUE(reader.ReadChild(u"body"));
    reader.IgnoreElementNoWarn();
    ASSERT_TRUE(reader.ReadChild(u"body"));
    EXPECT_EQ(String(u"p"), reader.LocalName());
    ASSERT_EQ(2u, callback->warnings.size());
    EXPECT_EQ(WarningSource::WordML, callback->warnings[0]->Source());
    EXPECT_EQ(String(u"Unexpected element 'odd' is occurred while reading document, ignored."),
              callback->warnings[0]->Description());
    EXPECT_EQ(String(u"chosen"), callback->warnings[1]->Description());
}

TEST(NrxXmlReaderTest, FormFieldPropertiesStack) {
    NrxXmlReader reader = Fragment(u"<w:p/>");
    EXPECT_EQ(nullptr, reader.CurrentFormFieldPr());
    reader.PopFormFieldPr();
    Ref<Fields::FormFieldPr> first = MakeRef<Fields::FormFieldPr>();
    Ref<Fields::FormFieldPr> second = MakeRef<Fields::FormFieldPr>();
    reader.PushFormFieldPr(first);
    reader.PushFormFieldPr(second);
    EXPECT_EQ(second.Get(), reader.CurrentFormFieldPr());
    reader.PopFormFieldPr();
    EXPECT_EQ(first.Get(), reader.CurrentFormFieldPr());
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
