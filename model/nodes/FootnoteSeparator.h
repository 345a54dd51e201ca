// A footnote or endnote separator story: a System node kept by the document (not in its tree)
// whose children are the separator's paragraphs. It accepts anything and is walked without
// start or end visits.
#pragma once

#include "model/nodes/FootnoteSeparatorType.h"
#include "model/nodes/Story.h"

namespace Quiren::Tarnel::Notes {

class FootnoteSeparator : public Story {
public:
    FootnoteSeparator(DocumentBase* document, FootnoteSeparatorType separatorType);

    [[nodiscard]] FootnoteSeparatorType SeparatorType() const noexcept { return separatorType_; }
    // Whether the separator is as a word processor makes it: a single paragraph whose own
    // formatting adds nothing to what it inherits, apart from style Normal, no space after, single
    // line spacing and revision-save and logical-layout marks. Its text is not looked at.
    [[nodiscard]] bool IsDefault() const;

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::System; }
    bool Accept(DocumentVisitor& visitor) override { return AcceptChildren(visitor); }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor&) override { return VisitorAction::Continue; }
    VisitorAction AcceptEnd(DocumentVisitor&) override { return VisitorAction::Continue; }
    bool CanInsert(const Node*) const override { return true; }
    // Story: story types 12 to 17.
    Tarnel::StoryType StoryType() const override { return storyType_; }

protected:
    FootnoteSeparator(const FootnoteSeparator& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new FootnoteSeparator(*this)); }

private:
    FootnoteSeparatorType separatorType_;
    Tarnel::StoryType storyType_;
};

}  // namespace Quiren::Tarnel::Notes
