// The main document part of a DOCX package as one load reads it: the input (text, see FuzzTarget.h)
// is the content of "w:body", put into a package whose main part has an external hyperlink
// relationship ("rId1") and an internal one ("rId2"), and loaded as DOCX; the document is then saved
// as DOCX into memory, so that what the readers built goes through the writers too.
//
// Text after a NUL character feeds the comment entries: the pieces between NULs, in order, are the
// content of the comments, extended comments, comment ids, extensible comments and people roots.
#include <string>
#include <vector>

#include "base/core/MemoryStream.h"
#include "base/packaging/ZipWriterPal.h"
#include "fuzz/FuzzTarget.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "tests/TestBytes.h"

using namespace Quiren;
using namespace Quiren::Tarnel;

namespace {

constexpr char kContentTypes[] =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></"
    "Types>";
constexpr char kPackageRels[] =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    "officeDocument\" Target=\"word/document.xml\"/></Relationships>";
constexpr char kDocumentRels[] =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    "hyperlink\" Target=\"http://example.com/a#b\" TargetMode=\"External\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    "hyperlink\" Target=\"other.xml\"/></Relationships>";
constexpr char kRoot[] =
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><w:body>";

// The comment entries: name, relationship type, content type, root element with its namespace.
struct CommentEntry {
    const char* name;
    const char* relationshipType;
    const char* contentType;
    const char* root;
    const char* prefixAndNamespace;
};

constexpr CommentEntry kCommentEntries[] = {
    {"comments.xml", "http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments",
     "application/vnd.openxmlformats-officedocument.wordprocessingml.comments+xml", "w:comments",
     "r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""},
    {"commentsExtended.xml", "http://schemas.microsoft.com/office/2011/relationships/commentsExtended",
     "application/vnd.openxmlformats-officedocument.wordprocessingml.commentsExtended+xml", "w15:commentsEx",
     "w15=\"http://schemas.microsoft.com/office/word/2012/wordml\""},
    {"commentsIds.xml", "http://schemas.microsoft.com/office/2016/09/relationships/commentsIds",
     "application/vnd.openxmlformats-officedocument.wordprocessingml.commentsIds+xml", "w16cid:commentsIds",
     "w16cid=\"http://schemas.microsoft.com/office/word/2016/wordml/cid\""},
    {"commentsExtensible.xml", "http://schemas.microsoft.com/office/2018/08/relationships/commentsExtensible",
     "application/vnd.openxmlformats-officedocument.wordprocessingml.commentsExtensible+xml",
     "w16cex:commentsExtensible", "w16cex=\"http://schemas.microsoft.com/office/word/2018/wordml/cex\""},
    {"people.xml", "http://schemas.microsoft.com/office/2011/relationships/people",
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
    const std::string document = kRoot + pieces[0] + "</w:body></w:document>";
    std::string contentTypes = kContentTypes;
    std::string documentRels = kDocumentRels;
    Ref<MemoryStream> package = MemoryStream::Create();
    {
        Common::ZipWriterPal writer(package.Get());
        for (size_t i = 1; i < pieces.size() && i <= std::size(kCommentEntries); ++i) {
            const CommentEntry& entry = kCommentEntries[i - 1];
            contentTypes.insert(contentTypes.size() - 8, std::string("<Override PartName=\"/word/") + entry.name +
                                                             "\" ContentType=\"" + entry.contentType + "\"/>");
            documentRels.insert(documentRels.size() - 16, "<Relationship Id=\"rIdC" + std::to_string(i) +
                                                              "\" Type=\"" + entry.relationshipType +
                                                              "\" Target=\"" + entry.name + "\"/>");
            writer.AddStoredEntry(String::FromUtf8(std::string("word/") + entry.name),
                                  Testing::BytesOf(std::string("<") + entry.root + " xmlns:" +
                                                   entry.prefixAndNamespace + " xmlns:w=\"http://schemas."
                                                   "openxmlformats.org/wordprocessingml/2006/main\">" +
                                                   pieces[i] + "</" + entry.root + ">"));
        }
        writer.AddStoredEntry(u"[Content_Types].xml", Testing::BytesOf(contentTypes));
        writer.AddStoredEntry(u"_rels/.rels", Testing::BytesOf(kPackageRels));
        writer.AddStoredEntry(u"word/_rels/document.xml.rels", Testing::BytesOf(documentRels));
        writer.AddStoredEntry(u"word/document.xml", Testing::BytesOf(document));
        writer.Finish();
    }
    package->SetPosition(0);
    auto options = MakeRef<Loading::LoadOptions>();
    auto doc = MakeRef<Document>(package.Get(), options.Get());
    Ref<MemoryStream> output = MemoryStream::Create();
    doc->Save(output.Get(), MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx).Get());
}
