#include "model/validation/Iso29500ComplianceEnforcer.h"

#include "base/core/Format.h"
#include "model/settings/CompatibilityOptions.h"

namespace Quiren::Tarnel {
namespace {

constexpr char16_t kWordUri[] = u"http://schemas.microsoft.com/office/word";
constexpr int32_t kStrictVersion = 15;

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

void Iso29500ComplianceEnforcer::UpdateCompatibilityOptions(Settings::CompatibilityOptions& options,
                                                            Saving::OoxmlCompliance compliance) {
    const bool strict = compliance == Saving::OoxmlCompliance::Iso29500_2008_Strict;
    if (strict && options.MswVersion() < kStrictVersion)
        options.SetMswVersion(kStrictVersion);
    const int32_t version = options.MswVersion();
    Settings::CustomCompatibilitySettingCollection& settings = *options.CustomCompatibilitySettings();
    if (version > 10)
        EnsureSetting(settings, String(u"compatibilityMode"), Format(u"{0}", version), strict);
    if (compliance == Saving::OoxmlCompliance::Ecma376_2006 && version < kStrictVersion)
        return;
    const bool olderLayout = !strict && (version == 0 || version == 12 || version == 14);
    EnsureSetting(settings, String(u"overrideTableStyleFontSizeAndJustification"),
                  olderLayout ? String(u"0") : String(u"1"), false);
    EnsureSetting(settings, String(u"enableOpenTypeFeatures"), String(u"1"), false);
    EnsureSetting(settings, String(u"doNotFlipMirrorIndents"), String(u"1"), false);
    EnsureSetting(settings, String(u"differentiateMultirowTableHeaders"), String(u"1"), false);
}

void Iso29500ComplianceEnforcer::EnforceSectionCompliance(Section&) {}

}  // namespace Quiren::Tarnel
