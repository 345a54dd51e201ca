#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/editing/ImportContext.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/RunPr.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleIdentifier.h"
#include "model/themes/Theme.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel {
namespace {

Style* AddStyle(Document& doc, StyleType type, const char16_t* name) {
    return doc.Styles()->Add(type, String(std::u16string_view(name)));
}

Style* Heading1(Document& doc) {
    return doc.Styles()->GetBySti(static_cast<int32_t>(StyleIdentifier::Heading1), true);
}

AttrValue True() {
    return AttrValue::FromBoolEx(AttrBoolEx(AttrBoolEx::kTrue));
}

TEST(StyleCopyingTest, ACopyOfATakenUserNameBecomesUnique) {
    auto source = MakeRef<Document>();
    auto target = MakeRef<Document>();
    Style* body = AddStyle(*source, StyleType::Paragraph, u"Body");
    AddStyle(*target, StyleType::Paragraph, u"Body");
    Style* first = target->Styles()->AddCopy(body);
    Style* second = target->Styles()->AddCopy(body);
    EXPECT_EQ(first->Name(), u"Body_0");
    EXPECT_EQ(second->Name(), u"Body_1");
    EXPECT_FALSE(first->BuiltIn());
    EXPECT_EQ(second->Istd(), first->Istd() + 1);
    try {
        (void)target->Styles()->AddCopy(nullptr);
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"Style can not be null.");
    }
}

TEST(StyleCopyingTest, ACopyOfABuiltInStyleTakesItsReservedPlace) {
    auto source = MakeRef<Document>();
    auto target = MakeRef<Document>();
    Style* heading = Heading1(*source);
    ASSERT_EQ(heading->BaseIstd(), 0);
    ASSERT_EQ(heading->NextIstd(), 0);
    ASSERT_EQ(target->Styles()->GetByIstd(1), nullptr);
    Style* copy = target->Styles()->AddCopy(heading);
    EXPECT_EQ(copy->Name(), u"Heading 1");
    EXPECT_EQ(copy->Istd(), 1);
    EXPECT_EQ(copy->StyleIdentifier(), static_cast<int32_t>(StyleIdentifier::Heading1));
    EXPECT_EQ(copy->BaseIstd(), 0);
    EXPECT_EQ(copy->NextIstd(), 0);
    EXPECT_EQ(target->Styles()->GetBySti(static_cast<int32_t>(StyleIdentifier::Heading1)), copy);
}

TEST(StyleCopyingTest, ALinkedPairIsCopiedTogetherAndLinkedToItself) {
    auto source = MakeRef<Document>();
    auto target = MakeRef<Document>();
    AddStyle(*target, StyleType::Paragraph, u"Filler");
    Style* quote = AddStyle(*source, StyleType::Paragraph, u"Quote X");
    Style* quoteChar = AddStyle(*source, StyleType::Character, u"Quote X Char");
    quote->SetLinkedIstd(quoteChar->Istd());
    quoteChar->SetLinkedIstd(quote->Istd());
    Style* copy = target->Styles()->AddCopy(quote);
    Style* charCopy = target->Styles()->GetByName(u"Quote X Char");
    ASSERT_NE(charCopy, nullptr);
    EXPECT_EQ(copy->LinkedIstd(), charCopy->Istd());
    EXPECT_EQ(charCopy->LinkedIstd(), copy->Istd());
    EXPECT_NE(copy->Istd(), quote->Istd());
}

TEST(StyleCopyingTest, ACopyLooksAsItDidInItsOwnDocument) {
    auto source = MakeRef<Document>();
    auto target = MakeRef<Document>();
    source->Styles()->DefaultRunPr()->SetSize(30);
    Style* base = AddStyle(*source, StyleType::Paragraph, u"Base");
    base->RunPr()->SetAttr(RunPr::kBold, True());
    Style* child = AddStyle(*source, StyleType::Paragraph, u"Child");
    child->SetBaseIstd(base->Istd());
    child->RunPr()->SetAttr(RunPr::kItalic, True());
    Style* copy = target->Styles()->AddCopy(child);
    EXPECT_EQ(copy->BaseIstd(), Style::kNil);
    EXPECT_EQ(target->Styles()->GetByName(u"Base"), nullptr);
    const RunPr* own = copy->RunPr();
    EXPECT_TRUE(own->ContainsKey(RunPr::kBold));
    EXPECT_TRUE(own->ContainsKey(RunPr::kItalic));
    EXPECT_EQ(own->GetDirectAttr(RunPr::kSize).AsInt32(), 30);
    // What the copy inherits anyway is not repeated.
    EXPECT_FALSE(own->ContainsKey(RunPr::kNameAscii));
}

