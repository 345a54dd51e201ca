#include "model/saving/DocumentPartSavingArgs.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"

namespace Quiren::Tarnel::Saving {
namespace {

TEST(DocumentPartSavingArgsTest, RefusesEmptyNamesAndAnyPath) {
    DocumentPartSavingArgs args(nullptr, u"out-1.html");
    EXPECT_THROW(args.SetDocumentPartFileName(u""), ArgumentException);
    EXPECT_THROW(args.SetDocumentPartFileName(String()), ArgumentException);
    for (const char16_t* name : {u"dir/x.html", u"..\\x.html", u"/etc/passwd", u"..", u"c:x.html"}) {
        SCOPED_TRACE(std::u16string(name).size());
        try {
            args.SetDocumentPartFileName(String(std::u16string_view(name)));
            ADD_FAILURE() << "accepted";
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.Message(), u"DocumentPartFileName must be a file name without path.");
        }
    }
    EXPECT_EQ(args.DocumentPartFileName(), u"out-1.html");
    args.SetDocumentPartFileName(u"chapter.2.html");
    EXPECT_EQ(args.DocumentPartFileName(), u"chapter.2.html");
}

TEST(DocumentPartSavingArgsTest, WrapsTheCallersStreamWithItsKeepOpenFlag) {
    DocumentPartSavingArgs args(nullptr, u"p.html");
    EXPECT_FALSE(args.HasUserStream());
    auto stream = MemoryStream::Create();
    args.SetDocumentPartStream(stream);
    args.SetKeepDocumentPartStreamOpen(true);
    EXPECT_TRUE(args.HasUserStream());
    Ref<UserStreamWrapper> wrapper = args.CreateUserStreamWrapper();
    EXPECT_EQ(wrapper->BeginUserStream(), stream.Get());
    wrapper->EndUserStream();
    EXPECT_FALSE(stream->IsClosed());
}

}  // namespace
}  // namespace Quiren::Tarnel::Saving
