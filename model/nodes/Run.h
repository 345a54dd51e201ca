// A run of text with one formatting.
#pragma once

#include "model/nodes/Inline.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class Run : public LeafNodeOf<Run, Inline, NodeType::Run, &DocumentVisitor::VisitRun> {
public:
    // A run with empty text.
    explicit Run(DocumentBase* document) noexcept : LeafNodeOf(document), text_(String::Empty()) {}
    // A null text raises ArgumentNullException ("text").
    Run(DocumentBase* document, const String& text);
    [[nodiscard]] String GetText() const override { return text_; }
    [[nodiscard]] int32_t GetTextLength() const override { return text_.Length(); }

    [[nodiscard]] const String& Text() const noexcept { return text_; }
    // A null text raises ArgumentNullException ("value").
    void SetText(const String& value);

protected:
    Run(const Run& other) noexcept = default;
    friend LeafNodeOf;

private:
    String text_;  // never null
};

}  // namespace Quiren::Tarnel
