#include "fields/reference/FieldCodeHyperlink.h"

#include "base/core/Exceptions.h"
#include "base/core/StringBuilder.h"
#include "base/util/UriUtil.h"
#include "fields/core/FieldBundle.h"
#include "fields/core/FieldCode.h"
#include "fields/core/FieldCodeUpdater.h"
#include "fields/reference/FieldHyperlink.h"
#include "model/nodes/WordUtil.h"

namespace Quiren::Tarnel::Fields {

namespace {

// The switch, a blank, the value quoted and escaped as a field argument, a blank.
void AppendSwitch(StringBuilder& code, std::u16string_view name, const String& argument) {
    if (argument.IsEmpty())
        return;
    code.Append(name).Append(u' ').Append(FieldCodeUpdater::EncodeArgument(argument, true)).Append(u' ');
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
    if (address_.IsEmpty() || address_.IndexOf(u'#') < 0)
        return;
    subAddress_ = UriUtil::GetSubAddress(address_);
    address_ = UriUtil::GetAddress(address_);
}

String FieldCodeHyperlink::ToFieldCodeString() const {
    StringBuilder code;
    code.Append(u" HYPERLINK ");
    if (!address_.IsEmpty())
        code.Append(WordUtil::EncodeMSWordUri(address_)).Append(u' ');
    AppendSwitch(code, u"\\l", subAddress_);
    AppendSwitch(code, u"\\o", screenTip_);
    AppendSwitch(code, u"\\t", target_);
    AppendSwitch(code, u"\\s", docLocation_);
    if (noHistory_)
        code.Append(u" \\h ");
    return code.ToString();
}

FieldCodeHyperlink FieldCodeHyperlink::Parse(const String& fieldCode) {
    const FieldHyperlink provider;
    Ref<FieldCode> code = FieldCode::Create(fieldCode, &provider);
    FieldCodeHyperlink result;
    result.SetAddress(code->GetArgumentAsString(0));
    result.SetSubAddress(code->GetSwitchArgumentAsString(u"\\l"));
    result.SetScreenTip(code->GetSwitchArgumentAsString(u"\\o"));
    result.SetTarget(code->GetSwitchArgumentAsString(u"\\t"));
    if (result.Target().IsEmpty() && code->HasSwitch(u"\\n"))
        result.SetTarget(u"_blank");
    result.SetDocLocation(code->GetSwitchArgumentAsString(u"\\s"));
    result.SetNoHistory(code->HasSwitch(u"\\h"));
    return result;
}

FieldCodeHyperlink FieldCodeHyperlink::Parse(const FieldBundle& bundle) {
    if (bundle.FieldType() != FieldType::FieldHyperlink)
        throw InvalidCastException();
    Ref<Field> field = bundle.GetField();
    Ref<FieldHyperlink> hyperlink(dynamic_cast<FieldHyperlink*>(field.Get()));
    if (!hyperlink)
        hyperlink = MakeRef<FieldHyperlink>(bundle);
    FieldCodeHyperlink result;
    result.SetAddress(hyperlink->Address());
    result.SetSubAddress(hyperlink->SubAddress());
    result.SetScreenTip(hyperlink->ScreenTip());
    result.SetTarget(hyperlink->Target());
    if (result.Target().IsEmpty() && hyperlink->OpenInNewWindow())
        result.SetTarget(u"_blank");
    result.SetDocLocation(hyperlink->DocLocation());
    result.SetNoHistory(hyperlink->NoHistory());
    return result;
}

}  // namespace Quiren::Tarnel::Fields
