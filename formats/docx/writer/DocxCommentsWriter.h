// Writes the comments of a main document part into the comments entry and, as the save's
// compliance and extensions version allow, the entries that extend it: extended comments (reply
// and done), comment ids (durable ids) and extensible comments (UTC dates, placeholder flags,
// reactions). The document writer makes one at its first comment, brackets each comment's
// content with WriteStart and WriteEnd, and closes it once after the body.
//
// A comment without durable id that goes into the ids entry gets a new one, kept in the
// document. A reply whose parent is written later, or not at all, names no parent.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "base/core/String.h"

namespace Quiren::Tarnel {
class Comment;
}
namespace Quiren::Tarnel::WordML {
class DocxBuilder;
}

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

class DocxCommentsWriter {
public:
    // Creates the entries with their relationships from the main part. The document writer must
    // outlive this object.
    explicit DocxCommentsWriter(DocxDocumentWriter& writer);
    ~DocxCommentsWriter();
    DocxCommentsWriter(const DocxCommentsWriter&) = delete;
    DocxCommentsWriter& operator=(const DocxCommentsWriter&) = delete;

    // Writes the comment's items in the extension entries and opens "w:comment" with `writtenId`;
    // the comments entry is the current one until WriteEnd.
    void WriteStart(Comment& comment, int32_t writtenId);
    void WriteEnd();
    // Ends the entries' documents: comments, then extended comments, ids and extensible comments.
    void Close();

private:
    // The entry "{kind}.xml" of content type "...wordprocessingml.{kind}+xml", its document begun.
    std::unique_ptr<WordML::DocxBuilder> StartPart(const String& kind, const String& relationshipType,
                                                   const String& root);
    // The paragraph id of the comment's last paragraph (a new one when it has none), noted for the
    // paragraph writer and for replies.
    int32_t NumberComment(Comment& comment);
    void WriteCommentEx(const Comment& comment, int32_t paraId);
    void WriteCommentId(Comment& comment, int32_t paraId);
    void WriteCommentExtensible(const Comment& comment);
    void WriteReactions(const Comment& comment);
    void WriteComment(const Comment& comment, int32_t writtenId);

    DocxDocumentWriter& writer_;
    std::unique_ptr<WordML::DocxBuilder> extended_;
    std::unique_ptr<WordML::DocxBuilder> ids_;
    std::unique_ptr<WordML::DocxBuilder> extensible_;
    std::unique_ptr<WordML::DocxBuilder> comments_;
    // Paragraph ids written, by the model id of their comment.
    std::map<int32_t, int32_t> paraIdsByCommentId_;
};

}  // namespace Quiren::Tarnel::Docx
