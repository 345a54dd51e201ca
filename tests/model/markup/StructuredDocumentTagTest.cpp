#include "model/markup/StructuredDocumentTag.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/builder/DocumentBuilder.h"
#include "model/buildingblocks/BuildingBlock.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/document/Document.h"
#include "model/markup/SdtTypeValues.h"
#include "model/markup/StructuredDocumentTagRangeEnd.h"
#include "model/markup/StructuredDocumentTagRangeStart.h"
#include "model/nodes/Body.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/CustomXmlProperty.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/nodes/SmartTag.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"
#include "model/tables/properties/CellPr.h"

namespace Quiren::Tarnel::Markup {
namespace {

template <typename E, typename F>
void ExpectSdtFailure(F&& action, const char16_t* message) {
    try {
        action();
        ADD_FAILURE() << "no exception";
    } catch (const E& e) {
        EXPECT_EQ(e.Message(), String(std::u16string_view(message)));
    }
}

// The text of a control's runs and the font of its first run.
struct SdtRunView {
    int32_t runs = 0;
    String text;
    String font;
};

SdtRunView RunsOf(StructuredDocumentTag& sdt) {
    SdtRunView view;
    view.text = u"";
    for (Node* node = sdt.NextPreOrder(&sdt); node; node = node->NextPreOrder(&sdt)) {
        if (node->NodeType() != NodeType::Run)
            continue;
        auto* run = static_cast<Tarnel::Run*>(node);
        if (view.runs++ == 0)
            view.font = run->RunPr()->Name();
        view.text = view.text + run->Text();
    }
    return view;
}

TEST(StructuredDocumentTagTest, IdsStayUniqueInTheDocumentAndACopyGetsItsOwn) {
    auto document = MakeRef<Document>(false);
    auto first = MakeRef<StructuredDocumentTag>(document.Get(), MarkupLevel::Block);
    EXPECT_EQ(first->Id(), -1);
    EXPECT_EQ(first->GetSdtType(), SdtType::None);
    first->SetId(7);
    EXPECT_EQ(first->Id(), 7);
    auto second = MakeRef<StructuredDocumentTag>(document.Get(), MarkupLevel::Block);
    second->SetId(7);
    EXPECT_NE(second->Id(), 7);
    EXPECT_GE(second->Id(), 0);

    auto list = MakeRef<SdtComboBox>();
    first->SetControlProperties(list);
    first->ListItems()->Add(MakeRef<SdtListItem>(String(u"a"), String(u"A")));
    first->SetTag(u"t");
    EXPECT_THROW(first->SetTag(String()), ArgumentNullException);
    Ref<Node> copyNode = first->Clone(true);
    auto* copy = static_cast<StructuredDocumentTag*>(copyNode.Get());
    EXPECT_NE(copy->Id(), 7);
    EXPECT_EQ(copy->Tag(), u"t");
    EXPECT_NE(copy->ListItems(), first->ListItems());
    EXPECT_EQ(copy->ListItems()->ParentSdt(), copy);
    EXPECT_NE(copy->ListItems()->Item(0), first->ListItems()->Item(0));
    copy->ListItems()->Add(MakeRef<SdtListItem>(String(u"b")));
    EXPECT_EQ(first->ListItems()->Count(), 1);
    EXPECT_NE(copy->ContentsRunPr(), first->ContentsRunPr());
    EXPECT_NE(copy->XmlMapping(), first->XmlMapping());

    auto plain = MakeRef<StructuredDocumentTag>(document.Get(), MarkupLevel::Inline);
    EXPECT_THROW((void)plain->ListItems(), InvalidOperationException);
    Ref<Node> plainCopy = plain->Clone(false);
    EXPECT_EQ(static_cast<StructuredDocumentTag*>(plainCopy.Get())->Id(), -1);
}

TEST(StructuredDocumentTagTest, ConstructorRefusesTypesAndLevelsThatDoNotGoTogether) {
    auto document = MakeRef<Document>();
    struct Row {
        SdtType type;
        MarkupLevel level;
        const char16_t* message;  // null: made
    };
    const Row rows[] = {
        {SdtType::PlainText, MarkupLevel::Row, u"Can not create such SdtType at this level."},
        {SdtType::RepeatingSection, MarkupLevel::Inline, u"Can not create such SdtType at this level."},
        {SdtType::Bibliography, MarkupLevel::Block, u"Creation of such SdtType is not allowed."},
        {SdtType::Bibliography, MarkupLevel::Row, u"Creation of such SdtType is not allowed."},
        {SdtType::EntityPicker, MarkupLevel::Inline, u"Creation of such SdtType is not allowed."},
        {static_cast<SdtType>(40), MarkupLevel::Inline, u"Creation of such SdtType is not allowed."},
        {SdtType::Group, MarkupLevel::Row, nullptr},
        {SdtType::RichText, MarkupLevel::Row, nullptr},
        {SdtType::RepeatingSectionItem, MarkupLevel::Row, nullptr},
        {SdtType::Citation, MarkupLevel::Cell, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.type));
        if (row.message) {
            ExpectSdtFailure<ArgumentException>(
                [&] { (void)MakeRef<StructuredDocumentTag>(document.Get(), row.type, row.level); },
                row.message);
            continue;
        }
        auto sdt = MakeRef<StructuredDocumentTag>(document.Get(), row.type, row.level);
        EXPECT_EQ(sdt->GetSdtType(), row.type);
        EXPECT_EQ(sdt->Level(), row.level);
    }
    // The type is checked before the level; a level outside the four names "level".
    try {
        (void)MakeRef<StructuredDocumentTag>(document.Get(), SdtType::Citation, MarkupLevel::Unknown);
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"level");
    }
    // A refused control touches nothing: the document still has no glossary.
    auto untouched = MakeRef<Document>();
    EXPECT_THROW((void)MakeRef<StructuredDocumentTag>(untouched.Get(), SdtType::PlainText, MarkupLevel::Row),
                 ArgumentException);
    EXPECT_EQ(untouched->GlossaryDocument(), nullptr);

