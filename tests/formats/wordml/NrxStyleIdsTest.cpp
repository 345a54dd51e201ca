#include <gtest/gtest.h>

#include <map>

#include "base/core/Exceptions.h"
#include "formats/wordml/INrxStyleIdToIstd.h"
#include "formats/wordml/NrxStyleIdGenerator.h"
#include "formats/wordml/NrxStyleUtil.h"
#include "formats/wordml/NrxUnresolvedStylePart.h"
#include "model/document/Document.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleIndex.h"

namespace Quiren::Tarnel::WordML {
namespace {

constexpr int32_t kHeading1 = static_cast<int32_t>(StyleIdentifier::Heading1);

struct StyleSheet {
    Ref<Document> doc = MakeRef<Document>(false);
    StyleCollection* styles = doc->Styles();

    // Names and adds a style as the DOCX styles reader does.
    Ref<Style> ReadDocx(StyleType type, const String& xmlName, bool custom = false) {
        Ref<Style> style = Style::Create(type);
        NrxStyleUtil::SetStyleNameAndIdentifiers(xmlName, styles, custom, !custom, true, style.Get());
        styles->Add(style);
        return style;
    }
};

TEST(NrxStyleUtilTest, DocxBuiltInNamesAndTheirClashes) {
    StyleSheet sheet;
    Ref<Style> heading = sheet.ReadDocx(StyleType::Paragraph, String(u"heading 1"));
    EXPECT_EQ(heading->StyleIdentifier(), kHeading1);
    EXPECT_EQ(heading->Name(), u"Heading 1");
    EXPECT_EQ(heading->Istd(), 1);
    EXPECT_EQ(heading->NextIstd(), 1);

    Ref<Style> charStyle = sheet.ReadDocx(StyleType::Character, String(u"heading 1"));
    EXPECT_FALSE(charStyle->BuiltIn());
    EXPECT_EQ(charStyle->Name(), u"Heading 1 Char");
    EXPECT_GT(charStyle->Istd(), 14);
    EXPECT_EQ(charStyle->NextIstd(), charStyle->Istd());
    EXPECT_EQ(sheet.styles->GetBySti(kHeading1), heading.Get());

    // A second paragraph style of the same built-in name replaces the first.
    Ref<Style> second = sheet.ReadDocx(StyleType::Paragraph, String(u"Heading 1"));
    EXPECT_EQ(second->StyleIdentifier(), kHeading1);
    EXPECT_EQ(sheet.styles->GetBySti(kHeading1), second.Get());
    EXPECT_EQ(sheet.styles->GetByIstd(1), second.Get());

    Ref<Style> custom = sheet.ReadDocx(StyleType::Paragraph, String(u"title"), true);
    EXPECT_FALSE(custom->BuiltIn());
    EXPECT_EQ(custom->Name(), u"title");
}

TEST(NrxStyleUtilTest, WithoutReplacingAClashingBuiltInBecomesAUserStyle) {
    StyleSheet sheet;
    Ref<Style> style = Style::Create(StyleType::Paragraph);
    NrxStyleUtil::SetStyleNameAndIdentifiers(String(u"Normal"), sheet.styles, false, true, false,
                                             style.Get());
    EXPECT_FALSE(style->BuiltIn());
    EXPECT_EQ(style->Name(), u"Normal");
    EXPECT_NE(style->Istd(), 0);
    EXPECT_EQ(sheet.styles->GetBySti(0)->Istd(), 0);
}

TEST(NrxStyleUtilTest, MissingArgumentsAreNamed) {
    StyleSheet sheet;
    Ref<Style> style = Style::Create(StyleType::Paragraph);
    const auto paramOf = [&](const String& name, StyleCollection* styles, Style* target) {
        try {
            NrxStyleUtil::SetStyleNameAndIdentifiers(name, styles, false, false, true, target);
        } catch (const ArgumentException& e) {
            return e.ParamName();
        }
        return String(u"none");
    };
    EXPECT_EQ(paramOf(String(), sheet.styles, style.Get()), u"name");
    EXPECT_EQ(paramOf(String(u""), sheet.styles, style.Get()), u"name");
    EXPECT_EQ(paramOf(String(u"x"), nullptr, style.Get()), u"styles");
    EXPECT_EQ(paramOf(String(u"x"), sheet.styles, nullptr), u"style");
}

class MapResolver : public INrxStyleIdToIstd {
public:
    std::map<std::u16string, int32_t> ids;
    int32_t ResolveStyleIdToIstd(const String& styleId, int32_t defaultIstd) const override {
        const auto it = ids.find(styleId.ToU16String());
        return it == ids.end() ? defaultIstd : it->second;
    }
};

TEST(NrxUnresolvedStylePartTest, ReferencesResolveWithTheirDefaults) {
    StyleSheet sheet;
    Ref<Style> normal = Style::Create(StyleType::Paragraph, 0, 0, String(u"Normal"));
    Ref<Style> body = Style::Create(StyleType::Paragraph, 20, 4094, String(u"Body"));
    Ref<Style> other = Style::Create(StyleType::Paragraph, 21, 4094, String(u"Other"));
    MapResolver resolver;
    resolver.ids = {{u"Normal", 0}, {u"Body", 20}, {u"Link", 22}};

    NrxUnresolvedStylePartCollection parts;
    NrxUnresolvedStylePart& normalPart = parts.Add(normal);
    normalPart.BasedOnId = String(u"Body");
    normalPart.NextId = String(u"Body");
    NrxUnresolvedStylePart& bodyPart = parts.Add(body);
    bodyPart.BasedOnId = String(u"Normal");
    bodyPart.NextId = String(u"Missing");
    bodyPart.LinkId = String(u"Link");
    NrxUnresolvedStylePart& otherPart = parts.Add(other);
    otherPart.BasedOnId = String(u"");
    otherPart.LinkId = String(u"Missing");
    other->SetNextIstd(0);
    parts.ResolveStyleLinks(resolver);

    EXPECT_EQ(normal->BaseIstd(), StyleIndex::kNil);
    EXPECT_EQ(normal->NextIstd(), 20);
    EXPECT_EQ(body->BaseIstd(), 0);
    EXPECT_EQ(body->NextIstd(), 20);
    EXPECT_EQ(body->LinkedIstd(), 22);
    EXPECT_EQ(other->BaseIstd(), StyleIndex::kNil);
    EXPECT_EQ(other->NextIstd(), 0);  // no next reference: untouched
    EXPECT_EQ(other->LinkedIstd(), StyleIndex::kNil);
}

TEST(NrxStyleIdGeneratorTest, IdentifiersAreFilteredAndUniqueIgnoringCase) {
    StyleSheet sheet;
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"My Style", u"MyStyle"}, {u"My-Style!", u"My-Style"}, {u"my style", u"mystyle0"},
        {u"\u00e9\u00e8", u"a"},   {u"\u4e2d", u"a0"},          {u"MYSTYLE", u"MYSTYLE1"},
    };
    std::vector<Style*> added;
    for (const auto& [name, id] : cases)
        added.push_back(sheet.styles->Add(StyleType::Paragraph, String(std::u16string_view(name))));
    NrxStyleIdGenerator generator(*sheet.styles);
    for (size_t i = 0; i < added.size(); ++i)
        EXPECT_EQ(generator.GetStyleId(added[i]->Istd()), cases[i].second) << i;
    EXPECT_EQ(generator.GetStyleId(0), u"Normal");
    EXPECT_TRUE(generator.GetStyleId(5000).IsNull());
}

