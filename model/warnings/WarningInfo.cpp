#include "model/warnings/WarningInfo.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel {

String WarningInfo::WarningSourceToString(Tarnel::WarningSource source) {
    String name = Enum::GetName(source);
    if (name.IsNull())
        throw ArgumentOutOfRangeException(u"source");
    return name;
}

}  // namespace Quiren::Tarnel
