#include "model/rw/KeyMap.h"

#include <gtest/gtest.h>

#include "model/rw/BuildVersionInfo.h"

namespace Quiren::Tarnel {
namespace {

TEST(KeyMapTest, ANewKeyMapRunsNoMacroAndACommandHasNoArgument) {
    auto keyMap = MakeRef<KeyMap>();
    EXPECT_TRUE(keyMap->MacroName().IsNull());
    EXPECT_EQ(keyMap->Type(), KeyMapType::Nil);
    keyMap->SetMacroName(u"Normal.Macro1");
    keyMap->SetType(KeyMapType::Macro);
    EXPECT_EQ(keyMap->MacroName(), u"Normal.Macro1");
    auto command = MakeRef<AllocatedCommand>();
    EXPECT_EQ(command->BaseCommand(), 0);
    EXPECT_EQ(command->ArgumentValue().Length(), 0);
}

TEST(KeyMapTest, BuildVersionNamesTheLibrary) {
    EXPECT_EQ(BuildVersionInfo::Product(), u"Quiren.Tarnel");
    EXPECT_EQ(BuildVersionInfo::Version(), u"26.6.0");
}

}  // namespace
}  // namespace Quiren::Tarnel
