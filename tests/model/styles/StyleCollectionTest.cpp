#include "model/styles/StyleCollection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "model/document/Document.h"
#include "model/editing/ImportContext.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/settings/DocPr.h"

namespace Quiren::Tarnel {
namespace {

struct NamedSheet {
    Ref<Document> doc = MakeRef<Document>(false);
    StyleCollection* styles = doc->Styles();

    Style* Load(int32_t istd, const String& name, std::vector<String> aliases = {},
                int32_t sti = Style::kUserDefined, StyleType type = StyleType::Paragraph) {
        Ref<Style> style = Style::Create(type, istd, sti, name);
        styles->AddForLoad(style, aliases);
        return style->Collection() ? style.Get() : nullptr;
    }
};

std::vector<std::string> NamesInOrder(const StyleCollection& styles) {
    std::vector<std::string> names;
    for (Style* style : styles.StylesByName())
        names.push_back(style->Name().ToUtf8());
    return names;
}

TEST(StyleCollectionTest, LoadingMendsTakenNamesIdentifiersAndTheNormalAlias) {
    NamedSheet s;
    Style* first = s.Load(15, u"A", {u"Normal", u"Plain"});
    Style* second = s.Load(16, u"A", {u"Plain"});
    EXPECT_EQ(first->Name(), u"A");
    EXPECT_EQ(second->Name(), u"A_0");
    // "Normal" stays Normal's; the second "Plain" becomes unique.
    EXPECT_EQ(s.styles->GetByName(u"Normal", false)->Istd(), 0);
    EXPECT_EQ(s.styles->GetByName(u"Plain", false), first);
    EXPECT_EQ(s.styles->GetByName(u"Plain_0", false), second);
    EXPECT_EQ(first->GetNameWithAliases(), u"A,Plain");
    EXPECT_EQ(s.styles->GetAliases(first, false), u"Plain");
    EXPECT_EQ(s.styles->GetAliases(s.styles->GetByIstd(0, false), true), u"Normal");

    // A second Normal identifier turns user-defined; a Normal of the wrong type is dropped.
    Style* twin = s.Load(17, u"Other normal", {}, Style::kNormal);
    EXPECT_FALSE(twin->BuiltIn());
    EXPECT_EQ(s.styles->GetBySti(Style::kNormal, false)->Istd(), 0);
    EXPECT_EQ(s.Load(18, u"Odd", {}, Style::kNormal, StyleType::Character), nullptr);
    EXPECT_EQ(s.styles->GetByName(u"Odd", false), nullptr);
    // A paragraph style claiming Table Normal's identifier gives way to the real one.
    EXPECT_EQ(s.Load(19, u"Odd table", {}, Style::kTableNormal), nullptr);
    ASSERT_NE(s.styles->GetBySti(Style::kTableNormal, false), nullptr);
    EXPECT_EQ(s.styles->GetBySti(Style::kTableNormal, false)->Type(), StyleType::Table);

    s.styles->RemoveAliases(first);
    EXPECT_EQ(s.styles->GetByName(u"Plain", false), nullptr);
    EXPECT_EQ(s.styles->GetAliases(first, true), u"A");
}

TEST(StyleCollectionTest, AddingRefusesClashes) {
    NamedSheet s;
    EXPECT_THROW(s.styles->Add(Style::Create(StyleType::Paragraph, 20, Style::kUserDefined, u"Normal")),
                 ArgumentException);
    EXPECT_THROW(s.styles->Add(Style::Create(StyleType::Paragraph, 20, Style::kNormal, u"Other")),
                 ArgumentException);
    Style* own = s.styles->Add(StyleType::Paragraph, u"Own");
    NamedSheet other;
    EXPECT_THROW(other.styles->Add(Ref<Style>(own)), ArgumentException);
    EXPECT_EQ(s.styles->Count(), 3);
}

TEST(StyleCollectionTest, EnumerationIsOrdinalByNameAndThePositionFollowsIstds) {
    NamedSheet s;
    s.Load(15, u"normal");
    s.Load(16, u"heading 1", {u"Alias"});
    s.Load(1, u"Heading 1", {}, 1);
    EXPECT_EQ(NamesInOrder(*s.styles), (std::vector<std::string>{"Default Paragraph Font", "Heading 1",
                                                                 "Normal", "heading 1", "normal"}));
    std::vector<int32_t> istds;
    for (int32_t i = 0; i < s.styles->Count(); ++i)
        istds.push_back(s.styles->Item(i)->Istd());
    EXPECT_EQ(istds, (std::vector<int32_t>{0, 1, 10, 15, 16}));
    EXPECT_EQ(s.styles->Item(u"Alias")->Istd(), 16);
    EXPECT_THROW((void)s.styles->Item(5), ArgumentOutOfRangeException);

    auto copy = DynamicCast<Document>(s.doc->Clone(false, nullptr));
    EXPECT_EQ(copy->Styles()->Item(u"Alias")->Istd(), 16);
}

TEST(StyleCollectionTest, RenamingConvertsBetweenBuiltInAndUserStylesAndNodesFollow) {
    auto doc = MakeRef<Document>();
    StyleCollection* styles = doc->Styles();
    Paragraph* paragraph = doc->FirstSection()->Body()->AppendParagraph(u"x");
    Style* mine = styles->Add(StyleType::Paragraph, u"Mine");
    Style* based = styles->Add(StyleType::Paragraph, u"Based");
    based->SetBaseIstd(mine->Istd());
    paragraph->ParaPr()->SetIstd(mine->Istd());

    mine->SetName(u"Heading 1");
    EXPECT_TRUE(mine->BuiltIn());
    EXPECT_EQ(mine->StyleIdentifier(), 1);
    EXPECT_EQ(mine->Istd(), 1);
    EXPECT_EQ(mine->NextIstd(), 1);
    EXPECT_EQ(based->BaseIstd(), 1);
    EXPECT_EQ(paragraph->ParaPr()->Istd(), 1);
    EXPECT_EQ(styles->GetBySti(1, false), mine);
    EXPECT_EQ(styles->GetByName(u"Heading 1", false), mine);
    EXPECT_EQ(styles->GetByName(u"Mine", false), nullptr);

    // Back to a user name: off the reserved istd onto the next free one.
    mine->SetName(u"Body");
    EXPECT_FALSE(mine->BuiltIn());
    EXPECT_EQ(mine->Istd(), 17);
    EXPECT_EQ(paragraph->ParaPr()->Istd(), 17);
    EXPECT_EQ(styles->GetBySti(1, false), nullptr);
    EXPECT_EQ(styles->GetByIstd(1, false), nullptr);

    // Taking another style's name takes its istd; the other leaves the sheet.
    mine->SetName(u"Based");
    EXPECT_EQ(mine->Istd(), 16);
    EXPECT_EQ(styles->GetByIstd(16, false), mine);
    EXPECT_EQ(styles->GetByName(u"Based", false), mine);
    EXPECT_EQ(styles->GetByIstd(17, false), nullptr);
    EXPECT_EQ(paragraph->ParaPr()->Istd(), 16);
    EXPECT_EQ(styles->Count(), 3);

    EXPECT_THROW(mine->SetName(u""), ArgumentException);

    Style* strong = styles->Add(StyleType::Character, u"Strong text");
    auto* run = dynamic_cast<Tarnel::Run*>(paragraph->FirstChild());
    ASSERT_NE(run, nullptr);
    run->RunPr()->SetIstd(strong->Istd());
    strong->SetName(u"Strong");
    EXPECT_EQ(run->RunPr()->Istd(), strong->Istd());
    EXPECT_TRUE(strong->BuiltIn());
}

TEST(StyleCollectionTest, RemovingAStyleHandsDownItsFormattingAndTakesAnUnsharedLinkAlong) {
    auto doc = MakeRef<Document>();
    StyleCollection* styles = doc->Styles();
    Paragraph* paragraph = doc->FirstSection()->Body()->AppendParagraph(u"x");
    Style* base = styles->Add(StyleType::Paragraph, u"Base");
    base->ParaPr()->SetSpaceAfter(240);
    base->RunPr()->SetSize(30);
    Style* derived = styles->Add(StyleType::Paragraph, u"Derived");
    derived->SetBaseIstd(base->Istd());
    derived->SetNextIstd(base->Istd());
    Style* follower = styles->Add(StyleType::Paragraph, u"Follower");
    follower->SetNextIstd(base->Istd());
    const int32_t baseCharIstd = styles->Add(StyleType::Character, u"Base Char")->Istd();
    base->SetLinkedStyleName(u"Base Char");
    Style* shared = styles->Add(StyleType::Character, u"Shared Char");
    derived->SetLinkedStyleName(u"Shared Char");
    paragraph->ParaPr()->SetIstd(base->Istd());

    styles->Remove(u"Base");
    EXPECT_EQ(styles->GetByName(u"Base", false), nullptr);
    EXPECT_EQ(derived->BaseIstd(), 0);
    EXPECT_EQ(derived->ParaPr()->GetDirectAttr(ParaPr::kSpaceAfter).AsInt32(), 240);
    EXPECT_EQ(derived->RunPr()->GetDirectAttr(RunPr::kSize).AsInt32(), 30);
    EXPECT_EQ(derived->NextIstd(), derived->Istd());
    EXPECT_EQ(follower->NextIstd(), 0);
    EXPECT_FALSE(paragraph->ParaPr()->ContainsKey(ParaPr::kIstd));
    // The linked character style was only Base's: it goes too.
    EXPECT_EQ(styles->GetByName(u"Base Char", false), nullptr);
    EXPECT_EQ(styles->GetByIstd(baseCharIstd, false), nullptr);
    EXPECT_EQ(styles->GetByName(u"Shared Char", false), shared);

    EXPECT_THROW(styles->Remove(u"Base"), ArgumentException);
}

TEST(StyleCollectionTest, EnsureMinimumMovesAUserStyleOffNormalsIstd) {
    auto doc = MakeRef<Document>();
    StyleCollection* styles = doc->Styles();
    Paragraph* paragraph = doc->FirstSection()->Body()->AppendParagraph(u"x");
    styles->Add(StyleType::Paragraph, u"Filler");
    Ref<Style> squatter = Style::Create(StyleType::Paragraph, 0, Style::kUserDefined, u"Squatter");
    styles->Add(squatter);  // replaces Normal on istd 0
    paragraph->ParaPr()->SetIstd(0);
    doc->EnsureMinimum();

    EXPECT_EQ(squatter->Istd(), 16);
    EXPECT_EQ(paragraph->ParaPr()->Istd(), 16);
    Style* normal = styles->GetByIstd(0, false);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->Name(), u"Normal");
    EXPECT_EQ(normal->StyleIdentifier(), 0);
    EXPECT_NE(normal, squatter.Get());
    // The new Normal is the built-in set's, flags included.
    EXPECT_TRUE(normal->IsQuickStyle());
    EXPECT_EQ(styles->GetByIstd(10, false)->StyleIdentifier(), Style::kDefaultParagraphFont);
}

TEST(StyleCollectionTest, AMissingBuiltInStyleIsImportedOnceFromTheDocumentsSet) {
    struct Case {
        const char* label;
        LoadFormat format;
        int32_t version;
        int32_t headingSize;
        int32_t added;  // Heading 1, and in the 2013 set its linked character style
    };
    const Case cases[] = {
        {"new document: 2003 set", LoadFormat::Auto, 0, 32, 1},
        {"loaded from DOCX: 2007 set", LoadFormat::Docx, 0, 28, 1},
        {"version 15: 2013 set", LoadFormat::Docx, 15, 28, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto doc = MakeRef<Document>();
        doc->SetOriginalLoadFormat(c.format);
        doc->DocPr()->CompatibilityOptions().SetMswVersion(c.version);
        StyleCollection* styles = doc->Styles();
        const int32_t before = styles->Count();
        EXPECT_EQ(styles->GetByName(u"Heading 1", false), nullptr);
        EXPECT_EQ(styles->GetBySti(1, false), nullptr);
        Style* heading = styles->Item(u"Heading 1");
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(styles->Item(u"Heading 1"), heading);
        EXPECT_EQ(styles->FetchBySti(1), heading);
        EXPECT_EQ(styles->Count(), before + c.added);
        EXPECT_EQ(heading->Istd(), 1);
        EXPECT_EQ(heading->StyleIdentifier(), 1);
        EXPECT_EQ(heading->BaseIstd(), 0);
        EXPECT_EQ(heading->NextIstd(), 0);
        EXPECT_EQ(heading->RunPr()->Size(), c.headingSize);
        EXPECT_EQ(heading->Collection(), styles);
        if (c.added == 2) {
            Style* linked = heading->GetLinkedStyle();
            EXPECT_EQ(linked->Name(), u"Heading 1 Char");
            EXPECT_EQ(linked->Istd(), 15);
            EXPECT_EQ(linked->LinkedIstd(), heading->Istd());
            EXPECT_EQ(linked->BaseIstd(), Style::kDefaultParagraphFontIstd);
        }
        // The prototype is untouched and shared.
        EXPECT_NE(styles->BuiltInStyles()->GetBySti(1), heading);
        EXPECT_EQ(styles->BuiltInStyles()->GetBySti(1)->Collection(), styles->BuiltInStyles());
    }
    // User-defined prototypes and unknown names are not created.
    auto doc = MakeRef<Document>();
    doc->DocPr()->CompatibilityOptions().SetMswVersion(15);
    EXPECT_EQ(doc->Styles()->Item(u"Heading 1 Char"), nullptr);
    EXPECT_EQ(doc->Styles()->Item(u"No Such Style"), nullptr);
    EXPECT_THROW((void)doc->Styles()->FetchByName(u"No Such Style"), InvalidOperationException);
    // A table style brings its base along first.
    Style* grid = doc->Styles()->GetBySti(static_cast<int32_t>(StyleIdentifier::TableGrid), true);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->Type(), StyleType::Table);
    Style* tableNormal = doc->Styles()->GetBySti(Style::kTableNormal, false);
    ASSERT_NE(tableNormal, nullptr);
    EXPECT_EQ(tableNormal->Istd(), StyleCollection::kTableNormalIstd);
    EXPECT_EQ(grid->BaseIstd(), StyleCollection::kTableNormalIstd);
}

TEST(StyleCollectionTest, RepairCreatesAMissingBuiltInBaseAndDropsOtherMissingBases) {
    NamedSheet s;
    Style* onHeading = s.Load(15, u"On Heading");
    onHeading->SetBaseIstd(2);
    Style* onThirteen = s.Load(16, u"On Thirteen");
    onThirteen->SetBaseIstd(13);
    s.styles->FixUpBasedOnStyles();
    ASSERT_NE(s.styles->GetByIstd(2, false), nullptr);
    EXPECT_EQ(s.styles->GetByIstd(2, false)->Name(), u"Heading 2");
    EXPECT_EQ(onHeading->BaseIstd(), 2);
    EXPECT_EQ(onThirteen->BaseIstd(), Style::kNil);
}

TEST(StyleCollectionTest, ImportingBetweenDocumentsBringsRelatedStylesOnce) {
    NamedSheet source;
    Style* base = source.Load(15, u"Base");
    Style* body = source.Load(16, u"Body");
    body->SetBaseIstd(base->Istd());
    body->SetNextIstd(body->Istd());
    body->RunPr()->SetSize(30);
    Style* linked = source.Load(17, u"Body Char", {}, Style::kUserDefined, StyleType::Character);
    body->SetLinkedIstd(linked->Istd());
    linked->SetLinkedIstd(body->Istd());

    NamedSheet target;
    target.Load(20, u"Body");
    ImportContext context(source.styles, target.styles);
    EXPECT_EQ(context.ImportFormatMode(), ImportFormatMode::KeepSourceFormatting);
    Style* copy = target.styles->ImportStyle(context, body);
    EXPECT_EQ(copy->Name(), u"Body_0");
    EXPECT_FALSE(copy->BuiltIn());
    EXPECT_EQ(copy->RunPr()->Size(), 30);
    Style* copiedBase = target.styles->GetByName(u"Base", false);
    ASSERT_NE(copiedBase, nullptr);
    EXPECT_EQ(copy->BaseIstd(), copiedBase->Istd());
    EXPECT_EQ(copy->NextIstd(), copy->Istd());
    Style* copiedLinked = target.styles->GetByName(u"Body Char", false);
    ASSERT_NE(copiedLinked, nullptr);
    EXPECT_EQ(copy->LinkedIstd(), copiedLinked->Istd());
    EXPECT_EQ(copiedLinked->LinkedIstd(), copy->Istd());
    EXPECT_TRUE(context.IsImported(body));
    const int32_t count = target.styles->Count();
    EXPECT_EQ(target.styles->ImportStyle(context, body), copy);
    EXPECT_EQ(target.styles->ImportStyle(context, linked), copiedLinked);
    EXPECT_EQ(target.styles->Count(), count);
    EXPECT_EQ(target.styles->ImportStyle(context, copy), copy);  // a style of this sheet

    // Destination styles win in UseDestinationStyles.
    ImportContext useDestination(source.doc.Get(), target.doc.Get(), ImportFormatMode::UseDestinationStyles);
    EXPECT_EQ(target.styles->ImportStyle(useDestination, body), target.styles->GetByName(u"Body", false));

    EXPECT_THROW((void)target.styles->ImportStyle(context, nullptr), ArgumentNullException);
    ImportContext unknown(source.doc.Get(), target.doc.Get(), static_cast<ImportFormatMode>(7));
    try {
        (void)target.styles->ImportStyle(unknown, base);
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Unknown import format action.");
    }
}

TEST(StyleCollectionTest, ALongChainOfNextStylesImportsWithoutRecursion) {
    constexpr int32_t kStyles = 3000;
    NamedSheet source;
    for (int32_t i = 0; i < kStyles; ++i)
        source.Load(15 + i, Format(u"S{0}", i))->SetNextIstd(16 + i);
    NamedSheet target;
    ImportContext context(source.styles, target.styles);
    Style* first = target.styles->ImportStyle(context, source.styles->GetByName(u"S0", false));
    EXPECT_EQ(target.styles->Count(), source.styles->Count());
    Style* last = target.styles->GetByName(Format(u"S{0}", kStyles - 1), false);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->NextIstd(), last->Istd());  // its next istd named no style
    EXPECT_EQ(target.styles->GetByIstd(first->NextIstd(), false)->Name(), u"S1");
}

