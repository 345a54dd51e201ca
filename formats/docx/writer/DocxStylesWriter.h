// Writes the document's style sheet as the styles part ("styles.xml" below the main part): the
// document defaults, the latent style table and every style. Styles and their references take the
// ids the save's style id generator made from the style names, so ids read are never written back
// as they were.
//
// Keeps no state: everything goes through the document writer, whose builder it pushes for the
// part. The save changes the document in three small ways, as the format wants: the default run
// formatting loses an invariant East Asian or complex-script locale, a style's empty tab-stop list
// is dropped, and a latent style table without exceptions gets the 2007 default set.
#pragma once

#include <cstdint>

namespace Quiren::Tarnel {
class RunPr;
}

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

class DocxStylesWriter {
public:
    DocxStylesWriter() = delete;

    // Styles on a style index of kMaxIstd or more are left out with a DataLoss warning to the
    // document's warning callback, and so are references to them.
    static void Write(DocxDocumentWriter& writer);

    // The first style index the format cannot hold.
    static constexpr int32_t kMaxIstd = 4093;
    // The invariant locale, which the format's readers take for a real language.
    static constexpr int32_t kInvariantLocale = 127;

    // Removes the attribute when it holds the invariant locale.
    static void RemoveInvariantLocale(RunPr& runPr, int32_t key);
};

}  // namespace Quiren::Tarnel::Docx
