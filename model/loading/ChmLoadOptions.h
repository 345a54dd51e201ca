// Load options for compiled help files, whose pages the HTML reader reads.
#pragma once

#include "model/loading/LoadOptions.h"

namespace Quiren::Tarnel::Loading {

class HtmlReaderSettings;

class ChmLoadOptions : public LoadOptions {
public:
    ChmLoadOptions() = default;
    // Copies the common options of any load options.
    explicit ChmLoadOptions(const LoadOptions& options) : LoadOptions(options) {}
    ChmLoadOptions(const ChmLoadOptions& other) = default;

    [[nodiscard]] Ref<LoadOptions> Clone() const override { return MakeRef<ChmLoadOptions>(*this); }

    // The help file's own name, used to resolve links between its pages; null by default.
    [[nodiscard]] const String& OriginalFileName() const noexcept { return originalFileName_; }
    void SetOriginalFileName(String value) noexcept { originalFileName_ = std::move(value); }

    // A new settings record that keeps every bookmark and carries the file name.
    [[nodiscard]] Ref<HtmlReaderSettings> GetHtmlReaderSettings() const;

private:
    String originalFileName_;
};

}  // namespace Quiren::Tarnel::Loading
