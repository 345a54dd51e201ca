// Reads a row properties element ("trPr") of the package dialect into a row-level table attribute
// collection given by the caller: a row's own set, or the row properties of a table style (the
// styles reader uses the same operation). Keeps no state. The row marks ("ins", "del") and the
// tracked change "trPrChange" go to the revision marks reader.
//
// Bad input: unknown children draw the unsupported-element warning and are skipped; unknown
// attributes of "trHeight" draw the unexpected-attribute warning; an on/off value outside the
// on/off words ends the load with the value reader's error.
#pragma once

namespace Quiren::Tarnel::Saving {
class OoxmlComplianceInfo;
}
namespace Quiren::Tarnel::Tables {
class TablePr;
}
namespace Quiren::Tarnel::WordML {
class NrxDocumentReaderBase;
class NrxXmlReader;
}  // namespace Quiren::Tarnel::WordML

namespace Quiren::Tarnel::Docx {

class DocxRowPrReader {
public:
    DocxRowPrReader() = delete;

    // Skipped silently when formatting is skipped.
    static void Read(WordML::NrxDocumentReaderBase& reader, Tables::TablePr& target);
    // The attributes of the current "trHeight": the rule defaults to at-least; a value starting
    // with a space is ignored.
    static void ReadHeight(Tables::TablePr& target, WordML::NrxXmlReader& xml,
                           Saving::OoxmlComplianceInfo* compliance);
};

}  // namespace Quiren::Tarnel::Docx
