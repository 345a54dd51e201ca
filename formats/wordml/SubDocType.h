// The sub-document kinds of the Word binary format and its header/footer flag set.
#pragma once

#include <cstdint>

#include "base/core/Enum.h"

namespace Quiren::Tarnel::WordML {

#define QUIREN_SUB_DOC_TYPE(X) \
    X(Main, 0)                 \
    X(Footnote, 1)             \
    X(Header, 2)               \
    X(Comment, 3)              \
    X(Endnote, 4)              \
    X(Textbox, 5)              \
    X(HeaderTextBox, 6)

QUIREN_ENUM(SubDocType, QUIREN_SUB_DOC_TYPE)

#define QUIREN_GRPF_IHDT(X) \
    X(None, 0)              \
    X(HeaderEven, 1)        \
    X(HeaderPrimary, 2)     \
    X(FooterEven, 4)        \
    X(FooterPrimary, 8)     \
    X(HeaderFirst, 16)      \
    X(FooterFirst, 32)      \
    X(All, 63)

QUIREN_ENUM(GrpfIhdt, QUIREN_GRPF_IHDT)

// The length of a table with one slot per sub-document kind, from the enumeration.
class SubDocTypeAOTHelper {
public:
    [[nodiscard]] static constexpr int32_t GetEffectiveArrayLength() noexcept {
        int32_t largest = INT32_MIN;
        for (const auto& member : Enum::Members<SubDocType>())
            largest = member.value > largest ? member.value : largest;
        return largest + 1;
    }
};

inline constexpr int32_t kSubDocTypeCount = 7;
static_assert(SubDocTypeAOTHelper::GetEffectiveArrayLength() == kSubDocTypeCount);

}  // namespace Quiren::Tarnel::WordML
