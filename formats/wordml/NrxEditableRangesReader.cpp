#include "formats/wordml/NrxEditableRangesReader.h"

#include "formats/wordml/NrxAnnotation.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "model/nodes/EditableRangeEnd.h"
#include "model/nodes/EditableRangeStart.h"

namespace Quiren::Tarnel::WordML {

void NrxEditableRangesReader::ReadEditableRangeStart(NrxDocumentReaderBase& reader) {
    const NrxAnnotation annotation(reader.XmlReader());
    if (!annotation.HasId())
        return;
    auto start = MakeRef<EditableRangeStart>(reader.Document(), annotation.Id(), annotation.SingleUser(),
                                             annotation.EditorGroup());
    start->SetDisplacedBy(annotation.DisplacedBy());
    if (annotation.ColFirst() >= 0 && annotation.ColLast() >= 0) {
        start->SetFirstColumn(annotation.ColFirst());
        start->SetLastColumn(annotation.ColLast());
    }
    reader.AddCrossStructureAnnotation(start);
}

void NrxEditableRangesReader::ReadEditableRangeEnd(NrxDocumentReaderBase& reader) {
    const NrxAnnotation annotation(reader.XmlReader());
    if (!annotation.HasId())
        return;
    auto end = MakeRef<EditableRangeEnd>(reader.Document(), annotation.Id());
    end->SetDisplacedBy(annotation.DisplacedBy());
    reader.AddCrossStructureAnnotation(end);
}

}  // namespace Quiren::Tarnel::WordML
