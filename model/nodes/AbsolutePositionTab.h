// A tab character whose stop is given by the character itself rather than by the paragraph's tab stops. Its
// node type stays SpecialChar; visitors see it through VisitAbsolutePositionTab.
#pragma once

#include "base/core/Enum.h"
#include "model/nodes/NodeClass.h"
#include "model/nodes/SpecialChar.h"

namespace Quiren::Tarnel {

#define QUIREN_ABSOLUTE_POSITION_TAB_ALIGNMENT(X) X(Left, 0) X(Center, 1) X(Right, 2)
QUIREN_ENUM(AbsolutePositionTabAlignment, QUIREN_ABSOLUTE_POSITION_TAB_ALIGNMENT)
#define QUIREN_ABSOLUTE_POSITION_TAB_LEADER_CHAR(X) \
    X(Dot, 0) X(Hyphen, 1) X(MiddleDot, 2) X(None, 3) X(Underscore, 4)
QUIREN_ENUM(AbsolutePositionTabLeaderChar, QUIREN_ABSOLUTE_POSITION_TAB_LEADER_CHAR)
#define QUIREN_ABSOLUTE_POSITION_TAB_POSITIONING_BASE(X) X(Indent, 0) X(Margin, 1)
QUIREN_ENUM(AbsolutePositionTabPositioningBase, QUIREN_ABSOLUTE_POSITION_TAB_POSITIONING_BASE)

class AbsolutePositionTab : public LeafNodeOf<AbsolutePositionTab, SpecialChar, NodeType::SpecialChar,
                                              &DocumentVisitor::VisitAbsolutePositionTab> {
public:
    explicit AbsolutePositionTab(DocumentBase* document) : LeafNodeOf(document, u'\t') {}
    // ArgumentNullException ("runPr") for null.
    AbsolutePositionTab(DocumentBase* document, Ref<Tarnel::RunPr> runPr)
        : LeafNodeOf(document, u'\t', std::move(runPr)) {}

    [[nodiscard]] AbsolutePositionTabAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(AbsolutePositionTabAlignment value) noexcept { alignment_ = value; }
    [[nodiscard]] AbsolutePositionTabLeaderChar LeaderChar() const noexcept { return leaderChar_; }
    void SetLeaderChar(AbsolutePositionTabLeaderChar value) noexcept { leaderChar_ = value; }
    [[nodiscard]] AbsolutePositionTabPositioningBase PositioningBase() const noexcept {
        return positioningBase_;
    }
    void SetPositioningBase(AbsolutePositionTabPositioningBase value) noexcept { positioningBase_ = value; }

protected:
    AbsolutePositionTab(const AbsolutePositionTab& other) = default;
    friend LeafNodeOf;

private:
    AbsolutePositionTabAlignment alignment_ = AbsolutePositionTabAlignment::Left;
    AbsolutePositionTabLeaderChar leaderChar_ = AbsolutePositionTabLeaderChar::None;
    AbsolutePositionTabPositioningBase positioningBase_ = AbsolutePositionTabPositioningBase::Margin;
};

}  // namespace Quiren::Tarnel