struct TwoHeadings {
    Ref<Document> source = MakeRef<Document>();
    Ref<Document> target = MakeRef<Document>();
    Style* sourceHeading = Heading1(*source);
    Style* targetHeading = Heading1(*target);
};

TEST(StyleCopyingTest, TheThreeImportModesOnAStyleBothDocumentsHave) {
    {
        TwoHeadings docs;
        ImportContext context(docs.source.Get(), docs.target.Get(), ImportFormatMode::UseDestinationStyles);
        EXPECT_EQ(docs.target->Styles()->ImportStyle(context, docs.sourceHeading), docs.targetHeading);
    }
    {
        TwoHeadings docs;
        ImportContext context(docs.source.Get(), docs.target.Get(), ImportFormatMode::KeepSourceFormatting);
        Style* copy = docs.target->Styles()->ImportStyle(context, docs.sourceHeading);
        EXPECT_EQ(copy->Name(), u"Heading 1_0");
        EXPECT_FALSE(copy->BuiltIn());
        // Imported once per context.
        const int32_t count = docs.target->Styles()->Count();
        EXPECT_EQ(docs.target->Styles()->ImportStyle(context, docs.sourceHeading), copy);
        EXPECT_EQ(docs.target->Styles()->Count(), count);
    }
    {
        // The copy of a built-in heading is user-defined, which style equality tells apart from
        // the destination's heading: it stays.
        TwoHeadings docs;
        ImportContext context(docs.source.Get(), docs.target.Get(), ImportFormatMode::KeepDifferentStyles);
        Style* copy = docs.target->Styles()->ImportStyle(context, docs.sourceHeading);
        EXPECT_EQ(copy->Name(), u"Heading 1_0");
        EXPECT_EQ(copy->BaseIstd(), 0);
        EXPECT_EQ(copy->NextIstd(), 0);  // Normal's copy was equal to Normal and went again
        EXPECT_EQ(docs.target->Styles()->GetByName(u"Normal_0"), nullptr);
    }
}

TEST(StyleCopyingTest, KeepDifferentStylesKeepsOnlyCopiesThatDiffer) {
    for (bool differ : {false, true}) {
        auto source = MakeRef<Document>();
        auto target = MakeRef<Document>();
        Style* body = AddStyle(*source, StyleType::Paragraph, u"Body");
        body->RunPr()->SetSize(28);
        Style* own = AddStyle(*target, StyleType::Paragraph, u"Body");
        own->RunPr()->SetSize(differ ? 32 : 28);
        const int32_t count = target->Styles()->Count();
        ImportContext context(source.Get(), target.Get(), ImportFormatMode::KeepDifferentStyles);
        Style* result = target->Styles()->ImportStyle(context, body);
        if (differ) {
            EXPECT_EQ(result->Name(), u"Body_0");
            EXPECT_EQ(result->RunPr()->GetDirectAttr(RunPr::kSize).AsInt32(), 28);
            EXPECT_EQ(target->Styles()->Count(), count + 1);
        } else {
            EXPECT_EQ(result, own);
            EXPECT_EQ(target->Styles()->Count(), count);
            // The source style stays mapped to the equal style.
            EXPECT_EQ(target->Styles()->ImportStyle(context, body), own);
        }
    }
}

TEST(StyleCopyingTest, ImportedStylesTakeTheSourceThemeFonts) {
    TwoHeadings docs;
    docs.source->Theme()->MajorFonts()->SetLatin(u"Georgia");
    Style* styled = AddStyle(*docs.source, StyleType::Character, u"Themed");
    styled->RunPr()->SetAttr(
        RunPr::kNameAscii,
        AttrValue::FromObject(ComplexFontName::FromTheme(Themes::ThemeFontCore::MajorAscii)));
    ImportContext context(docs.source.Get(), docs.target.Get(), ImportFormatMode::KeepSourceFormatting);
    EXPECT_TRUE(context.IsThemeFontsDifferent());
    EXPECT_FALSE(context.IsThemeColorsDifferent());
    Style* copy = docs.target->Styles()->ImportStyle(context, styled);
    const auto* name = copy->RunPr()->GetDirectAttr(RunPr::kNameAscii).As<ComplexFontName>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(ComplexFontName::Resolve(name, nullptr), u"Georgia");
}

