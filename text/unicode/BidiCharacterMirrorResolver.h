// `BidiCharacterMirrorResolver`: the mirror of a character drawn right to left (brackets, angle
// quotes, relational operators and the like). Sits with the character data rather than with the
// bidi algorithm so that string helpers below the algorithm can mirror text.
#pragma once

namespace Quiren {

class BidiCharacterMirrorResolver {
public:
    BidiCharacterMirrorResolver() = delete;

    // The partner of a mirrored character (180 mutual pairs), or the character itself.
    static char16_t GetBidiCharacterMirror(char16_t ch) noexcept;
};

}  // namespace Quiren
