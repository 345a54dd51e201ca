// The custom picture language of NumberFormatter: choosing the section, reading it and laying the
// formatter's digits out under it. Internal to the formatter.
#pragma once

#include <cstdint>
#include <vector>

#include "base/platform/IString.h"
#include "base/platform/NumberFormatter.h"

namespace Quiren {

class NumberFormatterCustom {
public:
    NumberFormatterCustom(NumberFormatter& formatter, const Common::IString* picture,
                          const NumberFormatInfo& info, int32_t options,
                          const Common::IStringBehaviour* behaviour)
        : f_(formatter), picture_(picture), info_(info), options_(options), behaviour_(behaviour) {}

    Ref<Common::IString> Format();

private:
    // What a section holds, read once before writing it.
    struct CustomInfo {
        std::vector<Common::IChar*> decimalSources;
        std::vector<Common::IChar*> integerSources;
        int32_t decimalDigits = 0;
        int32_t decimalPointPos = -1;
        int32_t decimalTailSharpDigits = 0;
        int32_t integerDigits = 0;
        int32_t integerHeadSharpDigits = 0;
        int32_t dividePlaces = 0;
        int32_t percents = 0;
        int32_t permilles = 0;
        bool useGroup = false;
        bool hasSignPlaceholder = false;
    };
    struct Grouping;

    [[nodiscard]] char16_t At(int32_t i) const { return picture_->Item(i)->ToSystemChar(); }
    void GetActiveSection(bool zero);
    void Parse();
    void AppendIntegerString(Common::IStringBuilder& builder) const;
    void AppendDecimalString(Common::IStringBuilder& builder) const;
    void PadIntegers(Common::IStringBuilder& builder) const;
    void FixDecimals(Common::IStringBuilder& builder) const;
    Ref<Common::IString> WriteSection(const Common::IStringBuilder& integers,
                                      const Common::IStringBuilder& decimals);

    NumberFormatter& f_;
    const Common::IString* picture_;
    const NumberFormatInfo& info_;
    int32_t options_;
    const Common::IStringBehaviour* behaviour_;
    int32_t offset_ = 0;
    int32_t length_ = 0;
    CustomInfo c_;
};

}  // namespace Quiren
