// Reads custom XML markup ("customXml") at any level. The model keeps no node for it: the wrapper
// is dropped with one data-loss warning and what it wraps is read where the wrapper stood.
//
// Hostile input: each wrapper counts against the document reader's nesting limit.
#pragma once

#include <functional>

#include "model/nodes/MarkupLevel.h"

namespace Quiren::Tarnel::WordML {
class NrxDocumentReaderBase;
}

namespace Quiren::Tarnel::Docx {

class DocxCustomXmlMarkupReader {
public:
    // Reads one child element of the wrapper as the reader of the level would read it in the
    // wrapper's place.
    using ChildReader = std::function<void(WordML::NrxDocumentReaderBase&)>;

    DocxCustomXmlMarkupReader(Markup::MarkupLevel level, ChildReader readChild)
        : level_(level), readChild_(std::move(readChild)) {}

    // Called on the "customXml" start tag; returns on its end tag. InvalidOperationException
    // "Unexpected custom XML markup level." for a level other than Inline, Block, Row or Cell.
    void Read(WordML::NrxDocumentReaderBase& reader) const;

private:
    Markup::MarkupLevel level_;
    ChildReader readChild_;
};

}  // namespace Quiren::Tarnel::Docx
