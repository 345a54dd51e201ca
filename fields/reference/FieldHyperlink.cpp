#include "fields/reference/FieldHyperlink.h"

#include "base/core/Format.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldUpdateAction.h"
#include "model/nodes/Inline.h"
#include "model/styles/Style.h"
#include "model/styles/StyleIdentifier.h"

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

Ref<FieldUpdateAction> FieldHyperlink::UpdateCore() {
    if (HasResult() && !IsErrorResult())
        return MakeRef<FieldUpdateAction>(FieldUpdateAction::Kind::DoNothing, String());
    const String text = GetHyperlinkText();
    if (!text.IsNull())
        return MakeRef<FieldUpdateAction>(FieldUpdateAction::Kind::ApplyResult, text);
    return MakeRef<FieldUpdateAction>(FieldUpdateAction::Kind::InsertErrorMessage,
                                      String(u"Error! Hyperlink reference not valid."));
}

void FieldHyperlink::BeforeUnlink() {
    FieldSeparator* separator = Separator();
    FieldEnd* end = End();
    if (!separator || !end)
        return;
    // The result in document order, up to the end (a walk, not a recursion).
    for (Node* node = separator->NextPreOrder(nullptr); node && node != end;
         node = node->NextPreOrder(nullptr)) {
        auto* inlineNode = dynamic_cast<Inline*>(node);
        if (!inlineNode)
            continue;
        Style* style = inlineNode->CharacterStyle();
        if (style && style->StyleIdentifier() == static_cast<int32_t>(StyleIdentifier::Hyperlink))
            inlineNode->RunPr()->Remove(RunPr::kIstd);
    }
}

}  // namespace Quiren::Tarnel::Fields
