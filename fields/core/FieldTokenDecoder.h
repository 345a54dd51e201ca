// Turns a raw field-code token into the value a field works with: the enclosing quotes go,
// escaping backslashes go, escaped characters stay. Works on plain and on rich text; the decoder's
// escape and content states carry over between the units it is given.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "fields/core/RichString.h"

namespace Quiren::Tarnel {
class NodeRange;
}

namespace Quiren::Tarnel::Fields {

// Which decoding rules apply.
enum class FieldTokenDecoderOptions : int32_t {
    None = 0,
    // Every backslash that is not itself escaped is removed; without it, only one before any
    // content was produced.
    EscapeChars = 1,
    // A double quote at the first or last position of a unit is removed.
    TrimDoubleQuotes = 2,
    // Quotes in text set in a symbol font are never removed.
    PreserveSymbolicQuotes = 4,
};

class FieldTokenDecoderOptionsUtil {
public:
    FieldTokenDecoderOptionsUtil() = delete;
    [[nodiscard]] static constexpr FieldTokenDecoderOptions WithFlag(FieldTokenDecoderOptions options,
                                                                     FieldTokenDecoderOptions flag,
                                                                     bool set) {
        return set ? static_cast<FieldTokenDecoderOptions>(static_cast<int32_t>(options) |
                                                           static_cast<int32_t>(flag))
                   : options;
    }
    [[nodiscard]] static constexpr FieldTokenDecoderOptions WithEscapeChars(FieldTokenDecoderOptions options,
                                                                            bool set) {
        return WithFlag(options, FieldTokenDecoderOptions::EscapeChars, set);
    }
    [[nodiscard]] static constexpr FieldTokenDecoderOptions WithTrimDoubleQuotes(
        FieldTokenDecoderOptions options, bool set) {
        return WithFlag(options, FieldTokenDecoderOptions::TrimDoubleQuotes, set);
    }
    [[nodiscard]] static constexpr bool Has(FieldTokenDecoderOptions options, FieldTokenDecoderOptions mask) {
        return (static_cast<int32_t>(options) & static_cast<int32_t>(mask)) == static_cast<int32_t>(mask);
    }
};

class FieldTokenDecoder {
public:
    explicit FieldTokenDecoder(FieldTokenDecoderOptions options) : options_(options) {}
    virtual ~FieldTokenDecoder() = default;
    FieldTokenDecoder(const FieldTokenDecoder&) = delete;
    FieldTokenDecoder& operator=(const FieldTokenDecoder&) = delete;

    // A token that is a nested field's result (its range ends on a field end) is returned as it is;
    // otherwise it is decoded as one unit with escapes and, when `trimQuotes`, quote trimming.
    [[nodiscard]] static String DecodeToken(const String& text, const NodeRange& range, bool trimQuotes);
    [[nodiscard]] static Ref<RichString> DecodeToken(const Ref<RichString>& text, const NodeRange& range,
                                                     bool trimQuotes);

    // One unit: `literal` keeps every character; `symbolic` marks text set in a symbol font.
    [[nodiscard]] String DecodeTokenPart(const String& text, bool literal, bool symbolic);
    [[nodiscard]] Ref<RichString> DecodeTokenPart(const RichString& text, bool literal, bool symbolic);

    [[nodiscard]] bool EscapeChars() const { return Has(FieldTokenDecoderOptions::EscapeChars); }
    [[nodiscard]] bool TrimDoubleQuotes() const { return Has(FieldTokenDecoderOptions::TrimDoubleQuotes); }
    [[nodiscard]] bool PreserveSymbolicQuotes() const {
        return Has(FieldTokenDecoderOptions::PreserveSymbolicQuotes);
    }
    [[nodiscard]] bool IsTokenCharEscaped() const noexcept { return isTokenCharEscaped_; }
    void SetIsTokenCharEscaped(bool value) noexcept { isTokenCharEscaped_ = value; }
    [[nodiscard]] bool HasProcessedContent() const noexcept { return hasProcessedContent_; }

protected:
    [[nodiscard]] virtual bool IsHasProcessedContentLocked() const { return false; }
    void OnContentProcessed() {
        if (!hasProcessedContent_ && !IsHasProcessedContentLocked())
            hasProcessedContent_ = true;
    }

private:
    [[nodiscard]] bool Has(FieldTokenDecoderOptions flag) const {
        return FieldTokenDecoderOptionsUtil::Has(options_, flag);
    }
    // Calls `produce(i)` for every index whose character the unit keeps.
    template <typename Produce>
    void Decode(int32_t length, char16_t (*charAt)(const void*, int32_t), const void* source, bool literal,
                bool symbolic, Produce produce);

    FieldTokenDecoderOptions options_;
    bool isTokenCharEscaped_ = false;
    bool hasProcessedContent_ = false;
};

}  // namespace Quiren::Tarnel::Fields
