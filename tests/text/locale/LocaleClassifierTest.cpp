#include "text/locale/LocaleClassifier.h"

#include <gtest/gtest.h>

#include "base/platform/SystemPal.h"

namespace Quiren {
namespace {

TEST(LocaleClassifierTest, FamiliesByExactIdOrLowByte) {
    struct Case {
        const char* test;
        bool (*classify)(int32_t);
        int32_t id;
        bool expected;
    };
    const Case cases[] = {
        {"arabic 0x401", LocaleClassifier::IsArabic, 1025, true},
        {"persian 0x429", LocaleClassifier::IsArabic, 1065, true},
        {"arabic low byte of 0x1001", LocaleClassifier::IsArabic, 0x1001, true},
        {"arabic low byte of 0x301", LocaleClassifier::IsArabic, 0x301, true},
        {"urdu 0x420", LocaleClassifier::IsArabic, 0x420, true},
        {"hebrew is not arabic", LocaleClassifier::IsArabic, 13, false},
        {"korean is not chinese or japanese", LocaleClassifier::IsChineseOrJapanese, 1042, false},
        {"korean is cjk", LocaleClassifier::IsCjk, 1042, true},
        {"macao traditional", LocaleClassifier::IsChineseTraditional, 5124, true},
        {"singapore simplified", LocaleClassifier::IsChineseSimplified, 4100, true},
        {"hong kong is not simplified", LocaleClassifier::IsChineseSimplified, 3076, false},
        {"japanese neutral", LocaleClassifier::IsJapanese, 17, true},
        {"other chinese region", LocaleClassifier::IsChineseOrJapanese, 0x1804, false},
        {"english latin", LocaleClassifier::IsLatin, 1033, true},
        {"spanish latin", LocaleClassifier::IsLatin, 3082, true},
        {"russian not latin", LocaleClassifier::IsLatin, 1049, false},
        {"russian cyrillic", LocaleClassifier::IsCyrillic, 1049, true},
        {"serbian cyrillic", LocaleClassifier::IsCyrillic, 31770, true},
        {"hebrew", LocaleClassifier::IsHebrew, 1037, true},
        {"arabic is not hebrew", LocaleClassifier::IsHebrew, 1025, false},
        {"23 undefined", LocaleClassifier::IsDefined, 23, false},
        {"40 undefined", LocaleClassifier::IsDefined, 40, false},
        {"1133 undefined", LocaleClassifier::IsDefined, 1133, false},
        {"1132 defined", LocaleClassifier::IsDefined, 1132, true},
        {"1024 defined", LocaleClassifier::IsDefined, 1024, true},
        {"negative", LocaleClassifier::IsDefined, -1, false},
        {"last defined", LocaleClassifier::IsDefined, 31770, true},
        {"past the last", LocaleClassifier::IsLatin, 20491, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.classify(c.id), c.expected) << c.test;
}

TEST(LocaleClassifierTest, ArabicCurrentCultureFollowsTheThread) {
    Common::SystemPal::SaveCulture();
    Common::SystemPal::SetCulture(u"ar-SA");
    EXPECT_TRUE(LocaleClassifier::IsArabicCurrentCulture());
    Common::SystemPal::SetCulture(u"en-US");
    EXPECT_FALSE(LocaleClassifier::IsArabicCurrentCulture());
    Common::SystemPal::RestoreCulture();
}

}  // namespace
}  // namespace Quiren
