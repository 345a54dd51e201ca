#include "model/styles/StyleIndex.h"

#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleConvertUtil.h"

namespace Quiren::Tarnel {

int32_t StyleIndex::StyleIdentifierToIstd(StyleIdentifier styleIdentifier) noexcept {
    auto sti = static_cast<int32_t>(styleIdentifier);
    if (sti >= 0 && sti <= 9)
        return sti;
    switch (styleIdentifier) {
        case StyleIdentifier::DefaultParagraphFont:
            return 10;
        case StyleIdentifier::TableNormal:
            return 11;
        case StyleIdentifier::NoList:
            return 12;
        default:
            return kNil;
    }
}

StyleIdentifier StyleIndex::BuiltInStyleNameEnglish(const String& name) {
    if (name.IsNull())
        return StyleIdentifier::User;
    return StyleConvertUtil::XmlToStyleIdentifier(StyleConvertUtil::StyleNameToXml(name));
}

void StyleIndex::ConvertToBuiltInStyle(Style& style, StyleIdentifier styleIdentifier, const Style* holder) {
    style.SetStyleIdentifier(static_cast<int32_t>(styleIdentifier), true);
    int32_t istd = StyleIdentifierToIstd(styleIdentifier);
    if (istd == kNil && holder)
        istd = holder->Istd();
    if (istd != kNil)
        style.SetIstd(istd, true);
}

void StyleIndex::ConvertToRegularStyle(Style& style, const Style* holder) {
    style.SetStyleIdentifier(static_cast<int32_t>(StyleIdentifier::User), true);
    if (holder)
        style.SetIstd(holder->Istd(), true);
    else if (IsIstdReserved(style.Istd()) && style.Collection())
        style.SetIstd(style.Collection()->GetNextFreeIstd(), true);
}

}  // namespace Quiren::Tarnel
