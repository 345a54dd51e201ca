// `CharsetUTF7Recognizer`: scores a sample as UTF-7 text (base64 runs opened by '+', direct and
// optional characters), since ICU has no UTF-7 recognizer.
#pragma once

#include <optional>

#include "base/core/String.h"
#include "text/encoding/CharsetDetector.h"

namespace Quiren {

class CharsetUTF7Recognizer {
public:
    static String GetName() { return u"UTF-7"; }
    // A match with a positive confidence, or nothing.
    static std::optional<CharsetMatch> Match(const CharsetDetector& detector);
};

}  // namespace Quiren
