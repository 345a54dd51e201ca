// Brings the lists of a document into the shape the writers expect before a save.
// FIXME: a stand-in that changes nothing yet; the list renumbering and the checks of list
// definitions grow here.
#pragma once

#include "model/nodes/DocumentVisitor.h"

namespace Quiren::Tarnel {

class DocumentBase;
class IWarningCallback;
class SaveInfo;
namespace Lists {
class ListCollection;
}

class ListValidator final {
public:
    ListValidator(Lists::ListCollection& lists, SaveInfo* saveInfo, IWarningCallback* callback) noexcept
        : lists_(lists), saveInfo_(saveInfo), callback_(callback) {}

    void VisitDocumentStart(DocumentBase& document);
    // Called for list paragraphs only.
    void VisitParagraphStart(Paragraph& paragraph);
    void VisitDocumentEnd();

private:
    [[maybe_unused]] Lists::ListCollection& lists_;
    [[maybe_unused]] SaveInfo* saveInfo_;
    [[maybe_unused]] IWarningCallback* callback_;
};

}  // namespace Quiren::Tarnel
