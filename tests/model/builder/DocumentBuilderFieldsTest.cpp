#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/Exceptions.h"
#include "fields/core/Field.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "fields/reference/FormField.h"
#include "model/builder/DocumentBuilder.h"
#include "model/document/Document.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/Body.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/EditableRangeEnd.h"
#include "model/nodes/EditableRangeStart.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/nodes/SpecialChar.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel::BuilderFieldsTesting {

using Fields::FieldType;

// Each child of a composite node as "Type" or "Type:text" for runs and bookmark markers.
std::vector<std::string> Children(const CompositeNode* parent) {
    std::vector<std::string> out;
    for (Node* node = parent->FirstChild(); node; node = node->NextSibling()) {
        switch (node->NodeType()) {
            case NodeType::Run:
                out.push_back("Run:" + node->GetText().ToUtf8());
                break;
            case NodeType::BookmarkStart:
                out.push_back("BookmarkStart:" + static_cast<BookmarkStart*>(node)->Name().ToUtf8());
                break;
            case NodeType::BookmarkEnd:
                out.push_back("BookmarkEnd:" + static_cast<BookmarkEnd*>(node)->Name().ToUtf8());
                break;
            default:
                out.push_back(Enum::GetName(node->NodeType()).ToUtf8());
        }
    }
    return out;
}

