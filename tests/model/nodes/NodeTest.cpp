#include "model/nodes/Node.h"

#include <gtest/gtest.h>

#include "model/document/Document.h"

namespace Quiren::Tarnel {
namespace {

TEST(NodeTest, Builds) {
    auto doc = MakeRef<Document>();
    EXPECT_EQ(doc->GetText(), u"\f");
}

}  // namespace
}  // namespace Quiren::Tarnel
