// Builds and edits a document at a cursor. The insertion point is the end of a paragraph (the
// cursor node is that paragraph), the end of a content control (the flag set, the cursor node the
// control), or just before the cursor node, with a pending character offset into a run that the
// next insertion splits. The builder carries the formatting that the next insertion takes: its
// current run properties (its font), the paragraph formatting in use, and the row and cell
// templates of the tables it builds.
//
// FIXME: pictures and shapes, OLE objects, HTML and whole documents join with their own issues. Until
// the field update engine, a field names no node whose formatting its result follows, so moving to a
// field keeps the captured font. Inserted text is cut into directional runs when its strong characters
// disagree with the font's direction, and every inserted run passes the complex-script run updater.
#pragma once

#include <vector>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/OwnedObject.h"
#include "fields/core/FieldAppender.h"
#include "fields/core/FieldType.h"
#include "fields/reference/TextFormFieldType.h"
#include "model/builder/BreakType.h"
#include "model/builder/DocumentBuilderOptions.h"
#include "model/document/Document.h"
#include "model/formatting/Font.h"
#include "model/formatting/IParaAttrSource.h"
#include "model/formatting/IRunAttrSource.h"
#include "model/formatting/NoteEnums.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/ParagraphFormat.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/SectionEnums.h"
#include "model/formatting/Underline.h"
#include "model/markup/SdtType.h"
#include "model/nodes/Node.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Story.h"
#include "model/nodes/StoryType.h"
#include "model/tables/properties/CellPr.h"
#include "model/tables/properties/ICellAttrSource.h"
#include "model/tables/properties/IRowAttrSource.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel {

class PageSetup;
class Section;
namespace Lists {
class ListFormat;
}
namespace Markup {
class StructuredDocumentTag;
}
namespace Tables {
class Cell;
class CellFormat;
class Row;
class RowFormat;
class Table;
}  // namespace Tables

class BookmarkEnd;
class BookmarkStart;
class EditableRangeEnd;
class EditableRangeStart;
class TableBuilder;
namespace Fields {
class Field;
class FieldBundle;
class FieldCodeHyperlink;
class FieldEnd;
class FieldSeparator;
class FieldStart;
class FormField;
}  // namespace Fields
namespace Notes {
class Footnote;
}

