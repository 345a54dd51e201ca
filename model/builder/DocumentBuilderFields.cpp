// The builder's fields, form fields, hyperlinks, bookmarks, editable ranges and notes.
#include "base/core/Exceptions.h"
#include "base/util/UriUtil.h"
#include "fields/core/Field.h"
#include "fields/core/FieldAppender.h"
#include "fields/core/FieldBundle.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldFactory.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "fields/reference/FieldCodeHyperlink.h"
#include "fields/reference/FormField.h"
#include "fields/reference/FormFieldPr.h"
#include "model/builder/DocumentBuilder.h"
#include "model/formatting/AttrCollection.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/Bookmark.h"
#include "model/nodes/BookmarkCollection.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/EditableRangeEnd.h"
#include "model/nodes/EditableRangeStart.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Range.h"
#include "model/nodes/Run.h"
#include "model/nodes/SpecialChar.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel {

using Fields::FieldAppender;
using Fields::FieldType;

namespace {

// Built-in style identifiers of the note styles.
constexpr int32_t kFootnoteTextSti = 29;
constexpr int32_t kFootnoteReferenceSti = 38;
constexpr int32_t kEndnoteReferenceSti = 42;
constexpr int32_t kEndnoteTextSti = 43;
// What an automatically numbered note's mark holds.
constexpr char16_t kAutoNumberChar = 0x0002;

}  // namespace

FieldAppender::Placement DocumentBuilder::FieldPlacement() {
    EnsureCurrentRunIsSplitByCharOffset();
    if (!Cursor())
        MoveToDocumentEnd();
    Node* reference = ReferenceNode();
    // Before the reference keeps call order; without one, appending does.
    return FieldAppender::Placement{CurrentParent(), reference, reference == nullptr};
}

// ---- Fields ----

Ref<Fields::Field> DocumentBuilder::InsertField(FieldType fieldType, bool updateField) {
    Ref<RunPr> runPr = GetRunPrCopy();
    for (int32_t key : RunPr::kRevisionKeys)
        runPr->Remove(key);
    FieldAppender::Placement at = FieldPlacement();
    return FieldAppender::InsertField(fieldType, updateField, *runPr, at);
}

Ref<Fields::Field> DocumentBuilder::InsertField(const String& fieldCode) {
    FieldAppender::Placement at = FieldPlacement();
    return FieldAppender::InsertField(fieldCode, *runPr_, at);
}

Ref<Fields::Field> DocumentBuilder::InsertField(const String& fieldCode, const String& fieldValue) {
    FieldAppender::Placement at = FieldPlacement();
    return FieldAppender::InsertField(fieldCode, fieldValue, *runPr_, at);
}

Ref<Fields::Field> DocumentBuilder::InsertTableOfContents(const String& switches) {
    if (String::IsNullOrEmpty(switches))
        throw ArgumentException(u"switches is required.");
    return InsertField(String(u"TOC ") + switches, String(u""));
}

Fields::FieldStart* DocumentBuilder::InsertFieldStart(FieldType fieldType) {
    FieldAppender::Placement at = FieldPlacement();
    return FieldAppender::InsertFieldStart(fieldType, *runPr_, at);
}

Run* DocumentBuilder::InsertFieldCode(const String& fieldCode) {
    FieldAppender::Placement at = FieldPlacement();
    return FieldAppender::InsertFieldCode(fieldCode, *runPr_, at);
}

Fields::FieldSeparator* DocumentBuilder::InsertFieldSeparator(FieldType fieldType) {
    FieldAppender::Placement at = FieldPlacement();
    return FieldAppender::InsertFieldSeparator(fieldType, *runPr_, at);
}

Fields::FieldEnd* DocumentBuilder::InsertFieldEnd(FieldType fieldType, bool hasSeparator) {
    FieldAppender::Placement at = FieldPlacement();
    return FieldAppender::InsertFieldEnd(fieldType, hasSeparator, *runPr_, at);
}

// ---- Hyperlinks ----

