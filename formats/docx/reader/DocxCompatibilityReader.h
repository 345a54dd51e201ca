// Reads "compat" of the settings part into the document's compatibility options: the on/off
// switches, and the custom settings, of which "compatibilityMode" also gives the version number
// the document targets.
#pragma once

namespace Quiren::Tarnel::Settings {
class CompatibilityOptions;
}
namespace Quiren::Tarnel::Saving {
class OoxmlComplianceInfo;
}
namespace Quiren::Tarnel::WordML {
class NrxXmlReader;
}

namespace Quiren::Tarnel::Docx {

class DocxCompatibilityReader {
public:
    DocxCompatibilityReader() = delete;

    // On "compat"; reads to its end. An on/off value outside the tokens raises the load's
    // invalid-operation error; unknown children and attributes only warn. `compliance` may be null.
    static void Read(WordML::NrxXmlReader& xml, Settings::CompatibilityOptions& options,
                     Saving::OoxmlComplianceInfo* compliance);

private:
    static void ReadCompatSetting(WordML::NrxXmlReader& xml, Settings::CompatibilityOptions& options,
                                  Saving::OoxmlComplianceInfo* compliance);
};

}  // namespace Quiren::Tarnel::Docx
