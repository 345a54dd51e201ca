#include "fields/reference/FormField.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "fields/core/Field.h"
#include "fields/core/FieldCollection.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/reference/FormFieldCollection.h"
#include "model/nodes/Bookmark.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/Range.h"

namespace Quiren::Tarnel::Fields {
namespace {

// A form field of the type inside its field, after a bookmark of its name:
// [bookmark start] start " FORMxxx " formField separator result end [bookmark end].
struct FormFieldNodesDocument : Testing::SmallDocument {
    FormField* Add(FieldType type, const String& keyword, const String& name, const String& result) {
        paragraph->AppendChildForLoad(MakeRef<BookmarkStart>(doc.Get(), name));
        paragraph->AppendChildForLoad(MakeRef<FieldStart>(doc.Get(), type));
        AddRun(keyword);
        auto pr = MakeRef<FormFieldPr>();
        pr->SetName(name);
        auto* formField = paragraph->AppendChildForLoad(MakeRef<FormField>(doc.Get(), pr, RunPr::Create()));
        const bool hasSeparator = type == FieldType::FieldFormTextInput;
        if (hasSeparator) {
            paragraph->AppendChildForLoad(MakeRef<FieldSeparator>(doc.Get(), type));
            AddRun(result);
        }
        paragraph->AppendChildForLoad(MakeRef<FieldEnd>(doc.Get(), type, hasSeparator));
        paragraph->AppendChildForLoad(MakeRef<BookmarkEnd>(doc.Get(), name));
        return formField;
    }
};

TEST(FormFieldTest, ANewRecordHasTheDefaultsAndCutsItsTexts) {
    auto pr = MakeRef<FormFieldPr>();
    EXPECT_TRUE(pr->Enabled());
    EXPECT_TRUE(pr->CheckBoxSizeAuto());
    EXPECT_EQ(20, pr->CheckBoxSizeHalfPoints());
    EXPECT_EQ(String(u""), pr->Name());
    EXPECT_EQ(TextFormFieldType::Regular, pr->TextInputType());
    EXPECT_FALSE(pr->HasCheckBoxChecked());
    EXPECT_FALSE(pr->HasDropDownResult());

    pr->SetName(String(u"abcdefghijklmnopqrstuvwxy"));
    EXPECT_EQ(String(u"abcdefghijklmnopqrst"), pr->Name());
    pr->SetStatusText(String(std::u16string(200, u's')));
    EXPECT_EQ(138, pr->StatusText().Length());
    // A cut never leaves half a surrogate pair.
    pr->SetName(String(std::u16string(19, u'a') + u"\U0001F600"));
    EXPECT_EQ(19, pr->Name().Length());
    EXPECT_THROW(pr->SetHelpText(String()), ArgumentNullException);

    pr->SetCheckBoxChecked(false);
    EXPECT_TRUE(pr->HasCheckBoxChecked());
}

TEST(FormFieldTest, DropDownHoldsAtMostTwentyFiveItems) {
    auto pr = MakeRef<FormFieldPr>();
    DropDownItemCollection& items = pr->DropDownItems();
    EXPECT_EQ(&items, &pr->DropDownItems());
    for (int i = 0; i < 25; ++i)
        items.Add(String::FromUtf8(std::to_string(i)));
    try {
        items.Add(u"26");
        FAIL() << "expected InvalidOperationException";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(String(u"There can be a maximum of 25 items in a dropdown form field."), e.Message());
    }
    EXPECT_THROW(items.Insert(0, u"x"), InvalidOperationException);
    items.SetItem(0, u"replaced");
    EXPECT_EQ(String(u"replaced"), items.Item(0));
    EXPECT_THROW(items.SetItem(25, u"x"), ArgumentOutOfRangeException);

    Ref<FormFieldPr> copy = pr->Clone();
    copy->DropDownItems().RemoveAt(0);
    copy->DropDownItems().Add(u"only in the copy");
    EXPECT_EQ(25, pr->DropDownItems().Count());
    EXPECT_FALSE(pr->DropDownItems().Contains(u"only in the copy"));
    EXPECT_THROW(copy->DropDownItems().Add(String()), ArgumentNullException);
}

TEST(FormFieldTest, CheckBoxReadsAndSetsItsState) {
    FormFieldNodesDocument d;
    FormField* box = d.Add(FieldType::FieldFormCheckBox, u" FORMCHECKBOX ", u"Check1", u"");
    EXPECT_EQ(FormFieldType::CheckBox, box->FormFieldType());
    EXPECT_EQ(String(u"0"), box->Result());
    box->SetResult(u" 7 ");
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(String(u"1"), box->Result());
    box->SetResult(u"0");
    EXPECT_FALSE(box->Checked());
    EXPECT_THROW(box->SetResult(u"yes"), FormatException);
    EXPECT_THROW(box->SetResult(String()), ArgumentNullException);

    box->SetCheckBoxSize(10.25);
    EXPECT_EQ(21, box->FormFieldPr()->CheckBoxSizeHalfPoints());
    EXPECT_DOUBLE_EQ(10.5, box->CheckBoxSize());
}

TEST(FormFieldTest, DropDownSelectsByNameIgnoringCase) {
    FormFieldNodesDocument d;
    FormField* list = d.Add(FieldType::FieldFormDropDown, u" FORMDROPDOWN ", u"List1", u"");
    list->DropDownItems()->Add(u"One");
    list->DropDownItems()->Add(u"Two");
    list->FormFieldPr()->SetDropDownDefault(1);
    EXPECT_EQ(1, list->DropDownSelectedIndex());
    list->SetResult(u"one");
    EXPECT_EQ(0, list->DropDownSelectedIndex());
    list->SetResult(u"two");
    EXPECT_EQ(1, list->DropDownSelectedIndex());
    EXPECT_EQ(String(u"Two"), list->Result());
    list->SetResult(u"three");
    EXPECT_EQ(1, list->DropDownSelectedIndex());
    list->SetDropDownSelectedIndex(5);
    EXPECT_EQ(String(u""), list->DropDownValue());
}

TEST(FormFieldTest, TextInputResultAndPlaceholder) {
    FormFieldNodesDocument d;
    FormField* text = d.Add(FieldType::FieldFormTextInput, u" FORMTEXT ", u"Text1",
                            String(FormField::kTextInputPlaceholder));
    EXPECT_EQ(String(u""), text->Result());
    text->SetResult(u"abc");
    EXPECT_EQ(String(u"abc"), text->Result());
    text->FormFieldPr()->SetTextInputDefault(u"default");
    text->SetResult(String());
    EXPECT_EQ(String(u"default"), text->Result());

    text->SetTextInputFormat(u"Title case");
    text->SetTextInputValue(u"hello world");
    EXPECT_EQ(String(u"Hello World"), text->Result());
    text->SetTextInputFormat(u"UPPERCASE");
    text->SetTextInputValue(u"shout");
    EXPECT_EQ(String(u"SHOUT"), text->Result());
    text->SetTextInputType(TextFormFieldType::CurrentDate);
    EXPECT_THROW(text->SetTextInputValue(String()), InvalidOperationException);
}

TEST(FormFieldTest, ACalculatedDefaultBecomesANestedFieldBeforeTheNode) {
    FormFieldNodesDocument d;
    FormField* text = d.Add(FieldType::FieldFormTextInput, u" FORMTEXT ", u"Sum", u"0");
    text->SetTextInputType(TextFormFieldType::Calculated);
    text->SetTextInputDefault(u"=1+1");
    EXPECT_EQ(String(u"=1+1"), text->TextInputDefault());
    // Keyword run, the nested field with the expression and an empty result, the form field.
    Ref<Field> outer = text->Field();
    ASSERT_NE(nullptr, outer);
    EXPECT_EQ(String(u" FORMTEXT \x13=1+1\x14\x15\x01"), outer->GetFieldCode());
    auto* nestedEnd = dynamic_cast<FieldEnd*>(text->PreviousSibling());
    ASSERT_NE(nullptr, nestedEnd);
    EXPECT_EQ(FieldType::FieldFormula, nestedEnd->GetField()->Type());
    // Setting it again replaces the nested field rather than adding one.
    text->SetTextInputDefault(u"=2+2");
    EXPECT_EQ(String(u" FORMTEXT \x13=2+2\x14\x15\x01"), text->Field()->GetFieldCode());
}

TEST(FormFieldTest, ANodeOutsideAFieldHasNoType) {
    Testing::SmallDocument d;
    auto* loose = d.paragraph->AppendChildForLoad(MakeRef<FormField>(d.doc.Get()));
    EXPECT_EQ(FieldType::FieldNone, loose->Type());
    try {
        (void)loose->Result();
        FAIL() << "expected InvalidOperationException";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(String(u"Unknown form field type."), e.Message());
    }
    EXPECT_THROW((void)loose->FormFieldType(), InvalidOperationException);
    EXPECT_EQ(nullptr, loose->BookmarkStart());
    EXPECT_NO_THROW(loose->RemoveField());
    EXPECT_EQ(String(u"TEXTINPUT"), FormFieldTypeHelper::ToUpperString(FormFieldType::TextInput));
    EXPECT_THROW((void)FormFieldTypeHelper::ToUpperString(FormFieldType::Unknown),
                 ArgumentOutOfRangeException);
}

TEST(FormFieldTest, RenamingRenamesTheBookmark) {
    FormFieldNodesDocument d;
    FormField* text = d.Add(FieldType::FieldFormTextInput, u" FORMTEXT ", u"Text1", u"x");
    ASSERT_NE(nullptr, text->BookmarkStart());
    text->SetName(String(u"abcdefghijklmnopqrstuvwxyz0123"));
    EXPECT_EQ(String(u"abcdefghijklmnopqrst"), text->BookmarkStart()->Name());
    EXPECT_EQ(text, text->Field()->Start()->FormField());
}

TEST(FormFieldTest, AFieldStartFindsTheFormFieldOfItsOwnCodeOnly) {
    Testing::SmallDocument d;
    auto add = [&](Ref<Node> node) { return d.paragraph->AppendChildForLoad(std::move(node)); };
    auto* outer = add(MakeRef<FieldStart>(d.doc.Get(), FieldType::FieldFormTextInput));
    d.AddRun(u" FORMTEXT ");
    auto* inner = add(MakeRef<FieldStart>(d.doc.Get(), FieldType::FieldFormTextInput));
    d.AddRun(u" FORMTEXT ");
    auto* nested = add(MakeRef<FormField>(d.doc.Get()));
    add(MakeRef<FieldEnd>(d.doc.Get(), FieldType::FieldFormTextInput, false));
    add(MakeRef<FieldSeparator>(d.doc.Get(), FieldType::FieldFormTextInput));
    add(MakeRef<FieldEnd>(d.doc.Get(), FieldType::FieldFormTextInput, true));
    EXPECT_EQ(nullptr, static_cast<FieldStart*>(outer)->FormField());
    EXPECT_EQ(nested, static_cast<FieldStart*>(inner)->FormField());
    static_assert(FieldStart::kMaxFormFieldSearchNodes == 1024);
}

TEST(FormFieldTest, CollectionFindsByNameAndClearKeepsBookmarks) {
    FormFieldNodesDocument d;
    d.Add(FieldType::FieldFormTextInput, u" FORMTEXT ", u"MyField", u"a");
    d.Add(FieldType::FieldFormCheckBox, u" FORMCHECKBOX ", u"Check", u"");
    d.Add(FieldType::FieldFormDropDown, u" FORMDROPDOWN ", u"List", u"");
    Ref<Range> range = d.doc->Range();
    FormFieldCollection* formFields = range->FormFields();
    ASSERT_EQ(3, formFields->Count());
    ASSERT_NE(nullptr, formFields->Item(u"MYFIELD"));
    EXPECT_EQ(String(u"MyField"), formFields->Item(u"MYFIELD")->Name());
    EXPECT_EQ(nullptr, formFields->Item(u"none"));
    EXPECT_THROW((void)formFields->Item(String(u"")), ArgumentException);
    EXPECT_THROW(formFields->Remove(u"none"), ArgumentNullException);

    formFields->Clear();
    EXPECT_EQ(0, formFields->Count());
    EXPECT_EQ(3, range->Bookmarks()->Count());
    EXPECT_EQ(0, range->Fields()->Count());
}

}  // namespace
}  // namespace Quiren::Tarnel::Fields
