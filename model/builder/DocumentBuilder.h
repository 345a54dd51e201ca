// Builds and edits a document at a cursor. The insertion point is the end of a paragraph (the
// cursor node is that paragraph), the end of a content control (the flag set, the cursor node the
// control), or just before the cursor node, with a pending character offset into a run that the
// next insertion splits. The builder carries the formatting that the next insertion takes: its
// current run properties (its font), the paragraph formatting in use, and the row and cell
// templates of the tables it builds.
//
// FIXME: fields, form fields, hyperlinks, bookmarks and notes, pictures and shapes, OLE objects,
// HTML and whole documents join with their own issues. Until the field engine, a field names no
// node whose formatting its result follows, so moving to a field keeps the captured font. Inserted text is
// cut into directional runs when its strong characters disagree with the font's direction, and every inserted
// run passes the complex-script run updater; until content controls get their default content, new controls
// are inserted empty.
#pragma once

#include <vector>

#include "base/core/Object.h"
#include "base/core/OwnedObject.h"
#include "model/builder/BreakType.h"
#include "model/builder/DocumentBuilderOptions.h"
#include "model/document/Document.h"
#include "model/formatting/Font.h"
#include "model/formatting/IParaAttrSource.h"
#include "model/formatting/IRunAttrSource.h"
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

class TableBuilder;
namespace Fields {
class Field;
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
