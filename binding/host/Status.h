// Node-API status codes and the two checks every caller of the host table applies to a status.
#pragma once

#include <cstdint>

#include "base/core/Enum.h"
#include "base/core/String.h"

namespace Quiren::NodeJs::Runtime {

// Node-API's own numbers. A host may answer a value outside the list; it is carried as its number.
#define QUIREN_NAPI_STATUS(X)                                                                            \
    X(Ok, 0)                                                                                             \
    X(InvalidArg, 1) X(ObjectExpected, 2) X(StringExpected, 3) X(NameExpected, 4) X(FunctionExpected, 5) \
        X(NumberExpected, 6) X(BooleanExpected, 7) X(ArrayExpected, 8) X(GenericFailure, 9)              \
            X(PendingException, 10) X(Cancelled, 11) X(EscapeCalledTwice, 12) X(HandleScopeMismatch, 13) \
                X(CallbackScopeMismatch, 14) X(QueueFull, 15) X(Closing, 16) X(BigintExpected, 17)       \
                    X(DateExpected, 18) X(ArraybufferExpected, 19) X(DetachableArraybufferExpected, 20)  \
                        X(WouldDeadlock, 21)
QUIREN_ENUM(Status, QUIREN_NAPI_STATUS)

// The member name of a status, or its decimal number when it has none.
String StatusName(Status status);

class StatusExt {
public:
    // Returns on Ok; otherwise throws a JsError built from the status and the host's last error.
    static void ThrowIfFailed(Status status);
    // Returns on Ok; otherwise throws the invalid-operation error
    // "<member>:<line> fatal error. Status: <name>." Makes no Node-API call.
    static void FatalIfFailed(Status status, const String& member, int32_t line);
};

}  // namespace Quiren::NodeJs::Runtime
