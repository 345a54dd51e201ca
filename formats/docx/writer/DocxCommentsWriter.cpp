#include "formats/docx/writer/DocxCommentsWriter.h"

#include "base/core/Format.h"
#include "base/platform/FormatterPal.h"
#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/docx/writer/DocxWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxNamespaces.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/document/SaveInfo.h"
#include "model/nodes/Comment.h"
#include "model/nodes/CommentReaction.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/ParagraphToCommentMapper.h"

namespace Quiren::Tarnel::Docx {
namespace {

constexpr char16_t kReactionsExtension[] = u"{CE6994B0-6A32-4C9F-8C6B-6E91EDA988CE}";

// The clock time with "Z", without conversion: the comments entry keeps local times so.
String LocalDateText(Quiren::DateTime value) {
    return Common::FormatterPal::DateTimeToXmlUtc(value);
}

String UtcDateText(Quiren::DateTime value) {
    if (value.Kind() == DateTimeKind::Local)
        value = value.ToUniversalTime();
    return Common::FormatterPal::DateTimeToXmlUtc(value);
}

String Hex(int32_t value) {
    return WordML::NrxXmlUtil::IntToHex(value);
}

}  // namespace

DocxCommentsWriter::DocxCommentsWriter(DocxDocumentWriter& writer) : writer_(writer) {
    const WordML::DocxRelationshipTypes& relTypes = writer_.RelTypes();
    if (writer_.Compliance() != Saving::OoxmlCompliance::Ecma376_2006) {
        extended_ = StartPart(u"commentsExtended", relTypes.CommentsEx(), u"w15:commentsEx");
        const int32_t version = writer_.MsWordExtensionsVersion();
        if (version > 15)
            ids_ = StartPart(u"commentsIds", relTypes.CommentsIds(), u"w16cid:commentsIds");
        if (version > 16)
            extensible_ =
                StartPart(u"commentsExtensible", relTypes.CommentsExtensible(), u"w16cex:commentsExtensible");
    }
    comments_ = StartPart(u"comments", relTypes.Comments(), u"w:comments");
}

std::unique_ptr<WordML::DocxBuilder> DocxCommentsWriter::StartPart(const String& kind,
                                                                   const String& relationshipType,
                                                                   const String& root) {
    std::unique_ptr<WordML::DocxBuilder> builder = writer_.CreateChildPartAndBuilder(
        Format(u"{0}.xml", kind),
        Format(u"application/vnd.openxmlformats-officedocument.wordprocessingml.{0}+xml", kind),
        relationshipType);
    builder->StartDocumentWithStandardNamespaces(root);
    return builder;
}

DocxCommentsWriter::~DocxCommentsWriter() = default;

int32_t DocxCommentsWriter::NumberComment(Comment& comment) {
    Paragraph* last = comment.LastParagraph();
    int32_t paraId = last ? last->ParaId() : 0;
    if (paraId == 0)
        paraId = writer_.GenerateParaId(comment.StoryType());
    if (last)
        writer_.CommentParagraphToParaId()[last] = paraId;
    paraIdsByCommentId_[comment.Id()] = paraId;
    return paraId;
}

void DocxCommentsWriter::WriteStart(Comment& comment, int32_t writtenId) {
    const int32_t paraId = NumberComment(comment);
    if (extended_)
        WriteCommentEx(comment, paraId);
    if (ids_)
        WriteCommentId(comment, paraId);
    if (extensible_)
        WriteCommentExtensible(comment);
    WriteComment(comment, writtenId);
    writer_.PushBuilder(*comments_);
}

void DocxCommentsWriter::WriteCommentEx(const Comment& comment, int32_t paraId) {
    extended_->StartElement(u"w15:commentEx");
    extended_->WriteAttributeString(u"w15:paraId", Hex(paraId));
    if (comment.ParentId() != -1) {
        const auto parent = paraIdsByCommentId_.find(comment.ParentId());
        if (parent != paraIdsByCommentId_.end())
            extended_->WriteAttributeString(u"w15:paraIdParent", Hex(parent->second));
    }
    extended_->WriteAttributeString(u"w15:done", comment.Done() ? String(u"1") : String(u"0"));
    extended_->EndElement();
}

void DocxCommentsWriter::WriteCommentId(Comment& comment, int32_t paraId) {
    if (comment.DurableId() == 0)
        comment.SetDurableId(ParagraphToCommentMapper::GenerateAndStoreIdToStorage(
            writer_.Writer().SaveInfo().CommentDurableIds(), nullptr));
    ids_->StartElement(u"w16cid:commentId");
    ids_->WriteAttributeString(u"w16cid:paraId", Hex(paraId));
    ids_->WriteAttributeString(u"w16cid:durableId", Hex(comment.DurableId()));
    ids_->EndElement();
}

void DocxCommentsWriter::WriteCommentExtensible(const Comment& comment) {
    const Quiren::DateTime utc = comment.DateTimeUtc();
    const bool hasDate = utc != Quiren::DateTime::MinValue();
    if (!hasDate && !comment.IsIntelligentPlaceholder() && !comment.HasReactions())
        return;
    extensible_->StartElement(u"w16cex:commentExtensible");
    extensible_->WriteAttributeString(u"w16cex:durableId", Hex(comment.DurableId()));
    if (hasDate)
        extensible_->WriteAttributeString(u"w16cex:dateUtc", UtcDateText(utc));
    if (comment.IsIntelligentPlaceholder())
        extensible_->WriteAttributeString(u"w16cex:intelligentPlaceholder", u"1");
    if (comment.HasReactions())
        WriteReactions(comment);
    extensible_->EndElement();
}

void DocxCommentsWriter::WriteReactions(const Comment& comment) {
    WordML::DocxBuilder& builder = *extensible_;
    builder.StartElement(u"w16cex:extLst");
    builder.StartElement(u"w16:ext");
    builder.WriteAttributeString(u"w16:uri", kReactionsExtension);
    builder.StartElement(u"cr:reactions");
    builder.WriteAttributeString(u"xmlns:cr", builder.Namespaces().CommentReaction());
    for (const Ref<CommentReaction>& reaction : *comment.Reactions()) {
        builder.StartElement(u"cr:reaction");
        builder.WriteAttribute(u"reactionType", reaction->ReactionType);
        for (const Ref<CommentReactionInfo>& info : *reaction->ReactionInfos()) {
            builder.StartElement(u"cr:reactionInfo");
            if (info->DateTimeUtc != Quiren::DateTime::MinValue())
                builder.WriteAttributeString(u"dateUtc", UtcDateText(info->DateTimeUtc));
            if (!String::IsNullOrEmpty(info->UserId)) {
                builder.StartElement(u"cr:user");
                builder.WriteAttribute(u"userId", info->UserId);
                builder.WriteAttribute(u"userProvider", info->UserProvider);
                builder.WriteAttribute(u"userName", info->UserName);
                builder.EndElement();
            }
            builder.EndElement();
        }
        builder.EndElement();
    }
    builder.EndElement();
    builder.EndElement();
    builder.EndElement();
}

void DocxCommentsWriter::WriteComment(const Comment& comment, int32_t writtenId) {
    comments_->StartElement(u"w:comment");
    comments_->WriteAttribute(u"w:id", writtenId);
    comments_->WriteAttribute(u"w:author", comment.Author());
    if (comment.LocalDateTime() != Quiren::DateTime::MinValue())
        comments_->WriteAttributeString(u"w:date", LocalDateText(comment.LocalDateTime()));
    comments_->WriteAttribute(u"w:initials", comment.Initial());
}

void DocxCommentsWriter::WriteEnd() {
    comments_->EndElement();
    writer_.PopBuilder();
}

void DocxCommentsWriter::Close() {
    comments_->EndDocument();
    for (WordML::DocxBuilder* builder : {extended_.get(), ids_.get(), extensible_.get()})
        if (builder)
            builder->EndDocument();
}

}  // namespace Quiren::Tarnel::Docx
