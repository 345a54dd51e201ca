#include "formats/docx/writer/DocxFontTableWriter.h"

namespace Quiren::Tarnel::Docx {

void DocxFontTableWriter::Write(DocxDocumentWriter&) {}

}  // namespace Quiren::Tarnel::Docx
