#include "fields/core/FieldCharCounter.h"

#include "base/core/Exceptions.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"

namespace Quiren::Tarnel::Fields {

FieldCharCounter::FieldCharCounter(FieldCharCounterOptions options)
    : ignoreUnbalanced_((static_cast<int32_t>(options) &
                         static_cast<int32_t>(FieldCharCounterOptions::IgnoreUnbalanced)) != 0) {
    if ((static_cast<int32_t>(options) & static_cast<int32_t>(FieldCharCounterOptions::StartInsideField)) !=
        0)
        starts_.push_back(nullptr);
}

bool FieldCharCounter::IsValidFieldChar(const Node* node) {
    if (!node)
        return false;
    switch (node->NodeType()) {
        case NodeType::FieldStart:
        case NodeType::FieldSeparator:
        case NodeType::FieldEnd:
            return !static_cast<const FieldChar*>(node)->IsDeleteRevision();
        default:
            return false;
    }
}

void FieldCharCounter::VisitNode(Node* node) {
    if (!IsValidFieldChar(node))
        return;
    switch (node->NodeType()) {
        case NodeType::FieldStart:
            ++codeCount_;
            starts_.push_back(static_cast<FieldStart*>(node));
            break;
        case NodeType::FieldSeparator:
            ReduceEnteredFieldCodeCount();
            break;
        default:
            if (!static_cast<FieldEnd*>(node)->HasSeparator())
                ReduceEnteredFieldCodeCount();
            ReduceEnteredFieldCount();
            break;
    }
}

void FieldCharCounter::ReduceEnteredFieldCodeCount() noexcept {
    --codeCount_;
    if (ignoreUnbalanced_ && codeCount_ < 0)
        codeCount_ = 0;
}

void FieldCharCounter::ReduceEnteredFieldCount() {
    if (starts_.empty()) {
        if (ignoreUnbalanced_)
            return;
        throw InvalidOperationException();
    }
    starts_.pop_back();
}

}  // namespace Quiren::Tarnel::Fields