TEST(StyleCollectionTest, LoadRepairsAndSheetWideSwitches) {
    NamedSheet s;
    // A sheet read without Normal: the base-less style named in another case takes its place.
    s.styles->RemoveCore(s.styles->GetByIstd(0, false));
    Style* based = s.Load(15, u"NORMAL");
    based->SetBaseIstd(10);
    Style* lower = s.Load(16, u"normal");
    s.styles->FixUpCaseIssue();
    EXPECT_EQ(lower->Name(), u"Normal");
    EXPECT_EQ(s.styles->FetchBySti(Style::kNormal), lower);
    EXPECT_EQ(based->Name(), u"NORMAL");
    try {
        // Newer than every built-in set, so there is nothing to create it from.
        (void)s.styles->FetchBySti(static_cast<int32_t>(StyleIdentifier::SmartLink));
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Cannot find a style with this style identifier.");
    }

    lower->RunPr()->SetLocaleId(1033);
    lower->RunPr()->SetSize(20);
    lower->SetIsQuickStyle(true);
    s.styles->RemoveLocaleIdsFromStyles();
    s.styles->ClearQuickStyleGallery();
    EXPECT_FALSE(lower->RunPr()->ContainsKey(RunPr::kLocaleId));
    EXPECT_TRUE(lower->RunPr()->ContainsKey(RunPr::kSize));
    EXPECT_FALSE(lower->IsQuickStyle());

    EXPECT_FALSE(s.styles->IsExpandDocumentDefaultsNeeded());
    s.styles->DefaultRunPr()->SetLocaleId(1033);
    EXPECT_FALSE(s.styles->IsExpandDocumentDefaultsNeeded());
    s.styles->DefaultRunPr()->SetSize(24);
    EXPECT_TRUE(s.styles->IsExpandDocumentDefaultsNeeded());
}

