#include "model/styles/StyleIndex.h"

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

}  // namespace Quiren::Tarnel