    auto citation = MakeRef<StructuredDocumentTag>(document.Get(), SdtType::Citation, MarkupLevel::Inline);
    EXPECT_EQ(citation->Title(), u"");
    EXPECT_EQ(citation->Tag(), u"");
    EXPECT_GE(citation->Id(), 0);
    EXPECT_EQ(citation->Appearance(), SdtAppearance::BoundingBox);
    EXPECT_EQ(citation->Color().ToArgb(), 0);
    EXPECT_FALSE(citation->HasChildNodes());
    EXPECT_TRUE(citation->PlaceholderName().IsNull());
    EXPECT_FALSE(citation->IsShowingPlaceholderText());
}

TEST(StructuredDocumentTagTest, NewCheckboxShowsTheSymbolOfItsState) {
    auto document = MakeRef<Document>();
    auto box = MakeRef<StructuredDocumentTag>(document.Get(), SdtType::Checkbox, MarkupLevel::Inline);
    SdtRunView view = RunsOf(*box);
    EXPECT_EQ(view.runs, 1);
    EXPECT_EQ(view.text, u"\u2610");
    EXPECT_EQ(view.font, u"MS Gothic");
    EXPECT_FALSE(box->Checked());
    EXPECT_FALSE(box->ContentChecked());
    EXPECT_TRUE(box->PlaceholderName().IsNull());
    EXPECT_EQ(document->GlossaryDocument(), nullptr);

    box->SetChecked(true);
    view = RunsOf(*box);
    EXPECT_EQ(view.runs, 1);
    EXPECT_EQ(view.text, u"\u2612");
    EXPECT_TRUE(box->ContentChecked());

    // A new symbol of the state shown is drawn at once; a state without font takes the default.
    box->SetCheckedSymbol(0x2714, u"Segoe UI Symbol");
    EXPECT_EQ(RunsOf(*box).text, u"\u2714");
    EXPECT_EQ(RunsOf(*box).font, u"Segoe UI Symbol");
    box->SetUncheckedSymbol(0x2716, u"");
    box->SetChecked(false);
    EXPECT_EQ(RunsOf(*box).text, u"\u2610");
    EXPECT_EQ(RunsOf(*box).font, u"MS Gothic");

    // At block level the symbol run gets a paragraph.
    auto blockBox = MakeRef<StructuredDocumentTag>(document.Get(), SdtType::Checkbox, MarkupLevel::Block);
    ASSERT_NE(blockBox->FirstChild(), nullptr);
    EXPECT_EQ(blockBox->FirstChild()->NodeType(), NodeType::Paragraph);
    EXPECT_EQ(RunsOf(*blockBox).text, u"\u2610");
}