TEST(StyleCollectionTest, ValidateDropsZeroBalloonSizesAndAFalseTableNormal) {
    NamedSheet s;
    Style* balloon = s.Load(15, u"Balloon Text", {}, Style::kBalloonText);
    Style* balloonChar = s.Load(16, u"Balloon Text Char", {}, Style::kUserDefined, StyleType::Character);
    balloon->SetLinkedIstd(16);
    balloon->RunPr()->SetAttr(RunPr::kSize, AttrValue::FromInt32(0));
    balloon->RunPr()->SetAttr(RunPr::kSizeBi, AttrValue::FromInt32(16));
    balloonChar->RunPr()->SetAttr(RunPr::kSizeBi, AttrValue::FromInt32(0));
    s.Load(17, u"Table Normal");
    s.styles->Validate(nullptr);
    EXPECT_FALSE(balloon->RunPr()->ContainsKey(RunPr::kSize));
    EXPECT_TRUE(balloon->RunPr()->ContainsKey(RunPr::kSizeBi));
    EXPECT_FALSE(balloonChar->RunPr()->ContainsKey(RunPr::kSizeBi));
    EXPECT_EQ(s.styles->GetByName(u"Table Normal", false), nullptr);
    EXPECT_EQ(s.styles->GetByIstd(17, false), nullptr);
}

TEST(StyleCollectionTest, DirectRenumberingIsFollowedByARebuiltIstdOrder) {
    NamedSheet s;
    Style* a = s.Load(15, u"A");
    Style* b = s.Load(16, u"B");
    a->SetIstd(20);
    b->SetIstd(14);
    s.styles->UpdateIstdMap();
    EXPECT_EQ(s.styles->GetByIstd(14, false), b);
    EXPECT_EQ(s.styles->GetByIstd(20, false), a);
    EXPECT_EQ(s.styles->Item(s.styles->Count() - 1), a);
    a->AddAlias(u"B");
    EXPECT_EQ(a->GetNameWithAliases(), u"A,B_0");
    // One by one, commas kept inside a name.
    a->AddAlias(u"x,y");
    Array<String> aliases = a->Aliases();
    ASSERT_EQ(aliases.Length(), 2);
    EXPECT_EQ(aliases[0], u"B_0");
    EXPECT_EQ(aliases[1], u"x,y");
    EXPECT_EQ(b->Aliases().Length(), 0);
}

}  // namespace
}  // namespace Quiren::Tarnel
