// The document's options for its fields. Owned by the document, to which it forwards its reference
// count.
//
// FIXME: stand-in until the field update engine: only whether updates write bidirectional text.
#pragma once

#include "base/core/OwnedObject.h"

namespace Quiren::Tarnel {
class Document;
}

namespace Quiren::Tarnel::Fields {

class FieldOptions : public OwnedObject {
public:
    // Whether field results are written with right-to-left text handled; false by default.
    [[nodiscard]] bool IsBidiTextSupportedOnUpdate() const noexcept { return isBidiTextSupportedOnUpdate_; }
    void SetIsBidiTextSupportedOnUpdate(bool value) noexcept { isBidiTextSupportedOnUpdate_ = value; }

private:
    friend class Tarnel::Document;
    explicit FieldOptions(const Object* owner) noexcept : OwnedObject(owner) {}

    bool isBidiTextSupportedOnUpdate_ = false;
};

}  // namespace Quiren::Tarnel::Fields
