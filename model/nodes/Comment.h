// A comment: its block-level content stands where the comment is anchored. It is paired with its
// range markers by an id taken from the document's annotation counter; a reply names the id of
// the comment it answers. The rest of the comment's model comes with its own class's work.
#pragma once

#include <cstdint>

#include "model/nodes/InlineStory.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class Comment
    : public CompositeNodeOf<Comment, InlineStory, NodeType::Comment, &DocumentVisitor::VisitCommentStart,
                             &DocumentVisitor::VisitCommentEnd> {
public:
    // Takes the document's next annotation id.
    explicit Comment(DocumentBase* document);
    Comment(DocumentBase* document, int32_t id) : CompositeNodeOf(document, RunPr::Create()), id_(id) {}

    [[nodiscard]] int32_t Id() const noexcept { return id_; }
    [[nodiscard]] int32_t IdInternal() const noexcept { return id_; }
    void SetIdInternal(int32_t value) noexcept { id_ = value; }
    // The id of the comment this one answers; -1 for none.
    [[nodiscard]] int32_t ParentIdInternal() const noexcept { return parentId_; }
    void SetParentIdInternal(int32_t value) noexcept { parentId_ = value; }

    // InlineStory:
    Tarnel::StoryType StoryType() const override { return StoryType::Comments; }

protected:
    Comment(const Comment& other) = default;
    friend CompositeNodeOf;

private:
    int32_t id_ = 0;
    int32_t parentId_ = -1;
};

}  // namespace Quiren::Tarnel
