// A header or footer story of a section.
#pragma once

#include "model/nodes/NodeClass.h"
#include "model/nodes/Story.h"

namespace Quiren::Tarnel {

class HeaderFooter : public CompositeNodeOf<HeaderFooter, Story, NodeType::HeaderFooter,
                                            &DocumentVisitor::VisitHeaderFooterStart,
                                            &DocumentVisitor::VisitHeaderFooterEnd> {
public:
    HeaderFooter(DocumentBase* document, Tarnel::HeaderFooterType headerFooterType) noexcept
        : CompositeNodeOf(document), headerFooterType_(headerFooterType) {}
    [[nodiscard]] Tarnel::HeaderFooterType HeaderFooterType() const noexcept { return headerFooterType_; }
    // Story: the header and footer kinds map one to one onto story types 6 to 11.
    Tarnel::StoryType StoryType() const override {
        return static_cast<Tarnel::StoryType>(static_cast<int32_t>(headerFooterType_) + 6);
    }

protected:
    HeaderFooter(const HeaderFooter& other) noexcept = default;
    friend CompositeNodeOf;

private:
    Tarnel::HeaderFooterType headerFooterType_;
};

}  // namespace Quiren::Tarnel
