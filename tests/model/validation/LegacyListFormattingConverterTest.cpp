#include "model/validation/LegacyListFormattingConverter.h"

#include <gtest/gtest.h>

#include "model/document/Document.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/ParagraphFormat.h"
#include "model/formatting/TabStop.h"
#include "model/formatting/TabStopCollection.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListDef.h"
#include "model/lists/ListEnums.h"
#include "model/lists/ListLevel.h"
#include "model/lists/ListLevelCollection.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/validation/ValidationFonts.h"

namespace Quiren::Tarnel {
namespace {

// Every label is 10 points wide.
class TenPointLabels final : public IValidationFonts {
public:
    TenPointLabels() noexcept : previous_(SetValidationFonts(this)) {}
    ~TenPointLabels() override { SetValidationFonts(previous_); }
    TenPointLabels(const TenPointLabels&) = delete;
    TenPointLabels& operator=(const TenPointLabels&) = delete;
    bool HasGlyphs(DocumentBase&, const String&, const String&) override { return true; }
    double MeasureText(DocumentBase&, const String&, double, bool, bool, const String&) override {
        return 10;
    }

private:
    IValidationFonts* previous_;
};

struct ListParagraph {
    Ref<Document> doc = MakeRef<Document>();
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();
    Lists::ListLevel* level = nullptr;

    ListParagraph(bool legacy, int32_t indentTwips, int32_t spaceTwips, double left, double firstLine) {
        Lists::List* list = doc->Lists()->Add(Lists::ListTemplate::NumberDefault);
        level = doc->Lists()->GetListDefByListDefId(list->ListDefId())->Levels()->Item(0);
        level->SetLegacy(legacy);
        level->SetLegacyIndent(indentTwips);
        level->SetLegacySpace(spaceTwips);
        paragraph->ParaPr()->SetListId(list->ListId());
        paragraph->ParagraphFormat()->SetLeftIndent(left);
        paragraph->ParagraphFormat()->SetFirstLineIndent(firstLine);
    }
};

constexpr int32_t kTab = static_cast<int32_t>(Lists::ListTrailingCharacter::Tab);
constexpr int32_t kNothing = static_cast<int32_t>(Lists::ListTrailingCharacter::Nothing);

TEST(LegacyListFormattingConverterTest, LegacySpacingBecomesAListTab) {
    TenPointLabels fonts;
    struct Case {
        int32_t indent;
        int32_t space;
        double left;
        double firstLine;
        double position;
        int32_t trailing;
    };
    const Case cases[] = {
        {0, 144, 0, 0, 17.2, kTab},   // label 10 pt plus 7.2 pt of space
        {0, 0, 36, -18, 36, kTab},    // no spacing: the tab stands at the left indent
        {0, 0, 36, 0, 36, kNothing},  // the label starts on it already
        {360, 0, 0, 0, 18, kTab},     // the legacy indent alone
        {720, 144, 0, 0, 36, kTab},   // the indent wins over a narrower label and space
        {0, 144, 36, -18, 35.2, kTab},
    };
    for (const Case& c : cases) {
        ListParagraph list(true, c.indent, c.space, c.left, c.firstLine);
        Ref<TabStop> tab = LegacyListFormattingConverter::CalculateLegacyTab(*list.paragraph);
        ASSERT_TRUE(tab) << c.indent << " " << c.space;
        EXPECT_NEAR(tab->Position(), c.position, 0.05) << c.indent << " " << c.space;
        EXPECT_TRUE(tab->IsLegacyTab());
        EXPECT_EQ(tab->LegacyListTrailingCharacter(), c.trailing) << c.indent << " " << c.space;
    }
}

TEST(LegacyListFormattingConverterTest, OnlyLegacyListParagraphsGetATab) {
    TenPointLabels fonts;
    ListParagraph modern(false, 360, 144, 0, 0);
    EXPECT_FALSE(LegacyListFormattingConverter::CalculateLegacyTab(*modern.paragraph));
    auto doc = MakeRef<Document>();
    EXPECT_FALSE(
        LegacyListFormattingConverter::CalculateLegacyTab(*doc->FirstSection()->Body()->FirstParagraph()));
}

TEST(LegacyListFormattingConverterTest, ExpansionWithTheFlagAddsTheTab) {
    TenPointLabels fonts;
    LegacyListFormattingConverter::Register();
    ListParagraph list(true, 0, 144, 0, 0);
    Ref<ParaPr> plain = list.paragraph->GetExpandedParaPr(0);
    auto* none = plain->GetDirectAttr(ParaPr::kTabStops).As<TabStopCollection>();
    EXPECT_TRUE(!none || none->LegacyTabStop() == nullptr);
    Ref<ParaPr> expanded = list.paragraph->GetExpandedParaPr(Paragraph::kExpandLegacyListTab);
    auto* tabs = expanded->GetDirectAttr(ParaPr::kTabStops).As<TabStopCollection>();
    ASSERT_NE(tabs, nullptr);
    Ref<TabStop> legacy = tabs->LegacyTabStop();
    ASSERT_TRUE(legacy);
    EXPECT_NEAR(legacy->Position(), 17.2, 0.05);
}

TEST(LegacyListFormattingConverterTest, WithoutFontsTheLabelMeasuresNothing) {
    IValidationFonts* registered = SetValidationFonts(nullptr);
    ListParagraph list(true, 0, 144, 0, 0);
    EXPECT_DOUBLE_EQ(LegacyListFormattingConverter::GetLegacySpace(*list.paragraph), 7.2);
    SetValidationFonts(registered);
}

}  // namespace
}  // namespace Quiren::Tarnel
