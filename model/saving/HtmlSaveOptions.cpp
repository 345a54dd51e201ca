#include "model/saving/HtmlSaveOptions.h"

#include "base/core/Exceptions.h"
#include "model/saving/CssSavingArgs.h"
#include "model/saving/DocumentPartSavingArgs.h"
#include "model/saving/FontSavingArgs.h"
#include "model/saving/ImageSavingArgs.h"
#include "text/encoding/Encoding.h"

namespace Quiren::Tarnel::Saving {

namespace {

using Tarnel::SaveFormat;

// Both heading levels count Heading 1-9; 0 turns the feature off.
constexpr int32_t kMaxHeadingLevel = 9;

bool IsNameStart(char16_t c) noexcept {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c >= 0x80;
}

bool IsNameChar(char16_t c) noexcept {
    return IsNameStart(c) || (c >= u'0' && c <= u'9') || c == u'-';
}

// An unescaped CSS identifier: an optional hyphen, a name-start character, then name characters.
bool IsCssIdentifier(std::u16string_view text) noexcept {
    size_t i = !text.empty() && text[0] == u'-' ? 1 : 0;
    if (i == text.size() || !IsNameStart(text[i]))
        return false;
    for (++i; i < text.size(); ++i)
        if (!IsNameChar(text[i]))
            return false;
    return true;
}

void CheckLevel(int32_t value) {
    if (value < 0 || value > kMaxHeadingLevel)
        throw ArgumentOutOfRangeException(u"value");
}

}  // namespace

HtmlSaveOptions::HtmlSaveOptions(Tarnel::SaveFormat saveFormat)
    : SaveOptions(saveFormat),
      saveImageOptions_(MakeRef<Saving::SaveImageOptions>()),
      encoding_(&Encoding::Utf8NoBom()) {
    SetSaveFormat(saveFormat);
    SetUpdateAmbiguousTextFont(true);
    saveImageOptions_->SetScaleImageToShapeSize(true);
    if (saveFormat == SaveFormat::Mhtml || saveFormat == SaveFormat::Epub || saveFormat == SaveFormat::Azw3)
        exportRoundtripInformation_ = false;
    if (saveFormat == SaveFormat::Epub || saveFormat == SaveFormat::Azw3) {
        exportHeadersFootersMode_ = Saving::ExportHeadersFootersMode::None;
        cssStyleSheetType_ = Saving::CssStyleSheetType::External;
        documentSplitCriteria_ = Saving::DocumentSplitCriteria::HeadingParagraph;
    }
}

HtmlSaveOptions::HtmlSaveOptions(const HtmlSaveOptions& other) = default;

HtmlSaveOptions::~HtmlSaveOptions() = default;

Ref<HtmlSaveOptions> HtmlSaveOptions::Clone() const {
    Ref<HtmlSaveOptions> clone(new HtmlSaveOptions(*this));
    clone->saveImageOptions_ = saveImageOptions_->Clone();
    return clone;
}

Ref<HtmlSaveOptions> HtmlSaveOptions::CreateSaveFragmentOptions() {
    auto options = MakeRef<HtmlSaveOptions>();
    options->SetExportImagesAsBase64(true);
    options->cssStyleSheetType_ = Saving::CssStyleSheetType::Inline;
    options->exportFontResources_ = false;
    options->exportRoundtripInformation_ = false;
    return options;
}

HtmlWebStandard HtmlSaveOptions::WebStandard() const noexcept {
    switch (SaveFormat()) {
        case SaveFormat::Epub:
            return HtmlWebStandard::Epub;
        case SaveFormat::Html:
        case SaveFormat::Mhtml:
        case SaveFormat::Azw3:
        case SaveFormat::Mobi:
            if (htmlVersion_ == Saving::HtmlVersion::Html5)
                return HtmlWebStandard::Html5;
            if (htmlVersion_ == Saving::HtmlVersion::Xhtml && exportXhtmlTransitional_)
                return HtmlWebStandard::XhtmlTransitional;
            return HtmlWebStandard::Xhtml;
        default:
            return HtmlWebStandard::Xhtml;
    }
}

bool HtmlSaveOptions::ExportBookmarkIdInsteadOfName() const noexcept {
    switch (SaveFormat()) {
        case SaveFormat::Mobi:
        case SaveFormat::Azw3:
            return false;
        case SaveFormat::Epub:
            return true;
        default:
            return IsHtml5();
    }
}

void HtmlSaveOptions::SetCssClassNamePrefix(String value) {
    if (value.IsNull() || value.Length() == 0) {
        cssClassNamePrefix_ = u"";
        return;
    }
    if (!IsCssIdentifier(value.View()))
        throw ArgumentException(u"The class name prefix must be a valid CSS identifier.", u"value");
    cssClassNamePrefix_ = std::move(value);
}

void HtmlSaveOptions::SetDocumentSplitHeadingLevel(int32_t value) {
    CheckLevel(value);
    documentSplitHeadingLevel_ = value;
}

void HtmlSaveOptions::SetNavigationMapLevel(int32_t value) {
    CheckLevel(value);
    navigationMapLevel_ = value;
}

void HtmlSaveOptions::SetFontResourcesSubsettingSizeThreshold(int32_t value) {
    if (value < 0)
        throw ArgumentOutOfRangeException(u"value");
    fontSubsettingThreshold_ = value;
}

void HtmlSaveOptions::SetEncoding(Ref<Quiren::Encoding> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    encoding_ = std::move(value);
}

String HtmlSaveOptions::NotNull(String value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    return value;
}

Saving::SaveImageOptions& HtmlSaveOptions::SaveImageOptions() const noexcept {
    saveImageOptions_->SetUseAntiAliasing(UseAntiAliasing());
    return *saveImageOptions_;
}

void HtmlSaveOptions::SetImageSavingCallback(Ref<IImageSavingCallback> value) noexcept {
    saveImageOptions_->SetImageSavingCallback(std::move(value));
}

void HtmlSaveOptions::SetCssSavingCallback(Ref<ICssSavingCallback> value) noexcept {
    cssSavingCallback_ = std::move(value);
}

void HtmlSaveOptions::SetDocumentPartSavingCallback(Ref<IDocumentPartSavingCallback> value) noexcept {
    documentPartSavingCallback_ = std::move(value);
}

void HtmlSaveOptions::SetFontSavingCallback(Ref<IFontSavingCallback> value) noexcept {
    fontSavingCallback_ = std::move(value);
}

}  // namespace Quiren::Tarnel::Saving
