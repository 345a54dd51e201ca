// The compliance record of a package: the edition of the package standard that its markup needs,
// and whether it uses the word processor's extension markup (and from which version on). A DOCX
// load fills it for its document while reading; the save takes its compliance from it unless the
// caller chose one. A level only ever rises through the Mark operations.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "model/saving/OoxmlCompliance.h"

namespace Quiren::Tarnel {
class Document;
}

namespace Quiren::Tarnel::Saving {

class OoxmlSaveOptions;

class OoxmlComplianceInfo : public Object {
public:
    // The version from which the word processor's extension markup counts as DOCX extensions.
    static constexpr int32_t kDocxExtensionsVersion = 14;

    [[nodiscard]] OoxmlCompliance Compliance() const noexcept { return compliance_; }
    void SetCompliance(OoxmlCompliance value) noexcept { compliance_ = value; }

    // The version of the word processor whose extension markup the package uses; 0 for none.
    [[nodiscard]] int32_t MsWordExtensionsVersion() const noexcept { return msWordExtensionsVersion_; }
    // Whether the package uses DOCX extensions: the version is at least 14. Setting true raises
    // the version to at least 14 and marks the package transitional; false lowers a version above
    // 13 to 12.
    [[nodiscard]] bool IsDocxExtensions() const noexcept {
        return msWordExtensionsVersion_ >= kDocxExtensionsVersion;
    }
    void SetIsDocxExtensions(bool value) noexcept;
    [[nodiscard]] bool IsDrawingExtensions() const noexcept { return isDrawingExtensions_; }
    void SetIsDrawingExtensions(bool value) noexcept { isDrawingExtensions_ = value; }
    [[nodiscard]] bool IsOdtFormerTextWrapping() const noexcept { return isOdtFormerTextWrapping_; }
    void SetIsOdtFormerTextWrapping(bool value) noexcept { isOdtFormerTextWrapping_ = value; }

    // Markup that only the transitional schema allows: the first edition becomes transitional,
    // a higher level stays.
    void MarkAsIsoTransitional() noexcept {
        if (compliance_ == OoxmlCompliance::Ecma376_2006)
            compliance_ = OoxmlCompliance::Iso29500_2008_Transitional;
    }
    void MarkAsIsoStrict() noexcept { compliance_ = OoxmlCompliance::Iso29500_2008_Strict; }
    [[nodiscard]] bool IsIsoStrict() const noexcept {
        return compliance_ == OoxmlCompliance::Iso29500_2008_Strict;
    }

    // The document's record, made when missing, notes DOCX respectively drawing extensions.
    // Defined with the document.
    static void MarkAsHasDocxExtensions(Document& document);
    static void MarkAsHasDrawingExtensions(Document& document);
    // The document's record, made when missing, raises its version to at least `version` (a
    // lower value changes nothing) and is marked transitional once it uses DOCX extensions.
    static void MarkAsHasDocxExtensionsOf(Document& document, int32_t version);

    // The compliance to save with: the options' when the caller set it or there is no record (no
    // options and no record: the first edition), else the record's; a record noting drawing or
    // DOCX extensions turns the first edition into the transitional one.
    [[nodiscard]] static OoxmlCompliance GetCompliance(const OoxmlComplianceInfo* record,
                                                       const OoxmlSaveOptions* saveOptions) noexcept;
    // The version numbers a DOCX compatibility mode names (11, 12, 14, 15) pass; others give 0.
    [[nodiscard]] static int32_t MsWordVersionFromCompatibilityMode(int32_t version) noexcept;

    [[nodiscard]] Ref<OoxmlComplianceInfo> Clone() const {
        auto copy = MakeRef<OoxmlComplianceInfo>();
        copy->compliance_ = compliance_;
        copy->msWordExtensionsVersion_ = msWordExtensionsVersion_;
        copy->isDrawingExtensions_ = isDrawingExtensions_;
        copy->isOdtFormerTextWrapping_ = isOdtFormerTextWrapping_;
        return copy;
    }

private:
    OoxmlCompliance compliance_ = OoxmlCompliance::Ecma376_2006;
    int32_t msWordExtensionsVersion_ = 0;
    bool isDrawingExtensions_ = false;
    bool isOdtFormerTextWrapping_ = false;
};

}  // namespace Quiren::Tarnel::Saving
