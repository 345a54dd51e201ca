#include "model/nodes/CommentRangeFinder.h"

#include <algorithm>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "model/nodes/Comment.h"

namespace Quiren::Tarnel {

bool CommentRangeFinder::Find(Node* root, int32_t id) {
    id_ = id;
    start_ = nullptr;
    end_ = nullptr;
    root->Accept(*this);
    if (start_ && end_)
        return true;
    if (!start_ && !end_)
        return false;
    Fail();
}

void CommentRangeFinder::Fail() const {
    throw InvalidOperationException(Format(u"Wrong comment range (ID = {0}).", id_));
}

VisitorAction CommentRangeFinder::VisitCommentRangeStart(CommentRangeStart* start) {
    if (start->Id() != id_)
        return VisitorAction::Continue;
    if (start_)
        Fail();
    start_ = start;
    return end_ ? VisitorAction::Stop : VisitorAction::Continue;
}

VisitorAction CommentRangeFinder::VisitCommentRangeEnd(CommentRangeEnd* end) {
    if (end->Id() != id_)
        return VisitorAction::Continue;
    if (end_)
        Fail();
    end_ = end;
    return start_ ? VisitorAction::Stop : VisitorAction::Continue;
}

int32_t CommentIdGenerator::Generate(Node* root) {
    CommentIdGenerator generator;
    root->Accept(generator);
    return generator.highest_ + 1;
}

VisitorAction CommentIdGenerator::Raise(int32_t id) noexcept {
    highest_ = std::max(highest_, id);
    return VisitorAction::Continue;
}

VisitorAction CommentIdGenerator::VisitCommentRangeStart(CommentRangeStart* start) {
    return Raise(start->Id());
}

VisitorAction CommentIdGenerator::VisitCommentStart(Comment* comment) {
    return Raise(comment->Id());
}

VisitorAction CommentIdGenerator::VisitCommentRangeEnd(CommentRangeEnd* end) {
    return Raise(end->Id());
}

}  // namespace Quiren::Tarnel
