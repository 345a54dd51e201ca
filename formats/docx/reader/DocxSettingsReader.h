// Reads the settings part into the document's settings record and the objects it owns (view,
// protection, hyphenation, compatibility, Office Math, theme font languages, style pane filter,
// rsids, schema library, note options) and into the document's variables.
//
// Input is hostile: nested "docVars" hold the reader's nesting guard; the template and transform
// paths are kept as the texts they are and never opened.
#pragma once

#include <cstdint>

namespace Quiren::Tarnel {
class AttrCollection;
}
namespace Quiren::Tarnel::Settings {
class DocPr;
class PasswordHash;
}  // namespace Quiren::Tarnel::Settings

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;
class DocxXmlReader;

class DocxSettingsReader {
public:
    DocxSettingsReader() = delete;

    // Does nothing when the main part has no settings relationship.
    static void Read(DocxDocumentReader& reader);

private:
    static void ReadElement(DocxDocumentReader& reader, Settings::DocPr& docPr);
    static void ReadZoom(DocxDocumentReader& reader, Settings::DocPr& docPr);
    static void ReadProofState(DocxDocumentReader& reader, Settings::DocPr& docPr);
    static void ReadRevisionView(DocxDocumentReader& reader, Settings::DocPr& docPr);
    static void ReadStylePaneFormatFilter(DocxDocumentReader& reader, Settings::DocPr& docPr);
    static void ReadNoLineBreaks(DocxDocumentReader& reader, Settings::DocPr& docPr);
    static void ReadSchemaLibrary(DocxDocumentReader& reader, Settings::DocPr& docPr);
    static void ReadDocVars(DocxDocumentReader& reader);
    static void ReadDocumentProtection(DocxDocumentReader& reader, Settings::DocPr& docPr);
    static void ReadWriteProtection(DocxDocumentReader& reader, Settings::DocPr& docPr);
    // One attribute of a protection element that is not the element's own.
    static void ReadPasswordHashAttribute(DocxDocumentReader& reader, Settings::PasswordHash& hash);
    static void ReadNotePr(DocxDocumentReader& reader, AttrCollection& sectPr, bool isEndnote);
    static void ReadMathPr(DocxDocumentReader& reader, Settings::DocPr& docPr);
    static void ReadThemeFontLang(DocxDocumentReader& reader, Settings::DocPr& docPr);
};

}  // namespace Quiren::Tarnel::Docx
