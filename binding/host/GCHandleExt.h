// Strong handles: owning references to library objects, kept outside any JavaScript value and
// named by a pointer-sized token that Node-API carries as native data (a wrapped instance, an
// external, a callback's data).
//
// Tokens are checked, never dereferenced: a token is a slot number with a generation, tagged with
// bit 52 so it cannot equal a user-space address. Native data put there by another add-on, a
// freed token or a number typed in JavaScript therefore names no object. Every token is exactly
// representable as a JavaScript number. The table is guarded by a mutex; freed slots are reused.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/core/Object.h"

namespace Quiren::NodeJs {

// What a handle was made for; a delegate handle read back from JavaScript must be one.
enum class GCHandleKind : uint8_t { Object, Delegate };

class GCHandleExt {
public:
    // A new strong handle to `value` (which must not be null); each call makes a new handle.
    [[nodiscard]] static intptr_t Pin(Ref<Object> value, GCHandleKind kind = GCHandleKind::Object);
    // The object a live token names; null for 0 and for any token this table did not issue or
    // has freed. The handle is not freed.
    [[nodiscard]] static Ref<Object> PinnedAsObject(intptr_t token);
    // The same, only for a live handle of the given kind.
    [[nodiscard]] static Ref<Object> PinnedAsObject(intptr_t token, GCHandleKind kind);
    // Frees a live handle; anything else is ignored. The object is released after the table's lock.
    static void Free(intptr_t token) noexcept;
    [[nodiscard]] static size_t LiveCountForTesting();
};

}  // namespace Quiren::NodeJs
