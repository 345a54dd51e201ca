// A tab character whose stop is given by the character itself rather than by the paragraph's tab stops. Its
// node type stays SpecialChar; visitors see it through VisitAbsolutePositionTab.
#pragma once

#include "model/nodes/NodeClass.h"
#include "model/nodes/SpecialChar.h"

namespace Quiren::Tarnel {

class AbsolutePositionTab : public LeafNodeOf<AbsolutePositionTab, SpecialChar, NodeType::SpecialChar,
                                              &DocumentVisitor::VisitAbsolutePositionTab> {
public:
    explicit AbsolutePositionTab(DocumentBase* document) noexcept : LeafNodeOf(document, u'\t') {}

protected:
    AbsolutePositionTab(const AbsolutePositionTab& other) noexcept = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel
