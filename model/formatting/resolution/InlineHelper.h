// What an inline node or a paragraph mark really looks like: its run formatting resolved along the
// chain document defaults, (table style,) paragraph style, character style, own formatting, with
// toggles of the character style combined with the paragraph style's, and the comment size rule.
// Two forms: the full expansion into a new collection, and one attribute at a time.
#pragma once

#include <cstdint>

#include "model/formatting/IRunAttrSource.h"
#include "model/formatting/RunPr.h"

namespace Quiren::Tarnel {

class DocumentBase;
class Inline;
class Node;
class Paragraph;
class Shading;
class Style;

class InlineHelper {
public:
    InlineHelper() = delete;

    // The expansion flags.
    static constexpr int32_t kUseDocumentDefaults = 1;
    static constexpr int32_t kIgnoreNormalFontSize = 2;
    static constexpr int32_t kHyperlinkCapsAndFonts = 4;
    static constexpr int32_t kFinalView = 8;
    static constexpr int32_t kRevisionView = 16;
    static constexpr int32_t kIncludeClassDefaults = 32;
    static constexpr int32_t kSkipTableStyle = 64;
    static constexpr int32_t kSkipDirectFormatting = 128;
    static constexpr int32_t kNormalParagraphStyle = 256;
    static constexpr int32_t kSkipCommentSize = 512;

    // The resolved run formatting of an inline node (its document, paragraph and run formatting),
    // of a paragraph mark, or of any run formatting in a paragraph (may be null) of a document.
    [[nodiscard]] static Ref<RunPr> GetExpandedRunPr(const Node& inlineNode, const RunPr& runPr,
                                                     int32_t flags);
    static void ExpandRunPr(const Paragraph& paragraph, RunPr& target, int32_t flags);
    static void ExpandRunPr(const DocumentBase* document, const Paragraph* paragraph, const RunPr& runAttrs,
                            RunPr& target, int32_t flags);

    // One effective value: the direct value in the view (a toggle resolved against the inherited
    // value), else the inherited one; null for a null source.
    [[nodiscard]] static AttrValue FetchAttr(const IRunAttrSource* source, int32_t key,
                                             RevisionsView view = RevisionsView::Original);
    [[nodiscard]] static bool GetBool(const IRunAttrSource* source, int32_t key);
    // What a run with `runAttrs` in `paragraph` inherits for one key: character style (toggles
    // combined with the paragraph style), paragraph style, document defaults, class default.
    [[nodiscard]] static AttrValue FetchInheritedAttr(const DocumentBase* document,
                                                      const Paragraph* paragraph, const RunPr& runAttrs,
                                                      int32_t key);
    // The style of the direct istd (key 50), else, with `fetch`, Default Paragraph Font; without
    // fetch null for no or an unknown direct istd.
    [[nodiscard]] static Style* GetCharacterStyle(const DocumentBase* document, const RunPr& runAttrs,
                                                  bool fetch);
    // The paragraph's style (after its tracked changes with flag 8 or 16); null without one.
    [[nodiscard]] static Style* GetParaStyle(const Paragraph* paragraph, int32_t flags);
    // The nearest visible shading behind the text of `source` (a node or a free collection): its
    // own run shading, else that of the paragraph it is or lies in; null when none is visible.
    // FIXME: then the fill of a DrawingML shape holding the paragraph, the shading of a table cell
    // holding it (with the table model, issue 24) and the fill of the document's background shape.
    [[nodiscard]] static Ref<Shading> TopVisibleShading(const IRunAttrSource* source);
};

}  // namespace Quiren::Tarnel
