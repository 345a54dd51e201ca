// Reads a paragraph properties element ("pPr") of either markup dialect into paragraph attributes
// and, for its "rPr", into the run properties of the paragraph mark; reads a section break held in
// the paragraph mark and the paragraph's list reference. Both dialects' element and attribute
// spellings are accepted whatever the format; the dialects add only their revision elements
// through the two hooks.
//
// Shared by every read of a format: an instance holds no per-read state. Values are stored as
// direct attributes, replacing what the key held; what the markup lacks leaves the key alone.
// Hostile input: unknown tokens read as the maps' fallbacks, numbers that do not read as 0, and
// values are stored as read (outline and list levels included: their users range-check). An
// on/off text outside the strict set raises InvalidOperationException and ends the read.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Tarnel {
class AttrCollection;
class LineSpacing;
class ParaPr;
class RunPr;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::Saving {
class OoxmlComplianceInfo;
}

namespace Quiren::Tarnel::WordML {

class NrxDocumentReaderBase;
class NrxRunPrReaderBase;
class NrxSectPrReaderBase;
class NrxXmlReader;

class NrxParaPrReaderBase {
public:
    using ComplianceInfo = Saving::OoxmlComplianceInfo;

    // Neither reader is owned; both outlive this one (the format's reader set holds them all).
    NrxParaPrReaderBase(NrxRunPrReaderBase& runPrReader, NrxSectPrReaderBase& sectPrReader) noexcept
        : runPrReader_(runPrReader), sectPrReader_(sectPrReader) {}
    virtual ~NrxParaPrReaderBase() = default;
    NrxParaPrReaderBase(const NrxParaPrReaderBase&) = delete;
    NrxParaPrReaderBase& operator=(const NrxParaPrReaderBase&) = delete;

    // Reads the current "pPr" up to its end tag. `runPr` is the paragraph mark's run properties
    // (or those of the style, default or list level being read). True when a "sectPr" child was
    // met. With SkipFormatting set in the load options, only ReadSectPrAndTextIfExist runs.
    bool Read(NrxDocumentReaderBase& reader, ParaPr& paraPr, RunPr& runPr);
    // Of the children only a section break and stray run content are read; the rest is skipped
    // silently. True when a "sectPr" child was met.
    bool ReadSectPrAndTextIfExist(NrxDocumentReaderBase& reader, RunPr& runPr);
    // A section break in the paragraph mark of a paragraph of a section. Elsewhere (a style, a
    // list level, a paragraph outside any section) nothing is read here and the element's
    // children reach the caller's child loop.
    void ReadSectPr(NrxDocumentReaderBase& reader);
    // ReadNumPr, then a list id other than 0 joins the reader's UsedListIds (repeats kept).
    void ReadNumPrWithCollectingListId(NrxDocumentReaderBase& reader, ParaPr& paraPr);
    // A "numPr" or "listPr" element: level (a negative level has 256 added) and list id.
    void ReadNumPr(NrxXmlReader& xml, ParaPr& paraPr);

    // Single elements; `compliance` may be null (then nothing is marked).
    static void ReadFramePr(NrxXmlReader& xml, ParaPr& paraPr, ComplianceInfo* compliance);
    // The later of a first-line and a hanging form wins. Unknown attributes are reported.
    static void ReadIndents(NrxXmlReader& xml, ParaPr& paraPr, ComplianceInfo* compliance);
    // A rule without "line" stores no line spacing; a negative "before"/"after" is dropped.
    static void ReadSpacing(NrxXmlReader& xml, ParaPr& paraPr, ComplianceInfo* compliance);
    // Stores the tab stops only when there is at least one.
    static void ReadTabs(NrxXmlReader& xml, ParaPr& paraPr, ComplianceInfo* compliance);
    static void ReadBorders(NrxXmlReader& xml, ParaPr& paraPr);
    // Line spacing as read: the value narrowed to 16 bits (the stored form has no more), a
    // negative value is an exact spacing of its magnitude, and an exact spacing of 0 is AtLeast.
    static void Validate(LineSpacing& lineSpacing);
    // Stores the value unless it is negative (0 is stored).
    static void SetAttrIfPositive(AttrCollection& attrs, int32_t key, int32_t value);

protected:
    // A child of "pPr" that the shared code does not know; true when taken (and read to its end).
    virtual bool ReadFormatSpecific(const String& localName, NrxDocumentReaderBase& reader, ParaPr& paraPr,
                                    RunPr& runPr) = 0;
    // A child of the list reference that the shared code does not know; true when taken.
    virtual bool ReadFormatSpecificNumPr(const String& localName, NrxXmlReader& xml, ParaPr& paraPr) = 0;

private:
    // True when the element was one of the plain on/off properties.
    static bool ReadOnOff(const String& localName, NrxXmlReader& xml, ParaPr& paraPr);
    static void ReadParagraphStyle(NrxDocumentReaderBase& reader, ParaPr& paraPr);

    NrxRunPrReaderBase& runPrReader_;
    NrxSectPrReaderBase& sectPrReader_;
};

}  // namespace Quiren::Tarnel::WordML
