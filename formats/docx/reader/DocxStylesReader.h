// Reads the styles part into the document's style sheet: the document defaults, the latent style
// table, and every paragraph, character, table and list style with its properties, aliases and
// links to other styles. Other parts then refer to the styles by the ids read here.
//
// Shared by every load: the reader keeps no state of its own (the paragraph and run properties
// readers are the reader graph's, the read state lives in the document reader). Hostile input:
// unknown elements are skipped, unknown tokens read as their fallbacks, names that clash are made
// unique, bases that loop are cut, and styles beyond the last free style index are dropped; an
// on/off text outside the strict set ends the load (FileCorruptedException through the pipeline).
#pragma once

#include <cstdint>

namespace Quiren::Tarnel {
class ParaPr;
class RunPr;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::Loading {
class LoadOptions;
}

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

class DocxStylesReader {
public:
    DocxStylesReader() = delete;

    // A real styles part never holds more style elements than there are style indexes to give
    // them; past that many a part can only repeat built-in styles that replace one another, each
    // replacement walking the sheet's names, so the rest of the entry is dropped.
    static constexpr int32_t kMaxStyleElements = 12286;

    // Reads the entry of the main entry's styles relationship, then repairs the bases and the case
    // of Normal. Without such a part, or without document defaults in it, the built-in defaults
    // are set. With SkipFormatting nothing is read, set or repaired.
    static void Read(DocxDocumentReader& reader);

    // The defaults a package without its own takes. Paragraphs: space after 200 twips and line
    // spacing 276 (Multiple) for the 2007 and 2010 versions of the load options, 160 and 259 for
    // every other version, nothing when the default editing language is Chinese or Japanese.
    // Runs: the minor theme fonts and 11 points.
    static void InitDefaultParaPr(const Loading::LoadOptions& options, ParaPr& paraPr);
    static void InitDefaultRunPr(RunPr& runPr);
};

}  // namespace Quiren::Tarnel::Docx
