// Reads the parts of the document settings that the WordprocessingML dialects share.
#pragma once

namespace Quiren::Tarnel::Settings {
class DocPr;
}

namespace Quiren::Tarnel::WordML {

class NrxDocumentReaderBase;

class NrxSettingsReader {
public:
    NrxSettingsReader() = delete;

    // On one of the four printing flags ("mirrorMargins", "printTwoOnOne", "bookFoldPrinting",
    // "bookFoldRevPrinting"): a flag that is on sets the multiple-pages setting, so the last flag
    // that is on wins; an off flag leaves it. Any other element is skipped with a warning.
    static void ReadMultiplePagesType(NrxDocumentReaderBase& reader, Settings::DocPr& docPr);
};

}  // namespace Quiren::Tarnel::WordML
