#include "fields/core/FieldTokenDecoder.h"

#include "base/core/StringBuilder.h"
#include "fields/core/FieldCodeParser.h"
#include "fields/core/FieldUtil.h"
#include "fields/core/RichStringBuilder.h"
#include "model/nodes/NodeRange.h"

namespace Quiren::Tarnel::Fields {

namespace {

char16_t PlainAt(const void* source, int32_t index) {
    return (*static_cast<const String*>(source))[index];
}

char16_t RichAt(const void* source, int32_t index) {
    return static_cast<const RichString*>(source)->At(index)->Character();
}

constexpr FieldTokenDecoderOptions TokenOptions(bool trimQuotes) {
    return FieldTokenDecoderOptionsUtil::WithTrimDoubleQuotes(FieldTokenDecoderOptions::EscapeChars,
                                                              trimQuotes);
}

}  // namespace

template <typename Produce>
void FieldTokenDecoder::Decode(int32_t length, char16_t (*charAt)(const void*, int32_t), const void* source,
                               bool literal, bool symbolic, Produce produce) {
    for (int32_t i = 0; i < length; ++i) {
        const char16_t c = charAt(source, i);
        if (c != u'\\' || literal) {
            const bool trimmable = !isTokenCharEscaped_ && !literal &&
                                   !(symbolic && PreserveSymbolicQuotes()) && TrimDoubleQuotes() &&
                                   (i == 0 || i == length - 1) && FieldCodeParser::IsDoubleQuote(c);
            if (trimmable)
                continue;
            OnContentProcessed();
            produce(i);
            isTokenCharEscaped_ = false;
            continue;
        }
        if (isTokenCharEscaped_ || (!EscapeChars() && hasProcessedContent_)) {
            OnContentProcessed();
            produce(i);
        }
        isTokenCharEscaped_ = !isTokenCharEscaped_;
    }
}

String FieldTokenDecoder::DecodeTokenPart(const String& text, bool literal, bool symbolic) {
    StringBuilder out(text.Length());
    Decode(text.Length(), &PlainAt, &text, literal, symbolic, [&](int32_t i) { out.Append(text[i]); });
    return out.ToString();
}

Ref<RichString> FieldTokenDecoder::DecodeTokenPart(const RichString& text, bool literal, bool symbolic) {
    RichStringBuilder out(text.Length());
    Decode(text.Length(), &RichAt, &text, literal, symbolic,
           [&](int32_t i) { out.Append(static_cast<Common::IChar*>(text.At(i))); });
    if (out.Length() == 0)
        return Ref<RichString>(RichString::Empty());
    return out.ToRichString();
}

String FieldTokenDecoder::DecodeToken(const String& text, const NodeRange& range, bool trimQuotes) {
    if (text.IsNull() || FieldUtil::EndsWithFieldEnd(range))
        return text;
    FieldTokenDecoder decoder(TokenOptions(trimQuotes));
    return decoder.DecodeTokenPart(text, false, false);
}

Ref<RichString> FieldTokenDecoder::DecodeToken(const Ref<RichString>& text, const NodeRange& range,
                                               bool trimQuotes) {
    if (!text || FieldUtil::EndsWithFieldEnd(range))
        return text;
    FieldTokenDecoder decoder(TokenOptions(trimQuotes));
    return decoder.DecodeTokenPart(*text, false, false);
}

}  // namespace Quiren::Tarnel::Fields
