// Writes "w:compat" of the settings part from the document's compatibility options: the switches
// that are on (the strict vocabulary keeps seven of them) and, outside the first edition's
// vocabulary, the custom settings.
#pragma once

#include "model/saving/OoxmlCompliance.h"

namespace Quiren::Tarnel::Settings {
class CompatibilityOptions;
}
namespace Quiren::Tarnel::WordML {
class NrxXmlBuilder;
}

namespace Quiren::Tarnel::Docx {

class DocxCompatibilityWriter {
public:
    DocxCompatibilityWriter() = delete;

    // Always writes the element, empty when nothing is to be said.
    static void Write(const Settings::CompatibilityOptions& options, WordML::NrxXmlBuilder& builder,
                      Saving::OoxmlCompliance compliance);
};

}  // namespace Quiren::Tarnel::Docx
