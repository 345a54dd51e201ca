#include "model/nodes/ResourceUtil.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/nodes/QuirenResource.h"

namespace Quiren::Tarnel {
namespace {

TEST(ResourceUtilTest, NamesWithAndWithoutThePrefixFetchTheSameEntry) {
    static const uint8_t kBytes[] = {1, 2, 3};
    QuirenResource::Register(u"Test_Sample_bin", kBytes);
    for (const String& name :
         {String(u"Quiren.Tarnel.Resources.Test.Sample.bin"), String(u"Test.Sample.bin")}) {
        Ref<MemoryStream> stream = ResourceUtil::FetchResourceStream(name);
        EXPECT_EQ(stream->Length(), 3);
        EXPECT_FALSE(stream->CanWrite());
    }
    try {
        ResourceUtil::FetchResourceStream(u"Quiren.Tarnel.Resources.Missing.xml");
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Resource 'Quiren.Tarnel.Resources.Missing.xml' not found.");
    }
}

}  // namespace
}  // namespace Quiren::Tarnel
