#include "model/nodes/Comment.h"

#include <unordered_set>

#include "base/core/Exceptions.h"
#include "base/core/StringBuilder.h"
#include "model/formatting/ParaPr.h"
#include "model/nodes/CommentCollection.h"
#include "model/nodes/CommentRangeFinder.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/EditCursor.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/SpecialChar.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleIdentifier.h"

namespace Quiren::Tarnel {

namespace {

constexpr char16_t kAnnotationReference = 5;

int32_t IstdOf(DocumentBase* document, StyleIdentifier identifier) {
    return document->Styles()->FetchBySti(static_cast<int32_t>(identifier))->Istd();
}

}  // namespace

Comment::Comment(DocumentBase* document)
    : Comment(document, String::Empty(), String::Empty(), DateTime::MinValue()) {}

Comment::Comment(DocumentBase* document, const String& author, const String& initial,
                 Quiren::DateTime dateTime)
    : CompositeNodeOf(document, Tarnel::RunPr::Create()),
      id_(document ? document->GetNextAnnotationId() : 0) {
    SetAuthor(author);
    SetInitial(initial);
    dateTime_ = dateTime;
    if (document)
        RunPr()->SetIstd(IstdOf(document, StyleIdentifier::CommentReference));
}

Comment::Comment(DocumentBase* document, int32_t id)
    : CompositeNodeOf(document, Tarnel::RunPr::Create()), id_(id) {}

Comment::Comment(const Comment& other)
    : CompositeNodeOf(other),
      INodeWithAnnotationId(other),
      IMoveTrackableNode(other),
      id_(other.id_),
      parentId_(other.parentId_),
      author_(other.author_),
      initial_(other.initial_),
      dateTime_(other.dateTime_),
      dateTimeUtc_(other.dateTimeUtc_),
      done_(other.done_),
      durableId_(other.durableId_),
      isIntelligentPlaceholder_(other.isIntelligentPlaceholder_),
      reactions_(other.reactions_ ? other.reactions_->Clone() : nullptr) {}

Comment::~Comment() = default;

void Comment::RemoveMoveRevisions() {
    RunPr()->Remove(WordAttrCollection::kMoveFromRevisionKey);
    RunPr()->Remove(WordAttrCollection::kMoveToRevisionKey);
}

void Comment::SetId(int32_t value) {
    id_ = value;
    if (DocumentBase* document = Document())
        document->MarkChanged();
}

void Comment::SetParentId(int32_t value) {
    parentId_ = value;
    if (DocumentBase* document = Document())
        document->MarkChanged();
}

void Comment::SetAuthor(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"Author");
    author_ = value;
}

void Comment::SetInitial(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"Initial");
    initial_ = value;
}

void Comment::SetDateTime(Quiren::DateTime value) {
    dateTime_ = value;
    if (!IsDateTimeUtcDefined())
        return;
    dateTimeUtc_ = value == Quiren::DateTime::MinValue() ? value : value.ToUniversalTime();
}

Quiren::DateTime Comment::DateTimeUtc() const {
    if (IsDateTimeUtcDefined())
        return dateTimeUtc_;
    if (dateTime_ == Quiren::DateTime::MinValue())
        return dateTime_;
    return dateTime_.ToUniversalTime();
}

Comment* Comment::Ancestor() const {
    DocumentBase* document = Document();
    if (!document || parentId_ == -1)
        return nullptr;
    for (Node* node = document->NextPreOrderOfType(document, NodeType::Comment); node;
         node = node->NextPreOrderOfType(document, NodeType::Comment)) {
        if (static_cast<Comment*>(node)->Id() == parentId_)
            return static_cast<Comment*>(node);
    }
    return nullptr;
}

CommentCollection* Comment::Replies() {
    if (!replies_)
        replies_.Reset(new CommentCollection(this, Document(), *this));
    return replies_.Get();
}

