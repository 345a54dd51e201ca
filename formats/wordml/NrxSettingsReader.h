// Reads the parts of the document settings that the WordprocessingML dialects share.
#pragma once

#include <cstdint>

namespace Quiren::Tarnel::Settings {
class DocPr;
}
namespace Quiren::Tarnel {
class HtmlBlock;
}

namespace Quiren::Tarnel::WordML {

class NrxDocumentReaderBase;
class NrxXmlReader;

class NrxSettingsReader {
public:
    NrxSettingsReader() = delete;

    // On one of the four printing flags ("mirrorMargins", "printTwoOnOne", "bookFoldPrinting",
    // "bookFoldRevPrinting"): a flag that is on sets the multiple-pages setting, so the last flag
    // that is on wins; an off flag leaves it. Any other element is skipped with a warning.
    static void ReadMultiplePagesType(NrxDocumentReaderBase& reader, Settings::DocPr& docPr);

    // On "rsids": "rsidRoot" sets the root identifier and each "rsid" joins the table; empty or
    // missing values are ignored, a value that is not hexadecimal raises the format error. Other
    // elements are passed over silently and their children looked at in the same way.
    static void ReadRsids(NrxXmlReader& xml, Settings::DocPr& docPr);

    // On "divs": the tree of HTML divisions into the document's collection, innermost first (a
    // division whose id is already known is read but not kept). With SkipFormatting the element
    // is skipped silently. Each level of "divsChild" holds the reader's nesting guard.
    static void ReadDivs(NrxDocumentReaderBase& reader);

private:
    static void ReadDivsLevel(NrxDocumentReaderBase& reader, int32_t parentId);
    static void ReadDiv(NrxDocumentReaderBase& reader, int32_t parentId);
    static void ReadDivBorders(NrxXmlReader& xml, HtmlBlock& block);
};

}  // namespace Quiren::Tarnel::WordML
