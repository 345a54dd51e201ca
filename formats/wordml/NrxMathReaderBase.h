// The math reader of a word-processing markup load: builds Office Math nodes in the document
// reader's current container, hands math runs to the inline reader and control properties to the
// run-properties reader. A dialect says which other elements of "ctrlPr" it understands. One is
// made per equation element; the three readers it is given outlive it and are not owned.
#pragma once

#include "base/core/String.h"
#include "formats/wordml/INrxMathReader.h"

namespace Quiren::Tarnel::WordML {

class NrxInlineReaderBase;
class NrxRunPrReaderBase;

class NrxMathReaderBase : public INrxMathReader {
public:
    NrxMathReaderBase(NrxDocumentReaderBase& documentReader, NrxRunPrReaderBase& runPrReader,
                      NrxInlineReaderBase& inlineReader) noexcept
        : documentReader_(documentReader), runPrReader_(runPrReader), inlineReader_(inlineReader) {}
    NrxMathReaderBase(const NrxMathReaderBase&) = delete;
    NrxMathReaderBase& operator=(const NrxMathReaderBase&) = delete;

    // INrxMathReader:
    void AddAndPushMathContainer(const Ref<Math::MathObject>& mathObject) override;
    void AddAndPushMathContainer(const Ref<Math::MathObject>& mathObject, const Ref<RunPr>& runPr) override;
    void PopMathContainer() override;
    [[nodiscard]] Ref<RunPr> CreateRunPr() override;
    void ReadInlineChildren() override;
    // "rPr" goes to the run-properties reader; "annotation" and "content" are transparent; the
    // rest goes to the dialect, and what it does not take is skipped with a warning.
    void ReadCtrlPr(RunPr& runPr) override;
    [[nodiscard]] NrxDocumentReaderBase& DocumentReader() override { return documentReader_; }
    [[nodiscard]] NrxXmlReader& XmlReader() override;

protected:
    // The element under the cursor, a child of "ctrlPr" named `localName`: true when the dialect
    // read it (the cursor on its end), false to have it skipped.
    virtual bool ReadFormatSpecificAttribute(const String& localName, RunPr& runPr) = 0;

private:
    void ReadCtrlPrChildren(RunPr& runPr);

    NrxDocumentReaderBase& documentReader_;
    NrxRunPrReaderBase& runPrReader_;
    NrxInlineReaderBase& inlineReader_;
};

}  // namespace Quiren::Tarnel::WordML
