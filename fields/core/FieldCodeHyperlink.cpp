#include "fields/core/FieldCodeHyperlink.h"

#include "fields/core/FieldBundle.h"
#include "fields/core/FieldCodeTextInternal.h"

namespace Quiren::Tarnel::Fields {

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
