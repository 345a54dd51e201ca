#include "model/loading/ChmLoadOptions.h"

#include "model/loading/HtmlReaderSettings.h"

namespace Quiren::Tarnel::Loading {

Ref<HtmlReaderSettings> ChmLoadOptions::GetHtmlReaderSettings() const {
    auto settings = MakeRef<HtmlReaderSettings>();
    settings->SetKeepAllBookmarks(true);
    settings->SetOriginalFileName(originalFileName_);
    return settings;
}

}  // namespace Quiren::Tarnel::Loading
