// Reads one content control ("sdt") of any story into a StructuredDocumentTag at the level where
// it stands: its properties ("sdtPr", "sdtEndPr") and its content through the reader of that
// level. The document reader's markup resolver places the control once the story is read.
//
// Hostile input: every control counts against the document reader's nesting limit, so controls
// nested without end fail with FileCorruptedException instead of exhausting the stack.
#pragma once

#include <functional>

#include "model/nodes/MarkupLevel.h"

namespace Quiren::Tarnel::WordML {
class NrxDocumentReaderBase;
class NrxInlineReaderBase;
class NrxXmlReader;
}  // namespace Quiren::Tarnel::WordML
namespace Quiren::Tarnel::Markup {
class StructuredDocumentTag;
}

namespace Quiren::Tarnel::Docx {

class DocxSdtReader {
public:
    // Reads the children of "sdtContent" at Row and Cell level: the table's rows or the row's
    // cells, which only the table and row readers know how to read.
    using ContentReader = std::function<void(WordML::NrxDocumentReaderBase&)>;

    // `inlineReader` reads Inline content and stray elements at Inline level (null elsewhere);
    // `content` is needed at Row and Cell level only.
    DocxSdtReader(Markup::MarkupLevel level, WordML::NrxInlineReaderBase* inlineReader,
                  ContentReader content = nullptr)
        : level_(level), inlineReader_(inlineReader), content_(std::move(content)) {}

    // Called on the "sdt" start tag; returns on its end tag.
    void Read(WordML::NrxDocumentReaderBase& reader) const;

private:
    void ReadContent(WordML::NrxDocumentReaderBase& reader) const;
    void ReadOther(WordML::NrxDocumentReaderBase& reader) const;
    static void ApplyEmptyContentRule(WordML::NrxDocumentReaderBase& reader);
    static void ApplyCustomXmlRevision(WordML::NrxDocumentReaderBase& reader,
                                       Markup::StructuredDocumentTag& sdt);
    static void ReadSdtPr(WordML::NrxDocumentReaderBase& reader, Markup::StructuredDocumentTag& sdt);
    static void ReadSdtEndPr(WordML::NrxDocumentReaderBase& reader, Markup::StructuredDocumentTag& sdt);
    // One child of "sdtPr"; false when it is unknown.
    static bool ReadSdtPrChild(WordML::NrxDocumentReaderBase& reader, Markup::StructuredDocumentTag& sdt);
    static void AfterSdtPr(WordML::NrxDocumentReaderBase& reader, Markup::StructuredDocumentTag& sdt);
    static void ReadLock(WordML::NrxXmlReader& xml, Markup::StructuredDocumentTag& sdt);
    static void ReadColor(WordML::NrxXmlReader& xml, Markup::StructuredDocumentTag& sdt);
    static void ReadCheckBox(WordML::NrxXmlReader& xml, Markup::StructuredDocumentTag& sdt);
    static void ReadList(WordML::NrxXmlReader& xml, Markup::StructuredDocumentTag& sdt, bool isComboBox);
    static void ReadDate(WordML::NrxXmlReader& xml, Markup::StructuredDocumentTag& sdt);
    static void ReadDocPart(WordML::NrxXmlReader& xml, Markup::StructuredDocumentTag& sdt, bool isGallery);
    static void ReadDataBinding(WordML::NrxDocumentReaderBase& reader, Markup::StructuredDocumentTag& sdt);
    static void ReadRepeatingSection(WordML::NrxXmlReader& xml, Markup::StructuredDocumentTag& sdt);

    Markup::MarkupLevel level_;
    WordML::NrxInlineReaderBase* inlineReader_;  // the shared reader graph's
    ContentReader content_;
};

}  // namespace Quiren::Tarnel::Docx
