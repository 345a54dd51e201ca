// Text encodings of a font's legacy byte strings (naming-table records, double-byte cmap codes),
// chosen by the sfnt platform and encoding ids.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/String.h"

#include "text/encoding/Encoding.h"

namespace Quiren::Fonts {

// The five shared instances are built once on first use (function-local statics) and never
// replaced.
class TTEncoding : public Object {
public:
    // Null for a pair without a known encoding (for example (3, 5) or (1, 4)).
    [[nodiscard]] static TTEncoding* GetEncoding(int32_t platformId, int32_t encodingId);
    static TTEncoding& GetBigEndianUnicode();
    static TTEncoding& GetCp1252();
    static TTEncoding& GetPrc();
    static TTEncoding& GetBig5();
    // Code page 10002 is not available on this platform; Big5 (950) decodes it, being the same
    // character set.
    static TTEncoding& GetMacTradChinese();

    [[nodiscard]] virtual String GetString(const ByteArray& bytes) const = 0;

protected:
    explicit TTEncoding(Ref<Encoding> encoding);

    Ref<Encoding> encoding_;
};

class TTEncodingRegular final : public TTEncoding {
public:
    explicit TTEncodingRegular(Ref<Encoding> encoding) : TTEncoding(std::move(encoding)) {}
    [[nodiscard]] String GetString(const ByteArray& bytes) const override;
};

// Chinese strings are often stored as 16-bit values with a zero high byte; those bytes are
// dropped before decoding, and a string the encoding decodes to nothing is tried as GB 2312.
class TTEncodingLegacyChinese final : public TTEncoding {
public:
    explicit TTEncodingLegacyChinese(Ref<Encoding> encoding) : TTEncoding(std::move(encoding)) {}
    [[nodiscard]] String GetString(const ByteArray& bytes) const override;
    // An even count with every byte at an even position 0 (true for no bytes).
    [[nodiscard]] static bool CheckExtraBytes(const ByteArray& bytes);
    // The bytes at odd positions.
    [[nodiscard]] static ByteArray RemoveExtraBytes(const ByteArray& bytes);
};

}  // namespace Quiren::Fonts
