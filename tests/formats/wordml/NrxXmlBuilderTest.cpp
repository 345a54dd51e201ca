#include "formats/wordml/NrxXmlBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "model/formatting/Border.h"
#include "model/revisions/records/EditRevision.h"
#include "model/tables/properties/PreferredWidth.h"
#include "text/encoding/Encoding.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Tables::PreferredWidth;

// The markup written inside a root element "r" ("" when none) by a base builder (on/off flag as given).
std::string Written(const std::function<void(NrxXmlBuilder&)>& write, bool onOff = true) {
    Ref<MemoryStream> stream = MemoryStream::Create();
    NrxXmlBuilder builder(*stream, Encoding::Utf8(), false, onOff);
    builder.StartDocument(u"r");
    write(builder);
    builder.EndDocument();
    builder.Flush();
    ByteArray content = stream->ToArray();
    std::string text(reinterpret_cast<const char*>(content.Data()), static_cast<size_t>(content.Length()));
    const size_t start = text.find("<r>");
    const size_t end = text.rfind("</r>");
    if (text.ends_with("<r />"))
        return "";
    if (start == std::string::npos || end == std::string::npos)
        return text;
    return text.substr(start + 3, end - start - 3);
}

TEST(NrxXmlBuilderTest, ValForms) {
    struct Case {
        const char* label;
        std::function<void(NrxXmlBuilder&)> write;
        const char* expected;
    };
    const Case cases[] = {
        {"empty text", [](NrxXmlBuilder& b) { b.WriteVal(u"w:jc", String(u"")); }, ""},
        {"null text", [](NrxXmlBuilder& b) { b.WriteValEvenIfEmpty(u"w:jc", String()); }, ""},
        {"even if empty", [](NrxXmlBuilder& b) { b.WriteValEvenIfEmpty(u"w:jc", String(u"")); },
         "<w:jc w:val=\"\" />"},
        {"math prefix", [](NrxXmlBuilder& b) { b.WriteVal(u"m:sty", String(u"p")); },
         "<m:sty m:val=\"p\" />"},
        {"no prefix", [](NrxXmlBuilder& b) { b.WriteVal(u":x", 3); }, "<:x val=\"3\" />"},
        {"true", [](NrxXmlBuilder& b) { b.WriteVal(u"w:b", true); }, "<w:b />"},
        {"false", [](NrxXmlBuilder& b) { b.WriteVal(u"w:b", false); }, "<w:b w:val=\"off\" />"},
        {"explicit", [](NrxXmlBuilder& b) { b.WriteBoolValExplicit(u"w:b", true); }, "<w:b w:val=\"on\" />"},
        {"positive", [](NrxXmlBuilder& b) { b.WriteValIfPositive(u"w:sz", 0); }, ""},
        {"default", [](NrxXmlBuilder& b) { b.WriteValIfNotDefault(u"w:sz", 5, 5); }, ""},
        {"colour", [](NrxXmlBuilder& b) { b.WriteVal(u"w:color", Quiren::Drawing::DrColor()); },
         "<w:color w:val=\"auto\" />"},
        {"any null", [](NrxXmlBuilder& b) { b.WriteVal(u"w:x", NrxXmlValue()); }, ""},
        {"any bool", [](NrxXmlBuilder& b) { b.WriteVal(u"w:x", NrxXmlValue(false)); },
         "<w:x w:val=\"off\" />"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Written(c.write), c.expected) << c.label;

    EXPECT_THROW(Written([](NrxXmlBuilder& b) { b.WriteValRequired(u"w:x", String(u"")); }),
                 InvalidOperationException);
    EXPECT_THROW(Written([](NrxXmlBuilder& b) { b.WriteVal(u"w:x", NrxXmlValue(1.5)); }),
                 InvalidOperationException);
}

TEST(NrxXmlBuilderTest, AttributeForms) {
    const auto inElement = [](std::function<void(NrxXmlBuilder&)> attrs, bool onOff = true) {
        return Written(
            [&](NrxXmlBuilder& b) {
                b.StartElement(u"e");
                attrs(b);
                b.EndElement();
            },
            onOff);
    };
    EXPECT_EQ(inElement([](NrxXmlBuilder& b) { b.WriteSet(u"s", 5, 10, String(u"")); }), "<e s=\"5,10\" />");
    EXPECT_EQ(inElement([](NrxXmlBuilder& b) { b.WriteSet(u"s", String(u"a"), String(), String(u"c")); }),
              "<e s=\"a,,c\" />");
    EXPECT_EQ(inElement([](NrxXmlBuilder& b) {
                  b.WriteAttribute(u"a", 0.125);
                  b.WriteAttribute(u"b", 0.375);
                  b.WriteAttribute(u"c", -0.001);
                  b.WriteAttributeIfNotZero(u"d", 0.0);
                  b.WriteAttribute(u"e", String(u""));
              }),
              "<e a=\"0.12\" b=\"0.38\" c=\"0\" />");
    EXPECT_EQ(inElement([](NrxXmlBuilder& b) {
                  b.WriteAttribute(u"x", true);
                  b.WriteAttributeIfTrue(u"y", false);
              }),
              "<e x=\"on\" />");
    EXPECT_EQ(inElement([](NrxXmlBuilder& b) { b.WriteAttribute(u"x", false); }, false), "<e x=\"false\" />");
    EXPECT_EQ(inElement([](NrxXmlBuilder& b) {
                  b.WriteAttribute(u"d", DateTime(2024, 3, 5, DateTimeKind::Utc));
                  b.WriteAttribute(u"f", NrxXmlValue(), NrxXmlValue(int32_t{7}));
              }),
              "<e d=\"2024-03-05T00:00:00Z\" f=\"7\" />");
}

TEST(NrxXmlBuilderTest, AttributeListsAppearOnlyWithAValue) {
    EXPECT_EQ(Written([](NrxXmlBuilder& b) {
                  b.WriteElementWithAttributes(
                      u"w:e",
                      {{String(u"a"), String()}, {String(u"b"), String(u"")}, {String(u"c"), NrxXmlValue()}});
              }),
              "");
    EXPECT_EQ(Written([](NrxXmlBuilder& b) {
                  b.WriteElementWithAttributes(u"w:e", {{String(u"a"), NrxXmlBuilder::DontWriteOff(false)},
                                                        {String(u"b"), NrxXmlValue(false)}});
              }),
              "<w:e b=\"off\" />");
}

TEST(NrxXmlBuilderTest, BordersAndWidths) {
    Ref<Border> nil = MakeRef<Border>();
    nil->SetIsNil(true);
    EXPECT_EQ(Written([&](NrxXmlBuilder& b) {
                  b.WriteBorders(u"w:pBdr", {{String(u"w:top"), nullptr}});
              }),
              "");
    EXPECT_EQ(Written([&](NrxXmlBuilder& b) {
                  b.WriteBorders(u"w:pBdr", {{String(u"w:top"), nullptr}, {String(u"m:left"), nil.Get()}});
              }),
              "<w:pBdr><m:left w:val=\"nil\" /></w:pBdr>");

    Ref<PreferredWidth> percent = PreferredWidth::FromRawSafe(2, 2500);
    Ref<PreferredWidth> points = PreferredWidth::FromRawSafe(3, 1440);
    Ref<PreferredWidth> zero = PreferredWidth::FromRawSafe(3, 0);
    EXPECT_EQ(Written([&](NrxXmlBuilder& b) {
                  b.WriteMargins(u"w:tblCellMar", points.Get(), percent.Get(), nullptr, zero.Get(), true);
              }),
              "<w:tblCellMar><w:top w:w=\"72pt\" w:type=\"dxa\" /><w:start w:w=\"50%\" w:type=\"pct\" />"
              "<w:end w:w=\"0pt\" w:type=\"dxa\" /></w:tblCellMar>");
    EXPECT_EQ(Written([&](NrxXmlBuilder& b) {
                  b.WriteMargins(u"w:m", nullptr, percent.Get(), nullptr, nullptr, false);
                  b.WriteLength(u"w:w", 5, 0, false);
                  b.WriteMargins(u"w:none", nullptr, nullptr, nullptr, nullptr, false);
              }),
              "<w:m><w:left w:w=\"2500\" w:type=\"pct\" /></w:m><w:w w:w=\"5\" />");
}

TEST(NrxXmlBuilderTest, MeasuresMathAndRefusedRevisions) {
    EXPECT_EQ(NrxXmlBuilder::PercentToXml(12.3456), u"12.346%");
    EXPECT_EQ(NrxXmlBuilder::ToUniversalMeasure(1, NrxUnit::Twip, NrxUnit::Point), u"0.05pt");
    EXPECT_EQ(NrxXmlBuilder::UnitToString(NrxUnit::Centimeter), u"cm");
    EXPECT_THROW((void)NrxXmlBuilder::UnitToString(NrxUnit::Twip), InvalidOperationException);
    EXPECT_EQ(NrxXmlBuilder::GetPrefix(u"w:b"), u"w:");

    Ref<MemoryStream> stream = MemoryStream::Create();
    NrxXmlBuilder builder(*stream, Encoding::Utf8(), false, true);
    EXPECT_FALSE(builder.IsInMath());
    builder.StartMath();
    builder.StartMath();
    builder.EndMath();
    EXPECT_TRUE(builder.IsInMath());
    builder.EndMath();
    EXPECT_FALSE(builder.IsInMath());
    EXPECT_FALSE(builder.IsStylesBuilder());
    Revisions::EditRevision revision(0, String(u"a"), DateTime());
    try {
        builder.WriteRevision(revision, 1);
        ADD_FAILURE();
    } catch (const NotImplementedException& e) {
        EXPECT_EQ(e.Message(), u"Concrete classes should implement.");
    }
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
