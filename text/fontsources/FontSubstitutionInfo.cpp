#include "text/fontsources/FontSubstitutionInfo.h"

namespace Quiren {

FontSubstitutionInfo::FontSubstitutionInfo(Ref<FontPanose> panose,
                                           Ref<Fonts::FontUnicodeRanges> unicodeRanges,
                                           Ref<Fonts::FontCodepageRanges> codepageRanges, int32_t family,
                                           int32_t pitch, int32_t charset, int32_t weight)
    : panose_(panose ? std::move(panose) : MakeRef<FontPanose>(ByteArray())),
      unicodeRanges_(unicodeRanges ? std::move(unicodeRanges)
                                   : MakeRef<Fonts::FontUnicodeRanges>(0, 0, 0, 0)),
      codepageRanges_(codepageRanges ? std::move(codepageRanges) : MakeRef<Fonts::FontCodepageRanges>(0, 0)),
      family_(family),
      pitch_(pitch),
      charset_(charset),
      weight_(weight) {}

bool FontSubstitutionInfo::Equals(const Object* other) const {
    const auto* info = dynamic_cast<const FontSubstitutionInfo*>(other);
    return info != nullptr && panose_->Equals(info->panose_.Get()) &&
           unicodeRanges_->Equals(info->unicodeRanges_.Get()) &&
           codepageRanges_->Equals(info->codepageRanges_.Get()) && family_ == info->family_ &&
           pitch_ == info->pitch_ && charset_ == info->charset_ && weight_ == info->weight_;
}

int32_t FontSubstitutionInfo::GetHashCode() const {
    auto h = static_cast<uint32_t>(panose_->GetHashCode());
    for (int32_t field :
         {unicodeRanges_->GetHashCode(), codepageRanges_->GetHashCode(), family_, pitch_, charset_, weight_})
        h = (h * 397u) ^ static_cast<uint32_t>(field);
    return static_cast<int32_t>(h);
}

}  // namespace Quiren
