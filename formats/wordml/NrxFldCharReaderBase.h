// Reads one field character element ("fldChar") into the current container of a load, and completes
// a field when its end arrives: its type from the code, a separator where the type always has a
// result, then the transforms by type (pictures of INCLUDEPICTURE and IMPORT fields, form fields).
// Field nesting lives on the XML reader (`FieldNodesStack`), so a field may run across paragraphs.
// Each markup dialect derives its own; the reader holds no per-load state.
//
// Bad input: an end with no open field stays as a lone field end; a separator with no start is
// removed with its end; "dirty" and "fldLock" outside the on/off table and "fldData" that is not
// Base64 raise (the load reports a corrupted document).
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel {
class RunPr;
}
namespace Quiren::Tarnel::Fields {
class FieldBundle;
class FieldEnd;
}  // namespace Quiren::Tarnel::Fields

namespace Quiren::Tarnel::WordML {

class NrxDocumentReaderBase;

class NrxFldCharReaderBase {
public:
    NrxFldCharReaderBase() = default;
    virtual ~NrxFldCharReaderBase() = default;
    NrxFldCharReaderBase(const NrxFldCharReaderBase&) = delete;
    NrxFldCharReaderBase& operator=(const NrxFldCharReaderBase&) = delete;

    // Reads the current "fldChar" element; each field character made takes a copy of `runPr`.
    void Read(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr);
    // A "fldData" element met among inline content: its Base64 text becomes the data of the first
    // field start among the current container's children; nothing is read when there is none.
    static void ReadFieldData(NrxDocumentReaderBase& reader);

protected:
    // A child element of "fldChar" the dialect knows; false leaves it to be skipped with a warning.
    virtual bool ReadFormatSpecificAttribute(const String& localName, NrxDocumentReaderBase& reader,
                                             const Ref<RunPr>& runPr) = 0;

private:
    static void ReadFieldStart(NrxDocumentReaderBase& reader, const RunPr& runPr);
    static void ReadFieldSeparator(NrxDocumentReaderBase& reader, const RunPr& runPr);
    // The end of the completed field, or null when no field was open.
    static Ref<Fields::FieldEnd> ReadFieldEnd(NrxDocumentReaderBase& reader, const RunPr& runPr);
    static void TransformField(NrxDocumentReaderBase& reader, Fields::FieldBundle& bundle);
    static void TransformFormField(NrxDocumentReaderBase& reader, Fields::FieldBundle& bundle);
    static void TransformIncludePictureField(NrxDocumentReaderBase& reader, Fields::FieldBundle& bundle);
    // Removes the field's characters and code, keeping the shapes among them.
    static void RemoveShapeField(Fields::FieldBundle& bundle);
    void ReadChildren(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr, bool fieldCompleted);
};

}  // namespace Quiren::Tarnel::WordML
