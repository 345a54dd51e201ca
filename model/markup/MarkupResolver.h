// Places the content controls a reader meets as start and end markers around the content read
// between them. The reader announces a start (PendingStart), lets the pending starts bind to the
// next node it adds (FlushPendingStarts), announces an end with the last node it added before it
// (ProcessEnd) and, at the end of a story, asks for the queued controls to be placed (Resolve).
//
// Resolve takes the controls from the last ended to the first, so outer controls are placed
// before the ones inside them. A control's first and last node climb to a common parent (loops
// over the parent links, never recursion, so nesting read from a file cannot exhaust the stack),
// the range follows the table levels, and the control is inserted before the first node with the
// range moved into it. Where the parent or the control cannot take that, the control becomes a
// ranged one (a start holding it before the range, an end naming its id after it). What cannot be
// placed is dropped with a data-loss warning from the reader's source, and its content stays.
//
// The resolver keeps references to the nodes it was given until Resolve; the reader must not
// remove them in between.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/core/Object.h"
#include "model/nodes/NodeType.h"
#include "model/warnings/WarningSource.h"

namespace Quiren::Tarnel {
class IWarningCallback;
class Node;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::Loading {
class LoadOptions;
}

namespace Quiren::Tarnel::Markup {

class StructuredDocumentTag;

class InlineMarkupResolver {
public:
    // The inline node the pending inline controls bind to; null while none is pending.
    [[nodiscard]] Node* TopLevelInline() const noexcept { return topLevelInline_; }
    // The pending index of an inline-level control, or -1 for a control of another level.
    int32_t StartPendingInline(StructuredDocumentTag* control, NodeType nodeType);
    // Ends the pending inline control at `index`, recording `blockNode` (may be null) read inside
    // it; a control with a block inside becomes block-level when it is placed.
    void EndPendingInline(Node* topLevelInline, Node* blockNode, int32_t index);
    // The inline controls started and not yet ended.
    [[nodiscard]] int32_t PendingCount() const noexcept { return openCount_; }
    // The block recorded inside an inline control, or null.
    [[nodiscard]] Node* BlockInside(const StructuredDocumentTag* control) const;

private:
    struct PendingInline {
        Ref<StructuredDocumentTag> control;
        bool ended = false;
    };

    Node* topLevelInline_ = nullptr;  // a node of the document being read
    std::vector<PendingInline> pending_;
    std::unordered_map<const StructuredDocumentTag*, Node*> blocks_;  // blocks of the document being read
    int32_t openCount_ = 0;
};

class MarkupResolver {
public:
    // The options' warning callback receives the warnings, with the reader's source.
    MarkupResolver(const Loading::LoadOptions* loadOptions, WarningSource warningSource);
    ~MarkupResolver();
    MarkupResolver(const MarkupResolver&) = delete;
    MarkupResolver& operator=(const MarkupResolver&) = delete;

    // Inline-level controls are also noted by the inline resolver. Null does nothing.
    void PendingStart(StructuredDocumentTag* control);
    // The pending starts begin at `node` (null leaves them pending).
    void FlushPendingStarts(Node* node);
    // Ends `control` (the innermost started control when it is null or not started): starts still
    // pending are noted empty at `possibleEnd` first, the ended control is queued with
    // `possibleEnd` as its last node.
    void ProcessEnd(StructuredDocumentTag* control, Node* possibleEnd);
    // Places the queued controls, the last ended first.
    void Resolve();
    // Makes `control` a ranged control from `first` to `last` (siblings, first not after last):
    // gives it an id when it has none, puts a range start holding it before `first` and a range
    // end with its id after `last`. False, with nothing changed, when their parent takes no
    // range markers.
    [[nodiscard]] static bool InsertAsRangedSdt(StructuredDocumentTag* control, Node* first, Node* last);
    // The siblings from the control's first node to its last while it is queued; empty otherwise.
    [[nodiscard]] std::vector<Node*> GetReadMarkupRange(const StructuredDocumentTag* control) const;

    [[nodiscard]] bool IsInStartingMarkup() const noexcept { return !pending_.empty(); }
    [[nodiscard]] StructuredDocumentTag* LastMarkup() const noexcept { return lastMarkup_.Get(); }
    [[nodiscard]] Node* EndNodeOfLastMarkup() const noexcept { return endOfLastMarkup_; }
    [[nodiscard]] InlineMarkupResolver& InlineResolver() noexcept { return inlineResolver_; }

private:
    // One control the reader announced, with the nodes it starts and ends at.
    struct ReadMarkup {
        Ref<StructuredDocumentTag> control;
        Ref<Node> start;
        Ref<Node> end;
        bool empty = false;
    };

    void Place(const ReadMarkup& markup);
    void PlaceEmpty(const ReadMarkup& markup);
    void Warn(const char16_t* text) const;

    Ref<IWarningCallback> warningCallback_;
    WarningSource warningSource_;
    InlineMarkupResolver inlineResolver_;
    std::vector<Ref<StructuredDocumentTag>> pending_;
    std::vector<ReadMarkup> started_;
    std::vector<ReadMarkup> queued_;
    Ref<StructuredDocumentTag> lastMarkup_;
    Node* endOfLastMarkup_ = nullptr;  // a node of the document being read
};

}  // namespace Quiren::Tarnel::Markup