TEST(StructuredDocumentTagTest, BuilderCheckboxIsTheSameSymbolRunInTheCurrentFont) {
    DocumentBuilder builder;
    builder.Write(u"a");
    builder.Font()->SetBold(true);
    StructuredDocumentTag* box = builder.InsertStructuredDocumentTag(SdtType::Checkbox);
    EXPECT_EQ(box->Level(), MarkupLevel::Inline);
    SdtRunView view = RunsOf(*box);
    EXPECT_EQ(view.runs, 1);
    EXPECT_EQ(view.text, u"\u2610");
    EXPECT_EQ(view.font, u"MS Gothic");
    EXPECT_EQ(static_cast<Tarnel::Run*>(box->FirstChild())->RunPr()->Bold(), AttrBoolEx::FromBool(true));
    box->SetChecked(true);
    EXPECT_EQ(RunsOf(*box).text, u"\u2612");
    EXPECT_EQ(RunsOf(*box).font, u"MS Gothic");
}

TEST(StructuredDocumentTagTest, NewTextControlMakesAndShowsTheDefaultPlaceholder) {
    auto document = MakeRef<Document>();
    auto rich = MakeRef<StructuredDocumentTag>(document.Get(), SdtType::RichText, MarkupLevel::Block);
    BuildingBlocks::GlossaryDocument* glossary = document->GlossaryDocument();
    ASSERT_NE(glossary, nullptr);
    EXPECT_EQ(glossary->Count(), 1);
    auto* block = static_cast<BuildingBlocks::BuildingBlock*>(glossary->FirstChild());
    EXPECT_EQ(block->Name(), u"DefaultPlaceholder_22675703");
    EXPECT_EQ(block->Gallery(), BuildingBlocks::BuildingBlockGallery::StructuredDocumentTagPlaceholderText);
    EXPECT_EQ(block->Type(), BuildingBlocks::BuildingBlockType::StructuredDocumentTagPlaceholderText);
    EXPECT_EQ(block->Category(), u"General");
    EXPECT_EQ(block->GetText(), u"Click here to enter text.\f");
    Style* style = glossary->Styles()->GetByName(u"Placeholder Text");
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->Type(), StyleType::Character);
    EXPECT_TRUE(style->SemiHidden());
    EXPECT_EQ(style->Priority(), 99);
    EXPECT_EQ(static_cast<Tarnel::Run*>(block->GetChild(NodeType::Run, 0, true))->RunPr()->Istd(),
              style->Istd());

    EXPECT_EQ(rich->PlaceholderName(), u"DefaultPlaceholder_22675703");
    EXPECT_EQ(rich->Placeholder(), block);
    EXPECT_TRUE(rich->IsShowingPlaceholderText());
    EXPECT_EQ(rich->GetText(), u"Click here to enter text.\r");
    EXPECT_EQ(rich->FirstChild()->NodeType(), NodeType::Paragraph);

    // Another text control reuses the block; a list gets its own default placeholder.
    auto plain = MakeRef<StructuredDocumentTag>(document.Get(), SdtType::PlainText, MarkupLevel::Inline);
    EXPECT_EQ(plain->GetText(), u"Click here to enter text.");
    EXPECT_EQ(glossary->Count(), 1);
    auto list = MakeRef<StructuredDocumentTag>(document.Get(), SdtType::DropDownList, MarkupLevel::Inline);
    auto combo = MakeRef<StructuredDocumentTag>(document.Get(), SdtType::ComboBox, MarkupLevel::Inline);
    EXPECT_EQ(list->PlaceholderName(), u"DefaultPlaceholder_22675704");
    EXPECT_EQ(combo->GetText(), u"Choose an item.");
    EXPECT_EQ(glossary->Count(), 2);

    // A row-level control does not claim to show its placeholder until its content does.
    auto row = MakeRef<StructuredDocumentTag>(document.Get(), SdtType::RichText, MarkupLevel::Row);
    EXPECT_EQ(row->PlaceholderName(), u"DefaultPlaceholder_22675703");
}

