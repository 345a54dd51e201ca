// What the shared property and entry writers of both word-processing markup writers need from the
// document writer that drives them. They know the format they write only through IsDocx and
// Compliance.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "model/saving/OoxmlCompliance.h"
#include "model/warnings/WarningType.h"

namespace Quiren::Tarnel {
class DocumentBase;
class HeaderFooter;
class SectPr;
class WordAttrCollection;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::WordML {

class NrxXmlBuilder;

class INrxWriterContext {
public:
    virtual ~INrxWriterContext() = default;

    [[nodiscard]] virtual DocumentBase* Document() const = 0;
    // The identifier the markup uses for the style with that index.
    [[nodiscard]] virtual String GetStyleId(int32_t istd) = 0;
    // The builder of the package entry being written.
    [[nodiscard]] virtual NrxXmlBuilder& Builder() = 0;
    // True for DOCX; false chooses the WordprocessingML 2003 spellings.
    [[nodiscard]] virtual bool IsDocx() const = 0;
    [[nodiscard]] virtual Saving::OoxmlCompliance Compliance() const = 0;
    // To the save's warning callback, when there is one.
    virtual void Warn(WarningType type, const String& text) = 0;
    // A new identifier for revision markup: the save's counter, advanced by one.
    virtual int32_t GetNextAnnotationId() = 0;
    // One header or footer of a section at the builder's position; nothing when it is linked to
    // the previous section.
    virtual void WriteHeaderFooter(HeaderFooter& headerFooter) = 0;
    // The footnote and then the endnote properties of the section attributes.
    virtual void WriteFootnotePr(const SectPr& sectPr, bool writeSeparators) = 0;
    // The Word 2010 text effects held directly in the run attributes, inside the open run properties.
    virtual void WriteW14Attributes(const WordAttrCollection& runAttrs) = 0;
    // The list label of the paragraph being written and its font; null when unknown.
    [[nodiscard]] virtual String CurrentParagraphListLabelString() const = 0;
    [[nodiscard]] virtual String CurrentParagraphListLabelFontName() const = 0;
};

}  // namespace Quiren::Tarnel::WordML