Comment* Comment::AddReply(const String& author, const String& initial, Quiren::DateTime dateTime,
                           const String& text) {
    if (parentId_ != -1)
        throw InvalidOperationException(u"Cannot add a reply to another reply.");
    CompositeNode* parent = ParentNode();
    if (!parent)
        throw InvalidOperationException(u"No parent node.");
    DocumentBase* document = Document();
    // The markers are looked for before anything is inserted, so that a broken range fails with
    // the tree unchanged.
    CommentRangeFinder finder;
    bool hasRange = finder.Find(document, id_);

    auto reply = MakeRef<Comment>(document, author, initial, dateTime);
    reply->SetIdInternal(CommentIdGenerator::Generate(document));
    reply->SetParentIdInternal(id_);
    reply->SetText(text);

    Node* last = this;
    for (Node* next = NextNonAnnotationSibling();
         next && next->NodeType() == NodeType::Comment && static_cast<Comment*>(next)->ParentId() == id_;
         next = next->NextNonAnnotationSibling())
        last = next;
    parent->InsertAfter(reply.Get(), last);
    if (!hasRange)
        return reply.Get();

    std::unordered_set<int32_t> replyIds;
    for (int32_t i = 0, count = Replies()->Count(); i < count; ++i)
        replyIds.insert(Replies()->Item(i)->Id());

    Node* afterStart = finder.RangeStart();
    for (Node* next = afterStart->NextSibling();
         next && next->NodeType() == NodeType::CommentRangeStart &&
         replyIds.contains(static_cast<CommentRangeStart*>(next)->Id());
         next = next->NextSibling())
        afterStart = next;
    afterStart->ParentNode()->InsertAfter(MakeRef<CommentRangeStart>(document, reply->Id()), afterStart);

    replyIds.erase(reply->Id());
    replyIds.insert(id_);
    auto passesEnd = [&](Node* node) {
        if (node->NodeType() == NodeType::CommentRangeEnd)
            return replyIds.contains(static_cast<CommentRangeEnd*>(node)->Id());
        return node->NodeType() == NodeType::Comment && replyIds.contains(static_cast<Comment*>(node)->Id());
    };
    Node* afterEnd = finder.RangeEnd();
    for (Node* next = afterEnd->NextSibling(); next && passesEnd(next); next = next->NextSibling())
        afterEnd = next;
    afterEnd->ParentNode()->InsertAfter(MakeRef<CommentRangeEnd>(document, reply->Id()), afterEnd);
    return reply.Get();
}

void Comment::RemoveReply(Comment* reply) {
    if (!reply)
        throw ArgumentNullException(u"reply");
    Ref<Comment> held(reply);
    CommentRangeFinder finder;
    if (finder.Find(Document(), reply->Id())) {
        finder.RangeStart()->Remove();
        finder.RangeEnd()->Remove();
    }
    reply->Remove();
}

void Comment::RemoveAllReplies() {
    Array<Ref<Comment>> replies = Replies()->ToArray();
    for (const Ref<Comment>& reply : replies)
        RemoveReply(reply.Get());
}

void Comment::SetText(const String& text) {
    DocumentBase* document = Document();
    RemoveAllChildren();
    auto paragraph = MakeRef<Paragraph>(document);
    paragraph->ParaPr()->SetIstd(IstdOf(document, StyleIdentifier::CommentText));
    AppendChild(paragraph.Get());
    EditCursor cursor(document);
    cursor.MoveTo(paragraph.Get());
    Ref<Tarnel::RunPr> markPr = Tarnel::RunPr::Create();
    markPr->SetIstd(IstdOf(document, StyleIdentifier::CommentReference));
    cursor.InsertNode(MakeRef<SpecialChar>(document, kAnnotationReference, markPr).Get());
    cursor.WriteText(text.View());
}

String Comment::GetCommentText() const {
    StringBuilder builder;
    GetTextToBuilder(builder);
    std::u16string_view text = builder.View();
    if (!text.empty() && text.front() == kAnnotationReference)
        text.remove_prefix(1);
    // The last paragraph's mark is not part of what was written (SetText reads back unchanged).
    if (!text.empty() && text.back() == u'\r')
        text.remove_suffix(1);
    return String(text);
}

}  // namespace Quiren::Tarnel
