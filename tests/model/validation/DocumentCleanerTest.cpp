#include "model/validation/DocumentCleaner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/document/Document.h"
#include "model/editing/CleanupOptions.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/settings/DocPr.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel {
namespace {

struct Fixture {
    Ref<Document> doc = MakeRef<Document>();
    Style* used = doc->Styles()->Add(StyleType::Paragraph, u"Used");
    Style* base = doc->Styles()->Add(StyleType::Paragraph, u"Base");
    Style* next = doc->Styles()->Add(StyleType::Paragraph, u"Next");
    Style* unused = doc->Styles()->Add(StyleType::Paragraph, u"Unused");
    Lists::List* usedList = doc->Lists()->Add(Lists::ListTemplate::NumberDefault);
    Lists::List* unusedList = doc->Lists()->Add(Lists::ListTemplate::BulletDefault);

    Fixture() {
        (void)doc->Styles()->GetByName(u"Heading 1", true);
        used->SetBaseIstd(base->Istd());
        used->SetNextIstd(next->Istd());
        Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();
        paragraph->ParaPr()->SetIstd(used->Istd());
        paragraph->ParaPr()->SetListId(usedList->ListId());
    }
    [[nodiscard]] bool Has(const char16_t* name) const {
        return doc->Styles()->GetByName(String(std::u16string_view(name))) != nullptr;
    }
};

TEST(DocumentCleanerTest, RemovesWhatNothingUses) {
    Fixture fixture;
    const int32_t usedListId = fixture.usedList->ListId();
    DocumentCleaner::Execute(*fixture.doc, CleanupOptions());
    EXPECT_TRUE(fixture.Has(u"Used"));
    EXPECT_TRUE(fixture.Has(u"Base"));   // a base style counts as used
    EXPECT_FALSE(fixture.Has(u"Next"));  // a next style does not
    EXPECT_FALSE(fixture.Has(u"Unused"));
    EXPECT_TRUE(fixture.Has(u"Heading 1"));  // built-in styles stay by default
    ASSERT_EQ(fixture.doc->Lists()->Count(), 1);
    EXPECT_EQ(fixture.doc->Lists()->Item(0)->ListId(), usedListId);
    EXPECT_EQ(fixture.doc->Lists()->ListDefCount(), 1);
}

TEST(DocumentCleanerTest, OptionsChooseWhatGoes) {
    Fixture all;
    CleanupOptions options;
    options.SetUnusedBuiltinStyles(true);
    DocumentCleaner::Execute(*all.doc, options);
    EXPECT_FALSE(all.Has(u"Heading 1"));
    EXPECT_TRUE(all.Has(u"Normal"));
    EXPECT_TRUE(all.Has(u"Default Paragraph Font"));

    // The settings' default table style counts as used.
    Fixture settings;
    Style* tableStyle = settings.doc->Styles()->Add(StyleType::Table, u"Grid");
    settings.doc->DocPr()->SetDefaultTableStyle(tableStyle->Istd());
    DocumentCleaner::Execute(*settings.doc, CleanupOptions());
    EXPECT_TRUE(settings.Has(u"Grid"));

    Fixture none;
    const int32_t styles = none.doc->Styles()->Count();
    options.SetUnusedStyles(false);
    options.SetUnusedLists(false);
    DocumentCleaner::Execute(*none.doc, options);
    EXPECT_EQ(none.doc->Styles()->Count(), styles);
    EXPECT_EQ(none.doc->Lists()->Count(), 2);
}

TEST(DocumentCleanerTest, DuplicatesMergeAndTheNumberingCloses) {
    Fixture fixture;
    // A copy of Used, named by a second paragraph.
    Style* copy = fixture.doc->Styles()->Add(StyleType::Paragraph, u"UsedCopy");
    copy->SetBaseIstd(fixture.base->Istd());
    copy->SetNextIstd(fixture.next->Istd());
    auto paragraph = MakeRef<Paragraph>(fixture.doc.Get());
    paragraph->ParaPr()->SetIstd(copy->Istd());
    fixture.doc->FirstSection()->Body()->AppendChild(paragraph);
    CleanupOptions options;
    options.SetUnusedStyles(false);
    options.SetDuplicateStyle(true);
    DocumentCleaner::Execute(*fixture.doc, options);
    EXPECT_FALSE(fixture.Has(u"UsedCopy"));
    EXPECT_EQ(paragraph->ParaPr()->Istd(), fixture.used->Istd());
    // Dense from 15 in istd order.
    StyleCollection& styles = *fixture.doc->Styles();
    std::vector<int32_t> above;
    for (int32_t i = 0; i < styles.Count(); ++i)
        if (styles.Item(i)->Istd() > 14)
            above.push_back(styles.Item(i)->Istd());
    std::sort(above.begin(), above.end());
    for (size_t i = 0; i < above.size(); ++i)
        EXPECT_EQ(above[i], 15 + static_cast<int32_t>(i));
}

}  // namespace
}  // namespace Quiren::Tarnel
