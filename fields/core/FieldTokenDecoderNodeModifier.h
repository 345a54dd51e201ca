// Decodes field-code text while the nodes holding it are copied (a quoted argument, a bookmark's
// text, an entry's text becoming a result): each copied run's text is decoded as one unit, so
// quoting and escaping backslashes disappear. Text inside a nested field or a table cell is kept
// literally; the escape state carries from run to run, and any other node ends an escape.
#pragma once

#include "fields/core/FieldCharCounter.h"
#include "fields/core/FieldTokenDecoder.h"
#include "model/nodes/INodeModifier.h"

namespace Quiren::Tarnel {
class Node;
class NodeRange;
class Run;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Fields {

class FieldTokenDecoderNodeModifier : public FieldTokenDecoder, public INodeModifier {
public:
    // Escapes and quote trimming.
    explicit FieldTokenDecoderNodeModifier(const NodeRange& range);
    // Escapes, and quote trimming when `trimQuotes`.
    FieldTokenDecoderNodeModifier(const NodeRange& range, bool trimQuotes);
    FieldTokenDecoderNodeModifier(const NodeRange& range, FieldTokenDecoderOptions options);

    // INodeModifier: the copy with its text decoded; null drops a run whose text decodes to nothing.
    Ref<Node> Modify(Node* source, Ref<Node> extracted, bool modifyChildren,
                     INodeCloningListener* cloningListener) override;

protected:
    // Whether the copy may be kept (true here).
    [[nodiscard]] virtual bool PrepareModify(Node* /*source*/, Node* /*copy*/) { return true; }
    // Inside a nested field's code no content counts as produced.
    [[nodiscard]] bool IsHasProcessedContentLocked() const override { return counter_.IsInFieldCode(); }

private:
    void ProcessNode(Node* node);
    // Decodes the run's text in place; false when it decodes to nothing (the text is then left
    // alone unless `writeEmpty`).
    bool DecodeRun(Run& run, bool writeEmpty);

    FieldCharCounter counter_;
    const Node* currentCell_ = nullptr;  // not owned: the copy being walked holds it
};

}  // namespace Quiren::Tarnel::Fields
