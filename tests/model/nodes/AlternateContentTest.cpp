#include "model/nodes/AlternateContent.h"

#include <gtest/gtest.h>

#include "tests/model/nodes/NodeTestUtil.h"

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;

TEST(AlternateContentTest, DeepCloneCopiesTheFallbackSubtree) {
    SmallDocument d;
    Ref<Paragraph> fallBack = MakeRef<Paragraph>(d.doc.Get());
    fallBack->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"old")));
    Ref<AlternateContent> content = AlternateContent::Create();
    content->SetFallBack(fallBack.Get());
    content->SetRequires(u"wps");
    fallBack = nullptr;  // the holder alone keeps the subtree

    Ref<Object> cloneObject = content->DeepCloneComplexAttr();
    auto* clone = dynamic_cast<AlternateContent*>(cloneObject.Get());
    ASSERT_NE(clone, nullptr);
    ASSERT_NE(clone->FallBack(), nullptr);
    EXPECT_NE(clone->FallBack(), content->FallBack());
    EXPECT_EQ(clone->Requires(), u"wps");
    static_cast<Tarnel::Run*>(clone->FallBack()->FirstChild())->SetText(u"new");
    EXPECT_EQ(content->FallBack()->FirstChild()->GetText(), u"old");
    EXPECT_EQ(clone->FallBack()->FirstChild()->GetText(), u"new");
    EXPECT_FALSE(content->IsInheritedComplexAttr());

    // Same fallback class and requirement: equal hashes, yet never equal.
    EXPECT_EQ(clone->GetHashCode(), content->GetHashCode());
    EXPECT_FALSE(clone->Equals(content.Get()));
    EXPECT_TRUE(content->Equals(content.Get()));
}

TEST(AlternateContentTest, EmptyHolderClonesAndHashesToZero) {
    Ref<AlternateContent> content = AlternateContent::Create();
    EXPECT_EQ(content->GetHashCode(), 0);
    Ref<Object> clone = content->DeepCloneComplexAttr();
    EXPECT_EQ(static_cast<AlternateContent*>(clone.Get())->FallBack(), nullptr);
}

}  // namespace
}  // namespace Quiren::Tarnel