TEST(StyleCopyingTest, ATemplateRefreshesStylesInPlaceAndSkipsTypeClashes) {
    auto templateDoc = MakeRef<Document>();
    auto doc = MakeRef<Document>();
    auto warnings = MakeRef<WarningInfoCollection>();
    doc->SetWarningCallback(warnings);
    Style* templateNormal = templateDoc->Styles()->GetByIstd(0);
    templateNormal->RunPr()->SetSize(44);
    templateDoc->Styles()->DefaultRunPr()->SetSize(18);
    AddStyle(*templateDoc, StyleType::Character, u"Clash");
    AddStyle(*doc, StyleType::Paragraph, u"Clash");
    AddStyle(*templateDoc, StyleType::Paragraph, u"Fresh");
    Style* normal = doc->Styles()->GetByIstd(0);

    doc->CopyStylesFromTemplate(templateDoc.Get());
    EXPECT_EQ(doc->Styles()->GetByIstd(0), normal);
    EXPECT_EQ(normal->RunPr()->GetDirectAttr(RunPr::kSize).AsInt32(), 44);
    EXPECT_EQ(doc->Styles()->DefaultRunPr()->GetDirectAttr(RunPr::kSize).AsInt32(), 18);
    ASSERT_NE(doc->Styles()->GetByName(u"Fresh"), nullptr);
    EXPECT_EQ(doc->Styles()->GetByName(u"Clash")->Type(), StyleType::Paragraph);
    ASSERT_EQ(warnings->Count(), 1);
    EXPECT_EQ(warnings->Item(0)->WarningType(), WarningType::DataLoss);
    EXPECT_EQ(warnings->Item(0)->Source(), WarningSource::Unknown);
    EXPECT_EQ(warnings->Item(0)->Description(),
              u"Cannot copy style Clash because it matches a style of a different type.");
    EXPECT_THROW(doc->CopyStylesFromTemplate(static_cast<Document*>(nullptr)), ArgumentNullException);
}

TEST(StyleCopyingTest, AnAttachedTemplateRefreshesMatchingStylesOnly) {
    auto templateDoc = MakeRef<Document>();
    auto doc = MakeRef<Document>();
    templateDoc->Styles()->DefaultRunPr()->SetSize(18);
    templateDoc->Styles()->GetByIstd(0)->RunPr()->SetAttr(RunPr::kBold, True());
    Style* templateBody = AddStyle(*templateDoc, StyleType::Paragraph, u"Body");
    templateBody->RunPr()->SetSize(40);
    AddStyle(*templateDoc, StyleType::Paragraph, u"Only In Template");
    Style* body = AddStyle(*doc, StyleType::Paragraph, u"Body");
    body->RunPr()->SetSize(20);
    Style* mine = AddStyle(*doc, StyleType::Paragraph, u"Mine");
    mine->RunPr()->SetSize(22);
    doc->Styles()->DefaultRunPr()->SetSize(26);

    doc->Styles()->UpdateFromTemplate(templateDoc.Get());
    EXPECT_EQ(body->RunPr()->GetDirectAttr(RunPr::kSize).AsInt32(), 40);
    EXPECT_EQ(mine->RunPr()->GetDirectAttr(RunPr::kSize).AsInt32(), 22);
    EXPECT_EQ(doc->Styles()->GetByName(u"Only In Template"), nullptr);
    // Normal: the template's defaults with its Normal on top; this document's defaults stay.
    const RunPr* normal = doc->Styles()->GetByIstd(0)->RunPr();
    EXPECT_EQ(normal->GetDirectAttr(RunPr::kSize).AsInt32(), 18);
    EXPECT_TRUE(normal->ContainsKey(RunPr::kBold));
    EXPECT_EQ(doc->Styles()->DefaultRunPr()->GetDirectAttr(RunPr::kSize).AsInt32(), 26);
    EXPECT_THROW(doc->Styles()->UpdateFromTemplate(nullptr), ArgumentNullException);
}

TEST(StyleCopyingTest, UnknownStyleTypesCannotBeRecomputed) {
    auto doc = MakeRef<Document>();
    Ref<Style> odd = Style::Create(20, u"Odd", static_cast<StyleType>(9), Style::kUserDefined);
    try {
        StyleCollection::CopyStyleAttributes(odd.Get(), doc->Styles()->GetByIstd(0), nullptr);
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"Unknown style type");
    }
}

}  // namespace
}  // namespace Quiren::Tarnel