TEST(StructuredDocumentTagTest, TypedMembersRefuseOtherTypes) {
    auto document = MakeRef<Document>();
    auto plain = MakeRef<StructuredDocumentTag>(document.Get(), SdtType::PlainText, MarkupLevel::Inline);
    ExpectSdtFailure<InvalidOperationException>([&] { (void)plain->Checked(); },
                                                u"Checked is only accessible for Checkbox SDT type.");
    ExpectSdtFailure<InvalidOperationException>([&] { plain->SetChecked(true); },
                                                u"Checked is only accessible for Checkbox SDT type.");
    ExpectSdtFailure<InvalidOperationException>(
        [&] { plain->SetCheckedSymbol(1, u"x"); },
        u"SetCheckedSymbol is only accessible for Checkbox SDT type.");
    ExpectSdtFailure<InvalidOperationException>([&] { (void)plain->FullDate(); },
                                                u"FullDate is only accessible for Date SDT type.");
    ExpectSdtFailure<InvalidOperationException>(
        [&] { (void)plain->BuildingBlockCategory(); },
        u"BuildingBlockCategory is only accessible for BuildingBlockGallery SDT type.");
    EXPECT_THROW(plain->SetDateDisplayFormat(String()), ArgumentNullException);
    EXPECT_EQ(plain->GetText(), u"Click here to enter text.");
    plain->SetMultiline(true);
    EXPECT_TRUE(plain->Multiline());

    auto box = MakeRef<StructuredDocumentTag>(document.Get(), SdtType::Checkbox, MarkupLevel::Inline);
    ExpectSdtFailure<InvalidOperationException>(
        [&] { (void)box->Multiline(); },
        u"Multiline is only accessible for Richtext and Plaintext SDT types.");

    // A document-part object reads the gallery but does not take one.
    auto docPart = MakeRef<StructuredDocumentTag>(document.Get(), MarkupLevel::Block);
    docPart->SetControlProperties(MakeRef<SdtDocPartObj>());
    EXPECT_EQ(docPart->BuildingBlockGallery(), u"");
    ExpectSdtFailure<InvalidOperationException>(
        [&] { docPart->SetBuildingBlockGallery(u"g"); },
        u"BuildingBlockType is only accessible for BuildingBlockGallery SDT type.");

    // A date is fresh: no locale, stored as date and time, no date; only real changes mark it.
    auto date = MakeRef<StructuredDocumentTag>(document.Get(), SdtType::Date, MarkupLevel::Inline);
    EXPECT_EQ(date->DateDisplayLocale(), -1);
    EXPECT_EQ(date->DateStorageFormat(), SdtDateStorageFormat::DateTime);
    EXPECT_EQ(date->FullDate(), DateTime::MinValue());
    date->SetCalendarType(SdtCalendarType::Hebrew);
    date->SetFullDate(DateTime::MinValue());
    EXPECT_FALSE(date->NeedToUpdateContent());
    date->SetFullDate(DateTime(2024, 5, 6));
    EXPECT_TRUE(date->NeedToUpdateContent());
}

