#include "render/pagegraphics/OutlineOptionsCore.h"

#include <gtest/gtest.h>

#include "base/util/NullWarningCallbackCore.h"
#include "model/saving/OutlineOptions.h"
#include "render/pagegraphics/OptionsCore.h"

namespace Quiren::Rendering::Common {
namespace {

TEST(OutlineOptionsCoreTest, ToCoreCopiesLevelsAndBookmarks) {
    auto options = MakeRef<Tarnel::Saving::OutlineOptions>();
    options->SetHeadingsOutlineLevels(3);
    options->SetExpandedOutlineLevels(2);
    options->SetDefaultBookmarksOutlineLevel(1);
    options->SetCreateMissingOutlineLevels(true);
    options->BookmarksOutlineLevels()->Add(u"b", 4);
    options->BookmarksOutlineLevels()->Add(u"A", 5);
    Ref<OutlineOptionsCore> core = options->ToCore();
    EXPECT_EQ(core->HeadingsOutlineLevels(), 3);
    EXPECT_EQ(core->ExpandedOutlineLevels(), 2);
    EXPECT_EQ(core->DefaultBookmarksOutlineLevel(), 1);
    EXPECT_TRUE(core->CreateMissingOutlineLevels());
    ASSERT_EQ(core->BookmarksOutlineLevels().Count(), 2);
    EXPECT_EQ(core->BookmarksOutlineLevels().GetKey(0), u"A");
    EXPECT_EQ(core->BookmarksOutlineLevels().Item(u"b"), 4);
    // A copy: later changes to the public options do not reach it.
    options->BookmarksOutlineLevels()->Clear();
    EXPECT_EQ(core->BookmarksOutlineLevels().Count(), 2);
}

class TestOptions : public OptionsCore {};

TEST(OutlineOptionsCoreTest, OptionsCoreDropsWarningsUntilGivenACallback) {
    auto options = MakeRef<TestOptions>();
    EXPECT_EQ(options->GetWarningCallback(), Warnings::NullWarningCallbackCore::Instance());
    options->SetWarningCallback(nullptr);
    EXPECT_EQ(options->GetWarningCallback(), Warnings::NullWarningCallbackCore::Instance());
}

}  // namespace
}  // namespace Quiren::Rendering::Common
