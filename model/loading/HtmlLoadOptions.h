// Load options for HTML and the formats read through the HTML reader.
#pragma once

#include <cstdint>

#include "model/loading/BlockImportMode.h"
#include "model/loading/HtmlControlType.h"
#include "model/loading/LoadOptions.h"

namespace Quiren::Tarnel::Loading {

class HtmlReaderSettings;

class HtmlLoadOptions : public LoadOptions {
public:
    // Web requests of the reader give up after this many milliseconds by default.
    static constexpr int32_t kDefaultWebRequestTimeout = 100000;

    HtmlLoadOptions() = default;
    explicit HtmlLoadOptions(String password) : LoadOptions(std::move(password)) {}
    HtmlLoadOptions(Tarnel::LoadFormat loadFormat, String password, String baseUri)
        : LoadOptions(loadFormat, std::move(password), std::move(baseUri)) {}
    // Copies the common options of any load options; the HTML options take their defaults.
    explicit HtmlLoadOptions(const LoadOptions& options) : LoadOptions(options) {}
    HtmlLoadOptions(const HtmlLoadOptions& other) = default;

    [[nodiscard]] Ref<LoadOptions> Clone() const override { return MakeRef<HtmlLoadOptions>(*this); }

    [[nodiscard]] int32_t WebRequestTimeout() const noexcept { return webRequestTimeout_; }
    void SetWebRequestTimeout(int32_t value) noexcept { webRequestTimeout_ = value; }
    [[nodiscard]] bool IgnoreNoscriptElements() const noexcept { return ignoreNoscriptElements_; }
    void SetIgnoreNoscriptElements(bool value) noexcept { ignoreNoscriptElements_ = value; }
    [[nodiscard]] Loading::BlockImportMode BlockImportMode() const noexcept { return blockImportMode_; }
    void SetBlockImportMode(Loading::BlockImportMode value) noexcept { blockImportMode_ = value; }
    [[nodiscard]] bool SupportFontFaceRules() const noexcept { return supportFontFaceRules_; }
    void SetSupportFontFaceRules(bool value) noexcept { supportFontFaceRules_ = value; }
    [[nodiscard]] bool ConvertSvgToEmf() const noexcept { return convertSvgToEmf_; }
    void SetConvertSvgToEmf(bool value) noexcept { convertSvgToEmf_ = value; }
    [[nodiscard]] HtmlControlType PreferredControlType() const noexcept { return preferredControlType_; }
    void SetPreferredControlType(HtmlControlType value) noexcept { preferredControlType_ = value; }
    [[nodiscard]] bool SupportVml() const noexcept { return supportVml_; }
    void SetSupportVml(bool value) noexcept { supportVml_ = value; }

    // ---- not public ----
    // Set by the DOCX reader for alternative-format chunks: read the HTML as Word would.
    [[nodiscard]] bool ApplyFormattingAsMsWord() const noexcept { return applyFormattingAsMsWord_; }
    void SetApplyFormattingAsMsWord(bool value) noexcept { applyFormattingAsMsWord_ = value; }
    // Selects the reader of Word-generated HTML; nothing sets it yet.
    [[nodiscard]] bool MsoEnable() const noexcept { return msoEnable_; }
    void SetMsoEnable(bool value) noexcept { msoEnable_ = value; }
    // A new settings record for the HTML reader; blocks are preserved when asked or when reading as
    // Word would.
    [[nodiscard]] Ref<HtmlReaderSettings> GetHtmlReaderSettings() const;

private:
    int32_t webRequestTimeout_ = kDefaultWebRequestTimeout;
    bool ignoreNoscriptElements_ = false;
    Loading::BlockImportMode blockImportMode_ = Loading::BlockImportMode::Merge;
    bool supportFontFaceRules_ = false;
    bool convertSvgToEmf_ = false;
    HtmlControlType preferredControlType_ = HtmlControlType::FormField;
    bool supportVml_ = false;
    bool applyFormattingAsMsWord_ = false;
    bool msoEnable_ = false;
};

}  // namespace Quiren::Tarnel::Loading
