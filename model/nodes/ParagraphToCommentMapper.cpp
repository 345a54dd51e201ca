#include "model/nodes/ParagraphToCommentMapper.h"

#include <algorithm>
#include <climits>

#include "model/nodes/Comment.h"
#include "model/nodes/CommentReaction.h"
#include "model/nodes/Paragraph.h"

namespace Quiren::Tarnel {
namespace {

Comment* CommentOf(const Ref<Paragraph>& paragraph) {
    return paragraph ? static_cast<Comment*>(paragraph->GetAncestor(NodeType::Comment)) : nullptr;
}

}  // namespace

ParagraphToCommentMapper::ParagraphToCommentMapper() = default;

ParagraphToCommentMapper::~ParagraphToCommentMapper() = default;

int32_t ParagraphToCommentMapper::GenerateAndStoreParaId() {
    return GenerateAndStoreIdToStorage(paraIdsUsedInComments_, u"ParaId");
}

int32_t ParagraphToCommentMapper::GenerateAndStoreDurableId() {
    return GenerateAndStoreIdToStorage(durableIdsUsedInComments_, u"DurableId");
}

void ParagraphToCommentMapper::MapParaIdAndParentParaId(int32_t paraId, int32_t parentParaId, bool done) {
    const CommentEx record{parentParaId, done};
    const auto [found, added] = commentExByParaId_.try_emplace(paraId, commentEx_.size());
    if (added)
        commentEx_.emplace_back(paraId, record);
    else
        commentEx_[found->second].second = record;
}

size_t ParagraphToCommentMapper::CommentExtensibleOf(int32_t paraId) {
    const auto [found, added] = commentExtensibleByParaId_.try_emplace(paraId, commentExtensible_.size());
    if (added) {
        commentExtensible_.emplace_back();
        commentExtensible_.back().ParaId = paraId;
        commentExtensibleByDurableId_[0].push_back(found->second);
    }
    return found->second;
}

void ParagraphToCommentMapper::SetDurableIdOf(size_t index, int32_t durableId) {
    std::vector<size_t>& old = commentExtensibleByDurableId_[commentExtensible_[index].DurableId];
    std::erase(old, index);
    std::vector<size_t>& now = commentExtensibleByDurableId_[durableId];
    now.insert(std::lower_bound(now.begin(), now.end(), index), index);
    commentExtensible_[index].DurableId = durableId;
}

void ParagraphToCommentMapper::MapParaIdAndDurableId(int32_t paraId, int32_t durableId) {
    if (durableIdsUsedInComments_.contains(durableId)) {
        // The same paragraph listed again keeps its durable id; another one gets a new id.
        if (!commentExtensibleByParaId_.contains(paraId))
            durableId = GenerateAndStoreDurableId();
    } else {
        durableIdsUsedInComments_.insert(durableId);
    }
    // The record is replaced whole: what an earlier item set is forgotten.
    const size_t index = CommentExtensibleOf(paraId);
    CommentExtensible& record = commentExtensible_[index];
    record.UtcDateTime = Quiren::DateTime::MinValue();
    record.IsIntelligentPlaceholder = false;
    record.Reactions = nullptr;
    SetDurableIdOf(index, durableId);
}

CommentExtensible* ParagraphToCommentMapper::FindCommentExtensible(int32_t durableId) {
    const auto found = commentExtensibleByDurableId_.find(durableId);
    if (found == commentExtensibleByDurableId_.end() || found->second.empty())
        return nullptr;
    return &commentExtensible_[found->second.front()];
}

int32_t ParagraphToCommentMapper::MapParaIdAndResolveDuplicateIfNeeded(int32_t paraId) {
    if (paraIdsUsedInComments_.insert(paraId).second)
        return paraId;
    const int32_t newParaId = GenerateAndStoreParaId();
    if (commentExByParaId_.contains(paraId)) {
        // The copy answers nothing and is not done: those records belong to the first paragraph.
        MapParaIdAndParentParaId(newParaId, 0, false);
        SetDurableIdOf(CommentExtensibleOf(newParaId), GenerateAndStoreDurableId());
    }
    return newParaId;
}

void ParagraphToCommentMapper::MapParaIdAndParagraph(int32_t paraId, Paragraph& paragraph) {
    if (paraId == INT32_MIN)
        return;
    if (!commentExByParaId_.contains(paraId) && !commentExtensibleByParaId_.contains(paraId))
        return;
    paraIdToParagraph_[paraId] = Ref<Paragraph>(&paragraph);
}

void ParagraphToCommentMapper::ApplyCommentExData() {
    for (const auto& [paraId, record] : commentEx_) {
        const auto paragraph = paraIdToParagraph_.find(paraId);
        Comment* comment = paragraph == paraIdToParagraph_.end() ? nullptr : CommentOf(paragraph->second);
        if (!comment)
            continue;
        comment->SetDone(record.Done);
        const auto parent = paraIdToParagraph_.find(record.ParentParaId);
        if (parent == paraIdToParagraph_.end())
            continue;
        if (Comment* answered = CommentOf(parent->second))
            comment->SetParentId(answered->Id());
    }
}

void ParagraphToCommentMapper::ApplyCommentExtensibleData() {
    for (const CommentExtensible& record : commentExtensible_) {
        const auto paragraph = paraIdToParagraph_.find(record.ParaId);
        Comment* comment = paragraph == paraIdToParagraph_.end() ? nullptr : CommentOf(paragraph->second);
        if (!comment)
            continue;
        comment->SetDurableId(record.DurableId);
        comment->SetDateTimeUtc(record.UtcDateTime);
        comment->SetReactions(record.Reactions);
        comment->SetIsIntelligentPlaceholder(record.IsIntelligentPlaceholder);
    }
}

}  // namespace Quiren::Tarnel
