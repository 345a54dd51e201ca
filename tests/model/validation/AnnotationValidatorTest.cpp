#include "model/validation/AnnotationValidator.h"

#include <gtest/gtest.h>

#include "model/document/SaveInfo.h"
#include "model/nodes/Comment.h"
#include "model/nodes/CommentRangeEnd.h"
#include "model/nodes/CommentRangeStart.h"
#include "model/nodes/EditableRangeEnd.h"
#include "model/nodes/EditableRangeStart.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/validation/ValidatorWarnings.h"

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;
using Testing::WarningTexts;
using Texts = std::vector<std::string>;

template <typename T, typename... Args>
Ref<T> Append(CompositeNode* parent, Args&&... args) {
    auto node = MakeRef<T>(parent->Document(), std::forward<Args>(args)...);
    parent->AppendChild(node);
    return node;
}

// Ranges 7 and 3 around text, their comments after them, and a reply to 7: the ids follow the
// order first met and the reply follows its parent.
TEST(AnnotationValidatorTest, RenumbersCommentsInTheOrderMetAndRepointsReplies) {
    SmallDocument d;
    auto warnings = MakeRef<WarningTexts>();
    auto start7 = Append<CommentRangeStart>(d.paragraph, 7);
    d.AddRun(u"seven");
    auto end7 = Append<CommentRangeEnd>(d.paragraph, 7);
    auto start3 = Append<CommentRangeStart>(d.paragraph, 3);
    d.AddRun(u"three");
    auto end3 = Append<CommentRangeEnd>(d.paragraph, 3);
    auto comment7 = Append<Comment>(d.paragraph, 7);
    auto comment3 = Append<Comment>(d.paragraph, 3);
    auto reply = Append<Comment>(d.paragraph, 9);
    reply->SetParentIdInternal(7);
    auto orphan = Append<Comment>(d.paragraph, 10);
    orphan->SetParentIdInternal(42);

    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    SaveInfo info(*d.doc, nullptr, String(), *options);
    AnnotationValidator validator(*d.doc, &info, warnings.Get());
    validator.VisitCommentRangeStart(*start7);
    validator.VisitCommentRangeEnd(*end7);
    validator.VisitCommentRangeStart(*start3);
    validator.VisitCommentRangeEnd(*end3);
    for (Comment* comment : {comment7.Get(), comment3.Get(), reply.Get(), orphan.Get()})
        validator.VisitComment(*comment);
    validator.VisitDocumentEnd();

    EXPECT_TRUE(warnings->texts.empty());
    EXPECT_EQ(comment7->Id(), 0);
    EXPECT_EQ(start7->Id(), 0);
    EXPECT_EQ(end7->Id(), 0);
    EXPECT_EQ(comment3->Id(), 1);
    EXPECT_EQ(start3->Id(), 1);
    EXPECT_EQ(reply->ParentId(), 0);
    EXPECT_EQ(orphan->ParentId(), -1);
    EXPECT_TRUE(info.HasRange(comment7.Get()));
    EXPECT_FALSE(info.HasRange(reply.Get()));
    EXPECT_NE(comment7->LastParagraph(), nullptr);
}

