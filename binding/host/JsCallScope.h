// Marks the native calls running on this thread. JavaScript value handles are valid only while
// the call that received them runs; an object that keeps such handles (a writable stream made
// from a JavaScript object, a delegate made from a JavaScript function) records the call it was
// made in and refuses to touch them once that call has returned.
#pragma once

#include <cstdint>

namespace Quiren::NodeJs {

class JsCallScope {
public:
    // Enters a new call (a native entry's whole body); leaves it on destruction.
    JsCallScope() noexcept;
    ~JsCallScope();
    JsCallScope(const JsCallScope&) = delete;
    JsCallScope& operator=(const JsCallScope&) = delete;

    // The innermost running call of this thread; 0 outside any call.
    [[nodiscard]] static uint64_t Current() noexcept;
    // Whether that call is still running on this thread (it may have nested calls inside it).
    [[nodiscard]] static bool IsActive(uint64_t call) noexcept;
    // Throws the invalid-operation error when the call has returned.
    static void CheckActive(uint64_t call);

private:
    uint64_t id_;
    const JsCallScope* outer_;
};

}  // namespace Quiren::NodeJs
