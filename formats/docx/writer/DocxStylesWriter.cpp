#include "formats/docx/writer/DocxStylesWriter.h"

namespace Quiren::Tarnel::Docx {

void DocxStylesWriter::Write(DocxDocumentWriter&) {}

}  // namespace Quiren::Tarnel::Docx
