// Errors across the boundary. Inward, a failed Node-API call becomes a JsError holding a
// JavaScript error value: the exception JavaScript already has pending (so a JavaScript exception
// thrown by a callback travels through library code untouched), or a new Error/TypeError made from
// the host's last error information. Outward, a native entry throws a JsError back as its own
// value and turns any other library exception into a JavaScript Error carrying its message.
#pragma once

#include <memory>

#include "base/core/Exceptions.h"
#include "binding/host/JsReference.h"
#include "binding/host/Status.h"

namespace Quiren::NodeJs {

struct JsErrorInfo {
    String Message;  // never null
    Runtime::Status Status = Runtime::Status::Ok;

    // The host's last error information; "Operation failed with <status> status." when even
    // that cannot be read.
    static JsErrorInfo GetLast(Runtime::Status failed);
};

class JsError : public Exception {
public:
    // Holds a reference to the value (or, if no reference can be made, the raw value); a null
    // value holds nothing.
    explicit JsError(napi_value value);
    explicit JsError(Runtime::Status status) : JsError(FromLastError(status)) {}

    const char16_t* TypeName() const noexcept override { return u"Quiren.NodeJs.JsError"; }
    std::shared_ptr<const Exception> Clone() const override { return std::make_shared<JsError>(*this); }

    // The pending exception, or a new error from the last error information; never null.
    static napi_value FromLastError(Runtime::Status status);

    // Makes the held value the pending JavaScript exception.
    void ThrowAsJavaScriptException() const;
    // Makes a new Error with the exception's message (and an empty `code`) the pending exception.
    static void ThrowAsJavaScriptException(const Exception& exception);
    // Makes a new TypeError with the message (and an empty `code`) the pending exception.
    static void ThrowTypeError(const String& message);

    // The held value in the current scope; a missing handle when nothing is held.
    [[nodiscard]] JsValue Value() const;

private:
    std::shared_ptr<JsReference> reference_;
    napi_value raw_ = nullptr;
};

// Runs a native entry's body with the two handlers: a JsError is thrown back as its own value,
// any other exception becomes a JavaScript Error with its message. Never lets an exception out.
template <typename Body>
void RunGuarded(Body&& body) noexcept;

namespace Detail {
void ThrowUnknownAsJavaScriptException(const char* what) noexcept;
void ThrowJsErrorGuarded(const JsError& error) noexcept;
void ThrowExceptionGuarded(const Exception& error) noexcept;
}  // namespace Detail

template <typename Body>
void RunGuarded(Body&& body) noexcept {
    try {
        body();
    } catch (const JsError& error) {
        Detail::ThrowJsErrorGuarded(error);
    } catch (const Exception& error) {
        Detail::ThrowExceptionGuarded(error);
    } catch (const std::exception& error) {
        Detail::ThrowUnknownAsJavaScriptException(error.what());
    } catch (...) {
        Detail::ThrowUnknownAsJavaScriptException("Unknown native error.");
    }
}

}  // namespace Quiren::NodeJs
