#include "model/markup/XmlMapping.h"

namespace Quiren::Tarnel::Markup {

namespace {

String OrEmpty(const String& text) {
    return text.IsNull() ? String(u"") : text;
}

}  // namespace

void XmlMapping::SetMapping(const String& storeItemId, const String& xpath, const String& prefixMappings) {
    storeItemId_ = OrEmpty(storeItemId);
    xpath_ = OrEmpty(xpath);
    prefixMappings_ = OrEmpty(prefixMappings);
}

bool XmlMapping::IsDocx15Extension(SdtType type) const noexcept {
    if (IsEmpty())
        return false;
    switch (type) {
        case SdtType::RichText:
        case SdtType::BuildingBlockGallery:
        case SdtType::DocPartObj:
        case SdtType::Citation:
        case SdtType::Checkbox:
        case SdtType::RepeatingSection:
        case SdtType::RepeatingSectionItem:
            return true;
        default:
            return false;
    }
}

void XmlMapping::Delete() {
    xpath_ = u"";
    prefixMappings_ = u"";
    storeItemId_ = u"";
    storeItemChecksum_ = u"";
}

Ref<XmlMapping> XmlMapping::Clone() const {
    auto copy = MakeRef<XmlMapping>();
    copy->xpath_ = xpath_;
    copy->prefixMappings_ = prefixMappings_;
    copy->storeItemId_ = storeItemId_;
    copy->storeItemChecksum_ = storeItemChecksum_;
    return copy;
}

}  // namespace Quiren::Tarnel::Markup