Fields::FieldBundle DocumentBuilder::StartHyperlinkCore(const Fields::FieldCodeHyperlink& code) {
    Ref<Fields::FieldStart> start = InsertFieldStart(FieldType::FieldHyperlink);
    InsertFieldCode(code.ToFieldCodeString());
    Ref<Fields::FieldSeparator> separator = InsertFieldSeparator(FieldType::FieldHyperlink);
    return Fields::FieldBundle(std::move(start), std::move(separator), nullptr);
}

Ref<Fields::Field> DocumentBuilder::InsertHyperlink(const String& displayText, const String& hrefOrBookmark,
                                                    bool isBookmark) {
    if (displayText.IsNull())
        throw ArgumentNullException(u"displayText");
    if (hrefOrBookmark.IsNull())
        throw ArgumentNullException(u"hrefOrBookmark");
    String address = isBookmark ? String(u"") : UriUtil::GetAddress(hrefOrBookmark);
    String subAddress = isBookmark ? hrefOrBookmark : UriUtil::GetSubAddress(hrefOrBookmark);
    Fields::FieldCodeHyperlink code(address, subAddress, String(u""), String(u""), String(u""), false);
    Fields::FieldBundle bundle = StartHyperlinkCore(code);
    Write(displayText);
    bundle.SetEnd(EndHyperlink());
    return Fields::FieldFactory::CreateField(bundle);
}

Fields::FieldBundle DocumentBuilder::StartHyperlink(const String& address, const String& target,
                                                    const String& screenTip) {
    const bool isBookmark = !address.IsNull() && address.StartsWith(u"#");
    Fields::FieldCodeHyperlink code(isBookmark ? String(u"") : address,
                                    isBookmark ? address.Substring(1) : String(u""), screenTip, target,
                                    String(u""), false);
    if (!isBookmark)
        code.NormalizeAddressAndSubAddress();
    return StartHyperlinkCore(code);
}

Fields::FieldBundle DocumentBuilder::StartHyperlink(const Fields::FieldCodeHyperlink& code) {
    return StartHyperlinkCore(code);
}

Fields::FieldEnd* DocumentBuilder::EndHyperlink() {
    return InsertFieldEnd(FieldType::FieldHyperlink, true);
}

// ---- Form fields ----

Fields::FormField* DocumentBuilder::InsertFormFieldNode(Node* before) {
    if (!before)
        throw ArgumentNullException(u"before");
    auto formField =
        MakeRef<Fields::FormField>(document_.Get(), MakeRef<Fields::FormFieldPr>(), GetRunPrCopy());
    before->ParentNode()->InsertBefore(formField.Get(), before);
    return formField.Get();
}

Fields::FormField* DocumentBuilder::InsertTextInput(const String& name, Fields::TextFormFieldType type,
                                                    const String& format, const String& fieldValue,
                                                    int32_t maxLength) {
    if (name.IsNull())
        throw ArgumentNullException(u"name");
    if (format.IsNull())
        throw ArgumentNullException(u"format");
    if (fieldValue.IsNull())
        throw ArgumentNullException(u"fieldValue");
    if (maxLength < 0)
        throw ArgumentOutOfRangeException(u"maxLength");
    InsertFieldStart(FieldType::FieldFormTextInput);
    if (!name.IsEmpty())
        StartBookmark(name);
    InsertFieldCode(String(u" FORMTEXT "));
    Ref<Fields::FieldSeparator> separator = InsertFieldSeparator(FieldType::FieldFormTextInput);
    // An empty input shows the default text; the result setter would write the empty text over it.
    const String shown = fieldValue.IsEmpty() ? String(Fields::FormField::kTextInputPlaceholder) : fieldValue;
    InsertRun(shown);
    Ref<Node> last = InsertFieldEnd(FieldType::FieldFormTextInput, true);
    if (!name.IsEmpty())
        last = EndBookmark(name);
    Fields::FormField* formField = InsertFormFieldNode(separator.Get());
    formField->SetName(name);
    formField->SetTextInputType(type);
    formField->SetTextInputFormat(format);
    formField->SetResult(shown);
    formField->SetMaxLength(maxLength);
    // After the last node written, which the bookmark end may have left as a paragraph's last child.
    Node* next = last->NextSibling();
    SetCursor(next ? next : static_cast<Node*>(last->GetAncestor(NodeType::Paragraph)));
    charOffset_ = 0;
    CaptureFont();
    return formField;
}

