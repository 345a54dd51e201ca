#include "fields/core/FieldCodeIncludePicture.h"

#include "fields/core/FieldBundle.h"
#include "fields/core/FieldCodeTextInternal.h"

namespace Quiren::Tarnel::Fields {

FieldCodeIncludePicture FieldCodeIncludePicture::Parse(const FieldBundle& bundle) {
    // "\c" names a graphics filter; "\d" asks for a link only.
    const Detail::FieldCodeText code(bundle.GetFieldCode(), u"c");
    FieldCodeIncludePicture result;
    result.SetSourceFullName(code.FirstArgument());
    result.SetIsLinkOnly(code.HasSwitch(u'd'));
    return result;
}

}  // namespace Quiren::Tarnel::Fields
