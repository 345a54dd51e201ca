// Reads the form-field settings a field's first field character carries ("ffData") into a new
// form-field property set and leaves it on the XML reader's stack, where the field-character
// reading takes it once the field is complete and turns out to be a form field.
//
// Children are read in document order, a later one overriding an earlier one ("listEntry"
// appends). Values are kept as written: no length, count or range limits apply here. Unknown
// children are skipped with the unsupported-element warning; an on/off value outside the on/off
// tokens raises (the load fails).
#pragma once

namespace Quiren::Tarnel::Fields {
class FormFieldPr;
}
namespace Quiren::Tarnel::Saving {
class OoxmlComplianceInfo;
}
namespace Quiren::Tarnel::WordML {
class NrxXmlReader;
}

namespace Quiren::Tarnel::Docx {

class DocxFfDataReader {
public:
    DocxFfDataReader() = delete;
    // Reads the "ffData" element the reader stands on and pushes the result.
    static void Read(WordML::NrxXmlReader& xml, Saving::OoxmlComplianceInfo* compliance);
    static void ReadTextInput(WordML::NrxXmlReader& xml, Fields::FormFieldPr& formFieldPr);
    static void ReadCheckBox(WordML::NrxXmlReader& xml, Fields::FormFieldPr& formFieldPr,
                             Saving::OoxmlComplianceInfo* compliance);
    static void ReadDropDownList(WordML::NrxXmlReader& xml, Fields::FormFieldPr& formFieldPr);
};

}  // namespace Quiren::Tarnel::Docx