TEST(NrxStyleIdGeneratorTest, AliasesGetIdentifiersLastFirstAndTakeThemFromLaterStyles) {
    StyleSheet sheet;
    Style* style = sheet.styles->Add(StyleType::Paragraph, String(u"Quote Block"));
    sheet.styles->AddAlias(style, String(u"Later!"));
    sheet.styles->AddAlias(style, String(u"!!"));
    Style* later = sheet.styles->Add(StyleType::Paragraph, String(u"Later"));
    NrxStyleIdGenerator generator(*sheet.styles);
    const std::vector<String>* aliasIds = generator.GetAliasStyleIds(style->Istd());
    ASSERT_NE(aliasIds, nullptr);
    ASSERT_EQ(aliasIds->size(), 2u);
    EXPECT_EQ((*aliasIds)[0], u"QuoteBlock0");
    EXPECT_EQ((*aliasIds)[1], u"Later");
    EXPECT_EQ(generator.GetStyleId(later->Istd()), u"Later0");
    EXPECT_EQ(generator.GetAliasStyleIds(later->Istd()), nullptr);
}

TEST(NrxStyleIdGeneratorTest, ManyStylesOfOneNameStayLinear) {
    StyleSheet sheet;
    std::vector<Style*> added;
    // Distinct names that all filter to "x".
    for (char16_t i = 0; i < 3000; ++i)
        added.push_back(
            sheet.styles->Add(StyleType::Character, String(u"x") + static_cast<char16_t>(0x4e00 + i)));
    NrxStyleIdGenerator generator(*sheet.styles);
    EXPECT_EQ(generator.GetStyleId(added[0]->Istd()), u"x");
    EXPECT_EQ(generator.GetStyleId(added[1]->Istd()), u"x0");
    EXPECT_EQ(generator.GetStyleId(added[2999]->Istd()), u"x2998");
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
