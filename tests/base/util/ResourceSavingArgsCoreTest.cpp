#include "base/util/ResourceSavingArgsCore.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/util/NullResourceSavingCallbackCore.h"
#include "base/util/NullWarningCallbackCore.h"

using namespace Quiren;
using namespace Quiren::Warnings;

TEST(ResourceSavingArgsCoreTest, FileNameMustBeABareName) {
    ResourceSavingArgsCore args(u"dir/default.png", u"");  // the constructor does not validate
    args.SetResourceFileName(u"img.png");
    EXPECT_EQ(String(u"img.png"), args.ResourceFileName());

    for (String bad : {String(u"sub/img.png"), String(u"sub\\img.png"), String(u"C:img.png")}) {
        SCOPED_TRACE(bad.ToUtf8());
        try {
            args.SetResourceFileName(bad);
            FAIL() << "accepted";
        } catch (const ArgumentException& e) {
            EXPECT_EQ(String(u"ResourceFileName must be a file name without path."), e.Message());
        }
        EXPECT_EQ(String(u"img.png"), args.ResourceFileName());
    }
    try {
        args.SetResourceFileName(u"");
        FAIL() << "accepted";
    } catch (const ArgumentException& e) {
        EXPECT_EQ(String(u"The argument cannot be null or empty string."), e.Message());
        EXPECT_EQ(String(u"ResourceFileName"), e.ParamName());
    }
}

TEST(ResourceSavingArgsCoreTest, AnyAssignedUriCountsAsTheUsers) {
    ResourceSavingArgsCore args(u"a.png", u"res/a.png");
    EXPECT_FALSE(args.HasUserResourceFileUri());
    EXPECT_THROW(args.SetResourceFileUri(String()), ArgumentException);
    EXPECT_FALSE(args.HasUserResourceFileUri());
    args.SetResourceFileUri(u"res/a.png");
    EXPECT_TRUE(args.HasUserResourceFileUri());

    EXPECT_FALSE(args.HasUserStream());
    args.SetResourceStream(MemoryStream::Create());
    EXPECT_TRUE(args.HasUserStream());
    args.SetResourceStream(nullptr);
    EXPECT_FALSE(args.HasUserStream());
}

TEST(ResourceSavingArgsCoreTest, NullCallbacksDoNothing) {
    ResourceSavingArgsCore args(u"a.png", u"u");
    NullResourceSavingCallbackCore::Instance()->ResourceSaving(args);
    EXPECT_EQ(String(u"a.png"), args.ResourceFileName());
    EXPECT_FALSE(args.HasUserResourceFileUri());
    // A format that cannot be filled is never formatted.
    NullWarningCallbackCore::Instance()->Warn(0, 1, u"{0} {1} {", FormatArg(1));
    NullWarningCallbackCore::Instance()->Warn(0, 1, String());
    EXPECT_EQ(NullWarningCallbackCore::Instance(), NullWarningCallbackCore::Instance());
}
