// The parts of a HYPERLINK field code: the address (first argument) and the sub-address ("\l"),
// screen tip ("\o"), target frame ("\t", or "_blank" for "\n"), document location ("\s") and the
// no-history flag ("\h"). A plain value; its strings are never null. The one place where HYPERLINK
// code text is read into its parts (with the field code parser and the HYPERLINK switch table) and
// built from them.
#pragma once

#include "base/core/String.h"

namespace Quiren::Tarnel::Fields {

class FieldBundle;

class FieldCodeHyperlink {
public:
    FieldCodeHyperlink() = default;
    // Each double quotation mark of the address becomes "%22" (a quote would end the argument).
    FieldCodeHyperlink(const String& address, const String& subAddress, const String& screenTip,
                       const String& target, const String& docLocation, bool noHistory);

    // Never fails: a part that cannot be found is empty (or false). Quotes are removed and escapes
    // decoded; nothing else is converted ("%22" stays).
    [[nodiscard]] static FieldCodeHyperlink Parse(const String& fieldCode);
    // The parts of the bundle's HYPERLINK field (nested fields give their results); another field
    // type raises InvalidCastException.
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
    // An address holding "#" keeps the text before the first one; the text after it, without
    // trailing apostrophes and double quotes, becomes the sub-address.
    void NormalizeAddressAndSubAddress();
    // " HYPERLINK ", the address in quotes with its backslashes doubled and a blank, then "\l", "\o",
    // "\t", "\s" (those not empty) each followed by a blank, its argument quoted and escaped and a
    // blank, and " \h " for no history. Parse gives the parts back (an address must hold no quote).
    [[nodiscard]] String ToFieldCodeString() const;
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
