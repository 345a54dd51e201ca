// The HTML reader's settings, made by the HTML and CHM load options (and by the MHTML and e-book
// readers for each document they hand on). A plain record.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/loading/HtmlControlType.h"
#include "model/loading/IHyperlinkProcessor.h"
#include "model/settings/MsWordVersion.h"

namespace Quiren::Tarnel::Loading {

class HtmlReaderSettings : public Object {
public:
    HtmlReaderSettings() noexcept = default;

    // Null unless a container reader rewrites links.
    [[nodiscard]] IHyperlinkProcessor* HyperlinkProcessor() const noexcept {
        return hyperlinkProcessor_.Get();
    }
    void SetHyperlinkProcessor(Ref<IHyperlinkProcessor> value) noexcept {
        hyperlinkProcessor_ = std::move(value);
    }
    [[nodiscard]] HtmlControlType PreferredControlType() const noexcept { return preferredControlType_; }
    void SetPreferredControlType(HtmlControlType value) noexcept { preferredControlType_ = value; }
    [[nodiscard]] Settings::MsWordVersion MswVersion() const noexcept { return mswVersion_; }
    void SetMswVersion(Settings::MsWordVersion value) noexcept { mswVersion_ = value; }
    [[nodiscard]] bool SupportVml() const noexcept { return supportVml_; }
    void SetSupportVml(bool value) noexcept { supportVml_ = value; }
    [[nodiscard]] bool ApplyFormattingAsMsWord() const noexcept { return applyFormattingAsMsWord_; }
    void SetApplyFormattingAsMsWord(bool value) noexcept { applyFormattingAsMsWord_ = value; }
    [[nodiscard]] bool IgnoreNoscriptElements() const noexcept { return ignoreNoscriptElements_; }
    void SetIgnoreNoscriptElements(bool value) noexcept { ignoreNoscriptElements_ = value; }
    [[nodiscard]] bool ConvertSvgToEmf() const noexcept { return convertSvgToEmf_; }
    void SetConvertSvgToEmf(bool value) noexcept { convertSvgToEmf_ = value; }
    // The MHTML reader sets it for each XHTML part.
    [[nodiscard]] bool IsXhtml() const noexcept { return isXhtml_; }
    void SetIsXhtml(bool value) noexcept { isXhtml_ = value; }
    [[nodiscard]] bool PreserveBlocks() const noexcept { return preserveBlocks_; }
    void SetPreserveBlocks(bool value) noexcept { preserveBlocks_ = value; }
    // A self-closing Mobipocket page break closes at once instead of staying open.
    [[nodiscard]] bool ReadMobiPageBreaks() const noexcept { return readMobiPageBreaks_; }
    void SetReadMobiPageBreaks(bool value) noexcept { readMobiPageBreaks_ = value; }
    [[nodiscard]] bool SupportFontFaceRules() const noexcept { return supportFontFaceRules_; }
    void SetSupportFontFaceRules(bool value) noexcept { supportFontFaceRules_ = value; }
    [[nodiscard]] bool KeepAllBookmarks() const noexcept { return keepAllBookmarks_; }
    void SetKeepAllBookmarks(bool value) noexcept { keepAllBookmarks_ = value; }
    // The name of the compiled help file the pages come from (CHM loads); null otherwise.
    [[nodiscard]] const String& OriginalFileName() const noexcept { return originalFileName_; }
    void SetOriginalFileName(String value) noexcept { originalFileName_ = std::move(value); }

private:
    Ref<IHyperlinkProcessor> hyperlinkProcessor_;
    HtmlControlType preferredControlType_ = HtmlControlType::FormField;
    Settings::MsWordVersion mswVersion_ = Settings::MsWordVersion::Word2019;
    bool supportVml_ = false;
    bool applyFormattingAsMsWord_ = false;
    bool ignoreNoscriptElements_ = false;
    bool convertSvgToEmf_ = false;
    bool isXhtml_ = false;
    bool preserveBlocks_ = false;
    bool readMobiPageBreaks_ = false;
    bool supportFontFaceRules_ = false;
    bool keepAllBookmarks_ = false;
    String originalFileName_;
};

}  // namespace Quiren::Tarnel::Loading
