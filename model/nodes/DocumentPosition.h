// A point in the node tree: a node and an offset inside it, and the rules by which such a point
// moves through the tree. Every walk over a stretch of the document (removal, text collection,
// enumeration of a range) is built on these moves.
//
// Offsets: 0 is the start of the node and its length is its end. A run that is not a phonetic
// guide is as long as its text, so it has a position before each character and one at its end;
// every other node, composites included, has length 1: a start and an end.
//
// The position holds its node with a strong reference, so a walk keeps the node it stands on
// alive while callbacks edit the tree. The tree accessor is not owned: the default one is a
// process-wide immortal object, and a caller's accessor must outlive the positions using it.
#pragma once

#include <cstdint>

#include "base/core/Enum.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

// The kind of a successful move, in the order the strategies are tried.
#define QUIREN_POSITION_MOVE_KIND(X) X(Inside, 1) X(StartEnd, 2) X(Sibling, 3) X(Above, 4) X(Below, 5)
QUIREN_ENUM(PositionMoveKind, QUIREN_POSITION_MOVE_KIND)

// Told of every successful move once, with the kind of the strategy that started it.
class IDocumentPositionListener {
public:
    virtual ~IDocumentPositionListener() = default;
    virtual void NotifyMoved(PositionMoveKind kind) = 0;
};

class DocumentPosition {
public:
    // How a position reaches parent, siblings and children; layout may give a virtualised view.
    class IDocumentTreeAccessor {
    public:
        virtual ~IDocumentTreeAccessor() = default;
        [[nodiscard]] virtual Node* ParentNode(Tarnel::Node* node) const = 0;
        [[nodiscard]] virtual Node* NextSibling(Tarnel::Node* node) const = 0;
        [[nodiscard]] virtual Node* PreviousSibling(Tarnel::Node* node) const = 0;
        [[nodiscard]] virtual Node* FirstChild(Tarnel::Node* node) const = 0;
        [[nodiscard]] virtual Node* LastChild(Tarnel::Node* node) const = 0;
    };
    // The tree's own links; children of leaves are null.
    [[nodiscard]] static const IDocumentTreeAccessor& DefaultAccessor() noexcept;

    // A void position (no node).
    DocumentPosition() noexcept = default;
    explicit DocumentPosition(Tarnel::Node* node, int32_t offset = 0) noexcept;
    // `accessor` must outlive the position; null means the default accessor.
    DocumentPosition(Tarnel::Node* node, int32_t offset, const IDocumentTreeAccessor* accessor) noexcept;

    [[nodiscard]] static DocumentPosition CreatePositionBefore(Tarnel::Node* node) noexcept;
    [[nodiscard]] static DocumentPosition CreatePositionAfter(Tarnel::Node* node) noexcept;

    [[nodiscard]] Tarnel::Node* Node() const noexcept { return node_.Get(); }
    // Resets the cached length.
    void SetNode(Tarnel::Node* node) noexcept;
    [[nodiscard]] int32_t Offset() const noexcept { return offset_; }
    void SetOffset(int32_t offset) noexcept { offset_ = offset; }
    [[nodiscard]] const IDocumentTreeAccessor& Accessor() const noexcept { return *accessor_; }
    // The node's length, cached until the node changes or ResetLength; 0 for a void position.
    [[nodiscard]] int32_t Length() const;
    void ResetLength() noexcept { length_ = -1; }
    // A run that is not a phonetic guide: its text length; any other node 1.
    [[nodiscard]] static int32_t GetNodeLength(const Tarnel::Node* node);

    [[nodiscard]] bool IsStart() const noexcept { return offset_ <= 0; }
    [[nodiscard]] bool IsEnd() const { return offset_ >= Length(); }
    [[nodiscard]] bool IsVoid() const noexcept { return !node_; }
    [[nodiscard]] bool IsEndOfNonComposite() const { return node_ && !node_->IsComposite() && IsEnd(); }
    void MoveNodeStart() noexcept { offset_ = 0; }
    void MoveNodeEnd() { offset_ = Length(); }

    // One move (see the strategies in the source). A void position is placed on `root` (its
    // start moving forward, its end moving backward) without notification; without a root it
    // raises ArgumentNullException ("root"). Returns whether the position moved; a failed
    // continuation after a move above leaves the position where that move put it.
    bool Move(Tarnel::Node* root, bool forward, bool descend, bool crossStories, bool stepInside,
              bool stopAtBoundaries, IDocumentPositionListener* listener = nullptr);
    // A forward move (descending, across stories, stopping at boundaries, stepping through
    // characters unless `noStep`), repeated once when it ends at the end of a leaf.
    bool MoveNext(bool noStep);

    // Same node and offset; false for null.
    [[nodiscard]] bool IsEqual(const DocumentPosition* other) const noexcept {
        return other && other->node_.Get() == node_.Get() && other->offset_ == offset_;
    }
    [[nodiscard]] bool IsEqual(const DocumentPosition& other) const noexcept { return IsEqual(&other); }
    [[nodiscard]] bool IsSameNode(const DocumentPosition* other) const noexcept {
        return other && other->node_.Get() == node_.Get();
    }
    [[nodiscard]] bool IsSameNode(const DocumentPosition& other) const noexcept { return IsSameNode(&other); }
    [[nodiscard]] DocumentPosition Clone() const { return *this; }

private:
    // Tries the strategies once from the current node; the kind of the one that succeeded.
    bool TryStrategies(const Tarnel::Node* root, bool forward, bool descend, bool crossStories,
                       bool stepInside, bool stopAtBoundaries, PositionMoveKind& kind);
    [[nodiscard]] bool IsBlockedStory(const Tarnel::Node* node, const Tarnel::Node* root,
                                      bool crossStories) const;
    void Place(Tarnel::Node* node, bool atStart);

    Ref<Tarnel::Node> node_;
    const IDocumentTreeAccessor* accessor_ = &DefaultAccessor();  // not owned
    int32_t offset_ = 0;
    mutable int32_t length_ = -1;
};

}  // namespace Quiren::Tarnel