template <typename E, typename F>
void ExpectMessage(F&& action, const char16_t* message) {
    try {
        action();
        ADD_FAILURE() << "no exception";
    } catch (const E& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

template <typename E, typename F>
void ExpectParam(F&& action, const char16_t* paramName) {
    try {
        action();
        ADD_FAILURE() << "no exception";
    } catch (const E& e) {
        EXPECT_EQ(e.ParamName(), paramName);
    }
}

Paragraph* FirstBodyParagraph(DocumentBuilder& builder) {
    return builder.Document()->FirstSection()->Body()->FirstParagraph();
}

TEST(DocumentBuilderFieldsTest, AFieldIsWrittenBeforeTheCursorWithASeparatorOnlyForTypesThatCarryAResult) {
    DocumentBuilder builder;
    Paragraph* paragraph = FirstBodyParagraph(builder);
    Ref<Fields::Field> page = builder.InsertField(String(u"PAGE"));
    EXPECT_EQ(page->Start()->FieldType(), FieldType::FieldPage);
    EXPECT_EQ(static_cast<int32_t>(page->Start()->FieldType()), 33);
    EXPECT_TRUE(page->End()->HasSeparator());
    // Updating does nothing yet, so the result stays empty.
    EXPECT_EQ(page->Result(), u"");
    EXPECT_TRUE(builder.IsAtEndOfParagraph());
    builder.Write(u"after");
    EXPECT_EQ(Children(paragraph), (std::vector<std::string>{"FieldStart", "Run:PAGE", "FieldSeparator",
                                                             "FieldEnd", "Run:after"}));

    DocumentBuilder second;
    Ref<Fields::Field> symbol = second.InsertField(FieldType::FieldSymbol, false);
    EXPECT_EQ(symbol->GetFieldCode(), u" SYMBOL ");
    EXPECT_FALSE(symbol->End()->HasSeparator());
    EXPECT_EQ(Children(FirstBodyParagraph(second)),
              (std::vector<std::string>{"FieldStart", "Run: SYMBOL ", "FieldEnd"}));
    ExpectMessage<InvalidOperationException>([&] { second.InsertField(FieldType::FieldNone, false); },
                                             u"Field type 'FieldNone' is invalid or not supported.");

    // Code and value: the value is the result; inside a run the field splits it at the cursor.
    DocumentBuilder third;
    third.Write(u"abcd");
    third.MoveToParagraph(0, 2);
    Ref<Fields::Field> quote = third.InsertField(String(u"QUOTE x"), String(u"x"));
    EXPECT_EQ(quote->Result(), u"x");
    EXPECT_EQ(Children(FirstBodyParagraph(third)),
              (std::vector<std::string>{"Run:ab", "FieldStart", "Run:QUOTE x", "FieldSeparator", "Run:x",
                                        "FieldEnd", "Run:cd"}));
}

TEST(DocumentBuilderFieldsTest, ATableOfContentsHasItsSwitchesAndAnEmptyResultRun) {
    DocumentBuilder builder;
    Ref<Fields::Field> toc = builder.InsertTableOfContents(u"\\o \"1-3\"");
    EXPECT_EQ(toc->GetFieldCode(), u"TOC \\o \"1-3\"");
    EXPECT_EQ(toc->Start()->FieldType(), FieldType::FieldTOC);
    EXPECT_EQ(Children(FirstBodyParagraph(builder)),
              (std::vector<std::string>{"FieldStart", "Run:TOC \\o \"1-3\"", "FieldSeparator",
                                        "Run:", "FieldEnd"}));
    ExpectMessage<ArgumentException>([&] { builder.InsertTableOfContents(u""); }, u"switches is required.");
    ExpectMessage<ArgumentException>([&] { builder.InsertTableOfContents(String()); },
                                     u"switches is required.");
}

TEST(DocumentBuilderFieldsTest, HyperlinksSplitTheAddressAtTheFirstHashOrTakeABookmark) {
    DocumentBuilder builder;
    Ref<Fields::Field> link = builder.InsertHyperlink(u"E", u"https://e.com/p#part", false);
    EXPECT_EQ(link->GetFieldCode(), u" HYPERLINK \"https://e.com/p\" \\l \"part\" ");
    EXPECT_EQ(link->Result(), u"E");
    EXPECT_EQ(link->Type(), FieldType::FieldHyperlink);
    EXPECT_TRUE(link->End()->HasSeparator());
    Ref<Fields::Field> toBookmark = builder.InsertHyperlink(u"B", u"b1", true);
    EXPECT_EQ(toBookmark->GetFieldCode(), u" HYPERLINK \\l \"b1\" ");

    Fields::FieldBundle bundle = builder.StartHyperlink(u"#there", u"_top", u"tip");
    builder.Write(u"go");
    bundle.SetEnd(builder.EndHyperlink());
    EXPECT_EQ(bundle.GetField()->GetFieldCode(), u" HYPERLINK \\l \"there\" \\o \"tip\" \\t \"_top\" ");
    EXPECT_EQ(bundle.GetField()->Result(), u"go");

    ExpectParam<ArgumentNullException>([&] { builder.InsertHyperlink(String(), u"x", false); },
                                       u"displayText");
    ExpectParam<ArgumentNullException>([&] { builder.InsertHyperlink(u"x", String(), false); },
                                       u"hrefOrBookmark");
}

TEST(DocumentBuilderFieldsTest, ATextInputIsBookmarkedAndTheCursorStandsAfterIt) {
    DocumentBuilder builder;
    Paragraph* paragraph = FirstBodyParagraph(builder);
    Fields::FormField* input =
        builder.InsertTextInput(u"N", Fields::TextFormFieldType::Regular, u"", u"v", 0);
    builder.Write(u"next");
    EXPECT_EQ(Children(paragraph),
              (std::vector<std::string>{"FieldStart", "BookmarkStart:N", "Run: FORMTEXT ", "FormField",
                                        "FieldSeparator", "Run:v", "FieldEnd", "BookmarkEnd:N", "Run:next"}));
    EXPECT_EQ(input->Name(), u"N");
    EXPECT_EQ(input->Result(), u"v");
    EXPECT_EQ(input->Type(), FieldType::FieldFormTextInput);

    // Without a name there is no bookmark; an empty value shows the default text.
    DocumentBuilder unnamed;
    unnamed.Write(u"x");
    unnamed.MoveToParagraph(0, 0);
    Fields::FormField* empty = unnamed.InsertTextInput(u"", Fields::TextFormFieldType::Regular, u"", u"", 5);
    unnamed.Write(u"y");
    EXPECT_EQ(empty->Result(), u"");
    EXPECT_EQ(empty->MaxLength(), 5);
    EXPECT_EQ(FirstBodyParagraph(unnamed)->GetText(), String(u"\x13 FORMTEXT \x01\x14") +
                                                          String(Fields::FormField::kTextInputPlaceholder) +
                                                          String(u"\x15yx\f"));

    ExpectParam<ArgumentNullException>(
        [&] { builder.InsertTextInput(String(), Fields::TextFormFieldType::Regular, String(), u"", 0); },
        u"name");
    ExpectParam<ArgumentNullException>(
        [&] { builder.InsertTextInput(u"a", Fields::TextFormFieldType::Regular, String(), String(), 0); },
        u"format");
    ExpectParam<ArgumentOutOfRangeException>(
        [&] { builder.InsertTextInput(u"a", Fields::TextFormFieldType::Regular, u"", u"", -1); },
        u"maxLength");
}

TEST(DocumentBuilderFieldsTest, CheckBoxesAndComboBoxesHoldTheirFormFieldBeforeTheEnd) {
    DocumentBuilder builder;
    Fields::FormField* box = builder.InsertCheckBox(u"C", true, 0);
    EXPECT_EQ(Children(FirstBodyParagraph(builder)),
              (std::vector<std::string>{"FieldStart", "BookmarkStart:C", "Run: FORMCHECKBOX ", "FormField",
                                        "FieldEnd", "BookmarkEnd:C"}));
    EXPECT_TRUE(box->Checked());
    EXPECT_TRUE(box->Default());
    EXPECT_FALSE(box->IsCheckBoxExactSize());
    EXPECT_EQ(box->CheckBoxSize(), 10.0);
    Fields::FormField* exact = builder.InsertCheckBox(u"", false, true, 12);
    EXPECT_TRUE(exact->IsCheckBoxExactSize());
    EXPECT_EQ(exact->CheckBoxSize(), 12.0);
    EXPECT_FALSE(exact->Default());
    EXPECT_TRUE(exact->Checked());
    ExpectParam<ArgumentOutOfRangeException>([&] { builder.InsertCheckBox(u"a", false, -1); }, u"size");

    Array<String> items(25);
    for (int32_t i = 0; i < 25; ++i)
        items[i] = String::FromUtf8("item" + std::to_string(i));
    DocumentBuilder combo;
    Fields::FormField* dropDown = combo.InsertComboBox(u"D", items, 3);
    EXPECT_EQ(dropDown->DropDownItems()->Count(), 25);
    EXPECT_EQ(dropDown->DropDownSelectedIndex(), 3);
    EXPECT_EQ(dropDown->Result(), u"item3");
    EXPECT_EQ(Children(FirstBodyParagraph(combo)),
              (std::vector<std::string>{"FieldStart", "BookmarkStart:D", "Run: FORMDROPDOWN ", "FormField",
                                        "FieldEnd", "BookmarkEnd:D"}));
    Array<String> tooMany(26);
    for (int32_t i = 0; i < 26; ++i)
        tooMany[i] = String(u"i");
    ExpectMessage<ArgumentException>([&] { combo.InsertComboBox(u"E", tooMany, 0); }, u"items");
    ExpectParam<ArgumentOutOfRangeException>([&] { combo.InsertComboBox(u"E", items, 25); },
                                             u"selectedIndex");
    ExpectParam<ArgumentNullException>([&] { combo.InsertComboBox(u"E", Array<String>(), 0); }, u"items");
}

TEST(DocumentBuilderFieldsTest, AColumnBookmarkStartsInTheRowsFirstCellAndEndsAfterTheRow) {
    DocumentBuilder builder;
    for (int column = 0; column < 3; ++column) {
        builder.InsertCell();
        builder.Write(String::FromUtf8("c" + std::to_string(column)));
    }
    builder.EndRow();
    Tables::Table* table = builder.EndTable();
    ExpectMessage<InvalidOperationException>([&] { builder.StartColumnBookmark(u"col"); },
                                             u"A column bookmark can only be started in a table cell.");
    ExpectMessage<InvalidOperationException>([&] { builder.EndColumnBookmark(u"col"); },
                                             u"A column bookmark can only be ended in a table cell.");

    builder.MoveToCell(0, 0, 2, 0);
    BookmarkStart* start = builder.StartColumnBookmark(u"col");
    EXPECT_EQ(table->FirstRow()->FirstCell()->FirstParagraph()->FirstChild(), start);
    EXPECT_EQ(start->FirstColumn(), 2);
    ExpectMessage<InvalidOperationException>([&] { builder.EndColumnBookmark(u"other"); },
                                             u"The corresponding bookmark start must be in the same table.");
    builder.MoveToCell(0, 0, 1, 0);
    ExpectMessage<InvalidOperationException>(
        [&] { builder.EndColumnBookmark(u"col"); },
        u"The end column index must be greater than or equal to the start column index.");
    builder.MoveToCell(0, 0, 2, 0);
    BookmarkEnd* end = builder.EndColumnBookmark(u"col");
    EXPECT_EQ(end->ParentNode(), table);
    EXPECT_EQ(end->PreviousSibling(), table->FirstRow());
    EXPECT_EQ(start->LastColumn(), 2);
}

TEST(DocumentBuilderFieldsTest, EditableRangesNeedAStartAndASecondEndRepeatsItsId) {
    DocumentBuilder builder;
    ExpectMessage<InvalidOperationException>(
        [&] { builder.EndEditableRange(); },
        u"EndEditableRange can not be called before StartEditableRange.");
    ExpectParam<ArgumentNullException>([&] { builder.EndEditableRange(nullptr); }, u"editableRangeStart");
    EditableRangeStart* start = builder.StartEditableRange();
    builder.Write(u"free");
    EditableRangeEnd* first = builder.EndEditableRange();
    EditableRangeEnd* second = builder.EndEditableRange();
    EXPECT_EQ(first->Id(), start->Id());
    EXPECT_EQ(second->Id(), start->Id());
    EditableRangeStart* other = builder.StartEditableRange();
    EXPECT_NE(other->Id(), start->Id());
    EXPECT_EQ(builder.EndEditableRange(start)->Id(), start->Id());
    EXPECT_EQ(builder.EndEditableRange()->Id(), other->Id());
}

TEST(DocumentBuilderFieldsTest, NotesHoldTheirMarkAndTextAndLeaveTheCursorWithTheNoteMarksFont) {
    DocumentBuilder builder;
    StyleCollection* styles = builder.Document()->Styles();
    builder.SetBold(true);
    builder.Write(u"a");
    Notes::Footnote* endnote = builder.InsertFootnote(Notes::FootnoteType::Endnote, u"t");
    EXPECT_TRUE(endnote->IsAuto());
    EXPECT_EQ(endnote->RunPr()->Istd(), styles->FetchBySti(42)->Istd());
    auto* noteParagraph = static_cast<Paragraph*>(endnote->FirstChild());
    EXPECT_EQ(noteParagraph->ParaPr()->Istd(), styles->FetchBySti(43)->Istd());
    EXPECT_EQ(noteParagraph->GetText(), u"\x02 t\r");
    EXPECT_EQ(noteParagraph->FirstChild()->NodeType(), NodeType::SpecialChar);
    // The cursor is back after the note, but the font is the one the note paragraph's mark gave.
    EXPECT_FALSE(builder.Bold());
    builder.Write(u"b");
    Paragraph* body = FirstBodyParagraph(builder);
    EXPECT_EQ(Children(body), (std::vector<std::string>{"Run:a", "Footnote", "Run:b"}));
    EXPECT_TRUE(static_cast<Tarnel::Run*>(body->LastChild())->RunPr()->GetDirectAttr(RunPr::kBold).IsNull());

    Notes::Footnote* custom = builder.InsertFootnote(Notes::FootnoteType::Footnote, u"", u"*");
    EXPECT_FALSE(custom->IsAuto());
    EXPECT_EQ(custom->ReferenceMark(), u"*");
    auto* mark = static_cast<Tarnel::Run*>(static_cast<Paragraph*>(custom->FirstChild())->FirstChild());
    EXPECT_EQ(mark->GetText(), u"*");
    EXPECT_EQ(mark->RunPr()->Istd(), styles->FetchBySti(38)->Istd());
    EXPECT_EQ(custom->FirstChild()->NextSibling(), nullptr);
    EXPECT_THROW(builder.InsertFootnote(static_cast<Notes::FootnoteType>(5), u""),
                 ArgumentOutOfRangeException);
}

}  // namespace Quiren::Tarnel::BuilderFieldsTesting
