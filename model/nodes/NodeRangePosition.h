// A stand-alone cursor over a range: a position that steps forward from the range start to its
// end, through a pluggable tree accessor.
#pragma once

#include <optional>

#include "model/nodes/NodeRange.h"

namespace Quiren::Tarnel {

class NodeRangePosition {
public:
    // `accessor` must outlive the cursor. FIXME: without one, layout's virtualizing accessor
    // is used once layout exists; until then the tree's own links, which it answers like.
    explicit NodeRangePosition(NodeRange range,
                               const DocumentPosition::IDocumentTreeAccessor* accessor = nullptr)
        : range_(std::move(range)), accessor_(accessor) {}

    // False for a void or empty range and once the end is passed.
    bool MoveNext(bool noStep);
    // Null before the first move.
    [[nodiscard]] DocumentPosition* CurrentPosition() noexcept { return current_ ? &*current_ : nullptr; }
    void SetCurrentPosition(DocumentPosition position) { current_ = std::move(position); }
    [[nodiscard]] bool IsEof() const noexcept { return current_ && range_.End().IsEqual(*current_); }
    [[nodiscard]] NodeRangePosition Clone() const { return *this; }

private:
    NodeRange range_;
    const DocumentPosition::IDocumentTreeAccessor* accessor_;  // not owned; may be null
    std::optional<DocumentPosition> current_;
};

}  // namespace Quiren::Tarnel
