// The main document part of a DOCX package as one load reads it: the input (text, see FuzzTarget.h)
// is the content of "w:body", put into a package whose main part has an external hyperlink
// relationship ("rId1") and an internal one ("rId2"), and loaded as DOCX; the document is then saved
// as DOCX into memory, so that what the readers built goes through the writers too. Then every
// tracked revision is accepted in one copy and rejected in another, and both copies are saved.
//
// Text after a NUL character feeds the comment entries: the pieces between NULs, in order, are the
// content of the comments, extended comments, comment ids, extensible comments and people roots.
// A seventh piece is the content of a glossary entry's "w:glossaryDocument" root, reached from the
// main part; an eighth that of the glossary's own styles entry.
#include <string>
#include <vector>

#include "base/core/MemoryStream.h"
#include "fuzz/FuzzTarget.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/revisions/RevisionCollection.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "tests/formats/docx/DocxTestPackage.h"

using namespace Quiren;
using namespace Quiren::Tarnel;

namespace {

// The comment entries: name, relationship type, content type, root element with its namespace.
struct CommentEntry {
    const char* name;
    const char* relationshipType;
    const char* contentType;
    const char* root;
    const char* prefixAndNamespace;
};

constexpr CommentEntry kCommentEntries[] = {
    {"word/comments.xml", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments",
     "application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml", "w:comments",
     "r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""},
    {"word/commentsExtended.xml", "http://schemas.microsoft.com/office/2011/relationships/commentsExtended",
     "application/vnd.openxmlformats-officedocument.wordprocessingml.commentsExtended+xml", "w15:commentsEx",
     "w15=\"http://schemas.microsoft.com/office/word/2012/wordml\""},
    {"word/commentsIds.xml", "http://schemas.microsoft.com/office/2016/09/relationships/commentsIds",
     "application/vnd.openxmlformats-officedocument.wordprocessingml.commentsIds+xml", "w16cid:commentsIds",
     "w16cid=\"http://schemas.microsoft.com/office/word/2016/wordml/cid\""},
    {"word/commentsExtensible.xml",
     "http://schemas.microsoft.com/office/2018/08/relationships/commentsExtensible",
     "application/vnd.openxmlformats-officedocument.wordprocessingml.commentsExtensible+xml",
     "w16cex:commentsExtensible", "w16cex=\"http://schemas.microsoft.com/office/word/2018/wordml/cex\""},
    {"word/people.xml", "http://schemas.microsoft.com/office/2011/relationships/people",
     "application/vnd.openxmlformats-officedocument.wordprocessingml.people+xml", "w15:people",
     "w15=\"http://schemas.microsoft.com/office/word/2012/wordml\""},
};

std::vector<std::string> SplitAtNul(const std::string& text) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == '\0')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

}  // namespace

QUIREN_FUZZ_TARGET(docx_document) {
    const std::vector<std::string> pieces = SplitAtNul(Fuzz::TextFromBytes(input).ToUtf8());
    const std::string main = Tarnel::Testing::kDocxTestMainPart;
    const std::string hyperlink = Tarnel::Testing::DocxTestRelType("hyperlink");
    Tarnel::Testing::DocxTestPackage package(Tarnel::Testing::DocxTestDocument(pieces[0]));
    package.Relate(main, "rId1", hyperlink, "http://example.com/a#b", true)
        .Relate(main, "rId2", hyperlink, "other.xml");
    for (size_t i = 1; i < pieces.size() && i <= std::size(kCommentEntries); ++i) {
        const CommentEntry& entry = kCommentEntries[i - 1];
        package.AddPart(entry.name, entry.contentType, entry.relationshipType,
                        std::string("<") + entry.root + " xmlns:" + entry.prefixAndNamespace +
                            " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">" +
                            pieces[i] + "</" + entry.root + ">");
    }
    constexpr size_t kGlossaryPiece = std::size(kCommentEntries) + 1;
    if (pieces.size() > kGlossaryPiece) {
        const std::string glossary = "word/glossary/document.xml";
        package.AddPart(
            glossary, "application/vnd.openxmlformats-officedocument.wordprocessingml.document.glossary+xml",
            Tarnel::Testing::DocxTestRelType("glossaryDocument"),
            Tarnel::Testing::DocxTestXml("w:glossaryDocument", pieces[kGlossaryPiece]));
        if (pieces.size() > kGlossaryPiece + 1)
            package.AddPart("word/glossary/styles.xml",
                            "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml",
                            Tarnel::Testing::DocxTestRelType("styles"),
                            Tarnel::Testing::DocxTestXml("w:styles", pieces[kGlossaryPiece + 1]), glossary);
    }
    auto options = MakeRef<Loading::LoadOptions>();
    auto doc = MakeRef<Document>(package.Save().Get(), options.Get());
    Ref<MemoryStream> output = MemoryStream::Create();
    doc->Save(output.Get(), MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx).Get());
    Ref<Document> rejected = doc->Clone();
    doc->Revisions()->AcceptAll();
    rejected->Revisions()->RejectAll();
    for (Document* settled : {doc.Get(), rejected.Get()})
        settled->Save(MemoryStream::Create().Get(),
                      MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx).Get());
}
