// Pairs a comment id with its range markers, and finds the highest comment-related id of a subtree.
#pragma once

#include <cstdint>

#include "model/nodes/CommentRangeEnd.h"
#include "model/nodes/CommentRangeStart.h"
#include "model/nodes/DocumentVisitor.h"

namespace Quiren::Tarnel {

class CommentRangeFinder : public DocumentVisitor {
public:
    // Whether the subtree holds the start and the end of `id`: true for both, false for neither.
    // InvalidOperationException "Wrong comment range (ID = {0})." for a second start or end, or
    // for only one of them.
    bool Find(Node* root, int32_t id);
    [[nodiscard]] CommentRangeStart* RangeStart() const noexcept { return start_; }
    [[nodiscard]] CommentRangeEnd* RangeEnd() const noexcept { return end_; }

    // DocumentVisitor:
    VisitorAction VisitCommentRangeStart(CommentRangeStart* start) override;
    VisitorAction VisitCommentRangeEnd(CommentRangeEnd* end) override;

private:
    [[noreturn]] void Fail() const;

    int32_t id_ = -1;
    CommentRangeStart* start_ = nullptr;  // not owned; in the searched tree
    CommentRangeEnd* end_ = nullptr;      // not owned; in the searched tree
};

class CommentIdGenerator : public DocumentVisitor {
public:
    // The highest id of a comment or comment range marker in the subtree, plus 1; 0 for none.
    [[nodiscard]] static int32_t Generate(Node* root);

    // DocumentVisitor:
    VisitorAction VisitCommentRangeStart(CommentRangeStart* start) override;
    VisitorAction VisitCommentStart(Comment* comment) override;
    VisitorAction VisitCommentRangeEnd(CommentRangeEnd* end) override;

private:
    VisitorAction Raise(int32_t id) noexcept;

    int32_t highest_ = -1;
};

}  // namespace Quiren::Tarnel
