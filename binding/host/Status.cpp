#include "binding/host/Status.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "binding/host/JsError.h"

namespace Quiren::NodeJs::Runtime {

String StatusName(Status status) {
    String name = Enum::GetName(status);
    return name.IsNull() ? Format(u"{0}", static_cast<int32_t>(status)) : name;
}

void StatusExt::ThrowIfFailed(Status status) {
    if (status == Status::Ok)
        return;
    throw JsError(status);
}

void StatusExt::FatalIfFailed(Status status, const String& member, int32_t line) {
    if (status == Status::Ok)
        return;
    throw InvalidOperationException(
        Format(u"{0}:{1} fatal error. Status: {2}.", member, line, StatusName(status)));
}

}  // namespace Quiren::NodeJs::Runtime
