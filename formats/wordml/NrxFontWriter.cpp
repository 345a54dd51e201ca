#include "formats/wordml/NrxFontWriter.h"

#include "formats/wordml/NrxXmlBuilder.h"
#include "model/fonts/FontInfo.h"

namespace Quiren::Tarnel::WordML {

void NrxFontWriter::WriteAltName(const Fonts::FontInfo& fontInfo, NrxXmlBuilder& builder) {
    const String& altName = fontInfo.AltName();
    if (String::IsNullOrEmpty(altName))
        return;
    // Names read from binary files can carry what followed the terminator.
    const int32_t end = altName.IndexOf(u'\0');
    builder.WriteVal(u"w:altName", end < 0 ? altName : altName.Substring(0, end));
}

}  // namespace Quiren::Tarnel::WordML
