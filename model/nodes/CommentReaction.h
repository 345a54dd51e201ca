// Reactions read from newer files: each a type (the file's integer, carried unchanged) and who
// reacted when. Plain ordered lists; nothing is validated.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/DateTime.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel {

class CommentReactionInfo : public Object {
public:
    String UserId;
    String UserName;
    String UserProvider;
    DateTime DateTimeUtc;

    [[nodiscard]] Ref<CommentReactionInfo> Clone() const {
        auto copy = MakeRef<CommentReactionInfo>();
        copy->UserId = UserId;
        copy->UserName = UserName;
        copy->UserProvider = UserProvider;
        copy->DateTimeUtc = DateTimeUtc;
        return copy;
    }
};

class CommentReactionInfoCollection : public Object {
public:
    void Add(Ref<CommentReactionInfo> info) { items_.push_back(std::move(info)); }
    [[nodiscard]] auto begin() const noexcept { return items_.begin(); }
    [[nodiscard]] auto end() const noexcept { return items_.end(); }

private:
    std::vector<Ref<CommentReactionInfo>> items_;
};

class CommentReaction : public Object {
public:
    int32_t ReactionType = 0;
    [[nodiscard]] CommentReactionInfoCollection* ReactionInfos() const noexcept { return infos_.Get(); }

    [[nodiscard]] Ref<CommentReaction> Clone() const {
        auto copy = MakeRef<CommentReaction>();
        copy->ReactionType = ReactionType;
        for (const Ref<CommentReactionInfo>& info : *infos_)
            copy->infos_->Add(info->Clone());
        return copy;
    }

private:
    Ref<CommentReactionInfoCollection> infos_ = MakeRef<CommentReactionInfoCollection>();
};

class CommentReactionCollection : public Object {
public:
    void Add(Ref<CommentReaction> reaction) { items_.push_back(std::move(reaction)); }
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(items_.size()); }
    [[nodiscard]] auto begin() const noexcept { return items_.begin(); }
    [[nodiscard]] auto end() const noexcept { return items_.end(); }

    // A deep copy, for a cloned comment.
    [[nodiscard]] Ref<CommentReactionCollection> Clone() const {
        auto copy = MakeRef<CommentReactionCollection>();
        for (const Ref<CommentReaction>& reaction : items_)
            copy->Add(reaction->Clone());
        return copy;
    }

private:
    std::vector<Ref<CommentReaction>> items_;
};

}  // namespace Quiren::Tarnel