TEST(AnnotationValidatorTest, RemovesRangesThatCannotBePaired) {
    SmallDocument d;
    auto warnings = MakeRef<WarningTexts>();
    // 1: a repeated start; 2: an end with no start; 3: a start never closed; 4: empty; 5: the
    // comment stands before its range; 6: a range without a comment.
    auto start1 = Append<CommentRangeStart>(d.paragraph, 1);
    auto again1 = Append<CommentRangeStart>(d.paragraph, 1);
    d.AddRun(u"x");
    auto end1 = Append<CommentRangeEnd>(d.paragraph, 1);
    auto end2 = Append<CommentRangeEnd>(d.paragraph, 2);
    auto start3 = Append<CommentRangeStart>(d.paragraph, 3);
    auto start4 = Append<CommentRangeStart>(d.paragraph, 4);
    d.AddRun(u"");
    auto end4 = Append<CommentRangeEnd>(d.paragraph, 4);
    auto comment5 = Append<Comment>(d.paragraph, 5);
    auto start5 = Append<CommentRangeStart>(d.paragraph, 5);
    d.AddRun(u"y");
    auto end5 = Append<CommentRangeEnd>(d.paragraph, 5);
    auto start6 = Append<CommentRangeStart>(d.paragraph, 6);
    d.AddRun(u"z");
    auto end6 = Append<CommentRangeEnd>(d.paragraph, 6);
    std::vector<Ref<Comment>> comments;
    for (int32_t id : {1, 3, 4})
        comments.push_back(Append<Comment>(d.paragraph, id));

    AnnotationValidator validator(*d.doc, nullptr, warnings.Get());
    EXPECT_EQ(validator.VisitCommentRangeStart(*start1), VisitorAction::Continue);
    EXPECT_EQ(validator.VisitCommentRangeStart(*again1), VisitorAction::SkipThisNode);
    validator.VisitCommentRangeEnd(*end1);
    EXPECT_EQ(validator.VisitCommentRangeEnd(*end2), VisitorAction::SkipThisNode);
    validator.VisitCommentRangeStart(*start3);
    validator.VisitCommentRangeStart(*start4);
    validator.VisitCommentRangeEnd(*end4);
    validator.VisitComment(*comment5);
    validator.VisitCommentRangeStart(*start5);
    validator.VisitCommentRangeEnd(*end5);
    validator.VisitCommentRangeStart(*start6);
    validator.VisitCommentRangeEnd(*end6);
    for (const Ref<Comment>& comment : comments)
        validator.VisitComment(*comment);
    validator.VisitDocumentEnd();

    EXPECT_EQ(warnings->texts, (Texts{"CommentStart without corresponding CommentEnd was removed.",
                                      "Empty comment range was removed.",
                                      "Comment range was removed because located below its Comment node.",
                                      "CommentRange without corresponding Comment was removed."}));
    EXPECT_EQ(start1->ParentNode(), d.paragraph);
    EXPECT_EQ(end1->ParentNode(), d.paragraph);
    for (Node* removed :
         std::initializer_list<Node*>{again1.Get(), end2.Get(), start3.Get(), start4.Get(), end4.Get(),
                                      start5.Get(), end5.Get(), start6.Get(), end6.Get()})
        EXPECT_EQ(removed->ParentNode(), nullptr);
    EXPECT_EQ(comment5->ParentNode(), d.paragraph);
}

TEST(AnnotationValidatorTest, EditableRangesPairByIdAndTakeFreshIds) {
    SmallDocument d;
    auto warnings = MakeRef<WarningTexts>();
    auto first = Append<EditableRangeStart>(d.paragraph, 5);
    auto firstEnd = Append<EditableRangeEnd>(d.paragraph, 5);
    auto second = Append<EditableRangeStart>(d.paragraph, 5);
    auto repeated = Append<EditableRangeStart>(d.paragraph, 5);
    auto secondEnd = Append<EditableRangeEnd>(d.paragraph, 5);
    auto stray = Append<EditableRangeEnd>(d.paragraph, 8);
    auto open = Append<EditableRangeStart>(d.paragraph, 9);

    AnnotationValidator validator(*d.doc, nullptr, warnings.Get());
    validator.VisitEditableRangeStart(*first);
    validator.VisitEditableRangeEnd(*firstEnd);
    validator.VisitEditableRangeStart(*second);
    EXPECT_EQ(validator.VisitEditableRangeStart(*repeated), VisitorAction::SkipThisNode);
    validator.VisitEditableRangeEnd(*secondEnd);
    EXPECT_EQ(validator.VisitEditableRangeEnd(*stray), VisitorAction::SkipThisNode);
    validator.VisitEditableRangeStart(*open);
    validator.VisitDocumentEnd();

    EXPECT_EQ(warnings->texts,
              (Texts{"EditableRangeStart without corresponding EditableRangeEnd was removed."}));
    EXPECT_EQ(first->Id(), 0);
    EXPECT_EQ(firstEnd->Id(), 0);
    EXPECT_EQ(second->Id(), 1);
    EXPECT_EQ(secondEnd->Id(), 1);
    EXPECT_EQ(repeated->ParentNode(), nullptr);
    EXPECT_EQ(stray->ParentNode(), nullptr);
    EXPECT_EQ(open->ParentNode(), nullptr);
}

}  // namespace
}  // namespace Quiren::Tarnel
