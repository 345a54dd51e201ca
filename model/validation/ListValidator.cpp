#include "model/validation/ListValidator.h"

namespace Quiren::Tarnel {

void ListValidator::VisitDocumentStart(DocumentBase&) {}

void ListValidator::VisitParagraphStart(Paragraph&) {}

void ListValidator::VisitDocumentEnd() {}

}  // namespace Quiren::Tarnel
