// A master document's link to another document file, held in a paragraph. It has no text.
#pragma once

#include "model/nodes/Node.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class SubDocument
    : public LeafNodeOf<SubDocument, Node, NodeType::SubDocument, &DocumentVisitor::VisitSubDocument> {
public:
    // ArgumentException "The argument cannot be null or empty string." ("fileName") for a null or
    // empty name.
    SubDocument(DocumentBase* document, const String& fileName);

    [[nodiscard]] const String& FileName() const noexcept { return fileName_; }
    void SetFileName(const String& value);

protected:
    SubDocument(const SubDocument& other) noexcept = default;
    friend LeafNodeOf;

private:
    String fileName_;  // never null or empty
};

}  // namespace Quiren::Tarnel
