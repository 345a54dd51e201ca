// Places the content controls a reader meets as start and end markers around the content read
// between them. The reader announces a start (PendingStart), lets the pending starts bind to the
// next node it adds (FlushPendingStarts), announces an end (ProcessEnd) and, at the end of a story,
// asks for the queued controls to be placed (Resolve). Inline-level controls go to the inline
// resolver, which keeps them inside their paragraph.
//
// A document without content controls passes through without any effect. FIXME: placing controls
// (climbing to a common parent, table levels, ranged controls) comes with the content-control
// model; until then Resolve drops each queued control with the reader's data-loss warning "Node
// is unable to accept markup, markup ignored." and leaves its content where the reader put it.
#pragma once

#include <cstdint>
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
    // Ends the pending inline control at `index`.
    void EndPendingInline(Node* topLevelInline, Node* blockNode, int32_t index);
    [[nodiscard]] int32_t PendingCount() const noexcept { return static_cast<int32_t>(pending_.size()); }

private:
    Node* topLevelInline_ = nullptr;  // a node of the document being read
    std::vector<Ref<StructuredDocumentTag>> pending_;
};

class MarkupResolver {
public:
    // The options' warning callback receives the warnings, with the reader's source.
    MarkupResolver(const Loading::LoadOptions* loadOptions, WarningSource warningSource);
    ~MarkupResolver();
    MarkupResolver(const MarkupResolver&) = delete;
    MarkupResolver& operator=(const MarkupResolver&) = delete;

    void PendingStart(StructuredDocumentTag* control);
    void FlushPendingStarts(Node* node);
    void ProcessEnd(StructuredDocumentTag* control, Node* possibleEnd);
    void Resolve();

    [[nodiscard]] bool IsInStartingMarkup() const noexcept { return !pending_.empty(); }
    [[nodiscard]] StructuredDocumentTag* LastMarkup() const noexcept { return lastMarkup_.Get(); }
    [[nodiscard]] Node* EndNodeOfLastMarkup() const noexcept { return endOfLastMarkup_; }
    [[nodiscard]] InlineMarkupResolver& InlineResolver() noexcept { return inlineResolver_; }

private:
    Ref<IWarningCallback> warningCallback_;
    WarningSource warningSource_;
    InlineMarkupResolver inlineResolver_;
    std::vector<Ref<StructuredDocumentTag>> pending_;
    std::vector<Ref<StructuredDocumentTag>> started_;
    std::vector<Ref<StructuredDocumentTag>> queued_;
    Ref<StructuredDocumentTag> lastMarkup_;
    Node* endOfLastMarkup_ = nullptr;  // a node of the document being read
};

}  // namespace Quiren::Tarnel::Markup
