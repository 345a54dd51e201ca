// The parts of a HYPERLINK field code: the address (first argument) and the sub-address ("\l"),
// screen tip ("\o"), target frame ("\t", or "_blank" for "\n"), document location ("\s") and the
// no-history flag ("\h"). A plain value; its strings are never null.
//
// FIXME: stand-in until the HYPERLINK field: parses the code text only; building code text and
// splitting a combined address come with it.
#pragma once

#include "base/core/String.h"

namespace Quiren::Tarnel::Fields {

class FieldBundle;

class FieldCodeHyperlink {
public:
    FieldCodeHyperlink() = default;

    // Never fails: a part that cannot be found is empty (or false). Quotes are removed and escapes
    // decoded; nothing else is converted ("%22" stays).
    [[nodiscard]] static FieldCodeHyperlink Parse(const String& fieldCode);
    // The code of the bundle's field, nested fields contributing their codes.
    [[nodiscard]] static FieldCodeHyperlink Parse(const FieldBundle& bundle);

    [[nodiscard]] const String& Address() const noexcept { return address_; }
    void SetAddress(const String& value) { address_ = OrEmpty(value); }
    [[nodiscard]] const String& SubAddress() const noexcept { return subAddress_; }
    void SetSubAddress(const String& value) { subAddress_ = OrEmpty(value); }
    [[nodiscard]] const String& ScreenTip() const noexcept { return screenTip_; }
    void SetScreenTip(const String& value) { screenTip_ = OrEmpty(value); }
    [[nodiscard]] const String& Target() const noexcept { return target_; }
    void SetTarget(const String& value) { target_ = OrEmpty(value); }
    [[nodiscard]] const String& DocLocation() const noexcept { return docLocation_; }
    void SetDocLocation(const String& value) { docLocation_ = OrEmpty(value); }
    [[nodiscard]] bool NoHistory() const noexcept { return noHistory_; }
    void SetNoHistory(bool value) noexcept { noHistory_ = value; }
    // The link points into the same document: the address begins with "#".
    [[nodiscard]] bool IsSubAddressOnly() const noexcept { return address_.StartsWith(u"#"); }

private:
    static String OrEmpty(const String& value) { return value.IsNull() ? String(u"") : value; }

    String address_ = String(u"");
    String subAddress_ = String(u"");
    String screenTip_ = String(u"");
    String target_ = String(u"");
    String docLocation_ = String(u"");
    bool noHistory_ = false;
};

}  // namespace Quiren::Tarnel::Fields
