// The plain text of a range: the text of every inline node in it and the closing text (paragraph
// mark, cell mark) of every container the walk leaves, filtered by NodeTextCollectorOptions. One
// collector per call; the walk is linear in the nodes of the range. A void or empty range gives
// the empty string.
#pragma once

#include <cstdint>

#include "base/core/StringBuilder.h"
#include "model/nodes/NodeEnumerator.h"
#include "model/nodes/NodeTextCollectorOptions.h"

namespace Quiren::Tarnel {

class NodeTextCollector : public NodeEnumerator {
public:
    NodeTextCollector(NodeRange range, NodeTextCollectorOptions options)
        : NodeEnumerator(std::move(range), false), options_(options) {}

    [[nodiscard]] String Collect();

    [[nodiscard]] static String GetText(const NodeRange& range) {
        return GetText(range, NodeTextCollectorOptions());
    }
    [[nodiscard]] static String GetText(const NodeRange& range, bool isFieldResultMode);
    [[nodiscard]] static String GetText(const NodeRange& range, const NodeTextCollectorOptions& options);
    // The range from the nodes (before or after the start node, after or before the end node).
    [[nodiscard]] static String GetText(Node* startNode, bool includeStart, Node* endNode, bool includeEnd,
                                        bool isFieldResultMode);
    [[nodiscard]] static String GetText(Node* startNode, bool includeStart, Node* endNode, bool includeEnd,
                                        const NodeTextCollectorOptions& options);

    // Whether a field end closes a field that has a separator. Defined with the field characters,
    // above this folder.
    [[nodiscard]] static bool FieldEndHasSeparator(const Node* fieldEnd) noexcept;

protected:
    // NodeEnumerator: the end text of the container the walk climbed into.
    void OnMoved(PositionMoveKind kind) override;

private:
    // Field characters. Defined with the field characters, above this folder.
    [[nodiscard]] static bool IsDeadFieldChar(const Node* fieldChar) noexcept;
    [[nodiscard]] static bool IsFieldResultInvisible(const Node* fieldChar) noexcept;

    void ProcessFieldChar(const Node* node);
    void EndFieldCode();
    [[nodiscard]] bool IsLocked(const Node* node) const;
    [[nodiscard]] bool IsSkippedStory(const Node* node) const noexcept;
    [[nodiscard]] bool IsSkippedStoryEnd(const Node* node) const;
    [[nodiscard]] bool PassesInlineFilter(Node* node) const;
    void AppendEndText(const Node* node);

    NodeTextCollectorOptions options_;
    StringBuilder text_;
    int32_t fieldCodeDepth_ = 0;
};

}  // namespace Quiren::Tarnel
