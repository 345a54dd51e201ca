// One entry of a document's font table.
// FIXME: only the name and the character set exist; the alternate name, family, pitch, PANOSE
// and embedded font data come with the document services.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Fonts {

class FontInfo final : public Object {
public:
    // The character set of a symbol font: its codes are not Unicode text.
    static constexpr int32_t kSymbolCharset = 2;

    explicit FontInfo(const String& name) : name_(name) {}

    [[nodiscard]] const String& Name() const noexcept { return name_; }
    // 0 (ANSI) when new.
    [[nodiscard]] int32_t Charset() const noexcept { return charset_; }
    void SetCharset(int32_t value) noexcept { charset_ = value; }

private:
    String name_;
    int32_t charset_ = 0;
};

}  // namespace Quiren::Tarnel::Fonts
