// One entry of a document's font table.
// FIXME: only the name, the alternate name and the character set exist; the family, pitch,
// PANOSE and embedded font data come with the document services.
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
    // Empty when the font has none; null is kept as empty.
    [[nodiscard]] const String& AltName() const noexcept { return altName_; }
    void SetAltName(const String& value) { altName_ = value.IsNull() ? String(u"") : value; }
    // 0 (ANSI) when new.
    [[nodiscard]] int32_t Charset() const noexcept { return charset_; }
    void SetCharset(int32_t value) noexcept { charset_ = value; }

private:
    String name_;
    String altName_ = String(u"");
    int32_t charset_ = 0;
};

}  // namespace Quiren::Tarnel::Fonts
