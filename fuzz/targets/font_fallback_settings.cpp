// A font fallback settings file, read, asked for each rule's check and written again.
#include "fuzz/FuzzStreams.h"
#include "text/fontsources/FontFallbackSettingsCore.h"

using namespace Quiren;

QUIREN_FUZZ_TARGET(font_fallback_settings) {
    Ref<FontFallbackSettingsCore> settings = FontFallbackSettingsCore::LoadXml(*Fuzz::StreamOver(input));
    for (const FontFallbackRule& rule : settings->Rules())
        (void)rule.Check(u"Arial", 0x41);
    auto out = MemoryStream::Create();
    settings->SaveXml(*out);
}
