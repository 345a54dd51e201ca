#include "model/fonts/FontInfo.h"

#include "base/core/Exceptions.h"
#include "text/fontsources/FontSubstitutionInfo.h"
#include "text/fontsources/data/FontUtil.h"

namespace Quiren::Tarnel::Fonts {

namespace {

void CheckLength(const Array<uint8_t>& value, int32_t length) {
    if (!value.IsNull() && value.Length() != length)
        throw ArgumentException(u"Incorrect array length.");
}

}  // namespace

FontInfo::FontInfo(const String& name) {
    SetName(name);
}

void FontInfo::SetName(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"name");
    name_ = value;
}

std::vector<String> FontInfo::GetAltNameList() const {
    std::vector<String> names;
    int32_t start = 0;
    while (start <= altName_.Length()) {
        int32_t end = altName_.IndexOf(u',', start);
        if (end < 0)
            end = altName_.Length();
        String name = altName_.Substring(start, end - start).Trim();
        if (!name.IsEmpty())
            names.push_back(std::move(name));
        start = end + 1;
    }
    return names;
}

int32_t FontInfo::Charset() const {
    if (IsCharsetDefined())
        return charset_;
    const int32_t resolved = FontUtil::ResolveCharset(ianaCharset_, name_);
    return resolved == kUndefinedCharset ? 0 : resolved;
}

void FontInfo::SetCharset(int32_t value) noexcept {
    charset_ = value;
    if (value != kUndefinedCharset)
        ianaCharset_ = String(u"");
}

String FontInfo::IanaCharset() const {
    if (!ianaCharset_.IsEmpty())
        return ianaCharset_;
    return IsCharsetDefined() ? FontUtil::IanaNameByCharset(charset_) : String(u"");
}

void FontInfo::SetIanaCharset(const String& value) {
    ianaCharset_ = value.IsNull() ? String(u"") : value;
    if (!ianaCharset_.IsEmpty())
        charset_ = kUndefinedCharset;
}

void FontInfo::SetPanose(const Array<uint8_t>& value) {
    CheckLength(value, kPanoseLength);
    panose_ = value;
}

void FontInfo::SetSig(const Array<uint8_t>& value) {
    CheckLength(value, kSigLength);
    sig_ = value;
}

int32_t FontInfo::SlotOf(EmbeddedFontFormat format, EmbeddedFontStyle style) {
    const auto formatIndex = static_cast<int32_t>(format);
    const auto styleIndex = static_cast<int32_t>(style);
    if (formatIndex < 0 || formatIndex > 1)
        throw ArgumentOutOfRangeException(u"format");
    if (styleIndex < 0 || styleIndex >= kStyleCount)
        throw ArgumentOutOfRangeException(u"style");
    return formatIndex * kStyleCount + styleIndex;
}

void FontInfo::AddEmbeddedFont(const Array<uint8_t>& data, EmbeddedFontFormat format, EmbeddedFontStyle style,
                               bool isSubsetted) {
    AddEmbeddedFont(MakeRef<EmbeddedFont>(data, format, style, isSubsetted));
}

void FontInfo::AddEmbeddedFont(Ref<EmbeddedFont> font) {
    if (!font)
        throw ArgumentNullException(u"font");
    const int32_t slot = SlotOf(font->Format(), font->Style());
    embeddedFonts_[slot] = std::move(font);
}

EmbeddedFont* FontInfo::FindEmbeddedFont(EmbeddedFontFormat format, EmbeddedFontStyle style) const {
    return embeddedFonts_[SlotOf(format, style)].Get();
}

Array<uint8_t> FontInfo::GetEmbeddedFont(EmbeddedFontFormat format, EmbeddedFontStyle style) const {
    const EmbeddedFont* font = FindEmbeddedFont(format, style);
    return font ? font->Data() : Array<uint8_t>();
}

bool FontInfo::HasEmbeddedFontsByFormat(EmbeddedFontFormat format) const {
    const int32_t first = SlotOf(format, EmbeddedFontStyle::Regular);
    for (int32_t slot = first; slot < first + kStyleCount; ++slot)
        if (embeddedFonts_[slot])
            return true;
    return false;
}

bool FontInfo::HasEmbeddedFonts() const noexcept {
    for (const Ref<EmbeddedFont>& font : embeddedFonts_)
        if (font)
            return true;
    return false;
}

void FontInfo::RemoveEmbeddedFonts() noexcept {
    for (Ref<EmbeddedFont>& font : embeddedFonts_)
        font = nullptr;
}

Ref<FontInfo> FontInfo::Clone() const {
    auto copy = MakeRef<FontInfo>(name_);
    copy->altName_ = altName_;
    copy->charset_ = charset_;
    copy->ianaCharset_ = ianaCharset_;
    copy->family_ = family_;
    copy->pitch_ = pitch_;
    copy->isTrueType_ = isTrueType_;
    copy->weight_ = weight_;
    copy->embeddedFonts_ = embeddedFonts_;
    copy->panose_ = panose_.Clone();
    copy->sig_ = sig_.Clone();
    return copy;
}

void FontInfo::Merge(const FontInfo& other) {
    MergeAttributes(other);
    for (int32_t slot = 0; slot < kSlotCount; ++slot) {
        const Ref<EmbeddedFont>& theirs = other.embeddedFonts_[slot];
        Ref<EmbeddedFont>& ours = embeddedFonts_[slot];
        if (theirs && (!ours || (ours->IsSubsetted() && !theirs->IsSubsetted())))
            ours = theirs;
    }
}

void FontInfo::MergeAttributes(const FontInfo& other) {
    if (pitch_ == FontPitch::Default)
        pitch_ = other.pitch_;
    if (family_ == FontFamily::Auto)
        family_ = other.family_;
    if (weight_ == 0)
        weight_ = other.weight_;
    if (altName_.IsEmpty())
        altName_ = other.altName_;
    isTrueType_ = isTrueType_ && other.isTrueType_;
    if ((!IsCharsetDefined() || charset_ == 0) && ianaCharset_.IsEmpty()) {
        charset_ = other.charset_;
        ianaCharset_ = other.ianaCharset_;
    }
    if (panose_.IsNull())
        panose_ = other.panose_.Clone();
    if (sig_.IsNull())
        sig_ = other.sig_.Clone();
}

Ref<Quiren::FontSubstitutionInfo> FontInfo::GetSubstitutionInfo() const {
    Ref<Quiren::Fonts::FontUnicodeRanges> unicode;
    Ref<Quiren::Fonts::FontCodepageRanges> codepages;
    if (!sig_.IsNull() && sig_.Length() == 24) {
        unicode = MakeRef<Quiren::Fonts::FontUnicodeRanges>(sig_, 0);
        codepages = MakeRef<Quiren::Fonts::FontCodepageRanges>(sig_, 16);
    }
    auto family = static_cast<int32_t>(family_);
    auto pitch = static_cast<int32_t>(pitch_);
    return MakeRef<Quiren::FontSubstitutionInfo>(
        MakeRef<FontPanose>(panose_), std::move(unicode), std::move(codepages),
        family >= 1 && family <= 5 ? family : 0, pitch == 1 || pitch == 2 ? pitch : 0, charset_, weight_);
}

}  // namespace Quiren::Tarnel::Fonts
