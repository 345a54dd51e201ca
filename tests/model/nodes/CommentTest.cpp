#include "model/nodes/Comment.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>

#include "base/core/Exceptions.h"
#include "model/nodes/CommentCollection.h"
#include "model/nodes/CommentIdsRegenerator.h"
#include "model/nodes/CommentRangeEnd.h"
#include "model/nodes/CommentRangeFinder.h"
#include "model/nodes/CommentRangeStart.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/PersonCollectionInternal.h"
#include "model/nodes/SpecialChar.h"
#include "model/revisions/records/EditRevision.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;

// A paragraph "[start] text [end] comment", the markers and the comment sharing one id.
struct Commented : SmallDocument {
    Ref<CommentRangeStart> start;
    Ref<CommentRangeEnd> end;
    Ref<Comment> comment;

    Commented() {
        comment = MakeRef<Comment>(doc.Get(), String(u"Ann"), String(u"A"), DateTime(2024, 1, 2));
        start = MakeRef<CommentRangeStart>(doc.Get(), comment->Id());
        end = MakeRef<CommentRangeEnd>(doc.Get(), comment->Id());
        paragraph->AppendChildForLoad(start);
        AddRun(u"text");
        paragraph->AppendChildForLoad(end);
        paragraph->AppendChildForLoad(comment);
    }
    // The paragraph's children, as "S<id> R E<id> C<id>".
    std::u16string Dump() const {
        std::u16string out;
        for (Node* node = paragraph->FirstChild(); node; node = node->NextSibling()) {
            if (!out.empty())
                out += u' ';
            auto id = [](int32_t value) {
                return std::u16string(String::FromUtf8(std::to_string(value)).View());
            };
            switch (node->NodeType()) {
                case NodeType::CommentRangeStart:
                    out += u"S" + id(static_cast<CommentRangeStart*>(node)->Id());
                    break;
                case NodeType::CommentRangeEnd:
                    out += u"E" + id(static_cast<CommentRangeEnd*>(node)->Id());
                    break;
                case NodeType::Comment:
                    out += u"C" + id(static_cast<Comment*>(node)->Id());
                    break;
                default:
                    out += u"R";
            }
        }
        return out;
    }
};

void ExpectInvalid(const std::function<void()>& action, const char16_t* message) {
    try {
        action();
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), message);
    }
}

TEST(CommentTest, NewCommentHasNoParentNoAuthorAndNoUtcDate) {
    SmallDocument d;
    auto comment = MakeRef<Comment>(d.doc.Get());
    EXPECT_EQ(comment->ParentId(), -1);
    EXPECT_EQ(comment->Author(), u"");
    EXPECT_EQ(comment->Initial(), u"");
    EXPECT_FALSE(comment->Author().IsNull());
    EXPECT_EQ(comment->DateTime(), DateTime::MinValue());
    EXPECT_FALSE(comment->IsDateTimeUtcDefined());
    EXPECT_EQ(comment->DateTimeUtc(), DateTime::MinValue());
    EXPECT_EQ(comment->RunPr()->Istd(), d.doc->Styles()->FetchBySti(39)->Istd());
    EXPECT_NE(MakeRef<Comment>(d.doc.Get())->Id(), comment->Id());
    EXPECT_EQ(comment->Ancestor(), nullptr);
}

TEST(CommentTest, NullAuthorOrInitialFailsForItsName) {
    SmallDocument d;
    auto comment = MakeRef<Comment>(d.doc.Get());
    for (const char16_t* name : {u"Author", u"Initial"}) {
        SCOPED_TRACE(std::u16string(name) == u"Author" ? "Author" : "Initial");
        try {
            if (std::u16string(name) == u"Author")
                comment->SetAuthor(String());
            else
                comment->SetInitial(String());
            ADD_FAILURE();
        } catch (const ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), name);
        }
    }
    EXPECT_THROW(MakeRef<Comment>(d.doc.Get(), String(), String(u""), DateTime()), ArgumentNullException);
}

