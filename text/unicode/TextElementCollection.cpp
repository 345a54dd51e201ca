#include "text/unicode/TextElementCollection.h"

#include "base/core/StringBuilder.h"
#include "text/unicode/UnicodeCharacterDataResolver.h"
#include "text/unicode/UnicodeUtil.h"

namespace Quiren {

bool TextElementCollection::IsDiacritic(int32_t codePoint) noexcept {
    return codePoint >= 0 && codePoint <= 0xFFFF &&
           UnicodeCharacterDataResolver::GetBidiCharacterType(static_cast<char16_t>(codePoint)) ==
               BidiCharacterType::NSM;
}

bool TextElementCollection::MoveNext() {
    if (!started_) {
        started_ = true;
        if (codePoints_.MoveNext())
            lookAhead_ = codePoints_.Current();
    }
    if (lookAhead_ == kNone)
        return false;
    StringBuilder element;
    UnicodeUtil::AppendUtf32(element, lookAhead_);
    lookAhead_ = kNone;
    while (codePoints_.MoveNext()) {
        int32_t codePoint = codePoints_.Current();
        if (!IsDiacritic(codePoint)) {
            lookAhead_ = codePoint;
            break;
        }
        UnicodeUtil::AppendUtf32(element, codePoint);
    }
    current_ = element.ToString();
    return true;
}

}  // namespace Quiren
