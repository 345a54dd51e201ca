// One character of a rich string: a UTF-16 unit and the run formatting it carries. The formatting
// object is shared, never copied: characters taken from one run hold that run's own RunPr, so code
// that wants to change a character's formatting clones the collection first.
#pragma once

#include "base/platform/IString.h"
#include "model/formatting/RunPr.h"

namespace Quiren::Tarnel::Fields {

class RichString;

class RichChar final : public Common::IChar {
public:
    // A null RunPr becomes a new empty one.
    RichChar(char16_t character, Ref<Tarnel::RunPr> runPr);

    [[nodiscard]] char16_t Character() const noexcept { return character_; }
    // Never null.
    [[nodiscard]] Tarnel::RunPr* RunPr() const noexcept { return runPr_.Get(); }
    [[nodiscard]] const Ref<Tarnel::RunPr>& RunPrRef() const noexcept { return runPr_; }
    [[nodiscard]] Ref<RichString> ToRichString() const;

    // IChar: the case mappings keep the same RunPr object.
    [[nodiscard]] char16_t ToSystemChar() const override { return character_; }
    [[nodiscard]] Ref<Common::IChar> ToUpper() const override;
    [[nodiscard]] Ref<Common::IChar> ToLower() const override;

private:
    char16_t character_ = 0;
    Ref<Tarnel::RunPr> runPr_;
};

}  // namespace Quiren::Tarnel::Fields
