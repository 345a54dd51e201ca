#include "fields/core/RichChar.h"

#include "base/platform/SystemCharAdapter.h"
#include "fields/core/RichString.h"

namespace Quiren::Tarnel::Fields {

RichChar::RichChar(char16_t character, Ref<Tarnel::RunPr> runPr)
    : character_(character), runPr_(runPr ? std::move(runPr) : Tarnel::RunPr::Create()) {}

Ref<RichString> RichChar::ToRichString() const {
    return MakeRef<RichString>(std::vector<Ref<RichChar>>{MakeRef<RichChar>(character_, runPr_)});
}

Ref<Common::IChar> RichChar::ToUpper() const {
    // The plain adapter maps one unit with the current culture's rules.
    const char16_t mapped = Common::SystemCharAdapter::Create(character_)->ToUpper()->ToSystemChar();
    return MakeRef<RichChar>(mapped, runPr_);
}

Ref<Common::IChar> RichChar::ToLower() const {
    const char16_t mapped = Common::SystemCharAdapter::Create(character_)->ToLower()->ToSystemChar();
    return MakeRef<RichChar>(mapped, runPr_);
}

}  // namespace Quiren::Tarnel::Fields
