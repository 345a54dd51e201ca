// The HYPERLINK field: typed access to its code (the address is the first argument; "\l"
// sub-address, "\o" screen tip, "\t" target frame, "\s" document location take arguments; "\m" image
// map, "\n" new window, "\h" no history are flags) and the switch table the code parser uses. It
// keeps no state: every property reads or rewrites the field's parsed code, so a string property
// is null when that switch or argument is missing and storing null removes it.
//
// Updating gives a field without a result (or with an error result) the text of its address and
// sub-address; unlinking takes the Hyperlink character style off the result.
//
// FIXME: the result format appliers (the Hyperlink style on an updated result, the old result's
// formatting on a directly written one) wait for the update engine's result formatting.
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

    // The result text begins with "Error!" (exact case).
    [[nodiscard]] bool IsErrorResult() { return Result().StartsWith(u"Error!"); }

    // Field:
    // An existing result that is no error stays; otherwise the hyperlink text, or the error
    // "Error! Hyperlink reference not valid." without address and sub-address.
    [[nodiscard]] Ref<FieldUpdateAction> UpdateCore() override;
    // Result runs in the Hyperlink character style lose it; other styles and direct formatting stay.
    void BeforeUnlink() override;
    // A result written outside an update keeps the old result's look.
    [[nodiscard]] bool NeedStoreOldResultNodes() override {
        return !IsUpdating() || Field::NeedStoreOldResultNodes();
    }

    // IFieldCodeTokenInfoProvider: "\l", "\o", "\s", "\t" take an argument; "\h", "\m", "\n" are
    // flags; anything else is no switch of this field.
    [[nodiscard]] FieldSwitchType GetSwitchType(const String& switchName) const override;
};

}  // namespace Quiren::Tarnel::Fields
