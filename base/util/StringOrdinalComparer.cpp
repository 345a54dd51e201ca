#include "base/util/StringOrdinalComparer.h"

#include "base/util/StringUtil.h"

namespace Quiren {

const StringOrdinalComparer& StringOrdinalComparer::Instance() noexcept {
    static const StringOrdinalComparer instance;
    return instance;
}

const StringOrdinalIgnoreCaseComparer& StringOrdinalIgnoreCaseComparer::Instance() noexcept {
    static const StringOrdinalIgnoreCaseComparer instance;
    return instance;
}

int32_t StringOrdinalIgnoreCaseComparer::Compare(const String& a, const String& b) const noexcept {
    return StringUtil::CompareOrdinalIgnoreCase(a, b);
}

}  // namespace Quiren
