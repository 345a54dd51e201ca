// What a content control shows: every write into a control's content goes through here. Inserts a
// node at the control's markup level, fills an empty control with its placeholder or its type's
// default content, writes display text as one run and draws the check box symbol. Stateless.
//
// Errors of the node tree (a reference node that is not a child of the target, a node refused by
// its new parent) pass through unchanged.
//
// FIXME: inserting whole documents, clearing, the picture default content (an embedded picture
// document), date display and find and replace in bound values come with the later content-control
// features.
#pragma once

#include <vector>

#include "base/core/String.h"
#include "model/nodes/MarkupLevel.h"

namespace Quiren::Tarnel {
class CompositeNode;
class Node;
class Paragraph;
class Run;
class RunPr;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Markup {

class StructuredDocumentTag;

class SdtContentHelper {
public:
    SdtContentHelper() = delete;

    // The text of the run that stands in an empty plain-text control.
    static constexpr char16_t kFillerText[] = u"     ";

    // One piece of text where right-to-left script starts or stops.
    struct DirectionalText {
        String text;
        bool rightToLeft = false;
    };

    // Inserts a copy of `node` at the control's level and returns the node as inserted (null when
    // nothing was). A run (except in a check box) takes the control's contents formatting. With
    // `replaceSameType`, every descendant of the node's type is removed first and the copy takes
    // the place of the last of them. InvalidOperationException "Unknown markup level." for a level
    // outside 1..4; the level steps raise their own texts for nodes they cannot hold.
    static Node* InsertContent(StructuredDocumentTag& sdt, Node* node, bool replaceSameType);
    // Inline level: a block-level composite gives its first child only (null without one); any
    // other node must be inline-level (InvalidOperationException "Cannot insert such node at
    // Inline level."). Inserted before `reference`, at the end when null.
    static Node* InsertInlineContent(StructuredDocumentTag& sdt, Node* node, Node* reference);
    // Block level: block nodes are appended, inline nodes go into the first paragraph; anything else
    // raises InvalidOperationException "Cannot insert such node at Block level.".
    static Node* InsertBlockContent(StructuredDocumentTag& sdt, Node* node, Node* reference);
    // Row and cell level: nodes of the level are appended, block nodes get a row and/or cell made
    // for them, inline nodes go into the first paragraph; anything else raises
    // InvalidOperationException "Can not insert node at this level.".
    static Node* InsertCellRowContent(StructuredDocumentTag& sdt, Node* node);
    // Puts an inline node into the control's first paragraph (made when missing), a run split by
    // direction. ArgumentException "Only inline content nodes is expected." for a block-only node.
    static Node* InsertInlineNode(Node* node, StructuredDocumentTag& sdt, Node* reference);
    // Inserts copies of `run`, one per directional piece of its text, before `reference` (at the
    // end when null); their Bidi flag follows the piece. False, inserting nothing, for a null run.
    // The run itself is never inserted.
    static bool AppendRunBiDiAware(Paragraph& paragraph, Run* run, Node* reference);
    // Maximal pieces of one answer to the right-to-left script test, in text order.
    [[nodiscard]] static std::vector<DirectionalText> SplitByRtlScript(const String& text);

    // The placeholder's content when the control has a placeholder, else its type's default
    // (none, a filler run, the check box symbol). Without `tolerant`, a type that has no default
    // raises InvalidOperationException "Unknown sdt type. Please report exception.".
    static void InsertDefaultContent(StructuredDocumentTag& sdt, bool tolerant);
    // Replaces the content with copies of the placeholder building block's paragraphs.
    static void InsertPlaceholderContent(StructuredDocumentTag& sdt);
    // Shows the placeholder again in an inline control that has one and does not show it.
    static void ReplaceContentWithPlaceholder(StructuredDocumentTag& sdt);
    // Appends a filler run with a copy of `runPr` to `container`, inside a new paragraph whose mark
    // takes a copy of `markPr` when `addParagraph`.
    static void InsertContentForEmptySdt(CompositeNode& container, const RunPr& runPr, bool addParagraph,
                                         const RunPr& markPr);
    // Empties the control and returns the node its content is put before: an empty run (inline),
    // a paragraph (block, or the first cell of a cell-level control; null without a cell).
    // InvalidOperationException "Unknown markup level." for the row level and levels outside 1..4.
    static Node* CreateReferenceNode(StructuredDocumentTag& sdt);
    // Removes the container's children and appends one paragraph (its last paragraph emptied, or a
    // new one). Null for a null container.
    static Paragraph* ReplaceChildrenWithParagraph(CompositeNode* container);
    // Replaces the control's runs with one run of `text` (line breaks resolved).
    static Node* SetDisplayText(StructuredDocumentTag& sdt, const String& text);
    // Writes the symbol and font of the check box's current state into its first run (made when
    // missing). A state without font name counts as the default state.
    static void UpdateCheckboxContent(StructuredDocumentTag& sdt);
    // CR LF, then CR, then LF become the line-break character (U+000B).
    [[nodiscard]] static String ResolveLineBreaks(const String& text);
    // Copies the source paragraph's formatting, respectively its identifiers, to the target.
    static void CopyProperties(const Paragraph& source, Paragraph& target);
    static void CopyIdentifiers(const Paragraph& source, Paragraph& target);
    // True for the cell and block levels.
    [[nodiscard]] static bool IsCellOrBlockLevel(MarkupLevel level) noexcept {
        return level == MarkupLevel::Cell || level == MarkupLevel::Block;
    }
};

}  // namespace Quiren::Tarnel::Markup
