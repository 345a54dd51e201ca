// One special character (a break, a cell mark, a field character, ...).
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/Inline.h"

namespace Quiren::Tarnel {

class SpecialChar : public Inline {
public:
    SpecialChar(DocumentBase* document, char16_t character) noexcept : Inline(document), char_(character) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::SpecialChar; }
    bool Accept(DocumentVisitor& visitor) override { return VisitorActionToBool(visitor.VisitSpecialChar(this)); }
    [[nodiscard]] String GetText() const override { return String(&char_, 1); }
    [[nodiscard]] int32_t GetTextLength() const override { return 1; }

    [[nodiscard]] char16_t Char() const noexcept { return char_; }

protected:
    SpecialChar(const SpecialChar& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new SpecialChar(*this)); }

private:
    char16_t char_;
};

}  // namespace Quiren::Tarnel
