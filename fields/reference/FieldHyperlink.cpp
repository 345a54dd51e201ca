#include "fields/reference/FieldHyperlink.h"

#include "base/core/Format.h"

namespace Quiren::Tarnel::Fields {

FieldSwitchType FieldHyperlink::GetSwitchType(const String& switchName) const {
    if (switchName.Length() != 2 || switchName[0] != u'\\')
        return FieldSwitchType::None;
    switch (switchName[1]) {
        case u'l':
        case u'o':
        case u's':
        case u't':
            return FieldSwitchType::WithArgument;
        case u'h':
        case u'm':
        case u'n':
            return FieldSwitchType::Flag;
        default:
            return FieldSwitchType::None;
    }
}

String FieldHyperlink::TrimAddressScheme(const String& address, std::u16string_view scheme) {
    if (address.IsEmpty() || !address.StartsWith(scheme))
        return address;
    const int32_t length = static_cast<int32_t>(scheme.size());
    if (address.Length() <= length || address[length] != u':')
        return address;
    return address.Substring(length + 1);
}

String FieldHyperlink::GetAddressSchemeAware() {
    return TrimAddressScheme(Address(), u"url");
}

Ref<URI> FieldHyperlink::HRef() {
    return URI::Create(GetAddressSchemeAware(), SubAddress());
}

String FieldHyperlink::GetHyperlinkText() {
    const String address = GetAddressSchemeAware();
    const String subAddress = SubAddress();
    if (!address.IsEmpty() && !subAddress.IsEmpty())
        return ::Quiren::Format(u"{0} - {1}", address, subAddress);
    if (!address.IsEmpty())
        return address;
    return subAddress.IsEmpty() ? String() : subAddress;
}

}  // namespace Quiren::Tarnel::Fields
