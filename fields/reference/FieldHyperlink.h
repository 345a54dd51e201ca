// The HYPERLINK field: typed access to its code (the address is the first argument; "\l"
// sub-address, "\o" screen tip, "\t" target frame, "\s" document location take arguments; "\m" image
// map, "\n" new window, "\h" no history are flags) and the switch table the code parser uses. It
// keeps no state: every property reads or rewrites the field's parsed code, so a string property
// is null when its part is missing and storing null removes the part.
//
// FIXME: the update behaviour (result text from address and sub-address, the Hyperlink character
// style on results and its removal on unlink) waits for the field update engine's virtual
// operations.
#pragma once

#include "base/util/URI.h"
#include "fields/core/Field.h"
#include "fields/core/IFieldCodeTokenInfoProvider.h"

namespace Quiren::Tarnel::Fields {

class FieldHyperlink : public Field, public IFieldCodeTokenInfoProvider {
public:
    // Bound to no field characters: a switch provider for codes held as text.
    FieldHyperlink() : Field(FieldBundle()) {}
    explicit FieldHyperlink(FieldBundle bundle) : Field(std::move(bundle)) {}

    [[nodiscard]] String Address() { return FieldCodeCache()->GetArgumentAsString(0); }
    void SetAddress(const String& value) { FieldCodeCache()->SetArgument(0, value); }
    [[nodiscard]] String SubAddress() { return FieldCodeCache()->GetSwitchArgumentAsString(u"\\l"); }
    void SetSubAddress(const String& value) { FieldCodeCache()->SetSwitch(u"\\l", value); }
    [[nodiscard]] bool IsImageMap() { return FieldCodeCache()->HasSwitch(u"\\m"); }
    void SetIsImageMap(bool value) { FieldCodeCache()->SetSwitch(u"\\m", value); }
    [[nodiscard]] bool OpenInNewWindow() { return FieldCodeCache()->HasSwitch(u"\\n"); }
    void SetOpenInNewWindow(bool value) { FieldCodeCache()->SetSwitch(u"\\n", value); }
    [[nodiscard]] String ScreenTip() { return FieldCodeCache()->GetSwitchArgumentAsString(u"\\o"); }
    void SetScreenTip(const String& value) { FieldCodeCache()->SetSwitch(u"\\o", value); }
    [[nodiscard]] String Target() { return FieldCodeCache()->GetSwitchArgumentAsString(u"\\t"); }
    void SetTarget(const String& value) { FieldCodeCache()->SetSwitch(u"\\t", value); }
    [[nodiscard]] String DocLocation() { return FieldCodeCache()->GetSwitchArgumentAsString(u"\\s"); }
    [[nodiscard]] bool NoHistory() { return FieldCodeCache()->HasSwitch(u"\\h"); }

    // The address without a leading lower-case "url:" (compared exactly).
    [[nodiscard]] String GetAddressSchemeAware();
    [[nodiscard]] Ref<URI> HRef();
    // "address - sub-address" when both are there, the one present otherwise, null without either.
    [[nodiscard]] String GetHyperlinkText();
    // Removes `scheme` and its colon from the start of the address (exact comparison).
    [[nodiscard]] static String TrimAddressScheme(const String& address, std::u16string_view scheme);

    // IFieldCodeTokenInfoProvider: "\l", "\o", "\s", "\t" take an argument; "\h", "\m", "\n" are
    // flags; anything else is no switch of this field.
    [[nodiscard]] FieldSwitchType GetSwitchType(const String& switchName) const override;
};

}  // namespace Quiren::Tarnel::Fields