TEST(StructuredDocumentTagTest, ListSelectionFollowsItsItem) {
    auto document = MakeRef<Document>();
    auto list = MakeRef<StructuredDocumentTag>(document.Get(), SdtType::DropDownList, MarkupLevel::Inline);
    SdtListItemCollection& items = *list->ListItems();
    auto make = [&] {
        items.Clear();
        for (const String& value : {String(u"A"), String(u"B"), String(u"C")})
            items.Add(MakeRef<SdtListItem>(value));
        items.SetSelectedValue(items.Item(1));
    };
    make();
    // Selecting shows the item's text as one run.
    EXPECT_EQ(list->GetText(), u"B");
    EXPECT_FALSE(list->IsShowingPlaceholderText());
    items.RemoveAt(0);
    EXPECT_EQ(items.SelectedIndex(), 0);
    EXPECT_EQ(items.SelectedValue()->Value(), u"B");
    make();
    items.RemoveAt(1);
    EXPECT_EQ(items.SelectedValue(), nullptr);
    EXPECT_EQ(items.Count(), 2);
    EXPECT_THROW(items.RemoveAt(2), ArgumentOutOfRangeException);

    // An item of the same value that is not one of these is refused.
    ExpectSdtFailure<ArgumentException>(
        [&] { items.SetSelectedValue(MakeRef<SdtListItem>(String(u"A")).Get()); },
        u"Can not find such LastValue in this collection.");
    items.Add(MakeRef<SdtListItem>(String(u"D")));
    EXPECT_EQ(items.SelectedValue(), nullptr);
    items.Clear();
    EXPECT_EQ(items.Count(), 0);

    ExpectSdtFailure<ArgumentException>([] { (void)MakeRef<SdtListItem>(String(u"text"), String(u"")); },
                                        u"The argument cannot be null or empty string.");
    ExpectSdtFailure<ArgumentException>([] { (void)MakeRef<SdtListItem>(String()); },
                                        u"The argument cannot be null or empty string.");
    auto item = MakeRef<SdtListItem>(String(u"x"));
    EXPECT_EQ(item->DisplayText(), u"x");
    EXPECT_EQ(item->Value(), u"x");
}

TEST(StructuredDocumentTagTest, EffectiveArrayLengthOfTheTypeTable) {
    EXPECT_EQ(SdtTypeValues::GetEffectiveArrayLength(17), 17);
    EXPECT_EQ(SdtTypeValues::GetValues().back(), SdtType::EntityPicker);
    ExpectSdtFailure<ArgumentException>([] { (void)SdtTypeValues::GetEffectiveArrayLength(16); },
                                        u"Expected length 16, the SdtType table has 17.");
}

TEST(StructuredDocumentTagTest, RefusedPlaceholderNameChangesNothing) {
    auto document = MakeRef<Document>();
    auto plain = MakeRef<StructuredDocumentTag>(document.Get(), SdtType::PlainText, MarkupLevel::Inline);
    ExpectSdtFailure<InvalidOperationException>(
        [&] { plain->SetPlaceholderName(u"Missing"); },
        u"BuildingBlock with such Name does not exist in the document glossary.");
    EXPECT_EQ(plain->PlaceholderName(), u"DefaultPlaceholder_22675703");
    EXPECT_THROW(plain->SetPlaceholderName(String()), ArgumentNullException);

    // A date placeholder named on a text control shows its text; an empty name keeps the name.
    (void)MakeRef<StructuredDocumentTag>(document.Get(), SdtType::Date, MarkupLevel::Inline);
    plain->SetPlaceholderName(u"DefaultPlaceholder_22675705");
    EXPECT_EQ(plain->GetText(), u"Click here to enter a date.");
    plain->SetPlaceholderName(u"");
    EXPECT_EQ(plain->PlaceholderName(), u"DefaultPlaceholder_22675705");
}

TEST(StructuredDocumentTagTest, SetLevelChecksEveryNestedControlBeforeChangingAny) {
    auto document = MakeRef<Document>();
    auto outer = MakeRef<StructuredDocumentTag>(document.Get(), MarkupLevel::Inline);
    auto inner = MakeRef<StructuredDocumentTag>(document.Get(), MarkupLevel::Inline);
    outer->AppendChild(inner);
    inner->AppendChild(MakeRef<Tarnel::Run>(document.Get(), String(u"x")));
    ExpectSdtFailure<InvalidOperationException>([&] { outer->SetLevel(MarkupLevel::Block); },
                                                u"Cannot change markup level.");
    EXPECT_EQ(outer->Level(), MarkupLevel::Inline);
    EXPECT_EQ(inner->Level(), MarkupLevel::Inline);

    // Without the run both take the new level; a parent that refuses it stops the change.
    inner->RemoveAllChildren();
    outer->SetLevel(MarkupLevel::Block);
    EXPECT_EQ(inner->Level(), MarkupLevel::Block);
    auto paragraph = MakeRef<Paragraph>(document.Get());
    auto inlineSdt = MakeRef<StructuredDocumentTag>(document.Get(), MarkupLevel::Inline);
    paragraph->AppendChild(inlineSdt);
    ExpectSdtFailure<InvalidOperationException>([&] { inlineSdt->SetLevel(MarkupLevel::Block); },
                                                u"Cannot change markup level.");
}

