#include "model/fonts/EmbeddedFont.h"

namespace Quiren::Tarnel::Fonts {

Ref<EmbeddedFont> EmbeddedFont::GetAsOpenType() {
    if (!HasData() || format_ != EmbeddedFontFormat::OpenType)
        return nullptr;
    return Ref<EmbeddedFont>(this);
}

Ref<EmbeddedFont> EmbeddedFont::GetAsEot(const String&) {
    if (!HasData() || format_ != EmbeddedFontFormat::EmbeddedOpenType)
        return nullptr;
    return Ref<EmbeddedFont>(this);
}

}  // namespace Quiren::Tarnel::Fonts
