// A run of text with one formatting.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/Inline.h"

namespace Quiren::Tarnel {

class Run : public Inline {
public:
    // A run with empty text.
    explicit Run(DocumentBase* document) noexcept : Inline(document), text_(String::Empty()) {}
    // A null text raises ArgumentNullException ("text").
    Run(DocumentBase* document, const String& text);

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::Run; }
    bool Accept(DocumentVisitor& visitor) override { return VisitorActionToBool(visitor.VisitRun(this)); }
    [[nodiscard]] String GetText() const override { return text_; }
    [[nodiscard]] int32_t GetTextLength() const override { return text_.Length(); }

    [[nodiscard]] const String& Text() const noexcept { return text_; }
    // A null text raises ArgumentNullException ("value").
    void SetText(const String& value);

protected:
    Run(const Run& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new Run(*this)); }

private:
    String text_;  // never null
};

}  // namespace Quiren::Tarnel