TEST(StructuredDocumentTagTest, ConvertToBlockSplitsItsParagraph) {
    auto document = MakeRef<Document>();
    Body* body = document->FirstSection()->Body();
    Paragraph* paragraph = body->FirstParagraph();
    paragraph->AppendChild(MakeRef<Tarnel::Run>(document.Get(), String(u"before")));
    paragraph->AppendChild(MakeRef<BookmarkStart>(document.Get(), String(u"b")));
    auto sdt = MakeRef<StructuredDocumentTag>(document.Get(), MarkupLevel::Inline);
    paragraph->AppendChild(sdt);
    sdt->AppendChild(MakeRef<Tarnel::Run>(document.Get(), String(u"inside")));
    paragraph->AppendChild(MakeRef<Tarnel::Run>(document.Get(), String(u"after")));
    sdt->ConvertToBlock();
    EXPECT_EQ(sdt->Level(), MarkupLevel::Block);
    EXPECT_EQ(body->GetText(), u"before\rinside\rafter\f");
    ASSERT_EQ(body->Count(), 3);
    EXPECT_EQ(body->FirstChild()->NextSibling(), sdt.Get());
    EXPECT_EQ(sdt->FirstChild(), paragraph);
    EXPECT_EQ(static_cast<CompositeNode*>(body->FirstChild())->LastChild()->NodeType(),
              NodeType::BookmarkStart);

    // Alone in its paragraph, the control takes that paragraph in.
    auto alone = MakeRef<Document>();
    Paragraph* only = alone->FirstSection()->Body()->FirstParagraph();
    auto single = MakeRef<StructuredDocumentTag>(alone.Get(), MarkupLevel::Inline);
    only->AppendChild(single);
    single->ConvertToBlock();
    EXPECT_EQ(alone->FirstSection()->Body()->Count(), 1);
    EXPECT_EQ(single->FirstChild(), only);

    // Outside a paragraph, or in a detached one, there is nothing to split.
    auto loose = MakeRef<StructuredDocumentTag>(alone.Get(), MarkupLevel::Inline);
    EXPECT_THROW(loose->ConvertToBlock(), InvalidOperationException);
    auto detached = MakeRef<Paragraph>(alone.Get());
    detached->AppendChild(loose);
    EXPECT_THROW(loose->ConvertToBlock(), InvalidOperationException);
    EXPECT_EQ(loose->ParentNode(), detached.Get());
}

