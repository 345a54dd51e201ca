// The few editing effects that node copying, bookmark text and comment text need from a document
// builder: a cursor placed at a node, text written there as runs in a given formatting with CR as
// a paragraph break, the current paragraph split before the cursor, and a page break. The document
// builder is meant to build on this class rather than copy it.
//
// The cursor stands in a paragraph, before an inline node of it or at its end. Inserts go through
// the checked tree operations, so they are validated, counted and notified like any edit.
#pragma once

#include <string_view>

#include "base/core/Object.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/SectionEnums.h"
#include "model/nodes/Paragraph.h"

namespace Quiren::Tarnel {

class DocumentBase;
class Run;

class EditCursor {
public:
    // ArgumentNullException ("document") for null.
    explicit EditCursor(DocumentBase* document);
    EditCursor(const EditCursor&) = delete;
    EditCursor& operator=(const EditCursor&) = delete;

    // A paragraph: the cursor goes to its end. A node inside a paragraph: the cursor goes before
    // it. Anything else (a block, a row, a marker between blocks) raises InvalidOperationException
    // "There is no paragraph next to the specified node."; ArgumentNullException ("node") for null.
    void MoveTo(Node* node);
    // The cursor at the start of `paragraph` (ArgumentNullException "paragraph" for null).
    void MoveToParagraphStart(Paragraph* paragraph);
    [[nodiscard]] Paragraph* CurrentParagraph() const noexcept { return paragraph_.Get(); }
    // The node the cursor stands before; null at the paragraph's end.
    [[nodiscard]] Node* CurrentNode() const noexcept { return node_.Get(); }

    // The formatting new runs take (each run gets its own copy); an empty one at first.
    [[nodiscard]] RunPr* Font() const noexcept { return runPr_.Get(); }
    void SetFont(Ref<RunPr> value);

    // One run holding `text` before the cursor (the text is not examined); nothing for "".
    // InvalidOperationException when the cursor was never placed.
    Run* Write(std::u16string_view text);
    // Writes `text` cut at every CR: the pieces as runs, each CR as InsertParagraph.
    void WriteText(std::u16string_view text);
    // Inserts `node` before the cursor.
    void InsertNode(Node* node);
    // Splits the current paragraph at the cursor: a new paragraph with a copy of its paragraph
    // formatting and, as paragraph-mark formatting, a copy of the current run formatting without
    // revisions, is put before it and takes the children before the cursor (all of them at the
    // end). The cursor stays in the current paragraph, now at its start. Returns the new paragraph.
    Paragraph* InsertParagraph();
    // A page break character (12) before the cursor, after splitting the paragraph when asked.
    void InsertPageBreak(bool withParagraph);
    // Splits the section before the cursor (splitting its paragraph first unless the cursor is at
    // the paragraph's start): the body content before the cursor moves into a new section, with a
    // copy of the current section's formatting, put before it; the current section then starts as
    // `start` says. InvalidOperationException when the paragraph is not directly in a section's
    // body.
    void InsertSectionBreak(SectionStart start);

    // Drops the insertion, deletion, move-from and move-to marks, which formatting copied for new
    // content must not carry.
    static void RemoveRevisionAttrs(WordAttrCollection& attrs);

private:
    [[nodiscard]] Paragraph& Current() const;
    // The child of the current paragraph that holds the cursor's node; null at the end.
    [[nodiscard]] Node* CursorChild() const;

    DocumentBase* document_;  // not owned; the caller holds the document
    Ref<Paragraph> paragraph_;
    Ref<Node> node_;
    Ref<RunPr> runPr_;
};

}  // namespace Quiren::Tarnel
