#include "model/fonts/FontInfo.h"

#include "base/core/Exceptions.h"
#include "model/fonts/FontSignature.h"
#include "text/fonts/sfnt/FontUnicodeRanges.h"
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

void FontInfo::AddEmbeddedFont(const Array<uint8_t>& data, EmbeddedFontFormat format, EmbeddedFontStyle style,
                               bool isSubsetted) {
    AddEmbeddedFont(MakeRef<EmbeddedFont>(data, format, style, isSubsetted));
}

void FontInfo::AddEmbeddedFont(Ref<EmbeddedFont> font) {
    if (!font)
        throw ArgumentNullException(u"font");
    auto fonts = embeddedFonts_ ? embeddedFonts_ : MakeRef<EmbeddedFontCollection>();
    fonts->Add(std::move(font));
    embeddedFonts_ = std::move(fonts);
}

EmbeddedFont* FontInfo::FindEmbeddedFont(EmbeddedFontFormat format, EmbeddedFontStyle style) const {
    (void)EmbeddedFontCollection::SlotOf(format, style);
    return embeddedFonts_ ? embeddedFonts_->Get(format, style) : nullptr;
}

Array<uint8_t> FontInfo::GetEmbeddedFont(EmbeddedFontFormat format, EmbeddedFontStyle style) const {
    const EmbeddedFont* font = FindEmbeddedFont(format, style);
    return font ? font->Data() : Array<uint8_t>();
}

int32_t FontInfo::GetEmbeddedFontsCount(EmbeddedFontFormat format) const {
    (void)EmbeddedFontCollection::SlotOf(format, EmbeddedFontStyle::Regular);
    return embeddedFonts_ ? embeddedFonts_->Count(format) : 0;
}

bool FontInfo::HasEmbeddedFontsByFormat(EmbeddedFontFormat format) const {
    return GetEmbeddedFontsCount(format) > 0;
}

std::array<Ref<EmbeddedFont>, 4> FontInfo::GetEmbeddedFonts(EmbeddedFontFormat format) const {
    (void)EmbeddedFontCollection::SlotOf(format, EmbeddedFontStyle::Regular);
    return embeddedFonts_ ? embeddedFonts_->GetFonts(format) : std::array<Ref<EmbeddedFont>, 4>{};
}

std::optional<std::array<Ref<EmbeddedFont>, 4>> FontInfo::GetEmbeddedFonts() const {
    for (EmbeddedFontFormat format : {EmbeddedFontFormat::OpenType, EmbeddedFontFormat::EmbeddedOpenType}) {
        if (HasEmbeddedFontsByFormat(format))
            return GetEmbeddedFonts(format);
    }
    return std::nullopt;
}

EmbeddedFont* FontInfo::GetEmbeddedFontWithData(int32_t fontStyle) const {
    if (!embeddedFonts_)
        return nullptr;
    const EmbeddedFontStyle style = EmbeddedFontCollection::StyleOf(fontStyle);
    for (EmbeddedFontFormat format : {EmbeddedFontFormat::OpenType, EmbeddedFontFormat::EmbeddedOpenType}) {
        EmbeddedFont* font = embeddedFonts_->Get(format, style);
        if (font && font->HasData())
            return font;
    }
    return nullptr;
}

bool FontInfo::HasEmbeddedFonts() const noexcept {
    return embeddedFonts_ && !embeddedFonts_->IsEmpty();
}

void FontInfo::RemoveEmbeddedFonts() noexcept {
    embeddedFonts_ = nullptr;
}

Array<uint8_t> FontInfo::GetEmbeddedFontAsOpenType(EmbeddedFontStyle style) const {
    return embeddedFonts_ ? embeddedFonts_->GetOpenTypeData(style) : Array<uint8_t>();
}

Ref<Quiren::Fonts::TTFont> FontInfo::GetEmbeddedFontParsed(int32_t fontStyle) const {
    return embeddedFonts_ ? embeddedFonts_->GetTtFont(EmbeddedFontCollection::StyleOf(fontStyle)) : nullptr;
}

Ref<Quiren::Fonts::TTFont> FontInfo::GetEmbeddedFontParsedAnyStyle() const {
    return embeddedFonts_ ? embeddedFonts_->GetTtFontAnyStyle() : nullptr;
}

Ref<FontEmbeddingLicensingRights> FontInfo::EmbeddingLicensingRights() const {
    if (!embeddedFonts_)
        return nullptr;
    for (int32_t style = 0; style < EmbeddedFontCollection::kStyleCount; ++style) {
        Ref<Quiren::Fonts::TTFont> font = embeddedFonts_->GetTtFont(static_cast<EmbeddedFontStyle>(style));
        if (font)
            return MakeRef<FontEmbeddingLicensingRights>(font->FsType ? font->FsType->Value() : 0);
    }
    return nullptr;
}

Ref<Quiren::Fonts::FontUnicodeRanges> FontInfo::GetUnicodeRanges() const {
    if (!sig_.IsNull() && sig_.Length() == kSigLength)
        return MakeRef<Quiren::Fonts::FontUnicodeRanges>(sig_, 0);
    return Ref<Quiren::Fonts::FontUnicodeRanges>(&Quiren::Fonts::FontUnicodeRanges::Empty());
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
    copy->embeddedFonts_ = embeddedFonts_ ? embeddedFonts_->Clone() : nullptr;
    copy->panose_ = panose_.Clone();
    copy->sig_ = sig_.Clone();
    return copy;
}

void FontInfo::Merge(const FontInfo& other) {
    MergeAttributes(other);
    if (!other.embeddedFonts_ || other.embeddedFonts_->IsEmpty())
        return;
    if (!embeddedFonts_)
        embeddedFonts_ = MakeRef<EmbeddedFontCollection>();
    embeddedFonts_->Merge(*other.embeddedFonts_);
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
    FontSignature signature(sig_);
    signature.AddCharset(other.Charset());
    signature.AddCharset(charset_);
    sig_ = signature.Sig();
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