TEST(StructuredDocumentTagTest, EmptyControlIsFilledAndNestedControlsBecomeRanges) {
    auto document = MakeRef<Document>();
    Body* body = document->FirstSection()->Body();
    auto empty = MakeRef<StructuredDocumentTag>(document.Get(), MarkupLevel::Block);
    empty->SetControlProperties(MakeRef<SdtText>(false));
    body->PrependChild(empty);
    empty->AppendChild(MakeRef<Paragraph>(document.Get()));
    empty->InsertDefaultContentIfEmpty();
    EXPECT_TRUE(empty->IsShowingPlaceholderText());
    EXPECT_EQ(empty->GetText(), u"     \r");

    auto outer = MakeRef<StructuredDocumentTag>(document.Get(), MarkupLevel::Block);
    auto inner = MakeRef<StructuredDocumentTag>(document.Get(), MarkupLevel::Block);
    outer->SetId(1);
    inner->SetId(2);
    body->AppendChild(outer);
    outer->AppendChild(inner);
    auto paragraph = MakeRef<Paragraph>(document.Get());
    inner->AppendChild(paragraph);
    StructuredDocumentTag::ConvertOuterSdtsToRanges(paragraph.Get());
    EXPECT_EQ(paragraph->ParentNode(), body);
    std::vector<NodeType> types;
    for (Node* node = body->FirstChild(); node; node = node->NextSibling())
        types.push_back(node->NodeType());
    const std::vector<NodeType> expected = {NodeType::StructuredDocumentTag,
                                            NodeType::Paragraph,
                                            NodeType::StructuredDocumentTagRangeStart,
                                            NodeType::StructuredDocumentTagRangeStart,
                                            NodeType::Paragraph,
                                            NodeType::StructuredDocumentTagRangeEnd,
                                            NodeType::StructuredDocumentTagRangeEnd};
    EXPECT_EQ(types, expected);
    auto* firstStart =
        static_cast<StructuredDocumentTagRangeStart*>(paragraph->PreviousSibling()->PreviousSibling());
    EXPECT_EQ(firstStart->Id(), 1);
    EXPECT_EQ(static_cast<StructuredDocumentTagRangeEnd*>(body->LastChild())->Id(), 1);
    EXPECT_TRUE(StructuredDocumentTag::IsRangeValid(firstStart, body->LastChild()));
}

TEST(StructuredDocumentTagTest, FormattingOfContentsEndMarkAndStyle) {
    auto document = MakeRef<Document>();
    auto box = MakeRef<StructuredDocumentTag>(document.Get(), SdtType::Checkbox, MarkupLevel::Inline);
    box->ContentsFont()->SetBold(true);
    box->ContentsFont()->SetName(u"Arial");
    auto* symbol = static_cast<Tarnel::Run*>(box->FirstChild());
    EXPECT_EQ(symbol->RunPr()->Bold(), AttrBoolEx::FromBool(true));
    EXPECT_EQ(symbol->RunPr()->Name(), u"MS Gothic");
    EXPECT_EQ(box->ContentsRunPr()->Name(), u"Arial");

    // A copy formats its own end mark.
    Ref<Node> copyNode = box->Clone(true);
    auto* copy = static_cast<StructuredDocumentTag*>(copyNode.Get());
    copy->EndCharacterFont()->SetItalic(true);
    EXPECT_EQ(copy->EndCharacterRunPr()->Italic(), AttrBoolEx::FromBool(true));
    EXPECT_FALSE(box->EndCharacterRunPr()->ContainsKey(RunPr::kItalic));

    // Default Paragraph Font is stored as no style and read back as itself.
    Style* defaultFont = document->Styles()->GetByIstd(10, true);
    ASSERT_NE(defaultFont, nullptr);
    box->SetStyle(defaultFont);
    EXPECT_EQ(box->ContentsRunPr()->Istd(), 12287);
    EXPECT_EQ(box->Style(), defaultFont);
    ExpectSdtFailure<InvalidOperationException>([&] { box->SetStyleName(u"Normal"); },
                                                u"Cannot apply this style to the SDT: Style should be a "
                                                u"character or a linked one.");
    auto other = MakeRef<Document>();
    ExpectSdtFailure<ArgumentException>([&] { box->SetStyle(other->Styles()->GetByIstd(10, true)); },
                                        u"This style belongs to a different document.");
    Style* character = document->Styles()->Add(StyleType::Character, u"Strong one");
    box->SetStyleName(u"Strong one");
    EXPECT_EQ(box->StyleName(), u"Strong one");
    EXPECT_EQ(box->Style(), character);
}

