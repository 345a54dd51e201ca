#include "fields/core/FieldCodeIncludePicture.h"

#include "fields/core/FieldBundle.h"
#include "fields/core/FieldCode.h"

namespace Quiren::Tarnel::Fields {

namespace {

// "\c" names a graphics filter; "\d" asks for a link only; "\x" and "\y" are flags.
class IncludePictureSwitches final : public IFieldCodeTokenInfoProvider {
public:
    FieldSwitchType GetSwitchType(const String& name) const override {
        if (name == u"\\c")
            return FieldSwitchType::WithArgument;
        if (name == u"\\d" || name == u"\\x" || name == u"\\y")
            return FieldSwitchType::Flag;
        return FieldSwitchType::None;
    }
};

}  // namespace

FieldCodeIncludePicture FieldCodeIncludePicture::Parse(const FieldBundle& bundle) {
    const IncludePictureSwitches switches;
    Ref<FieldCode> code = FieldCode::Create(bundle.GetFieldCode(), &switches);
    FieldCodeIncludePicture result;
    result.SetSourceFullName(code->GetArgumentAsString(0, true, true));
    result.SetIsLinkOnly(code->HasSwitch(u"\\d"));
    return result;
}

}  // namespace Quiren::Tarnel::Fields