Fields::FormField* DocumentBuilder::InsertResultlessFormField(FieldType fieldType, const String& name,
                                                              const String& fieldCode) {
    InsertFieldStart(fieldType);
    if (!name.IsEmpty())
        StartBookmark(name);
    InsertFieldCode(fieldCode);
    Ref<Fields::FieldEnd> end = InsertFieldEnd(fieldType, false);
    if (!name.IsEmpty())
        EndBookmark(name);
    Fields::FormField* formField = InsertFormFieldNode(end.Get());
    formField->SetName(name);
    return formField;
}

Fields::FormField* DocumentBuilder::InsertCheckBox(const String& name, bool defaultValue, bool checkedValue,
                                                   int32_t size) {
    if (name.IsNull())
        throw ArgumentNullException(u"name");
    if (size < 0)
        throw ArgumentOutOfRangeException(u"size");
    Fields::FormField* formField =
        InsertResultlessFormField(FieldType::FieldFormCheckBox, name, String(u" FORMCHECKBOX "));
    formField->SetDefault(defaultValue);
    formField->SetChecked(checkedValue);
    formField->SetIsCheckBoxExactSize(size != 0);
    formField->SetCheckBoxSize(size == 0 ? 10.0 : static_cast<double>(size));
    return formField;
}

Fields::FormField* DocumentBuilder::InsertComboBox(const String& name, const Array<String>& items,
                                                   int32_t selectedIndex) {
    if (name.IsNull())
        throw ArgumentNullException(u"name");
    if (items.IsNull())
        throw ArgumentNullException(u"items");
    if (items.Length() > kMaxComboBoxItems)
        throw ArgumentException(u"items");
    if (selectedIndex < 0 || selectedIndex >= items.Length())
        throw ArgumentOutOfRangeException(u"selectedIndex");
    Fields::FormField* formField =
        InsertResultlessFormField(FieldType::FieldFormDropDown, name, String(u" FORMDROPDOWN "));
    formField->SetDropDownSelectedIndex(selectedIndex);
    for (const String& item : items)
        formField->DropDownItems()->Add(item);
    return formField;
}

// ---- Bookmarks ----

BookmarkStart* DocumentBuilder::StartBookmark(const String& bookmarkName) {
    auto start = MakeRef<BookmarkStart>(document_.Get(), bookmarkName);
    InsertNode(start.Get());
    return start.Get();
}

BookmarkEnd* DocumentBuilder::EndBookmark(const String& bookmarkName) {
    auto end = MakeRef<BookmarkEnd>(document_.Get(), bookmarkName);
    InsertNode(end.Get());
    return end.Get();
}

BookmarkStart* DocumentBuilder::StartColumnBookmark(const String& bookmarkName) {
    Tables::Cell* cell = CurrentCell();
    if (!cell)
        throw InvalidOperationException(u"A column bookmark can only be started in a table cell.");
    auto start = MakeRef<BookmarkStart>(document_.Get(), bookmarkName);
    start->SetFirstColumn(cell->GetMergedColumnIndex());
    Tables::Cell* firstCell = cell->ParentRow()->FirstCell();
    Paragraph* paragraph = firstCell->FirstParagraph();
    if (!paragraph) {
        auto created = MakeRef<Paragraph>(document_.Get());
        firstCell->AppendChild(created.Get());
        paragraph = created.Get();
    }
    paragraph->PrependChild(start.Get());
    return start.Get();
}

