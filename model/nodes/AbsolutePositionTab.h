// A tab character whose stop is given by the character itself rather than by the paragraph's
// tab stops. Its node type stays SpecialChar; visitors see it through VisitAbsolutePositionTab.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/SpecialChar.h"

namespace Quiren::Tarnel {

class AbsolutePositionTab : public SpecialChar {
public:
    explicit AbsolutePositionTab(DocumentBase* document) noexcept : SpecialChar(document, u'\t') {}

    // Node:
    bool Accept(DocumentVisitor& visitor) override { return VisitorActionToBool(visitor.VisitAbsolutePositionTab(this)); }

protected:
    AbsolutePositionTab(const AbsolutePositionTab& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new AbsolutePositionTab(*this)); }
};

}  // namespace Quiren::Tarnel
