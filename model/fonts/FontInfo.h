// One entry of a document's font table: the font's name and the alternate name a document may
// give it.
//
// FIXME: a stand-in holding the names only; the family, pitch, character set, panose, signature
// and embedded fonts come with the document services.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Fonts {

class FontInfo final : public Object {
public:
    explicit FontInfo(const String& name) : name_(name) {}

    [[nodiscard]] const String& Name() const noexcept { return name_; }
    // Empty when the font has none.
    [[nodiscard]] const String& AltName() const noexcept { return altName_; }
    void SetAltName(const String& value) { altName_ = value.IsNull() ? String(u"") : value; }

private:
    String name_;
    String altName_ = String(u"");
};

}  // namespace Quiren::Tarnel::Fonts
