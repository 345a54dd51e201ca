// A Node-API reference that keeps a JavaScript value alive beyond the current call, and the
// escapable handle scope that carries one value out of an inner scope.
#pragma once

#include <node_api.h>

#include "binding/host/JsValue.h"

namespace Quiren::NodeJs {

// Live until disposed. Disposing on the environment's thread deletes the host reference once;
// after the environment has exited an explicit Dispose raises "JsEnv.ModuleEnvExited in Dispose!";
// on a thread without an environment the reference is only marked released. Destruction disposes
// and never raises.
class JsReference {
public:
    // Takes over an existing reference.
    explicit JsReference(napi_ref raw) noexcept : raw_(raw) {}
    // A strong reference (count 1) to the value.
    explicit JsReference(JsValue value);
    JsReference(const JsReference&) = delete;
    JsReference& operator=(const JsReference&) = delete;
    virtual ~JsReference();

    static napi_ref CreateRawReference(JsValue value);
    [[nodiscard]] napi_ref Raw() const noexcept { return raw_; }
    [[nodiscard]] bool IsReleased() const noexcept { return released_; }
    // The referenced value, as a new handle in the current scope.
    [[nodiscard]] JsValue GetValue() const;
    void Dispose() { Dispose(true); }

protected:
    virtual void Dispose(bool disposing);

private:
    napi_ref raw_ = nullptr;
    bool released_ = false;
};

// Opened when made, closed by the first Dispose (or at destruction). At most one value escapes.
class JsEscapableScope {
public:
    JsEscapableScope();
    explicit JsEscapableScope(napi_escapable_handle_scope raw) noexcept : raw_(raw) {}
    JsEscapableScope(const JsEscapableScope&) = delete;
    JsEscapableScope& operator=(const JsEscapableScope&) = delete;
    ~JsEscapableScope();

    static napi_escapable_handle_scope CreateNew();
    [[nodiscard]] napi_escapable_handle_scope Raw() const noexcept { return raw_; }
    // A new handle to the value, valid in the enclosing scope; a second escape raises the
    // status error (EscapeCalledTwice).
    JsValue Escape(JsValue value);
    void Dispose();

private:
    napi_escapable_handle_scope raw_ = nullptr;
    bool closed_ = false;
};

}  // namespace Quiren::NodeJs
