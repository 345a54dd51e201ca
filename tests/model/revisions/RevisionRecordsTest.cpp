#include "model/revisions/records/ParagraphNumberRevision.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/RunPr.h"
#include "model/revisions/records/EditRevision.h"

namespace Quiren::Tarnel::Revisions {
namespace {

TEST(RevisionRecordsTest, DefaultsCopiesAndArgumentChecks) {
    EditRevision deletion(EditRevision::kDelete);
    EXPECT_EQ(deletion.Author(), u"");
    EXPECT_EQ(deletion.DateTime(), Quiren::DateTime::MinValue());
    Ref<EditRevision> copy = deletion.Clone();
    EXPECT_EQ(copy->Type(), EditRevision::kDelete);
    EXPECT_NE(copy.Get(), &deletion);

    Ref<RunPr> runPr = RunPr::Create();
    Ref<RunPr> after = RunPr::Create();
    after->SetBold(AttrBoolEx::FromBool(true));
    runPr->SetFormatRevision(MakeRef<FormatRevision>(after, String(u"A"), Quiren::DateTime(2020, 1, 2)));
    Ref<RunPr> clone = AttrCollection::Clone(*runPr);
    ASSERT_NE(clone->FormatRevision(), runPr->FormatRevision());
    EXPECT_EQ(clone->FormatRevision()->DateTime(), Quiren::DateTime(2020, 1, 2));
    static_cast<RunPr*>(clone->FormatRevision()->RevPr())->SetItalic(AttrBoolEx::FromBool(true));
    EXPECT_FALSE(runPr->FormatRevision()->RevPr()->ContainsKey(RunPr::kItalic));

    try {
        FormatRevision bad(nullptr, String());
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"revPr");
    }
    EXPECT_THROW(FormatRevision(RunPr::Create(), String()), ArgumentNullException);
}

TEST(RevisionRecordsTest, NumberRevisionIsNumberingUnlessAllBulletsAndCopiesOwnArrays) {
    ParagraphNumberRevision revision;
    EXPECT_FALSE(revision.IsActive());
    revision.SetWasNumbered(true);
    EXPECT_TRUE(revision.IsNumbering());
    for (int32_t& style : revision.NumberStyles())
        style = ParagraphNumberRevision::kBulletStyle;
    EXPECT_FALSE(revision.IsNumbering());
    EXPECT_FALSE(revision.IsActive());
    revision.SetIsInsertion(true);
    EXPECT_TRUE(revision.IsActive());

    const int32_t hash = revision.GetHashCode();
    auto copy = DynamicCast<ParagraphNumberRevision>(revision.DeepCloneComplexAttr());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetHashCode(), hash);
    copy->NumberValues()[3] = 7;
    EXPECT_EQ(revision.NumberValues()[3], 0);
    EXPECT_NE(copy->GetHashCode(), hash);
}

}  // namespace
}  // namespace Quiren::Tarnel::Revisions