class DocumentBuilder final : public Object,
                              public IRunAttrSource,
                              public IParaAttrSource,
                              public Tables::IRowAttrSource,
                              public Tables::ICellAttrSource {
public:
    // A saved font: the current run properties and the paragraph mark's at the time of PushFont.
    struct FontPr {
        Ref<RunPr> runPr;
        Ref<RunPr> paraBreakRunPr;
    };

    // On a new blank document, with default options.
    DocumentBuilder();
    // Null options are taken as the defaults.
    explicit DocumentBuilder(DocumentBuilderOptions* options);
    // A null document raises ArgumentNullException ("doc").
    explicit DocumentBuilder(Tarnel::Document* doc);
    DocumentBuilder(Tarnel::Document* doc, DocumentBuilderOptions* options);
    ~DocumentBuilder() override;

    [[nodiscard]] Tarnel::Document* Document() const noexcept { return document_.Get(); }
    // Another document clears the cursor, the font, the saved run and paragraph properties and the
    // tables being built, then moves to the document start; the same document changes nothing.
    // ArgumentNullException ("value").
    void SetDocument(Tarnel::Document* value);
    [[nodiscard]] DocumentBuilderOptions* Options() const noexcept { return options_.Get(); }

    // Where the cursor stands (see the header comment).
    [[nodiscard]] Node* CurrentNode() const;
    [[nodiscard]] Paragraph* CurrentParagraph() const;
    [[nodiscard]] Markup::StructuredDocumentTag* CurrentStructuredDocumentTag() const;
    [[nodiscard]] Story* CurrentStory() const;
    [[nodiscard]] Section* CurrentSection() const;
    [[nodiscard]] bool IsAtStartOfParagraph() const;
    [[nodiscard]] bool IsAtEndOfParagraph() const;
    [[nodiscard]] bool IsAtEndOfStructuredDocumentTag() const;

    // Internal cursor state.
    [[nodiscard]] Node* Cursor() const;
    void SetCursor(Node* node);
    [[nodiscard]] Tables::Cell* CurrentCell() const;
    [[nodiscard]] CompositeNode* CurrentParent() const;
    [[nodiscard]] Node* ReferenceNode() const;
    [[nodiscard]] TableBuilder* CurTableBuilder() const noexcept;

    // Moves. Negative indexes count from the end.
    void MoveToDocumentStart();
    void MoveToDocumentEnd();
    void MoveToSection(int32_t sectionIdx);
    void MoveToHeaderFooter(HeaderFooterType headerFooterType);
    void MoveToParagraph(int32_t paraIdx, int32_t charIndex);
    void MoveToCell(int32_t tableIndex, int32_t rowIndex, int32_t columnIndex, int32_t charIndex);
    void MoveToStructuredDocumentTag(int32_t structuredDocumentTagIndex, int32_t charIndex);
    void MoveToStructuredDocumentTag(Markup::StructuredDocumentTag* structuredDocumentTag, int32_t charIndex);
    void MoveTo(Node* node);
    bool MoveToBookmark(const String& bookmarkName) { return MoveToBookmark(bookmarkName, true, true); }
    bool MoveToBookmark(const String& bookmarkName, bool isStart, bool isAfter);
    // The merge field is deleted and the cursor takes its place.
    bool MoveToMergeField(const String& fieldName) { return MoveToMergeField(fieldName, true, true); }
    bool MoveToMergeField(const String& fieldName, bool isAfter, bool isDeleteField);
    // ArgumentNullException ("field").
    void MoveToField(Fields::Field* field, bool isAfter) { MoveToField(field, isAfter, false); }
    bool MoveToField(Fields::Field* field, bool isAfter, bool isDeleteField);
    void MoveTo(int32_t sectionIdx, StoryType storyType, int32_t paraIdx, int32_t charIndex);
    void MoveTo(Section* section, StoryType storyType, int32_t paraIdx, int32_t charIndex);
    void MoveTo(Story* story, int32_t paraIdx, int32_t charIndex);
    void MoveToCharIndex(Node* node, int32_t charIndex);
    void MoveToStructuredDocumentTagEnd(Markup::StructuredDocumentTag* sdt);
    bool MoveToColumnBookmark(BookmarkStart* start, BookmarkEnd* end, bool isStart);

    // Inserts a node at the cursor and returns it; the cursor stays after it.
    Node* InsertNode(Node* node);
    // Splits the run at the cursor by the pending character offset.
    void EnsureCurrentRunIsSplitByCharOffset();
    void InsertBeforeCurPara(Node* node);

    // Formatting.
    [[nodiscard]] Tarnel::Font* Font();
    [[nodiscard]] bool Bold() { return Font()->Bold(); }
    void SetBold(bool value) { Font()->SetBold(value); }
    [[nodiscard]] bool Italic() { return Font()->Italic(); }
    void SetItalic(bool value) { Font()->SetItalic(value); }
    [[nodiscard]] Tarnel::Underline Underline() { return Font()->Underline(); }
    void SetUnderline(Tarnel::Underline value) { Font()->SetUnderline(value); }
    [[nodiscard]] Tarnel::ParagraphFormat* ParagraphFormat();
    [[nodiscard]] Lists::ListFormat* ListFormat() const;
    [[nodiscard]] Tarnel::PageSetup* PageSetup() const;
    void PushFont();
    void PopFont();
    [[nodiscard]] RunPr* CurrentRunPr() const noexcept { return runPr_.Get(); }
    [[nodiscard]] Ref<RunPr> GetRunPrCopy() const;
    [[nodiscard]] Ref<Tarnel::ParaPr> GetParaPrCopy();
    void SetFont(Ref<RunPr> runPr, bool copy);
    void ClearFont() { runPr_->Clear(); }
    void PushRunPr();
    void PopRunPr();
    void PushParaPr();
    void PopParaPr();
    // The paragraph properties in use: the current paragraph's, else the builder's own.
    [[nodiscard]] Tarnel::ParaPr* ParaPr();

    // Text, paragraphs, breaks, sections. A null text raises ArgumentNullException ("text").
    void Write(const String& text) { WriteCore(text, false); }
    void Writeln(const String& text) { WriteCore(text, true); }
    void Writeln() { InsertParagraph(); }
    Paragraph* InsertParagraph();
    Paragraph* InsertParagraphAsWord();
    void InsertBreak(BreakType breakType) { InsertBreakCore(breakType, true); }
    void InsertBreakCore(BreakType breakType, bool strict);
    bool CheckCanSeriousBreak(bool strict);
    void InsertSection(SectionStart sectionStart);
    void InsertSectionCore(SectionStart sectionStart);
    Run* InsertRun(const String& text);
    void InsertBidiAwareRun(const String& text);
    [[nodiscard]] bool IsNeedBidiExplicitly(const String& text) const;
    void EnsureAtStructuredDocumentTagEnd();
    // Ends the current paragraph in a style separator so that the next paragraph continues its
    // line. Defined with the inserter.
    void InsertStyleSeparator();
    // 0: a paragraph-break character in written text starts a paragraph; 1: it stays in the text.
    [[nodiscard]] int32_t ParagraphBreakCharReplacement() const noexcept {
        return paragraphBreakCharReplacement_;
    }
    void SetParagraphBreakCharReplacement(int32_t value) noexcept { paragraphBreakCharReplacement_ = value; }

    // Tables.
    Tables::Table* StartTable();
    Tables::Cell* InsertCell();
    Tables::Row* EndRow();
    Tables::Table* EndTable();
    Ref<Tables::Row> DeleteRow(int32_t tableIndex, int32_t rowIndex);
    [[nodiscard]] Tables::RowFormat* RowFormat();
    [[nodiscard]] Tables::CellFormat* CellFormat();
    // The table and cell properties in use.
    [[nodiscard]] Tables::TablePr* TablePr() const;
    [[nodiscard]] Tables::CellPr* CellPr() const;
    [[nodiscard]] Ref<Tables::TablePr> GetTablePrCopy() const { return TablePr()->Clone(); }
    [[nodiscard]] Ref<Tables::CellPr> GetCellPrCopy() const { return CellPr()->Clone(); }
    void SaveCurCellFormatting();

    // Content controls.
    Markup::StructuredDocumentTag* InsertStructuredDocumentTag(Markup::SdtType type);

    // Fields, placed before the cursor, which does not move. The type form writes " KEYWORD "
    // (InvalidOperationException "Field type '{0}' is invalid or not supported." without one) and
    // updates when asked; the code form always updates; the code-and-value form writes the value as
    // the result and never updates.
    Ref<Fields::Field> InsertField(Fields::FieldType fieldType, bool updateField);
    Ref<Fields::Field> InsertField(const String& fieldCode);
    Ref<Fields::Field> InsertField(const String& fieldCode, const String& fieldValue);
    // "TOC {switches}" with an empty result; ArgumentException "switches is required." for null or
    // empty switches.
    Ref<Fields::Field> InsertTableOfContents(const String& switches);
    // A HYPERLINK field with the display text as its result. An address's part after the first "#"
    // becomes the "\l" argument; with isBookmark the whole text does.
    Ref<Fields::Field> InsertHyperlink(const String& displayText, const String& hrefOrBookmark,
                                       bool isBookmark);
    // The field start, code and separator of a hyperlink; the caller writes the result and calls
    // EndHyperlink. An address starting with "#" names a bookmark.
    Fields::FieldBundle StartHyperlink(const String& address, const String& target, const String& screenTip);
    Fields::FieldBundle StartHyperlink(const Fields::FieldCodeHyperlink& code);
    Fields::FieldEnd* EndHyperlink();

    // Legacy form fields, wrapped in a bookmark of their name when it is not empty. The text input
    // leaves the cursor after the field and its bookmark; the others leave it where it was.
    Fields::FormField* InsertTextInput(const String& name, Fields::TextFormFieldType type,
                                       const String& format, const String& fieldValue, int32_t maxLength);
    Fields::FormField* InsertCheckBox(const String& name, bool checkedValue, int32_t size) {
        return InsertCheckBox(name, checkedValue, checkedValue, size);
    }
    // A size of 0 is an automatic 10 points.
    Fields::FormField* InsertCheckBox(const String& name, bool defaultValue, bool checkedValue, int32_t size);
    // At most 25 items (ArgumentException "items").
    Fields::FormField* InsertComboBox(const String& name, const Array<String>& items, int32_t selectedIndex);
    static constexpr int32_t kMaxComboBoxItems = 25;

    // Field characters at the cursor, each with a copy of the current run properties.
    Fields::FieldStart* InsertFieldStart(Fields::FieldType fieldType);
    Run* InsertFieldCode(const String& fieldCode);
    Fields::FieldSeparator* InsertFieldSeparator(Fields::FieldType fieldType);
    Fields::FieldEnd* InsertFieldEnd(Fields::FieldType fieldType, bool hasSeparator);
    // A new form field node with a copy of the current run properties, placed before `before`.
    Fields::FormField* InsertFormFieldNode(Node* before);

    // Bookmarks. A column bookmark's start goes to the start of its row's first cell and records the
    // current column; its end goes into the table after the current row.
    BookmarkStart* StartBookmark(const String& bookmarkName);
    BookmarkEnd* EndBookmark(const String& bookmarkName);
    BookmarkStart* StartColumnBookmark(const String& bookmarkName);
    BookmarkEnd* EndColumnBookmark(const String& bookmarkName);

    // Editable ranges. Ending without a start raises InvalidOperationException; a second end without
    // a new start ends the same range again.
    EditableRangeStart* StartEditableRange();
    EditableRangeEnd* EndEditableRange();
    // ArgumentNullException ("editableRangeStart") for null.
    EditableRangeEnd* EndEditableRange(EditableRangeStart* editableRangeStart);

    // Notes: numbered automatically when the mark is null or empty. With text, the cursor comes back
    // but the font stays the one taken from the note paragraph's mark.
    Notes::Footnote* InsertFootnote(Notes::FootnoteType footnoteType, const String& footnoteText) {
        return InsertFootnote(footnoteType, footnoteText, String());
    }
    Notes::Footnote* InsertFootnote(Notes::FootnoteType footnoteType, const String& footnoteText,
                                    const String& referenceMark);

    // IRunAttrSource:
    [[nodiscard]] AttrValue GetDirectRunAttr(int32_t key) const override {
        return runPr_->GetDirectAttr(key);
    }
    [[nodiscard]] AttrValue GetDirectRunAttr(int32_t key, RevisionsView view) const override {
        return runPr_->GetDirectAttr(key, view);
    }
    [[nodiscard]] AttrValue FetchInheritedRunAttr(int32_t key) const override;
    void SetRunAttr(int32_t key, AttrValue value) override;
    void RemoveRunAttr(int32_t key) override { runPr_->Remove(key); }
    void ClearRunAttrs() override;
    // IParaAttrSource:
    [[nodiscard]] AttrValue GetDirectParaAttr(int32_t key) const override;
    [[nodiscard]] AttrValue GetDirectParaAttr(int32_t key, RevisionsView view) const override;
    [[nodiscard]] AttrValue FetchInheritedParaAttr(int32_t key) const override;
    [[nodiscard]] AttrValue FetchParaAttr(int32_t key) const override;
    void SetParaAttr(int32_t key, AttrValue value) override;
    void RemoveParaAttr(int32_t key) override;
    void ClearParaAttrs() override;
    [[nodiscard]] DocumentBase* FacadeDocument() const noexcept override;
    // IRowAttrSource:
    [[nodiscard]] AttrValue GetDirectRowAttr(int32_t key) const override {
        return TablePr()->GetDirectAttr(key);
    }
    [[nodiscard]] AttrValue FetchRowAttr(int32_t key) const override { return TablePr()->FetchAttr(key); }
    [[nodiscard]] AttrValue FetchInheritedRowAttr(int32_t key) const override;
    void SetRowAttr(int32_t key, AttrValue value) override { TablePr()->SetAttr(key, std::move(value)); }
    void ClearRowAttrs() override { TablePr()->Clear(); }
    void ResetToDefaultAttrs() override;
    // ICellAttrSource:
    [[nodiscard]] AttrValue GetDirectCellAttr(int32_t key) const override {
        return CellPr()->GetDirectAttr(key);
    }
    [[nodiscard]] AttrValue FetchCellAttr(int32_t key) const override { return CellPr()->FetchAttr(key); }
    [[nodiscard]] AttrValue FetchInheritedCellAttr(int32_t key) const override;
    void SetCellAttr(int32_t key, AttrValue value) override;
    void ClearCellAttrs() override { CellPr()->Clear(); }

private:
    friend class TableBuilder;

    // The cursor node as stored, without resolution.
    [[nodiscard]] bool AtContentControlEnd() const;
    void CaptureFont();
    bool AttachFontToInline();
    void AttachFontToParagraph();
    void MoveToCharIndexForward(Node* node, int32_t charIndex);
    void MoveToCharIndexBackward(Node* node, int32_t charIndex);
    void MoveToAndOffset(Node* node, int32_t offset);
    void WriteCore(const String& text, bool isWriteln);
    [[nodiscard]] Story* StoryOf(Section* section, StoryType storyType);
    [[nodiscard]] bool RunAttrAlsoFormatsMark() const;
    [[nodiscard]] Tables::Row* FetchRow(int32_t tableIndex, int32_t rowIndex) const;
    void ResetState();
    // Splits a pending run offset and says where field characters go.
    [[nodiscard]] Fields::FieldAppender::Placement FieldPlacement();
    Fields::FieldBundle StartHyperlinkCore(const Fields::FieldCodeHyperlink& code);
    // A check box or drop-down without its settings: start, bookmark start, code, form field node,
    // end, bookmark end (no bookmark for an empty name); the node is named.
    Fields::FormField* InsertResultlessFormField(Fields::FieldType fieldType, const String& name,
                                                 const String& fieldCode);

    Ref<Tarnel::Document> document_;
    Ref<DocumentBuilderOptions> options_;
    Ref<Node> cursor_;
    Ref<CompositeNode> cursorParent_;
    int32_t charOffset_ = 0;
    bool atSdtEnd_ = false;
    Ref<RunPr> runPr_;
    OwnedPtr<Tarnel::Font> font_;
    OwnedPtr<Tarnel::ParagraphFormat> paragraphFormat_;
    Ref<Tarnel::ParaPr> builderParaPr_;
    OwnedPtr<Tables::RowFormat> rowFormat_;
    OwnedPtr<Tables::CellFormat> cellFormat_;
    Ref<Tables::TablePr> tablePrTemplate_;
    Ref<Tables::CellPr> cellPrTemplate_;
    std::vector<Ref<TableBuilder>> tableBuilders_;
    std::vector<Ref<RunPr>> runPrStack_;
    std::vector<Ref<Tarnel::ParaPr>> paraPrStack_;
    std::vector<FontPr> fontPrs_;
    int32_t paragraphBreakCharReplacement_ = 0;
    int32_t editableRangeId_ = -1;
};

}  // namespace Quiren::Tarnel
