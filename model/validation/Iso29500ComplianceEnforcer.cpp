#include "model/validation/Iso29500ComplianceEnforcer.h"

#include "base/core/Format.h"
#include "model/formatting/Border.h"
#include "model/formatting/SectPr.h"
#include "model/nodes/Section.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/settings/CompatibilityOptions.h"
#include "model/warnings/WarningUtil.h"

namespace Quiren::Tarnel {
namespace {

constexpr char16_t kWordUri[] = u"http://schemas.microsoft.com/office/word";
constexpr int32_t kStrictVersion = 15;

// Page border art values whose names differ between the editions.
constexpr int32_t kEarth2 = 121;
constexpr int32_t kTribal1 = 208;
constexpr int32_t kTribal6 = 213;
constexpr int32_t kTwistedLines1 = 214;
constexpr int32_t kEarth3 = 228;
constexpr int32_t kTriangle1 = 229;
constexpr int32_t kShapes2 = 234;
constexpr int32_t kCustomArt = 235;

// Adds the setting when the list has none of that name; overwrites an existing value when asked.
void EnsureSetting(Settings::CustomCompatibilitySettingCollection& settings, const String& name,
                   const String& value, bool overwrite) {
    if (Settings::CustomCompatibilitySetting* existing = settings.Item(name)) {
        if (overwrite)
            existing->SetValue(value);
        return;
    }
    settings.Add(MakeRef<Settings::CustomCompatibilitySetting>(name, String(kWordUri), value));
}

}  // namespace

Iso29500ComplianceEnforcer::Iso29500ComplianceEnforcer(
    const Saving::SaveOptions& saveOptions, IWarningCallback* callback,
    const Saving::OoxmlComplianceInfo* complianceInfo) noexcept
    : Iso29500ComplianceEnforcer(Saving::OoxmlCompliance::Ecma376_2006, false, callback) {
    const auto* ooxml = dynamic_cast<const Saving::OoxmlSaveOptions*>(&saveOptions);
    compliance_ = Saving::OoxmlComplianceInfo::GetCompliance(complianceInfo, ooxml);
    userSetCompliance_ = ooxml && ooxml->UserSetCompliance();
}

void Iso29500ComplianceEnforcer::UpdateCompatibilityOptions(Settings::CompatibilityOptions& options,
                                                            Saving::OoxmlCompliance compliance) {
    Iso29500ComplianceEnforcer(compliance, true, nullptr).UpdateCompatibilityOptions(options);
}

void Iso29500ComplianceEnforcer::UpdateCompatibilityOptions(Settings::CompatibilityOptions& options) const {
    const bool forcing = userSetCompliance_ && options.MswVersion() < kStrictVersion &&
                         compliance_ == Saving::OoxmlCompliance::Iso29500_2008_Strict;
    if (forcing)
        options.SetMswVersion(kStrictVersion);
    const int32_t version = options.MswVersion();
    Settings::CustomCompatibilitySettingCollection& settings = *options.CustomCompatibilitySettings();
    if (version > 10)
        EnsureSetting(settings, String(u"compatibilityMode"), Format(u"{0}", version), forcing);
    if (compliance_ == Saving::OoxmlCompliance::Ecma376_2006 && version < kStrictVersion)
        return;
    const bool olderLayout = !forcing && (version == 0 || version == 12 || version == 14);
    EnsureSetting(settings, String(u"overrideTableStyleFontSizeAndJustification"),
                  olderLayout ? String(u"0") : String(u"1"), forcing);
    EnsureSetting(settings, String(u"enableOpenTypeFeatures"), String(u"1"), forcing);
    EnsureSetting(settings, String(u"doNotFlipMirrorIndents"), String(u"1"), forcing);
    EnsureSetting(settings, String(u"differentiateMultirowTableHeaders"), String(u"1"), forcing);
}

void Iso29500ComplianceEnforcer::EnforceSectionCompliance(Section& section) const {
    SectPr& sectPr = *section.SectPr();
    for (int32_t key :
         {SectPr::kBorderTop, SectPr::kBorderBottom, SectPr::kBorderLeft, SectPr::kBorderRight}) {
        // Only the section's own borders: a default border is shared and never art.
        if (!sectPr.ContainsKey(key))
            continue;
        Border* border = sectPr.GetDirectAttr(key).Cast<Border>().Get();
        if (!border || !border->IsPageBorderArt())
            continue;
        const int32_t value = static_cast<int32_t>(border->LineStyle());
        const int32_t compliant = GetCompliantLineStyle(value, IsIso29500());
        if (compliant == value)
            continue;
        border->SetLineStyleInternal(static_cast<LineStyle>(compliant));
        WarningUtil::Warn(callback_, WarningType::MinorFormattingLoss, WarningSource::Docx,
                          String(u"Replaced PageBorderArt value with ISO29500-compliant."));
    }
}

int32_t Iso29500ComplianceEnforcer::GetCompliantLineStyle(int32_t value, bool iso29500) noexcept {
    if (iso29500)
        return value >= kTribal1 && value <= kTribal6 ? value - kTribal1 + kTriangle1 : value;
    if (value < kEarth3)
        return value;
    if (value == kEarth3)
        return kEarth2;
    if (value == kCustomArt)
        return kTwistedLines1;
    if (value >= kTriangle1 && value <= kShapes2)
        return value - kTriangle1 + kTribal1;
    return value;
}

}  // namespace Quiren::Tarnel
