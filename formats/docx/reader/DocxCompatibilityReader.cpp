#include "formats/docx/reader/DocxCompatibilityReader.h"

#include "base/platform/FormatterPal.h"
#include "formats/docx/DocxCompatibilitySwitches.h"
#include "formats/wordml/NrxXmlReader.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/settings/CompatibilityOptions.h"

namespace Quiren::Tarnel::Docx {
namespace {

const DocxCompatibilitySwitch* FindSwitch(std::u16string_view name) {
    for (const DocxCompatibilitySwitch& entry : kCompatibilitySwitches) {
        if (entry.element == name)
            return &entry;
    }
    return nullptr;
}

}  // namespace

void DocxCompatibilityReader::Read(WordML::NrxXmlReader& xml, Settings::CompatibilityOptions& options,
                                   Saving::OoxmlComplianceInfo* compliance) {
    const int32_t depth = xml.ElementDepth();
    while (xml.ReadChildAtDepth(depth)) {
        const String local = xml.LocalName();
        if (local == u"compatSetting") {
            ReadCompatSetting(xml, options, compliance);
        } else if (const DocxCompatibilitySwitch* entry = FindSwitch(local.View())) {
            (options.*entry->set)(xml.ReadBoolVal());
            xml.IgnoreElementNoWarn();
        } else {
            (void)xml.IgnoreElement();
        }
    }
}

void DocxCompatibilityReader::ReadCompatSetting(WordML::NrxXmlReader& xml,
                                                Settings::CompatibilityOptions& options,
                                                Saving::OoxmlComplianceInfo* compliance) {
    String name(u"");
    String uri(u"");
    String value(u"");
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"name")
            name = xml.Value();
        else if (local == u"uri")
            uri = xml.Value();
        else if (local == u"val")
            value = xml.Value();
        else
            xml.Warn(WarningType::MinorFormattingLoss, WarningSource::Docx, local);
    }
    xml.MoveToElement();
    xml.IgnoreElementNoWarn();
    if (compliance)
        compliance->MarkAsIsoTransitional();
    if (name == u"compatibilityMode") {
        const int32_t version = Common::FormatterPal::TryParseInt(value);
        options.SetMswVersion(Saving::OoxmlComplianceInfo::MsWordVersionFromCompatibilityMode(version));
    }
    options.CustomCompatibilitySettings()->Add(
        MakeRef<Settings::CustomCompatibilitySetting>(name, uri, value));
}

}  // namespace Quiren::Tarnel::Docx
