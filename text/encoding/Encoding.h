// `Encoding`: a text encoding chosen by Windows code page number or by name ("windows-1252",
// "utf-8", "Shift_JIS", ...), with one-shot conversion both ways and a streaming `Decoder`.
//
// The table of code pages is our own; ICU converters serve most pages and glibc iconv the few ICU
// lacks. Instances are shared, immortal and immutable: `GetEncoding` returns the same object for
// the same code page, from any thread.
//
// Decoding replaces malformed or unmapped bytes by U+FFFD; encoding replaces characters the page
// cannot represent by '?' (the Unicode encodings write U+FFFD for an unpaired surrogate). A
// conversion given an `EncodingFallback` follows that policy instead. The
// Windows single-byte pages decode their unassigned bytes 0x80-0x9F to the C1 control of the same
// value, so 0x81 in code page 1252 is U+0081 and encodes back to 0x81.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "text/encoding/Decoder.h"

namespace Quiren {

namespace Detail {
struct CodePageEntry;
class EncodingBackend;
}  // namespace Detail

class Encoding final : public Object {
public:
    ~Encoding() override;

    // A code page outside 0-65535 raises the argument-out-of-range error "Valid values are between
    // 0 and 65535, inclusive." naming "codepage"; a page we have no converter for raises the
    // not-supported error "No data is available for encoding {0}.".
    static Ref<Encoding> GetEncoding(int32_t codePage);
    // By web name or alias, ignoring ASCII case. Null raises the argument-null error naming "name";
    // an unknown name the argument error "'{0}' is not a supported encoding name." naming "name".
    static Ref<Encoding> GetEncoding(const String& name);
    // Null instead of an error.
    static Ref<Encoding> TryGetEncoding(int32_t codePage) noexcept;
    static Ref<Encoding> TryGetEncoding(const String& name) noexcept;
    // Code page 65001.
    static Encoding& Utf8();
    // Code page 65001 with an empty preamble, for outputs that must not start with a byte-order
    // mark. Equal to `Utf8()`: only `GetPreamble` differs.
    static Encoding& Utf8NoBom();

    [[nodiscard]] int32_t CodePage() const noexcept;
    // The preferred name of the page, e.g. "windows-1252", "utf-8", "shift_jis".
    [[nodiscard]] String WebName() const;
    // The byte-order mark written before text: EF BB BF for UTF-8, FF FE for UTF-16 and so on;
    // empty for the other pages.
    [[nodiscard]] ByteArray GetPreamble() const;
    [[nodiscard]] bool IsSingleByte() const noexcept;

    [[nodiscard]] ByteArray GetBytes(std::u16string_view text) const;
    // Appends the bytes to `out`.
    void Encode(std::u16string_view text, std::string& out) const;
    [[nodiscard]] String GetString(std::span<const uint8_t> bytes) const;
    // The same conversions with a policy of their own for what cannot be converted.
    [[nodiscard]] ByteArray GetBytes(std::u16string_view text, EncodingFallback& fallback) const;
    [[nodiscard]] String GetString(std::span<const uint8_t> bytes, EncodingFallback& fallback) const;
    // Null bytes raise the argument-null error naming "bytes"; a range outside the array the
    // argument-out-of-range error.
    [[nodiscard]] String GetString(const ByteArray& bytes) const;
    [[nodiscard]] String GetString(const ByteArray& bytes, int32_t index, int32_t count) const;
    [[nodiscard]] std::unique_ptr<Decoder> CreateDecoder() const;

    // Object:
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override { return CodePage(); }
    String ToString() const override { return WebName(); }

private:
    Encoding(const Detail::CodePageEntry& entry, std::unique_ptr<Detail::EncodingBackend> backend,
             bool emitsPreamble = true);
    static Ref<Encoding> Lookup(const Detail::CodePageEntry& entry);

    const Detail::CodePageEntry& entry_;
    std::unique_ptr<Detail::EncodingBackend> backend_;
    bool emitsPreamble_ = true;
};

}  // namespace Quiren
