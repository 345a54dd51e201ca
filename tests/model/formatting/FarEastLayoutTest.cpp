#include "model/formatting/FarEastLayout.h"

#include <gtest/gtest.h>

namespace Quiren::Tarnel {
namespace {

Ref<FarEastLayout> Layout(bool vertical, bool combine, int32_t brackets, bool compress, int32_t id) {
    auto layout = MakeRef<FarEastLayout>();
    layout->SetVertical(vertical);
    layout->SetCombine(combine);
    layout->SetCombineBrackets(brackets);
    layout->SetVerticalCompress(compress);
    layout->SetFarEastLayoutId(id);
    return layout;
}

TEST(FarEastLayoutTest, SameValueComparesOnlyWhatShows) {
    struct Row {
        const char* label;
        Ref<FarEastLayout> a;
        Ref<FarEastLayout> b;
        bool sameValue;
        bool equal;
    } rows[] = {
        {"id only", Layout(true, true, 1, true, 1), Layout(true, true, 1, true, 2), true, false},
        {"compress, horizontal", Layout(false, false, 0, false, 0), Layout(false, false, 0, true, 0), true,
         false},
        {"compress, vertical", Layout(true, false, 0, false, 0), Layout(true, false, 0, true, 0), false,
         false},
        {"brackets, not combined", Layout(false, false, 1, false, 0), Layout(false, false, 3, false, 0), true,
         false},
        {"brackets, combined", Layout(false, true, 1, false, 0), Layout(false, true, 3, false, 0), false,
         false},
        {"vertical differs", Layout(true, false, 0, false, 0), Layout(false, false, 0, false, 0), false,
         false},
        {"all equal", Layout(true, true, 2, true, 5), Layout(true, true, 2, true, 5), true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(row.a->HasSameValue(row.b.Get()), row.sameValue);
        EXPECT_EQ(row.a->Equals(row.b.Get()), row.equal);
    }
    auto layout = Layout(true, true, 2, true, 5);
    EXPECT_TRUE(layout->Equals(layout->DeepCloneComplexAttr().Get()));
    EXPECT_EQ(layout->GetHashCode(), Layout(true, true, 2, true, 5)->GetHashCode());
    EXPECT_FALSE(layout->HasSameValue(nullptr));
}

}  // namespace
}  // namespace Quiren::Tarnel
