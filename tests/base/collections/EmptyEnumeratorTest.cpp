#include "base/collections/EmptyEnumerator.h"

#include <gtest/gtest.h>

#include "base/core/String.h"

namespace Quiren::Collections {
namespace {

TEST(EmptyEnumeratorTest, YieldsNothingAndRefusesCurrent) {
    auto& e = EmptyEnumerator<String>::GetInstance();
    EXPECT_EQ(&e, &EmptyEnumerator<String>::GetInstance());
    EXPECT_FALSE(e.MoveNext());
    try {
        (void)e.Current();
        FAIL();
    } catch (const InvalidOperationException& ex) {
        EXPECT_EQ(ex.Message(), u"Operation is not valid due to the current state of the object.");
    }
}

}  // namespace
}  // namespace Quiren::Collections
