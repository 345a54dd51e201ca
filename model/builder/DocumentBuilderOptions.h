// What a document builder reads when it starts a table or inserts HTML into a content control.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel {

class DocumentBuilderOptions : public Object {
public:
    DocumentBuilderOptions() noexcept = default;

    // When false, ending a table gives the paragraph after it the builder's current font.
    [[nodiscard]] bool ContextTableFormatting() const noexcept { return contextTableFormatting_; }
    void SetContextTableFormatting(bool value) noexcept { contextTableFormatting_ = value; }
    // When false, HTML inserted into a combo box, date or plain-text control becomes plain text.
    [[nodiscard]] bool DesignMode() const noexcept { return designMode_; }
    void SetDesignMode(bool value) noexcept { designMode_ = value; }

private:
    bool contextTableFormatting_ = true;
    bool designMode_ = false;
};

}  // namespace Quiren::Tarnel
