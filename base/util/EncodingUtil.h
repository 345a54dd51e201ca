// Text encodings by code page or name, with UTF-7 always available.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "text/encoding/Encoding.h"

namespace Quiren {

class EncodingUtil {
public:
    EncodingUtil() = delete;

    static constexpr int32_t Utf7CodePage = 65000;
    static const String& Utf7Name() noexcept;

    // 65000 gives UTF-7 (RFC 2152); other pages come from the encoding table and fail as it fails
    // (argument-out-of-range outside 0-65535, not-supported for an unknown page).
    static Ref<Encoding> GetEncoding(int32_t codePage);
    // Exactly "UTF-7" (ordinal) gives UTF-7; other names go to the table's lookup, which ignores
    // case and fails with the argument error for an unknown name.
    static Ref<Encoding> GetEncoding(const String& name);
    // The legacy single- and double-byte pages need no registration here (the table always holds
    // them); kept so that callers can state the need.
    static void RegisterEncodings() noexcept {}
};

}  // namespace Quiren
