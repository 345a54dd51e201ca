#include "model/styles/Style.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/formatting/FormatRevision.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleIndex.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel {
namespace {

constexpr int32_t kNil = Style::kNil;
constexpr int32_t kUser = Style::kUserDefined;

template <typename F>
std::string MessageOf(F&& action) {
    try {
        action();
    } catch (const InvalidOperationException& e) {
        return e.Message().ToUtf8();
    }
    return "(no error)";
}

struct Sheet {
    Ref<Document> doc = MakeRef<Document>(false);
    StyleCollection* styles = doc->Styles();

    Style* Add(int32_t istd, const String& name, StyleType type = StyleType::Paragraph) {
        Ref<Style> style = Style::Create(type, istd, kUser, name);
        styles->Add(style);
        return style.Get();
    }
};

TEST(StyleTest, CreateChecksTheTypeAndStartsWithoutLinks) {
    EXPECT_EQ(MessageOf([] { (void)Style::Create(static_cast<StyleType>(5)); }), "Unknown style type.");
    Ref<Style> bare = Style::Create(StyleType::List);
    EXPECT_EQ(bare->Istd(), kNil);
    EXPECT_EQ(bare->StyleIdentifier(), kNil);
    EXPECT_EQ(bare->NextIstd(), kNil);
    Ref<Style> style = Style::Create(StyleType::Paragraph, 20, kUser, u"Body");
    EXPECT_EQ(style->NextIstd(), 20);
    EXPECT_EQ(style->BaseIstd(), kNil);
    EXPECT_EQ(style->LinkedIstd(), kNil);
    EXPECT_FALSE(style->BuiltIn());
    EXPECT_TRUE(style->IsTopLevelParaStyle());
}

TEST(StyleTest, NeverItsOwnBaseOrLinkAndDefaultParagraphFontHasNoBase) {
    Ref<Style> style = Style::Create(StyleType::Paragraph, 20, kUser, u"Body");
    style->SetBaseIstd(20);
    style->SetLinkedIstd(20);
    EXPECT_EQ(style->BaseIstd(), kNil);
    EXPECT_EQ(style->LinkedIstd(), kNil);
    Ref<Style> dpf =
        Style::Create(StyleType::Character, 10, Style::kDefaultParagraphFont, u"Default Paragraph Font");
    dpf->SetBaseIstd(0);
    EXPECT_EQ(dpf->BaseIstd(), kNil);
}

TEST(StyleTest, SuitableBaseRefusesOtherTypesAndLoops) {
    Sheet s;
    Style* a = s.Add(20, u"A");
    Style* b = s.Add(21, u"B");
    Style* chars = s.Add(22, u"C", StyleType::Character);
    b->SetBaseIstd(20);
    EXPECT_TRUE(a->VerifySuitableAsBaseStyle(s.styles->GetByIstd(0, false), true));
    EXPECT_EQ(MessageOf([&] { a->VerifySuitableAsBaseStyle(b, true); }),
              "This operation will create a circular reference between styles.");
    EXPECT_EQ(MessageOf([&] { a->VerifySuitableAsBaseStyle(a, true); }),
              "This operation will create a circular reference between styles.");
    EXPECT_EQ(MessageOf([&] { a->VerifySuitableAsBaseStyle(chars, true); }),
              "Cannot base a style on a style of different type.");
    EXPECT_FALSE(a->VerifySuitableAsBaseStyle(b, false));
}

// Readers store base istds as the file gives them; the repairs must end on loops of any length.
TEST(StyleTest, FixUpDropsMissingBasesAndBreaksLoops) {
    Sheet s;
    constexpr int32_t kLength = 3000;
    for (int32_t i = 0; i < kLength; ++i)
        s.Add(100 + i, String::FromUtf8("L" + std::to_string(i)));
    for (int32_t i = 0; i < kLength; ++i)
        s.styles->GetByIstd(100 + i, false)->SetBaseIstd(100 + (i + 1) % kLength);
    Style* orphan = s.Add(20, u"Orphan");
    orphan->SetBaseIstd(100 + kLength);  // names no style

    // Expansion along the loop ends too.
    Ref<RunPr> expanded = RunPr::Create();
    s.styles->GetByIstd(100, false)->ExpandRunPr(*expanded, 1);

    s.styles->FixUpBasedOnStyles();
    EXPECT_EQ(orphan->BaseIstd(), kNil);
    EXPECT_EQ(s.styles->GetByIstd(100, false)->BaseIstd(), kNil);
    EXPECT_EQ(s.styles->GetByIstd(101, false)->BaseIstd(), 102);
    // Only the first style of the loop lost its base: the chain now ends there.
    for (int32_t i = 1; i < kLength; ++i)
        ASSERT_EQ(s.styles->GetByIstd(100 + i, false)->BaseIstd(), 100 + (i + 1) % kLength) << i;
}

TEST(StyleTest, NameSettersRefuseWithoutChanging) {
    Sheet s;
    Style* normal = s.styles->GetByIstd(0, false);
    Style* body = s.Add(20, u"Body");
    Style* quote = s.Add(21, u"Quote");
    Style* strong = s.Add(22, u"Strong", StyleType::Character);
    Style* emphasis = s.Add(23, u"Emphasis", StyleType::Character);
    body->SetBaseStyleName(u"Normal");
    struct Case {
        const char* label;
        std::function<void()> action;
        const char* text;
    };
    const Case cases[] = {
        {"Normal's base", [&] { normal->SetBaseStyleName(u"Body"); },
         "The built-in styles Normal and Default Paragraph Font cannot be based on any style."},
        {"Normal's base cleared", [&] { normal->SetBaseStyleName(u""); },
         "The built-in styles Normal and Default Paragraph Font cannot be based on any style."},
        {"itself", [&] { body->SetBaseStyleName(u"Body"); },
         "This operation will create a circular reference between styles."},
        {"other type", [&] { body->SetBaseStyleName(u"Strong"); },
         "Cannot base a style on a style of different type."},
        {"unknown", [&] { body->SetBaseStyleName(u"Nope"); }, "Cannot find style 'Nope'."},
        {"two character styles", [&] { strong->SetLinkedStyleName(u"Emphasis"); },
         "Only the paragraph and the character styles can be linked."},
        {"default paragraph font", [&] { body->SetLinkedStyleName(u"Default Paragraph Font"); },
         "Default paragraph font cannot be linked style."},
        {"next of a character style", [&] { strong->SetNextParagraphStyleName(u"Body"); },
         "This property is allowed only for paragraph styles."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(MessageOf(c.action), c.text);
    }
    EXPECT_EQ(body->BaseStyleName(), String(u"Normal"));
    EXPECT_EQ(normal->BaseStyleName(), String(u""));
    EXPECT_EQ(strong->LinkedIstd(), kNil);
    EXPECT_EQ(body->LinkedIstd(), kNil);

    // Linking takes each side from its former partner.
    body->SetLinkedStyleName(u"Strong");
    quote->SetLinkedStyleName(u"Emphasis");
    quote->SetLinkedStyleName(u"Strong");
    EXPECT_EQ(body->LinkedIstd(), kNil);
    EXPECT_EQ(emphasis->LinkedIstd(), kNil);
    EXPECT_EQ(strong->LinkedStyleName(), String(u"Quote"));
    EXPECT_EQ(quote->LinkedStyleName(), String(u"Strong"));
    quote->SetLinkedStyleName(u"");
    EXPECT_EQ(strong->LinkedIstd(), kNil);

    body->SetNextParagraphStyleName(u"Quote");
    EXPECT_EQ(body->NextParagraphStyleName(), String(u"Quote"));
    body->SetBaseStyleName(u"");
    EXPECT_EQ(body->BaseIstd(), kNil);
}

TEST(StyleTest, FollowsNextAndLinkedStyles) {
    Sheet s;
    Style* a = s.Add(20, u"A");
    a->SetNextIstd(77);
    EXPECT_EQ(a->GetNextStyle(), a);
    a->SetNextIstd(kNil);
    EXPECT_EQ(a->GetNextStyle(), nullptr);
    EXPECT_EQ(a->GetLinkedStyle(), nullptr);
    a->SetLinkedIstd(77);
    EXPECT_EQ(MessageOf([&] { (void)a->GetLinkedStyle(); }), "Cannot find a style with this istd.");
}

// Two sheets whose styles are each other's base and linked style.
struct CyclicSheet : Sheet {
    Style* a;
    Style* b;
    CyclicSheet() {
        a = Add(20, u"A");
        b = Add(21, u"B", StyleType::Character);
        a->SetBaseIstd(21);
        b->SetBaseIstd(20);
        a->SetLinkedIstd(21);
        b->SetLinkedIstd(20);
        a->RunPr()->SetSize(30);
    }
};

TEST(StyleTest, EqualityEndsOnCyclesAndIgnoresPresentationDetails) {
    CyclicSheet one;
    CyclicSheet two;
    EXPECT_TRUE(one.a->Equals(two.a));
    two.a->SetPriority(5);
    two.a->SetSemiHidden(true);
    two.a->RunPr()->SetAttr(RunPr::kIstd, AttrValue::FromInt32(20));
    EXPECT_TRUE(one.a->Equals(two.a));

    two.b->SetLocked(true);
    EXPECT_FALSE(one.a->Equals(two.a));
    two.b->SetLocked(false);
    Ref<RunPr> before = RunPr::Create();
    before->SetSize(20);
    two.a->RunPr()->SetFormatRevision(MakeRef<FormatRevision>(before, String(u"Ann")));
    EXPECT_TRUE(two.a->HasRevisions());
    EXPECT_FALSE(one.a->Equals(two.a));
    two.a->RunPr()->RejectFormatRevision();
    two.b->RunPr()->SetSize(31);
    EXPECT_FALSE(one.a->Equals(two.a));
    EXPECT_FALSE(one.a->Equals(static_cast<const Style*>(nullptr)));
}

TEST(StyleTest, CloneCopiesAllButTheCollection) {
    Sheet s;
    Style* a = s.Add(20, u"A");
    a->SetBaseIstd(0);
    a->SetLinkedIstd(30);
    a->SetPriority(7);
    a->SetSemiHidden(true);
    a->SetIsQuickStyle(true);
    a->RunPr()->SetSize(30);
    Ref<Style> copy = a->Clone();
    EXPECT_EQ(copy->Collection(), nullptr);
    EXPECT_EQ(copy->BaseIstd(), 0);
    EXPECT_EQ(copy->LinkedIstd(), 30);
    EXPECT_EQ(copy->Priority(), 7);
    EXPECT_TRUE(copy->SemiHidden() && copy->IsQuickStyle());
    EXPECT_NE(copy->RunPr(), a->RunPr());
    EXPECT_TRUE(copy->HasFormatting());

    Ref<Style> other = Style::Create(StyleType::Paragraph);
    other->CopyGenerics(*a);
    EXPECT_TRUE(other->IsQuickStyle());
    EXPECT_FALSE(other->SemiHidden());
    EXPECT_EQ(other->Priority(), 0);
    EXPECT_FALSE(other->HasFormatting());
}

TEST(StyleTest, ValidateRepairsWhatFilesGetWrong) {
    Sheet s;
    Ref<Style> heading2 = Style::Create(StyleType::Paragraph, 2, 2, u"Heading 2");
    heading2->ParaPr()->SetOutlineLevel(static_cast<OutlineLevel>(5));
    heading2->RunPr()->SetSize(3276);
    s.styles->Add(heading2);
    Style* self = s.Add(20, u"Self");
    self->RunPr()->SetAttr(RunPr::kIstd, AttrValue::FromInt32(20));
    self->ParaPr()->SetAttr(ParaPr::kNumberRevision, AttrValue::FromInt32(1));
    Style* linked = s.Add(21, u"Linked");
    linked->SetLinkedIstd(99);
    Style* deep = s.Add(22, u"Deep");
    deep->ParaPr()->SetOutlineLevel(static_cast<OutlineLevel>(12));
    Ref<Style> tableNormal = Style::Create(StyleType::Table, 11, Style::kTableNormal, u"Table Normal");
    tableNormal->RunPr()->SetSize(30);
    s.styles->Add(tableNormal);
    s.styles->Add(Style::Create(StyleType::Paragraph, 0, kUser, u"Impostor"));

    auto warnings = MakeRef<WarningInfoCollection>();
    s.styles->FixUpBasedOnStyles();
    s.styles->Validate(warnings.Get());

    EXPECT_EQ(static_cast<int32_t>(heading2->ParaPr()->OutlineLevel()), 1);
    EXPECT_TRUE(heading2->RunPr()->GetDirectAttr(RunPr::kSize).IsNull());
    EXPECT_TRUE(self->RunPr()->GetDirectAttr(RunPr::kIstd).IsNull());
    EXPECT_TRUE(self->ParaPr()->GetDirectAttr(ParaPr::kNumberRevision).IsNull());
    EXPECT_EQ(linked->LinkedIstd(), kNil);
    EXPECT_TRUE(deep->ParaPr()->GetDirectAttr(ParaPr::kOutlineLevel).IsNull());
    EXPECT_EQ(tableNormal->RunPr()->Count(), 0);
    EXPECT_EQ(tableNormal->ParaPr()->Count(), 0);

    struct Expected {
        const char* text;
        WarningSource source;
    };
    const Expected expected[] = {
        // In name order.
        {"Style 'Deep' has incorrect OutlineLevel, removed.", WarningSource::Unknown},
        {"Style index reserved for built-in style 'Normal' is used in style 'Impostor'.",
         WarningSource::Validator},
        {"Style 'Linked' refers to non-existent style, removed invalid reference.", WarningSource::Unknown},
        {"Paragraph style 'Self' has incorrect Istd set.", WarningSource::Unknown},
    };
    ASSERT_EQ(warnings->Count(), 4);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(warnings->Item(i)->Description().ToUtf8(), expected[i].text);
        EXPECT_EQ(warnings->Item(i)->Source(), expected[i].source);
        EXPECT_EQ(warnings->Item(i)->WarningType(), WarningType::UnexpectedContent);
    }
}

TEST(StyleTest, ExpansionKeepsDefaultParagraphFontAndNormalSizeRules) {
    Sheet s;
    Style* dpf = s.styles->GetByIstd(10, false);
    dpf->RunPr()->SetSize(40);
    dpf->RunPr()->SetAttr(RunPr::kIstd, AttrValue::FromInt32(10));
    Ref<RunPr> expanded = dpf->GetExpandedRunPr(0);
    EXPECT_EQ(expanded->Count(), 1);
    EXPECT_EQ(expanded->GetDirectAttr(RunPr::kIstd), AttrValue::FromInt32(10));

    Style* normal = s.styles->GetByIstd(0, false);
    normal->RunPr()->SetSize(24);
    s.styles->DefaultRunPr()->SetSize(22);
    EXPECT_EQ(normal->GetExpandedRunPr(0x01 | 0x02)->GetDirectAttr(RunPr::kSize), AttrValue::FromInt32(22));
    EXPECT_EQ(normal->GetExpandedRunPr(0x01)->GetDirectAttr(RunPr::kSize), AttrValue::FromInt32(24));
}

TEST(StyleTest, AnswersAsAttributeSourceThroughBaseAndDefaults) {
    Sheet s;
    Style* base = s.Add(20, u"Base");
    Style* child = s.Add(21, u"Child");
    child->SetBaseIstd(20);
    base->SetRunAttr(RunPr::kSize, AttrValue::FromInt32(30));
    base->SetParaAttr(ParaPr::kOutlineLevel, AttrValue::FromEnum(static_cast<OutlineLevel>(3)));
    s.styles->DefaultParaPr()->SetAttr(ParaPr::kKeepTogether, AttrValue::FromBool(true));
    IRunAttrSource& runs = *child;
    IParaAttrSource& paras = *child;
    EXPECT_TRUE(runs.GetDirectRunAttr(RunPr::kSize).IsNull());
    EXPECT_EQ(runs.FetchInheritedRunAttr(RunPr::kSize), AttrValue::FromInt32(30));
    EXPECT_EQ(paras.FetchParaAttr(ParaPr::kOutlineLevel), base->GetDirectParaAttr(ParaPr::kOutlineLevel));
    EXPECT_EQ(paras.FetchInheritedParaAttr(ParaPr::kKeepTogether), AttrValue::FromBool(true));

    Ref<Style> detached = Style::Create(StyleType::Character);
    EXPECT_EQ(detached->FetchInheritedRunAttr(RunPr::kSize), RunPr::FetchDefaultAttr(RunPr::kSize));
}

TEST(StyleTest, SheetOwnsItsLatentTableAndCopiesIt) {
    Sheet s;
    LatentStyles* latent = s.styles->LatentStyles();
    EXPECT_EQ(latent->Count(), 0);
    EXPECT_TRUE(latent->IsCustomized());
    latent->InitToWord2007Default();
    auto copy = DynamicCast<Document>(s.doc->Clone(false, nullptr));
    LatentStyles* copied = copy->Styles()->LatentStyles();
    EXPECT_NE(copied, latent);
    EXPECT_TRUE(copied->IsWord2007Default());
    copied->Item(StyleIdentifier::Title)->SetQuickStyle(false);
    EXPECT_TRUE(latent->IsWord2007Default());
}

TEST(StyleTest, NewStylesTakeIstdsAboveTheReservedOnesUpToTheLimit) {
    Sheet s;
    s.styles->Add(Style::Create(StyleType::Paragraph, 3, 3, u"heading 3"));
    // The sheet holds 0, 3 and 10: the largest below 15 leaves the first user istd.
    EXPECT_EQ(s.styles->Add(StyleType::Paragraph, u"One")->Istd(), 15);
    Style* two = s.styles->Add(StyleType::Character, u"Two");
    EXPECT_EQ(two->Istd(), 16);
    EXPECT_EQ(two->NextIstd(), 16);
    EXPECT_FALSE(two->BuiltIn());
    EXPECT_THROW(s.styles->Add(StyleType::Paragraph, u"One"), ArgumentException);
    EXPECT_THROW(s.styles->Add(StyleType::Paragraph, u""), ArgumentException);

    s.Add(12285, u"Last");
    EXPECT_FALSE(s.styles->HasFreeIstd());
    EXPECT_EQ(MessageOf([&] { s.styles->Add(StyleType::Paragraph, u"Over"); }),
              "There are too many styles in the document.");
    EXPECT_EQ(s.styles->GetByName(u"Over", false), nullptr);
}

TEST(StyleTest, LookupsByIdentifierAndName) {
    Sheet s;
    EXPECT_EQ(s.styles->GetBySti(Style::kNormal, false)->Istd(), 0);
    EXPECT_EQ(s.styles->GetBySti(StyleIndex::kNil, false), nullptr);
    try {
        (void)s.styles->GetBySti(kUser, false);
        ADD_FAILURE() << "no error";
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message().ToUtf8(), "Cannot return user defined styles by style identifier.");
    }
    EXPECT_EQ(s.styles->GetByName(u"normal", false), nullptr);
    EXPECT_THROW((void)s.styles->GetByName(String(), false), ArgumentNullException);
    EXPECT_EQ(MessageOf([&] { (void)s.styles->FetchByName(u"Missing"); }), "Cannot find style 'Missing'.");
}

TEST(StyleTest, ReservedIstdsAndEnglishNames) {
    const int32_t reserved[][2] = {{0, 0},    {1, 1},    {9, 9},     {65, 10},
                                   {105, 11}, {107, 12}, {10, kNil}, {4094, kNil}};
    for (const auto& r : reserved)
        EXPECT_EQ(StyleIndex::StyleIdentifierToIstd(static_cast<StyleIdentifier>(r[0])), r[1]) << r[0];
    EXPECT_TRUE(StyleIndex::IsIstdReserved(12));
    EXPECT_FALSE(StyleIndex::IsIstdReserved(13));
    EXPECT_EQ(StyleIndex::BuiltInStyleNameEnglish(u"Heading 1"), StyleIdentifier::Heading1);
    EXPECT_EQ(StyleIndex::BuiltInStyleNameEnglish(u"Body"), StyleIdentifier::User);
    EXPECT_EQ(StyleIndex::BuiltInStyleNameEnglish(String()), StyleIdentifier::User);
}

}  // namespace
}  // namespace Quiren::Tarnel
