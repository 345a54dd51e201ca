// A header or footer story of a section. An empty one is linked to the previous section: its
// content is taken from the nearest earlier section whose story of that kind has content.
#pragma once

#include "model/nodes/NodeClass.h"
#include "model/nodes/Story.h"

namespace Quiren::Tarnel {

class HeaderFooter : public CompositeNodeOf<HeaderFooter, Story, NodeType::HeaderFooter,
                                            &DocumentVisitor::VisitHeaderFooterStart,
                                            &DocumentVisitor::VisitHeaderFooterEnd> {
public:
    // A type outside 0-5 raises InvalidOperationException "Unknown header or footer type.".
    HeaderFooter(DocumentBase* document, Tarnel::HeaderFooterType headerFooterType);
    [[nodiscard]] Tarnel::HeaderFooterType HeaderFooterType() const noexcept { return headerFooterType_; }
    [[nodiscard]] bool IsHeader() const noexcept {
        return headerFooterType_ == HeaderFooterType::HeaderPrimary ||
               headerFooterType_ == HeaderFooterType::HeaderFirst ||
               headerFooterType_ == HeaderFooterType::HeaderEven;
    }
    // The parent section, or null when detached.
    [[nodiscard]] Section* ParentSection() const;
    // True while the story has no children. Setting true removes every child; setting false gives
    // an empty story one empty paragraph and leaves content alone.
    [[nodiscard]] bool IsLinkedToPrevious() const noexcept { return !HasChildNodes(); }
    void SetIsLinkedToPrevious(bool value);

    // Story: the header and footer kinds map one to one onto story types 6 to 11.
    Tarnel::StoryType StoryType() const override { return storyType_; }

protected:
    HeaderFooter(const HeaderFooter& other) noexcept = default;
    friend CompositeNodeOf;

private:
    Tarnel::HeaderFooterType headerFooterType_;
    Tarnel::StoryType storyType_;
};

}  // namespace Quiren::Tarnel
