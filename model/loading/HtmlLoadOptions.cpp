#include "model/loading/HtmlLoadOptions.h"

#include "model/loading/HtmlReaderSettings.h"

namespace Quiren::Tarnel::Loading {

Ref<HtmlReaderSettings> HtmlLoadOptions::GetHtmlReaderSettings() const {
    auto settings = MakeRef<HtmlReaderSettings>();
    settings->SetApplyFormattingAsMsWord(applyFormattingAsMsWord_);
    settings->SetConvertSvgToEmf(convertSvgToEmf_);
    settings->SetIgnoreNoscriptElements(ignoreNoscriptElements_);
    settings->SetMswVersion(MswVersion());
    settings->SetPreferredControlType(preferredControlType_);
    settings->SetSupportVml(supportVml_);
    settings->SetSupportFontFaceRules(supportFontFaceRules_);
    settings->SetPreserveBlocks(blockImportMode_ == Loading::BlockImportMode::Preserve ||
                                applyFormattingAsMsWord_);
    return settings;
}

}  // namespace Quiren::Tarnel::Loading
