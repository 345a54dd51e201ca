// Load options for plain text.
#pragma once

#include "model/loading/DocumentDirection.h"
#include "model/loading/LoadOptions.h"
#include "model/loading/TxtLeadingSpacesOptions.h"
#include "model/loading/TxtTrailingSpacesOptions.h"

namespace Quiren::Tarnel::Loading {

class TxtLoadOptions : public LoadOptions {
public:
    TxtLoadOptions() = default;
    // Copies the common options of any load options.
    explicit TxtLoadOptions(const LoadOptions& options) : LoadOptions(options) {}
    TxtLoadOptions(const TxtLoadOptions& other) = default;

    [[nodiscard]] Ref<LoadOptions> Clone() const override { return MakeRef<TxtLoadOptions>(*this); }

    [[nodiscard]] bool AutoNumberingDetection() const noexcept { return autoNumberingDetection_; }
    void SetAutoNumberingDetection(bool value) noexcept { autoNumberingDetection_ = value; }
    [[nodiscard]] bool DetectNumberingWithWhitespaces() const noexcept {
        return detectNumberingWithWhitespaces_;
    }
    void SetDetectNumberingWithWhitespaces(bool value) noexcept { detectNumberingWithWhitespaces_ = value; }
    [[nodiscard]] bool DetectHyperlinks() const noexcept { return detectHyperlinks_; }
    void SetDetectHyperlinks(bool value) noexcept { detectHyperlinks_ = value; }
    [[nodiscard]] TxtLeadingSpacesOptions LeadingSpacesOptions() const noexcept {
        return leadingSpacesOptions_;
    }
    void SetLeadingSpacesOptions(TxtLeadingSpacesOptions value) noexcept { leadingSpacesOptions_ = value; }
    [[nodiscard]] TxtTrailingSpacesOptions TrailingSpacesOptions() const noexcept {
        return trailingSpacesOptions_;
    }
    void SetTrailingSpacesOptions(TxtTrailingSpacesOptions value) noexcept { trailingSpacesOptions_ = value; }
    [[nodiscard]] Loading::DocumentDirection DocumentDirection() const noexcept { return documentDirection_; }
    void SetDocumentDirection(Loading::DocumentDirection value) noexcept { documentDirection_ = value; }
    // FIXME: HyperlinksColor (blue) and HyperlinksUnderline (single) arrive with the colour and
    // underline types of the formatting layer.

private:
    bool autoNumberingDetection_ = true;
    bool detectNumberingWithWhitespaces_ = true;
    bool detectHyperlinks_ = false;
    TxtLeadingSpacesOptions leadingSpacesOptions_ = TxtLeadingSpacesOptions::ConvertToIndent;
    TxtTrailingSpacesOptions trailingSpacesOptions_ = TxtTrailingSpacesOptions::Trim;
    Loading::DocumentDirection documentDirection_ = Loading::DocumentDirection::LeftToRight;
};

}  // namespace Quiren::Tarnel::Loading
