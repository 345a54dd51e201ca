#include "fields/core/FieldCodeHyperlink.h"

#include "base/core/StringBuilder.h"
#include "fields/core/FieldBundle.h"
#include "fields/core/FieldCodeTextInternal.h"

namespace Quiren::Tarnel::Fields {

namespace {

// A blank, then the value in quotes with its backslashes and quotes escaped.
void AppendQuoted(StringBuilder& code, const String& value) {
    code.Append(u" \"");
    for (int32_t i = 0; i < value.Length(); ++i) {
        if (value[i] == u'\\' || value[i] == u'"')
            code.Append(u'\\');
        code.Append(value[i]);
    }
    code.Append(u'"');
}

void AppendSwitch(StringBuilder& code, char16_t letter, const String& argument) {
    if (argument.IsEmpty())
        return;
    code.Append(u" \\");
    code.Append(letter);
    AppendQuoted(code, argument);
}

}  // namespace

FieldCodeHyperlink::FieldCodeHyperlink(const String& address, const String& subAddress,
                                       const String& screenTip, const String& target,
                                       const String& docLocation, bool noHistory)
    : address_(OrEmpty(address).Replace(u"\"", u"%22")),
      subAddress_(OrEmpty(subAddress)),
      screenTip_(OrEmpty(screenTip)),
      target_(OrEmpty(target)),
      docLocation_(OrEmpty(docLocation)),
      noHistory_(noHistory) {}

void FieldCodeHyperlink::NormalizeAddressAndSubAddress() {
    const int32_t hash = address_.IndexOf(u'#');
    if (hash < 0)
        return;
    subAddress_ = address_.Substring(hash + 1);
    address_ = address_.Substring(0, hash);
}

String FieldCodeHyperlink::ToFieldCodeString() const {
    StringBuilder code;
    code.Append(u" HYPERLINK");
    if (!address_.IsEmpty())
        AppendQuoted(code, address_);
    AppendSwitch(code, u'l', subAddress_);
    AppendSwitch(code, u'o', screenTip_);
    AppendSwitch(code, u't', target_);
    AppendSwitch(code, u's', docLocation_);
    if (noHistory_)
        code.Append(u" \\h");
    code.Append(u' ');
    return code.ToString();
}

FieldCodeHyperlink FieldCodeHyperlink::Parse(const String& fieldCode) {
    // "\m" (image map), "\n" and "\h" take no argument.
    const Detail::FieldCodeText code(fieldCode, u"lots");
    FieldCodeHyperlink result;
    result.SetAddress(code.FirstArgument());
    result.SetSubAddress(code.SwitchArgument(u'l'));
    result.SetScreenTip(code.SwitchArgument(u'o'));
    result.SetTarget(code.SwitchArgument(u't'));
    if (result.Target().IsEmpty() && code.HasSwitch(u'n'))
        result.SetTarget(u"_blank");
    result.SetDocLocation(code.SwitchArgument(u's'));
    result.SetNoHistory(code.HasSwitch(u'h'));
    return result;
}

FieldCodeHyperlink FieldCodeHyperlink::Parse(const FieldBundle& bundle) {
    return Parse(bundle.GetFieldCode());
}

}  // namespace Quiren::Tarnel::Fields
