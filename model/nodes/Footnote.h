// A footnote or endnote.
#pragma once

#include "model/nodes/InlineStory.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel::Notes {

class Footnote
    : public CompositeNodeOf<Footnote, InlineStory, NodeType::Footnote, &DocumentVisitor::VisitFootnoteStart,
                             &DocumentVisitor::VisitFootnoteEnd> {
public:
    explicit Footnote(DocumentBase* document) noexcept : CompositeNodeOf(document) {}

protected:
    Footnote(const Footnote& other) noexcept = default;
    friend CompositeNodeOf;
};

}  // namespace Quiren::Tarnel::Notes
