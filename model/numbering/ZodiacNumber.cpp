#include "model/numbering/ZodiacNumber.h"

#include "base/platform/FormatterPal.h"

namespace Quiren::Numbering {
namespace {

constexpr char16_t kStems[] = u"\u7532\u4E59\u4E19\u4E01\u620A\u5DF1\u5E9A\u8F9B\u58EC\u7678";
// The eleventh branch is 戌 (U+620C, "dog"); the look-alike 戍 (U+620D) is another word.
constexpr char16_t kBranches[] = u"\u5B50\u4E11\u5BC5\u536F\u8FB0\u5DF3\u5348\u672A\u7533\u9149\u620C\u4EA5";

}  // namespace

String ZodiacNumber::ToZodiac1(int64_t number) {
    if (number < 1 || number > 10)
        return Common::FormatterPal::IntToStr(number);
    return String(kStems[number - 1], 1);
}

String ZodiacNumber::ToZodiac2(int64_t number) {
    if (number < 1 || number > 12)
        return Common::FormatterPal::IntToStr(number);
    return String(kBranches[number - 1], 1);
}

String ZodiacNumber::ToZodiac3(int64_t number) {
    if (number <= 0)
        return Common::FormatterPal::IntToStr(number);
    int64_t b = number % 60 == 0 ? 60 : number % 60;
    int64_t stem = b % 10 == 0 ? 9 : b % 10 - 1;
    int64_t branch = b % 12 == 0 ? 11 : b % 12 - 1;
    const char16_t pair[] = {kStems[stem], kBranches[branch]};
    return String(pair, 2);
}

}  // namespace Quiren::Numbering
