#include "base/platform/SystemStringAdapter.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "base/platform/SystemStringBehaviour.h"
#include "base/platform/SystemStringBuilderAdapter.h"

namespace Quiren::Common {
namespace {

TEST(SystemStringAdapterTest, EmptyResultsAreTheSharedEmptyAdapter) {
    Ref<SystemStringAdapter> text = SystemStringAdapter::Create(u"abc");
    IString* empty = SystemStringAdapter::Empty();
    EXPECT_EQ(SystemStringAdapter::Create(u"").Get(), empty);
    EXPECT_EQ(text->Replace(u"abc", u"").Get(), empty);
    EXPECT_EQ(text->Remove(0, 3).Get(), empty);
    EXPECT_EQ(SystemStringBehaviour::Instance()->EmptyString().Get(), empty);
    EXPECT_EQ(text->Remove(1, 1)->ToSystemString(), u"ac");
    EXPECT_THROW(SystemStringAdapter::Create(String()), ArgumentNullException);
}

TEST(SystemStringAdapterTest, CharactersAreInternedPerUnit) {
    Ref<SystemStringAdapter> a = SystemStringAdapter::Create(u"xyx");
    Ref<SystemStringAdapter> b = SystemStringAdapter::Create(u"yx");
    EXPECT_EQ(a->Item(0), a->Item(0));
    EXPECT_EQ(a->Item(0), a->Item(2));
    EXPECT_EQ(a->Item(1), b->Item(0));
    Ref<IChar> upper = a->Item(0)->ToUpper();
    EXPECT_EQ(upper->ToSystemChar(), u'X');
    EXPECT_NE(upper.Get(), a->Item(0)->ToUpper().Get());
    EXPECT_THROW((void)a->Item(3), IndexOutOfRangeException);
    std::u16string walked;
    for (IChar* c : *a)
        walked.push_back(c->ToSystemChar());
    EXPECT_EQ(walked, u"xyx");
}

TEST(SystemStringAdapterTest, BuilderEditsThePlainBuffer) {
    Ref<IStringBuilder> builder = SystemStringBehaviour::Instance()->CreateBuilder(4);
    IChar* source = SystemCharAdapter::Create(u'#');
    builder->Append(u'1', source).Append(u'0', 2, source).Append(u"ab", source);
    IChar* const sources[] = {source};
    builder->Insert(0, u"-", 2, sources).Replace(u"ab", u"c").Replace(0, u'+', nullptr).Remove(1, 1);
    EXPECT_EQ(builder->ToIString()->ToSystemString(), u"+100c");
    builder->SetLength(6);
    EXPECT_EQ(builder->Item(5)->ToSystemChar(), u'\0');
    EXPECT_TRUE(SystemStringBehaviour::Instance()->IsNullOrEmpty(nullptr));
}

}  // namespace
}  // namespace Quiren::Common
