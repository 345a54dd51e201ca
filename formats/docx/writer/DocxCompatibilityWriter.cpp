#include "formats/docx/writer/DocxCompatibilityWriter.h"

#include "formats/docx/DocxCompatibilitySwitches.h"
#include "formats/wordml/NrxXmlBuilder.h"
#include "model/settings/CompatibilityOptions.h"

namespace Quiren::Tarnel::Docx {

void DocxCompatibilityWriter::Write(const Settings::CompatibilityOptions& options,
                                    WordML::NrxXmlBuilder& builder, Saving::OoxmlCompliance compliance) {
    const bool strict = compliance == Saving::OoxmlCompliance::Iso29500_2008_Strict;
    builder.StartElement(u"w:compat");
    for (const DocxCompatibilitySwitch& entry : kCompatibilitySwitches) {
        if ((!strict || entry.strict) && (options.*entry.get)())
            builder.WriteEmptyElement(String(u"w:") + String(entry.element));
    }
    const Settings::CustomCompatibilitySettingCollection& settings = *options.CustomCompatibilitySettings();
    if (compliance != Saving::OoxmlCompliance::Ecma376_2006) {
        for (int32_t i = 0; i < settings.Count(); ++i) {
            const Settings::CustomCompatibilitySetting& setting = *settings.Item(i);
            builder.StartElement(u"w:compatSetting");
            builder.WriteAttribute(u"w:name", setting.Name());
            builder.WriteAttribute(u"w:uri", setting.Uri());
            builder.WriteAttribute(u"w:val", setting.Value());
            builder.EndElement();
        }
    }
    builder.EndElement();
}

}  // namespace Quiren::Tarnel::Docx
