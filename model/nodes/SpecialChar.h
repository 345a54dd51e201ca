// One special character (a break, a cell mark, a field character, ...).
#pragma once

#include "model/nodes/Inline.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class SpecialChar
    : public LeafNodeOf<SpecialChar, Inline, NodeType::SpecialChar, &DocumentVisitor::VisitSpecialChar> {
public:
    SpecialChar(DocumentBase* document, char16_t character) : LeafNodeOf(document), char_(character) {}
    // ArgumentNullException ("runPr") for null.
    SpecialChar(DocumentBase* document, char16_t character, Ref<Tarnel::RunPr> runPr)
        : LeafNodeOf(document, std::move(runPr)), char_(character) {}
    [[nodiscard]] String GetText() const override { return String(&char_, 1); }
    [[nodiscard]] int32_t GetTextLength() const override { return 1; }

    [[nodiscard]] char16_t Char() const noexcept { return char_; }

protected:
    SpecialChar(const SpecialChar& other) = default;
    friend LeafNodeOf;

private:
    char16_t char_;
};

}  // namespace Quiren::Tarnel
