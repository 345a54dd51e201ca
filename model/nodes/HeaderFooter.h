// A header or footer story of a section.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/Story.h"

namespace Quiren::Tarnel {

class HeaderFooter : public Story {
public:
    HeaderFooter(DocumentBase* document, Tarnel::HeaderFooterType headerFooterType) noexcept
        : Story(document), headerFooterType_(headerFooterType) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::HeaderFooter; }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor& visitor) override { return visitor.VisitHeaderFooterStart(this); }
    VisitorAction AcceptEnd(DocumentVisitor& visitor) override { return visitor.VisitHeaderFooterEnd(this); }
    [[nodiscard]] Tarnel::HeaderFooterType HeaderFooterType() const noexcept { return headerFooterType_; }
    // Story: the header and footer kinds map one to one onto story types 6 to 11.
    Tarnel::StoryType StoryType() const override {
        return static_cast<Tarnel::StoryType>(static_cast<int32_t>(headerFooterType_) + 6);
    }

protected:
    HeaderFooter(const HeaderFooter& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new HeaderFooter(*this)); }

private:
    Tarnel::HeaderFooterType headerFooterType_;
};

}  // namespace Quiren::Tarnel
