// Writes the settings part ("settings.xml" beside the main part) from the document's settings
// record and the objects it owns, in the element order the markup schema fixes: what equals its
// default is left out, and the output's conformance decides between the vocabularies.
#pragma once

#include "model/saving/OoxmlCompliance.h"

namespace Quiren::Tarnel::Settings {
class DocPr;
class PasswordHash;
}  // namespace Quiren::Tarnel::Settings
namespace Quiren::Tarnel::WordML {
class DocxBuilder;
}

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

class DocxSettingsWriter {
public:
    DocxSettingsWriter() = delete;

    // Creates the part and its relationship from the main part, writes it and closes it. In a
    // strict save a hash algorithm without a name raises InvalidOperationException "A value for
    // the specified key is missing and the default value is not provided.".
    static void Write(DocxDocumentWriter& writer);

private:
    static void WriteBody(DocxDocumentWriter& writer, WordML::DocxBuilder& builder, Settings::DocPr& docPr);
    static void WriteZoom(WordML::DocxBuilder& builder, const Settings::DocPr& docPr, bool strict);
    static void WriteProofState(WordML::DocxBuilder& builder, const Settings::DocPr& docPr);
    // An element naming an outside file through a new external relationship of the part.
    static void WriteLink(WordML::DocxBuilder& builder, const String& name, const String& relationshipType,
                          const String& target);
    static void WriteStylePane(WordML::DocxBuilder& builder, const Settings::DocPr& docPr,
                               Saving::OoxmlCompliance compliance);
    static void WriteRevisionView(WordML::DocxBuilder& builder, const Settings::DocPr& docPr);
    static void WriteWriteProtection(WordML::DocxBuilder& builder, Settings::DocPr& docPr, bool strict);
    static void WriteDocumentProtection(WordML::DocxBuilder& builder, Settings::DocPr& docPr, bool strict);
    static void WritePasswordHash(WordML::DocxBuilder& builder, const Settings::PasswordHash& hash,
                                  bool strict);
    static void WriteDrawingGrid(WordML::DocxBuilder& builder, const Settings::DocPr& docPr);
    static void WriteDocVars(DocxDocumentWriter& writer, WordML::DocxBuilder& builder);
    static void WriteMathPr(WordML::DocxBuilder& builder, const Settings::DocPr& docPr);
    static void WriteThemeFontLang(WordML::DocxBuilder& builder, const Settings::DocPr& docPr);
    static void WriteClrSchemeMapping(WordML::DocxBuilder& builder);
    static void WriteExtensions(DocxDocumentWriter& writer, WordML::DocxBuilder& builder,
                                const Settings::DocPr& docPr);
};

}  // namespace Quiren::Tarnel::Docx