TEST(StructuredDocumentTagTest, TextsLeaveOutHiddenRunsAndBreaksAndUnwrappingKeepsTheContent) {
    auto document = MakeRef<Document>();
    Paragraph* paragraph = document->FirstSection()->Body()->FirstParagraph();
    auto sdt = MakeRef<StructuredDocumentTag>(document.Get(), MarkupLevel::Inline);
    paragraph->AppendChild(sdt);
    sdt->AppendChild(MakeRef<Tarnel::Run>(document.Get(), String(u"Yes")));
    auto hidden = MakeRef<Tarnel::Run>(document.Get(), String(u"no"));
    hidden->RunPr()->SetHidden(AttrBoolEx::FromBool(true));
    sdt->AppendChild(hidden);
    sdt->AppendChild(MakeRef<Tarnel::Run>(document.Get(), String(u"\r\f")));
    EXPECT_EQ(sdt->VisibleText(), u"Yes\r\f");
    EXPECT_EQ(sdt->ContentValue(), u"Yesno");

    sdt->RemoveSelfOnly();
    EXPECT_EQ(paragraph->Count(), 3);
    EXPECT_EQ(paragraph->GetText(), u"Yesno\r\f\f");
    ExpectSdtFailure<InvalidOperationException>([&] { sdt->RemoveSelfOnly(); },
                                                u"This node is not attached to any document");
}

TEST(StructuredDocumentTagTest, LastChildRepairAndBoundControlsLeftAlone) {
    auto document = MakeRef<Document>();
    auto sdt = MakeRef<StructuredDocumentTag>(document.Get(), MarkupLevel::Block);
    auto table = MakeRef<Tables::Table>(document.Get());
    sdt->AppendChild(table);
    auto row = MakeRef<Tables::Row>(document.Get());
    table->AppendChild(row);
    auto cell = MakeRef<Tables::Cell>(document.Get());
    row->AppendChild(cell);
    cell->AppendChild(MakeRef<Paragraph>(document.Get()));
    sdt->EnsureCorrectLastChild();
    EXPECT_EQ(sdt->LastChild(), table.Get());
    cell->CellPr()->SetHorizontalMerge(Tables::CellMerge::Previous);
    sdt->EnsureCorrectLastChild();
    ASSERT_EQ(sdt->LastChild()->NodeType(), NodeType::Paragraph);
    sdt->EnsureCorrectLastChild();
    EXPECT_EQ(sdt->Count(), 2);

    // A control bound to XML keeps its emptiness.
    auto bound = MakeRef<StructuredDocumentTag>(document.Get(), MarkupLevel::Block);
    bound->SetControlProperties(MakeRef<SdtText>(true));
    bound->XmlMapping()->SetXPath(u"/a");
    bound->InsertDefaultContentIfEmpty();
    EXPECT_FALSE(bound->HasChildNodes());
    EXPECT_FALSE(bound->IsShowingPlaceholderText());
}

TEST(StructuredDocumentTagTest, SmartTagPropertiesStaySortedWithUniqueNames) {
    auto document = MakeRef<Document>(false);
    auto tag = MakeRef<SmartTag>(document.Get());
    CustomXmlPropertyCollection& properties = *tag->Properties();
    properties.AddSafe(MakeRef<CustomXmlProperty>(String(u"b"), String(), String(u"1")));
    properties.AddSafe(MakeRef<CustomXmlProperty>(String(u"a"), String(), String(u"2")));
    properties.AddSafe(MakeRef<CustomXmlProperty>(String(u"b"), String(), String(u"3")));
    ASSERT_EQ(properties.Count(), 2);
    EXPECT_EQ(properties.Item(0)->Name(), u"a");
    EXPECT_EQ(properties.Item(u"b")->Value(), u"3");
    EXPECT_EQ(properties.Item(0)->Uri(), u"");
    EXPECT_THROW(properties.Add(MakeRef<CustomXmlProperty>(String(u"a"), String(), String())),
                 ArgumentException);
    EXPECT_THROW((void)MakeRef<CustomXmlProperty>(String(u""), String(), String()), ArgumentNullException);
    EXPECT_THROW((void)properties.Item(2), ArgumentOutOfRangeException);

    Ref<Node> copyNode = tag->Clone(false);
    auto* copy = static_cast<SmartTag*>(copyNode.Get());
    copy->Properties()->Remove(u"a");
    EXPECT_EQ(properties.Count(), 2);
    EXPECT_EQ(copy->Properties()->Count(), 1);
}

}  // namespace
}  // namespace Quiren::Tarnel::Markup
