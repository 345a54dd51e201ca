// The abstract base of the options of the plain-text and Markdown outputs: the text encoding, the
// paragraph break, page breaks and which headers and footers are written.
#pragma once

#include "base/core/Exceptions.h"
#include "base/core/String.h"
#include "model/saving/SaveOptions.h"
#include "model/saving/TxtExportHeadersFootersMode.h"
#include "text/encoding/Encoding.h"

namespace Quiren::Tarnel::Saving {

class TxtSaveOptionsBase : public SaveOptions {
public:
    // UTF-8 with a byte-order mark by default; null raises ArgumentNullException naming "value".
    [[nodiscard]] Quiren::Encoding& Encoding() const noexcept { return *encoding_; }
    void SetEncoding(Ref<Quiren::Encoding> value) {
        if (!value)
            throw ArgumentNullException(u"value");
        encoding_ = std::move(value);
    }
    // CR LF by default.
    [[nodiscard]] const String& ParagraphBreak() const noexcept { return paragraphBreak_; }
    void SetParagraphBreak(String value) noexcept { paragraphBreak_ = std::move(value); }
    [[nodiscard]] bool ForcePageBreaks() const noexcept { return forcePageBreaks_; }
    void SetForcePageBreaks(bool value) noexcept { forcePageBreaks_ = value; }
    [[nodiscard]] TxtExportHeadersFootersMode ExportHeadersFootersMode() const noexcept {
        return exportHeadersFootersMode_;
    }
    void SetExportHeadersFootersMode(TxtExportHeadersFootersMode value) noexcept {
        exportHeadersFootersMode_ = value;
    }

protected:
    explicit TxtSaveOptionsBase(Tarnel::SaveFormat saveFormat) noexcept : SaveOptions(saveFormat) {}

private:
    Ref<Quiren::Encoding> encoding_{&Quiren::Encoding::Utf8()};
    String paragraphBreak_ = u"\r\n";
    bool forcePageBreaks_ = false;
    TxtExportHeadersFootersMode exportHeadersFootersMode_ = TxtExportHeadersFootersMode::PrimaryOnly;
};

}  // namespace Quiren::Tarnel::Saving