// Pins the local zone to UTC+2 (no daylight saving) for the date conversions.
class CommentDateTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("TZ");
        hadTz_ = old != nullptr;
        savedTz_ = old ? old : "";
        setenv("TZ", "Etc/GMT-2", 1);
        tzset();
    }
    void TearDown() override {
        if (hadTz_)
            setenv("TZ", savedTz_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string savedTz_;
    bool hadTz_ = false;
};

TEST_F(CommentDateTest, UtcFollowsLocalOnlyWhenDefined) {
    SmallDocument d;
    auto comment = MakeRef<Comment>(d.doc.Get());
    comment->SetDateTime(DateTime(2024, 5, 6, 12, 0, 0));
    EXPECT_FALSE(comment->IsDateTimeUtcDefined());
    EXPECT_EQ(comment->DateTimeUtc().Hour(), 10);  // derived, not stored
    EXPECT_EQ(comment->DateTimeUtc().Kind(), DateTimeKind::Utc);

    comment->SetDateTimeUtc(DateTime(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    comment->SetDateTime(DateTime(2024, 5, 6, 15, 0, 0));
    EXPECT_TRUE(comment->IsDateTimeUtcDefined());
    EXPECT_EQ(comment->DateTimeUtc(), DateTime(2024, 5, 6, 13, 0, 0, DateTimeKind::Utc));
    comment->SetLocalDateTime(DateTime(2030, 1, 1));
    EXPECT_EQ(comment->DateTimeUtc().Year(), 2024);  // readers' setter leaves UTC alone
    comment->SetDateTime(DateTime::MinValue());
    EXPECT_FALSE(comment->IsDateTimeUtcDefined());
}

TEST(CommentTest, AddReplyRefusesRepliesAndDetachedComments) {
    Commented d;
    Comment* reply = d.comment->AddReply(u"B", u"b", DateTime(), u"r");
    ExpectInvalid([&] { reply->AddReply(u"C", u"c", DateTime(), u"x"); },
                  u"Cannot add a reply to another reply.");
    auto detached = MakeRef<Comment>(d.doc.Get());
    ExpectInvalid([&] { detached->AddReply(u"C", u"c", DateTime(), u"x"); }, u"No parent node.");
}

TEST(CommentTest, TwoRepliesStandInOrderWithTheirRangeMarkers) {
    Commented d;
    int32_t id = d.comment->Id();
    Comment* first = d.comment->AddReply(u"B", u"b", DateTime(2024, 1, 3), u"one");
    Comment* second = d.comment->AddReply(u"C", u"c", DateTime(2024, 1, 4), u"two");
    EXPECT_EQ(first->Id(), id + 1);  // highest comment id plus one
    EXPECT_EQ(second->Id(), id + 2);
    EXPECT_EQ(first->ParentId(), id);
    EXPECT_EQ(first->Author(), u"B");
    EXPECT_EQ(first->Ancestor(), d.comment.Get());
    auto n = [](int32_t v) { return std::u16string(String::FromUtf8(std::to_string(v)).View()); };
    std::u16string a = n(id), b = n(id + 1), c = n(id + 2);
    EXPECT_EQ(d.Dump(), u"S" + a + u" S" + b + u" S" + c + u" R E" + a + u" C" + a + u" E" + b + u" C" + b +
                            u" E" + c + u" C" + c);
    ASSERT_EQ(d.comment->Replies()->Count(), 2);
    EXPECT_EQ(d.comment->Replies()->Item(0), first);
    EXPECT_EQ(d.comment->Replies()->Item(1), second);

    d.comment->RemoveReply(first);
    EXPECT_EQ(d.Dump(), u"S" + a + u" S" + c + u" R E" + a + u" C" + a + u" E" + c + u" C" + c);
    d.comment->RemoveAllReplies();
    EXPECT_EQ(d.Dump(), u"S" + a + u" R E" + a + u" C" + a);
    EXPECT_EQ(d.comment->Replies()->Count(), 0);
}

TEST(CommentTest, ReplyWithoutRangeMarkersGetsNone) {
    SmallDocument d;
    auto comment = MakeRef<Comment>(d.doc.Get());
    d.paragraph->AppendChildForLoad(comment);
    Comment* reply = comment->AddReply(u"B", u"b", DateTime(), u"r");
    EXPECT_EQ(comment->NextSibling(), reply);
    EXPECT_EQ(reply->NextSibling(), nullptr);
    EXPECT_EQ(d.paragraph->GetChildNodes(NodeType::Any, false)->Count(), 2);
}

TEST(CommentTest, BrokenRangeFailsBeforeAnythingIsInserted) {
    SmallDocument d;
    auto comment = MakeRef<Comment>(d.doc.Get(), 5);
    d.paragraph->AppendChildForLoad(MakeRef<CommentRangeStart>(d.doc.Get(), 5));
    d.paragraph->AppendChildForLoad(comment);
    int32_t changes = d.doc->TreeChangeCount();
    ExpectInvalid([&] { comment->AddReply(u"B", u"b", DateTime(), u"r"); }, u"Wrong comment range (ID = 5).");
    EXPECT_EQ(comment->NextSibling(), nullptr);
    EXPECT_EQ(d.doc->TreeChangeCount(), changes);

    // Two starts of one id are as wrong as one start alone.
    d.paragraph->AppendChildForLoad(MakeRef<CommentRangeStart>(d.doc.Get(), 5));
    d.paragraph->AppendChildForLoad(MakeRef<CommentRangeEnd>(d.doc.Get(), 5));
    CommentRangeFinder finder;
    ExpectInvalid([&] { finder.Find(d.doc.Get(), 5); }, u"Wrong comment range (ID = 5).");
    EXPECT_FALSE(finder.Find(d.doc.Get(), 6));
}

TEST(CommentTest, CloningGivesCopiedCommentsOneFreshIdButKeepsTheRootsId) {
    Commented d;
    int32_t id = d.comment->Id();
    Comment* reply = d.comment->AddReply(u"B", u"b", DateTime(), u"r");
    Ref<Node> copy = d.paragraph->Clone(true);
    auto* para = static_cast<Paragraph*>(copy.Get());
    auto* start = static_cast<CommentRangeStart*>(para->FirstChild());
    auto* comment = para->GetComment(0, false);
    auto* copiedReply = para->GetComment(1, false);
    EXPECT_NE(start->Id(), id);
    EXPECT_EQ(comment->Id(), start->Id());
    EXPECT_EQ(static_cast<CommentRangeEnd*>(comment->PreviousSibling())->Id(), start->Id());
    EXPECT_NE(copiedReply->Id(), reply->Id());
    EXPECT_EQ(copiedReply->ParentId(), comment->Id());  // follows the parent's new id

    Ref<Node> alone = d.comment->Clone(true);
    EXPECT_EQ(static_cast<Comment*>(alone.Get())->Id(), id);
    EXPECT_EQ(static_cast<Comment*>(alone.Get())->Author(), u"Ann");
    EXPECT_EQ(static_cast<Comment*>(alone.Get())->Replies()->Count(), 1);  // the source's reply, by id
}

TEST(CommentTest, RegeneratorMapsOneOldIdToOneNewIdAcrossCalls) {
    Commented d;
    int32_t id = d.comment->Id();
    CommentIdsRegenerator regenerator;
    regenerator.RegenerateCommentIds(d.start.Get());
    regenerator.RegenerateCommentIds(d.paragraph);  // not a comment node: untouched
    regenerator.RegenerateCommentIds(d.comment.Get());
    EXPECT_NE(d.start->Id(), id);
    EXPECT_EQ(d.comment->Id(), d.start->Id());
    EXPECT_EQ(d.end->Id(), id);
}

TEST(CommentTest, SetTextWritesOneCommentTextParagraph) {
    Commented d;
    d.comment->SetText(u"old");
    d.comment->SetText(u"hello");
    ASSERT_EQ(d.comment->GetChildNodes(NodeType::Any, false)->Count(), 1);
    Paragraph* paragraph = d.comment->FirstParagraph();
    EXPECT_EQ(paragraph->ParaPr()->Istd(), d.doc->Styles()->FetchBySti(30)->Istd());
    auto* mark = Node::As<SpecialChar>(paragraph->FirstChild());
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->GetText(), u"\x05");
    // The text reads back as written: the reference mark and the last paragraph mark are not
    // part of it.
    EXPECT_EQ(d.comment->GetCommentText(), u"hello");
    d.comment->SetText(u"a\rb");
    EXPECT_EQ(d.comment->GetChildNodes(NodeType::Paragraph, false)->Count(), 2);
    EXPECT_EQ(d.comment->GetCommentText(), u"a\rb");
}

TEST(CommentTest, MoveMarksAndReactionsLiveWithTheComment) {
    SmallDocument d;
    auto comment = MakeRef<Comment>(d.doc.Get());
    comment->SetMoveFromRevision(MakeRef<Revisions::MoveRevision>(Revisions::MoveRevision::kMoveTo));
    comment->SetMoveToRevision(MakeRef<Revisions::MoveRevision>(Revisions::MoveRevision::kMoveTo));
    EXPECT_NE(comment->RunPr()->MoveFromRevision(), nullptr);
    comment->RemoveMoveRevisions();
    EXPECT_EQ(comment->MoveFromRevision(), nullptr);
    EXPECT_EQ(comment->MoveToRevision(), nullptr);

    EXPECT_FALSE(comment->HasReactions());
    auto reactions = MakeRef<CommentReactionCollection>();
    comment->SetReactions(reactions);
    EXPECT_FALSE(comment->HasReactions());  // set but empty
    auto reaction = MakeRef<CommentReaction>();
    reaction->ReactionType = 1;
    reaction->ReactionInfos()->Add(MakeRef<CommentReactionInfo>());
    reactions->Add(reaction);
    EXPECT_TRUE(comment->HasReactions());
    Ref<Node> copy = comment->Clone(true);
    auto* copied = static_cast<Comment*>(copy.Get());
    ASSERT_TRUE(copied->HasReactions());
    EXPECT_NE(copied->Reactions(), reactions.Get());  // a clone has its own list
    EXPECT_EQ((*copied->Reactions()->begin())->ReactionType, 1);
}

TEST(PersonCollectionInternalTest, CloneCopiesEveryPerson) {
    SmallDocument d;
    auto person = MakeRef<PersonInternal>();
    person->Author = u"Ann";
    person->IdentityProvider = 2;
    person->UserId = u"u1";
    d.doc->People()->Add(person);
    Ref<Node> copy = d.doc->Clone(false);
    auto* people = static_cast<DocumentBase*>(copy.Get())->People();
    ASSERT_EQ(people->Count(), 1);
    const Ref<PersonInternal>& copied = *people->begin();
    EXPECT_NE(copied.Get(), person.Get());
    EXPECT_EQ(copied->Author, u"Ann");
    EXPECT_EQ(copied->IdentityProvider, 2);
    EXPECT_EQ(copied->UserId, u"u1");
}

}  // namespace
}  // namespace Quiren::Tarnel
