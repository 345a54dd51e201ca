#include "model/document/KeyMap.h"

#include <gtest/gtest.h>

#include "model/document/Document.h"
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

TEST(KeyMapTest, ADocumentHoldsCustomizationsUntilRemoved) {
    auto doc = MakeRef<Document>();
    EXPECT_FALSE(doc->HasCustomizations());
    doc->KeyMaps().push_back(MakeRef<KeyMap>());
    EXPECT_TRUE(doc->HasKeyMaps());
    doc->SetAttachedToolbars(ByteArray(3));
    EXPECT_TRUE(doc->HasAttachedToolbars());
    doc->AllocatedCommands().push_back(MakeRef<AllocatedCommand>());
    EXPECT_TRUE(doc->HasCustomizations());
    doc->RemoveCustomizations();
    EXPECT_FALSE(doc->HasKeyMaps());
    EXPECT_FALSE(doc->HasAllocatedCommands());
    EXPECT_FALSE(doc->HasAttachedToolbars());
    EXPECT_FALSE(doc->HasCustomizations());
}

TEST(KeyMapTest, BuildVersionNamesTheLibrary) {
    EXPECT_EQ(BuildVersionInfo::Product(), u"Quiren.Tarnel");
    EXPECT_EQ(BuildVersionInfo::Version(), u"26.6.0");
}

}  // namespace
}  // namespace Quiren::Tarnel
