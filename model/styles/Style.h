// A style of the document: for now only its index in the style table and its name, which the
// node tree and the word utilities read. The styles subsystem completes it.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel {

class Style : public Object {
public:
    static Ref<Style> Create(int32_t istd, const String& name) { return Ref<Style>(new Style(istd, name)); }

    // The style index (istd) in the document's style table.
    [[nodiscard]] int32_t Istd() const noexcept { return istd_; }
    [[nodiscard]] const String& Name() const noexcept { return name_; }

protected:
    Style(int32_t istd, const String& name) : istd_(istd), name_(name) {}

private:
    int32_t istd_ = 0;
    String name_;
};

}  // namespace Quiren::Tarnel
