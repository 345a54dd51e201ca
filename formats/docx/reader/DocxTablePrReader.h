// Reads the table property elements of the package dialect into a row-level table attribute
// collection: "tblPr" of a table or of a table style, the floating position "tblpPr", and a row's
// exceptions "tblPrEx". The collection is given by the caller (a table's row template, a row's own
// set, a table style's properties), so the styles reader uses the same operations. Keeps no state.
//
// Tracked changes ("tblPrChange", "tblPrExChange") go to the revision marks reader.
//
// Bad input: unknown children draw the unsupported-element warning and are skipped, unknown
// attributes of "tblpPr" and "tblLayout" are ignored; an on/off value outside the on/off words and
// a "tblLook" value that is not hexadecimal end the load with the value reader's error.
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

class DocxTablePrReader {
public:
    DocxTablePrReader() = delete;

    // A table's "tblPr": without a style of its own the collection takes the document's default
    // table style. When formatting is skipped only "tblLayout" is read.
    static void ReadTblPr(WordML::NrxDocumentReaderBase& reader, Tables::TablePr& target);
    // The "tblPr" of a table style or of one of its conditional formats: no floating position and
    // no default style.
    static void ReadStyleTblPr(WordML::NrxDocumentReaderBase& reader, Tables::TablePr& target);
    // The attributes of the current "tblpPr". Positions are stored one below the written value,
    // and 0 stores nothing.
    static void ReadTblpPr(WordML::NrxXmlReader& xml, Tables::TablePr& target,
                           Saving::OoxmlComplianceInfo* compliance);
    // A row's "tblPrEx"; skipped silently when formatting is skipped.
    static void ReadTblPrEx(WordML::NrxDocumentReaderBase& reader, Tables::TablePr& target);
    // One child that "tblPr" and "tblPrEx" share.
    static void ReadTblPrCommon(WordML::NrxDocumentReaderBase& reader, Tables::TablePr& target);

    static void ReadBorders(WordML::NrxDocumentReaderBase& reader, Tables::TablePr& target);
    static void ReadMargins(WordML::NrxDocumentReaderBase& reader, Tables::TablePr& target);
    // "fixed" forbids automatic fitting, any other type allows it, no type sets nothing.
    static void ReadTblLayout(WordML::NrxXmlReader& xml, Tables::TablePr& target);
    // Reads only the "tblLayout" children of the current element, skipping the others silently.
    static void ReadTableLayoutIfExists(WordML::NrxXmlReader& xml, Tables::TablePr& target);

private:
    // A table's "tblPr"; a style's, without floating position and default style; the old "tblPr"
    // inside a tracked change, with its floating position and without default style.
    enum class Kind { Table, Style, Change };
    static void Read(WordML::NrxDocumentReaderBase& reader, Tables::TablePr& target, Kind kind);
    // "tblPrChange" or "tblPrExChange": the old properties are read over `target`, which keeps
    // them, and the format revision what they had before.
    static void ReadFormatRevision(WordML::NrxDocumentReaderBase& reader, Tables::TablePr& target);
};

}  // namespace Quiren::Tarnel::Docx