BookmarkEnd* DocumentBuilder::EndColumnBookmark(const String& bookmarkName) {
    Tables::Cell* cell = CurrentCell();
    if (!cell)
        throw InvalidOperationException(u"A column bookmark can only be ended in a table cell.");
    Tables::Row* row = cell->ParentRow();
    Tables::Table* table = row->ParentTable();
    Ref<Bookmark> bookmark = table->Range()->Bookmarks()->Item(bookmarkName);
    if (!bookmark)
        throw InvalidOperationException(u"The corresponding bookmark start must be in the same table.");
    const int32_t column = cell->GetMergedColumnIndex();
    BookmarkStart* start = bookmark->BookmarkStart();
    if (column < start->FirstColumn())
        throw InvalidOperationException(
            u"The end column index must be greater than or equal to the start column index.");
    auto end = MakeRef<BookmarkEnd>(document_.Get(), bookmarkName);
    table->InsertAfter(end.Get(), row);
    start->SetLastColumn(column);
    return end.Get();
}

// ---- Editable ranges ----

EditableRangeStart* DocumentBuilder::StartEditableRange() {
    auto start = MakeRef<EditableRangeStart>(document_.Get());
    editableRangeId_ = start->Id();
    InsertNode(start.Get());
    return start.Get();
}

EditableRangeEnd* DocumentBuilder::EndEditableRange() {
    if (editableRangeId_ == -1)
        throw InvalidOperationException(u"EndEditableRange can not be called before StartEditableRange.");
    auto end = MakeRef<EditableRangeEnd>(document_.Get(), editableRangeId_);
    InsertNode(end.Get());
    return end.Get();
}

EditableRangeEnd* DocumentBuilder::EndEditableRange(EditableRangeStart* editableRangeStart) {
    // The end is paired with its start by id alone, so without a start there is nothing to pair.
    if (!editableRangeStart)
        throw ArgumentNullException(u"editableRangeStart");
    auto end = MakeRef<EditableRangeEnd>(document_.Get(), editableRangeStart->Id());
    InsertNode(end.Get());
    return end.Get();
}

// ---- Notes ----

Notes::Footnote* DocumentBuilder::InsertFootnote(Notes::FootnoteType footnoteType, const String& footnoteText,
                                                 const String& referenceMark) {
    int32_t referenceSti = 0;
    int32_t textSti = 0;
    switch (footnoteType) {
        case Notes::FootnoteType::Footnote:
            referenceSti = kFootnoteReferenceSti;
            textSti = kFootnoteTextSti;
            break;
        case Notes::FootnoteType::Endnote:
            referenceSti = kEndnoteReferenceSti;
            textSti = kEndnoteTextSti;
            break;
        default:
            throw ArgumentOutOfRangeException(u"footnoteType");
    }
    const bool isAuto = String::IsNullOrEmpty(referenceMark);
    StyleCollection* styles = document_->Styles();
    const int32_t referenceIstd = styles->FetchBySti(referenceSti)->Istd();
    auto note = MakeRef<Notes::Footnote>(document_.Get(), footnoteType, isAuto,
                                         isAuto ? String(u"") : referenceMark, GetRunPrCopy());
    note->RunPr()->SetIstd(referenceIstd);
    InsertNode(note.Get());

    auto paragraph = MakeRef<Paragraph>(document_.Get());
    paragraph->ParaPr()->SetIstd(styles->FetchBySti(textSti)->Istd());
    note->AppendChild(paragraph.Get());
    Ref<RunPr> markPr = RunPr::Create();
    markPr->SetIstd(referenceIstd);
    if (isAuto)
        paragraph->AppendChild(
            MakeRef<SpecialChar>(document_.Get(), kAutoNumberChar, std::move(markPr)).Get());
    else
        paragraph->AppendChild(MakeRef<Run>(document_.Get(), referenceMark, std::move(markPr)).Get());

    if (!String::IsNullOrEmpty(footnoteText)) {
        Ref<Node> saved = Cursor();
        const bool savedAtSdtEnd = atSdtEnd_;
        MoveTo(paragraph.Get());
        Write(String(u" ") + footnoteText);
        // The font taken from the note paragraph's mark stays: it has no direct formatting.
        SetCursor(saved.Get());
        atSdtEnd_ = savedAtSdtEnd;
    }
    return note.Get();
}

}  // namespace Quiren::Tarnel
