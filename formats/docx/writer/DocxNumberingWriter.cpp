#include "formats/docx/writer/DocxNumberingWriter.h"

namespace Quiren::Tarnel::Docx {

void DocxNumberingWriter::Write(DocxDocumentWriter&) {}

}  // namespace Quiren::Tarnel::Docx
