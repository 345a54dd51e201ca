#include "fields/core/FieldTokenDecoderNodeModifier.h"

#include "fields/core/FieldUtil.h"
#include "model/nodes/NodeRange.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Run.h"
#include "text/fontsources/data/FontUtil.h"

namespace Quiren::Tarnel::Fields {

namespace {

constexpr FieldTokenDecoderOptions kEscapeAndTrim =
    static_cast<FieldTokenDecoderOptions>(static_cast<int32_t>(FieldTokenDecoderOptions::EscapeChars) |
                                          static_cast<int32_t>(FieldTokenDecoderOptions::TrimDoubleQuotes));

// A decoded range that is a nested field's result starts inside that field; unbalanced field
// characters in a copied range are ignored rather than failing the copy.
FieldCharCounterOptions CounterOptions(const NodeRange& range) {
    const int32_t inside = FieldUtil::EndsWithFieldEnd(range)
                               ? static_cast<int32_t>(FieldCharCounterOptions::StartInsideField)
                               : 0;
    return static_cast<FieldCharCounterOptions>(
        inside | static_cast<int32_t>(FieldCharCounterOptions::IgnoreUnbalanced));
}

bool IsFieldChar(const Node* node) {
    const NodeType type = node->NodeType();
    return type == NodeType::FieldStart || type == NodeType::FieldSeparator || type == NodeType::FieldEnd;
}

}  // namespace

FieldTokenDecoderNodeModifier::FieldTokenDecoderNodeModifier(const NodeRange& range)
    : FieldTokenDecoderNodeModifier(range, kEscapeAndTrim) {}

FieldTokenDecoderNodeModifier::FieldTokenDecoderNodeModifier(const NodeRange& range, bool trimQuotes)
    : FieldTokenDecoderNodeModifier(range, FieldTokenDecoderOptionsUtil::WithTrimDoubleQuotes(
                                               FieldTokenDecoderOptions::EscapeChars, trimQuotes)) {}

FieldTokenDecoderNodeModifier::FieldTokenDecoderNodeModifier(const NodeRange& range,
                                                             FieldTokenDecoderOptions options)
    : FieldTokenDecoder(options), counter_(CounterOptions(range)) {}

void FieldTokenDecoderNodeModifier::ProcessNode(Node* node) {
    counter_.VisitNode(node);
    if (currentCell_ && !NodeUtil::IsAncestorOrSelf(node, currentCell_))
        currentCell_ = nullptr;
    if (node->NodeType() == NodeType::Cell)
        currentCell_ = node;
}

bool FieldTokenDecoderNodeModifier::DecodeRun(Run& run, bool writeEmpty) {
    const bool literal = counter_.IsInField() || currentCell_ != nullptr;
    const String font = run.Font()->Name();
    const bool symbolic = !font.IsNull() && FontUtil::IsSymbolic(font);
    const String decoded = DecodeTokenPart(run.Text(), literal, symbolic);
    if (decoded.IsEmpty() && !writeEmpty)
        return false;
    run.SetText(decoded);
    return !decoded.IsEmpty();
}

Ref<Node> FieldTokenDecoderNodeModifier::Modify(Node* source, Ref<Node> extracted, bool modifyChildren,
                                                INodeCloningListener*) {
    if (!source || !extracted)
        return extracted;
    ProcessNode(source);
    if (!PrepareModify(source, extracted.Get()))
        return nullptr;
    if (extracted->NodeType() == NodeType::Run)
        return DecodeRun(*static_cast<Run*>(extracted.Get()), false) ? extracted : nullptr;
    if (modifyChildren && extracted->IsComposite()) {
        // The walk below is over the copy: cells are tracked there.
        if (extracted->NodeType() == NodeType::Cell)
            currentCell_ = extracted.Get();
        // The copy's descendants in document order: a walk, never a recursion.
        for (Node* node = extracted->NextPreOrder(extracted.Get()); node;
             node = node->NextPreOrder(extracted.Get())) {
            ProcessNode(node);
            if (node->NodeType() == NodeType::Run)
                DecodeRun(*static_cast<Run*>(node), true);
        }
    }
    SetIsTokenCharEscaped(false);
    if (!IsFieldChar(source))
        OnContentProcessed();
    return extracted;
}

}  // namespace Quiren::Tarnel::Fields
