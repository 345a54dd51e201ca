#include "model/validation/ListValidator.h"

#include <gtest/gtest.h>

#include "model/document/SaveInfo.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/ParaPr.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListDef.h"
#include "model/lists/ListLevel.h"
#include "model/lists/ListLevelCollection.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOptions.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/validation/ValidatorWarnings.h"

namespace Quiren::Tarnel {
namespace {

using Lists::List;
using Lists::ListDef;
using Lists::ListType;
using Testing::SmallDocument;
using Testing::WarningTexts;
using Texts = std::vector<std::string>;

// Lists 5, 7 and 9 save as 1, 2 and 3; the paragraph, the style and the former formatting of a
// paragraph format change that named 7 name 2; a paragraph outside lists stays at 0.
TEST(ListValidatorTest, ListIdsBecomeTheirPositions) {
    SmallDocument d;
    Lists::ListCollection& lists = *d.doc->Lists();
    ListDef* definition = lists.AddEmptyListDef(ListType::MultiLevel, 100);
    for (int32_t id : {5, 7, 9}) {
        auto list = MakeRef<List>(d.doc.Get(), id);
        list->SetListDefId(definition->ListDefId());
        lists.AddList(list);
    }
    Style* style = d.doc->Styles()->Add(StyleType::Paragraph, u"Listed");
    style->ParaPr()->SetListId(7);
    d.paragraph->ParaPr()->SetListId(7);
    auto former = ParaPr::Create();
    former->SetListId(9);
    d.paragraph->ParaPr()->SetFormatRevision(MakeRef<FormatRevision>(former, String(u"me")));
    Paragraph* plain = d.body->AppendChild(MakeRef<Paragraph>(d.doc.Get()));
    plain->ParaPr()->SetListId(0);

    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    SaveInfo info(*d.doc, nullptr, String(), *options);
    ListValidator validator(lists, &info, nullptr);
    ASSERT_TRUE(validator.IsTranslationRequired());
    validator.VisitDocumentStart(*d.doc);
    validator.VisitParagraphStart(*d.paragraph);
    validator.VisitParagraphStart(*plain);
    validator.VisitDocumentEnd();

    EXPECT_EQ(lists.Item(0)->ListId(), 1);
    EXPECT_EQ(lists.Item(1)->ListId(), 2);
    EXPECT_EQ(lists.Item(2)->ListId(), 3);
    EXPECT_EQ(d.paragraph->ParaPr()->ListId(), 2);
    EXPECT_EQ(style->ParaPr()->ListId(), 2);
    EXPECT_EQ(former->ListId(), 3);
    EXPECT_EQ(plain->ParaPr()->ListId(), 0);
    EXPECT_FALSE(ListValidator(lists, &info, nullptr).IsTranslationRequired());
}

// Repeated definitions go (the first stays), the rest are sorted by id, bullet placeholders are
// emptied and durable ids are used once.
TEST(ListValidatorTest, DefinitionsAreMadeUniqueSortedAndCleaned) {
    SmallDocument d;
    auto warnings = MakeRef<WarningTexts>();
    Lists::ListCollection& lists = *d.doc->Lists();
    ListDef* three = lists.AddEmptyListDef(ListType::SingleLevel, 3);
    ListDef* one = lists.AddEmptyListDef(ListType::SingleLevel, 1);
    lists.AddEmptyListDef(ListType::SingleLevel, 3);
    lists.AddEmptyListDef(ListType::SingleLevel, 3);
    ListDef* two = lists.AddEmptyListDef(ListType::SingleLevel, 2);
    Lists::ListLevel* bullet = one->Levels()->Item(0);
    bullet->SetNumberStyle(NumberStyle::Bullet);
    bullet->SetNumberFormat(String(std::u16string(1, u'\0')));
    Lists::ListLevel* dot = two->Levels()->Item(0);
    dot->SetNumberStyle(NumberStyle::Bullet);
    dot->SetNumberFormat(String(std::u16string(1, u'\u2022')));
    List* first = lists.AddList(three);
    List* second = lists.AddList(one);
    first->SetDurableId(55);
    second->SetDurableId(55);

    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    SaveInfo info(*d.doc, nullptr, String(), *options);
    ListValidator validator(lists, &info, warnings.Get());
    validator.VisitDocumentEnd();

    EXPECT_EQ(warnings->texts,
              (Texts{"Non-unique list definition removed.", "Non-unique list definition removed."}));
    ASSERT_EQ(lists.ListDefCount(), 3);
    EXPECT_EQ(lists.GetListDefByIndex(0), one);
    EXPECT_EQ(lists.GetListDefByIndex(1), two);
    EXPECT_EQ(lists.GetListDefByIndex(2), three);
    EXPECT_EQ(bullet->NumberFormat().Length(), 0);
    EXPECT_EQ(dot->NumberFormat().Length(), 1);
    EXPECT_EQ(first->DurableId(), 55);
    EXPECT_EQ(second->DurableId(), 0);
}

TEST(ListValidatorTest, CustomNumberStylesBecomeArabicWhereTheTargetCannotStoreThem) {
    for (SaveFormat format : {SaveFormat::Rtf, SaveFormat::Docx}) {
        SCOPED_TRACE(Enum::GetName(format).ToUtf8());
        SmallDocument d;
        auto warnings = MakeRef<WarningTexts>();
        Lists::ListCollection& lists = *d.doc->Lists();
        ListDef* definition = lists.AddEmptyListDef(ListType::SingleLevel, 1);
        Lists::ListLevel* level = definition->Levels()->Item(0);
        level->SetNumberStyle(NumberStyle::Custom);
        auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
        if (format == SaveFormat::Docx)
            options->SetCompliance(Saving::OoxmlCompliance::Iso29500_2008_Transitional);
        Ref<Saving::SaveOptions> chosen = format == SaveFormat::Docx
                                              ? Ref<Saving::SaveOptions>(options)
                                              : Saving::SaveOptions::CreateSaveOptions(format);
        SaveInfo info(*d.doc, nullptr, String(), *chosen);
        ListValidator(lists, &info, warnings.Get()).VisitDocumentEnd();
        if (format == SaveFormat::Rtf) {
            EXPECT_EQ(level->NumberStyle(), NumberStyle::Arabic);
            EXPECT_EQ(warnings->texts,
                      (Texts{"The number style Custom is not supported by the Rtf file format."}));
        } else {
            EXPECT_EQ(level->NumberStyle(), NumberStyle::Custom);
            EXPECT_TRUE(warnings->texts.empty());
        }
    }
}

}  // namespace
}  // namespace Quiren::Tarnel
