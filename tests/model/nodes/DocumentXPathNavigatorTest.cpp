#include "model/nodes/DocumentXPathNavigator.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/core/Exceptions.h"
#include "base/xml/XPathExpression.h"
#include "model/nodes/NodeList.h"
#include "model/nodes/RangeTestUtil.h"

namespace Quiren::Tarnel {
namespace {

using Testing::RangeDocument;

std::vector<String> Texts(const Ref<NodeList>& nodes) {
    std::vector<String> texts;
    for (int32_t i = 0; i < nodes->Count(); ++i)
        texts.push_back(nodes->Item(i)->GetText());
    return texts;
}

struct XPathDocument : RangeDocument {
    Paragraph* a = AddParagraph({u"a1", u"a2"});
    Paragraph* b = AddParagraph({u"b1"});
    Paragraph* c = AddParagraph({u"c1", u"c2", u"c3"});
};

TEST(DocumentXPathNavigatorTest, SelectsRunsInDocumentOrder) {
    XPathDocument d;
    EXPECT_EQ(Texts(d.doc->SelectNodes(u"//Run")),
              (std::vector<String>{String(u"a1"), String(u"a2"), String(u"b1"), String(u"c1"), String(u"c2"),
                                   String(u"c3")}));
    EXPECT_EQ(Texts(d.c->SelectNodes(u".//Run")),
              (std::vector<String>{String(u"c1"), String(u"c2"), String(u"c3")}));
    EXPECT_EQ(d.doc->SelectSingleNode(u"//Table"), nullptr);
    EXPECT_EQ(d.doc->SelectNodes(u"/Section")->Count(), 1);
    EXPECT_EQ(d.doc->SelectNodes(u"/Document")->Count(), 0);
    EXPECT_EQ(d.doc->SelectNodes(u"/Section/Body/Paragraph")->Count(), 4);
    EXPECT_EQ(d.body->SelectNodes(u"Paragraph")->Count(), 4);
}

TEST(DocumentXPathNavigatorTest, PredicatesAxesAndFunctions) {
    XPathDocument d;
    struct Case {
        const char16_t* xpath;
        std::vector<const char16_t*> texts;
    };
    const Case cases[] = {
        {u"//Paragraph/Run[1]", {u"a1", u"b1", u"c1"}},
        {u"//Paragraph/Run[last()]", {u"a2", u"b1", u"c3"}},
        {u"(//Run)[2]", {u"a2"}},
        {u"//Run[position() > 1 and position() < 3]", {u"a2", u"c2"}},
        {u"//Run[. = 'c2']/preceding-sibling::Run", {u"c1"}},
        {u"//Run[. = 'c2']/preceding-sibling::*[1]", {u"c1"}},
        {u"//Run[. = 'c2']/following-sibling::Run", {u"c3"}},
        {u"//Run[. = 'b1']/following::Run", {u"c1", u"c2", u"c3"}},
        {u"//Run[. = 'b1']/preceding::Run", {u"a1", u"a2"}},
        {u"//Run[. = 'b1']/preceding::Run[1]", {u"a2"}},
        {u"//Run[starts-with(., 'c') and not(contains(., '2'))]", {u"c1", u"c3"}},
        {u"//Paragraph[contains(., 'b1\r')]/Run", {u"b1"}},
        {u"//Paragraph[count(Run) = 3]/Run[2]", {u"c2"}},
        {u"//Run[string-length(.) = 2][substring(., 2) = '3']", {u"c3"}},
        {u"//Run[translate(., 'abc', 'ABC') = 'B1']", {u"b1"}},
        {u"//Run[. = 'a1'] | //Run[. = 'c1'] | //Run[. = 'a1']", {u"a1", u"c1"}},
        {u"//Run[name() = 'Run' and local-name(..) = 'Paragraph'][1]", {u"a1", u"b1", u"c1"}},
        {u"//Run[. = 'c3']/ancestor::*[2]/Paragraph[3]/Run", {u"b1"}},
        {u"//Run[. = 'c3']/ancestor-or-self::Run", {u"c3"}},
        {u"//Body/descendant::Run[4]", {u"c1"}},
        {u"//Run[../Run[3]]", {u"c1", u"c2", u"c3"}},
        {u"//Run[self::node() = 'a2']", {u"a2"}},
        {u"//Run[number(substring(., 2)) * 2 = 6]", {u"c3"}},
        {u"//Run[text()]", {}},
        {u"//@*", {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(String(std::u16string_view(test.xpath)).ToUtf8());
        std::vector<String> expected;
        for (const char16_t* text : test.texts)
            expected.emplace_back(std::u16string_view(text));
        EXPECT_EQ(Texts(d.doc->SelectNodes(String(std::u16string_view(test.xpath)))), expected);
    }
}

TEST(DocumentXPathNavigatorTest, ValuesFunctionsAndConversions) {
    XPathDocument d;
    DocumentXPathNavigator navigator(d.b->FirstChild());
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"1 div 0", u"Infinity"},
        {u"-1 div 0", u"-Infinity"},
        {u"0 div 0", u"NaN"},
        {u"1.5", u"1.5"},
        {u"100000000000000000000", u"100000000000000000000"},
        {u"0.000001", u"0.000001"},
        {u"round(2.5)", u"3"},
        {u"round(-2.5)", u"-2"},
        {u"floor(-1.5)", u"-2"},
        {u"ceiling(1.2)", u"2"},
        {u"7 mod 3", u"1"},
        {u"-7 mod 3", u"-1"},
        {u"1 - -1", u"2"},
        {u"--1", u"1"},
        {u"-'2'", u"-2"},
        {u"substring('12345', 1.5, 2.6)", u"234"},
        {u"substring('12345', 0, 3)", u"12"},
        {u"substring('12345', 0 div 0, 3)", u""},
        {u"normalize-space('  a   b ')", u"a b"},
        {u"translate('bar', 'abc', 'ABC')", u"BAr"},
        {u"concat('a', 1, true())", u"a1true"},
        {u"substring-before('1999/04/01', '/')", u"1999"},
        {u"substring-after('1999/04/01', '/')", u"04/01"},
        {u"number(' 12 ')", u"12"},
        {u"number('1.2.3')", u"NaN"},
        {u"number('-.5')", u"-0.5"},
        {u"'1' = 1", u"true"},
        {u"true() = 'x'", u"true"},
        {u"'2' > '10'", u"false"},
        {u"count(//Run) = 6 and //Run = 'c2' and not(//Run = 'zz')", u"true"},
        {u"//Run != 'a1'", u"true"},
        {u"sum(//Run[0])", u"0"},
        {u"string-length()", u"2"},
        {u"name(/)", u""},
        {u"local-name(..)", u"Paragraph"},
        {u"string(.)", u"b1"},
        {u"position() = last()", u"true"},
    };
    for (const auto& [xpath, expected] : cases) {
        SCOPED_TRACE(String(std::u16string_view(xpath)).ToUtf8());
        Ref<Xml::XPathExpression> expression =
            Xml::XPathExpression::Compile(String(u"string(" + std::u16string(xpath) + u")"));
        EXPECT_EQ(expression->Evaluate(navigator).string, String(std::u16string_view(expected)));
    }
}

TEST(DocumentXPathNavigatorTest, InvalidExpressionsAreNamedInTheError) {
    XPathDocument d;
    const char16_t* invalid[] = {u"//Run[",     u"//",        u"Run/", u"foo()", u"$x",
                                 u"w:p",        u"//Run[1]]", u"1 +",  u"'open", u"child::",
                                 u"bogus::Run", u"count()",   u"!"};
    for (const char16_t* xpath : invalid) {
        SCOPED_TRACE(String(std::u16string_view(xpath)).ToUtf8());
        try {
            static_cast<void>(d.doc->SelectNodes(String(std::u16string_view(xpath))));
            ADD_FAILURE();
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.Message(), u"'" + std::u16string(xpath) + u"' is not a valid XPath expression.");
        }
    }
    try {
        static_cast<void>(d.doc->SelectNodes(u"1 + 1"));
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"'1 + 1' does not evaluate to a node set.");
    }
}

TEST(DocumentXPathNavigatorTest, NestingIsLimited) {
    XPathDocument d;
    auto nested = [](int levels) {
        std::u16string text;
        for (int i = 0; i < levels; ++i)
            text += u"(";
        text += u"//Run";
        for (int i = 0; i < levels; ++i)
            text += u")";
        return String(text);
    };
    EXPECT_EQ(d.doc->SelectNodes(nested(200))->Count(), 6);
    try {
        static_cast<void>(d.doc->SelectNodes(nested(100000)));
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_NE(std::u16string(e.Message().View()).find(u"nests deeper than 256 levels."),
                  std::u16string::npos);
    }
    // A long chain of operators nests too.
    std::u16string chain = u"1";
    for (int i = 0; i < 1000; ++i)
        chain += u" + 1";
    EXPECT_THROW(static_cast<void>(d.doc->SelectNodes(String(chain))), ArgumentException);
}

}  // namespace
}  // namespace Quiren::Tarnel
