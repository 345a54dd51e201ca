// The customizations part (key maps, allocated commands, toolbar bytes) as a load reads it, and the
// command names it may use.
#include "formats/docx/reader/DocxCustomizationsReader.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/Exceptions.h"
#include "formats/docx/reader/DocxCustomizationsEnum.h"
#include "model/document/Document.h"
#include "model/document/KeyMap.h"
#include "model/loading/LoadOptions.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Testing::DocxTestPackage;

constexpr char kTcgNs[] =
    " xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

DocxTestPackage CustomizationsPackage(const std::string& content) {
    DocxTestPackage package(Testing::DocxTestDocument("<w:body><w:p/></w:body>"));
    package.AddPart("word/customizations.xml", "application/vnd.ms-word.keyMapCustomizations+xml",
                    DocxTestPackage::RelTypes().Customizations().ToUtf8(),
                    "<wne:tcg" + std::string(kTcgNs) + ">" + content + "</wne:tcg>");
    return package;
}

Ref<Document> LoadCustomizations(const std::string& content) {
    return MakeRef<Document>(CustomizationsPackage(content).Save().Get(),
                             MakeRef<Loading::LoadOptions>().Get());
}

TEST(DocxCustomizationsEnumTest, LooksUpNamesCaseSensitively) {
    const std::pair<std::u16string_view, int32_t> cases[] = {{u"ApplyStyleName", 101},
                                                             {u"ApplyFontName", 356},
                                                             {u"ApplyAutoTextName", 529},
                                                             {u"Bold", 45},
                                                             {u"bold", 0},
                                                             {u"Help", 1},
                                                             {u"WW2_EditFind", 421},
                                                             {u"Zoom100", 2467},
                                                             {u"AcceptAllChangesInDoc", 1297},
                                                             {u"PPPropertyEditorDlg", 7139},
                                                             {u"Color", 548},
                                                             {u"", 0},
                                                             {u"NoSuchCommand", 0}};
    for (const auto& [name, id] : cases)
        EXPECT_EQ(DocxCustomizationsEnum::DocxToFixedCommandIdentifier(String(name)), id)
            << String(name).ToUtf8();
    EXPECT_EQ(DocxCustomizationsEnum::DocxToFixedCommandIdentifier(String()), 0);
}

TEST(DocxCustomizationsReaderTest, ReadsKeyMapsOfBothListsInOrder) {
    Ref<Document> doc = LoadCustomizations(
        "<wne:keymaps>"
        "<wne:keymap wne:kcmPrimary=\" 0441 \" wne:kcmSecondary=\"FFFFFFFF\" wne:mask=\"1\">"
        "<wne:macro wne:macroName=\"Project.Module.Run\"/></wne:keymap>"
        "<wne:keymap wne:mask=\"true\"/>"
        "<wne:keymap wne:chmPrimary=\"1A\"/>"
        "<wne:keymap><wne:fci wne:fciName=\"Bold\" wne:swArg=\"0002\"/></wne:keymap>"
        "<wne:keymap><wne:fci wne:fciName=\"bold\"/></wne:keymap>"
        "</wne:keymaps><wne:unknown><wne:keymap/></wne:unknown>"
        "<wne:keymapsBad>"
        "<wne:keymap><wne:wch wne:val=\"000000E9\"/></wne:keymap>"
        "<wne:keymap><wne:wll wne:macroName=\"Lib\"/></wne:keymap>"
        "<wne:keymap><wne:fci wne:fciIndex=\"01A0\"/><wne:macro/></wne:keymap>"
        "</wne:keymapsBad>");
    const std::vector<Ref<KeyMap>>& maps = doc->KeyMaps();
    ASSERT_EQ(maps.size(), 8u);
    EXPECT_EQ(maps[0]->Type(), KeyMapType::Macro);
    EXPECT_EQ(maps[0]->MacroName(), u"Project.Module.Run");
    EXPECT_EQ(maps[0]->KcmPrimary(), 0x441);
    EXPECT_EQ(maps[0]->KcmSecondary(), -1);
    EXPECT_EQ(maps[1]->Type(), KeyMapType::Mask);
    EXPECT_EQ(maps[2]->Type(), KeyMapType::Nil);
    EXPECT_EQ(maps[2]->ChmPrimary(), 0x1A);
    EXPECT_EQ(maps[3]->Type(), KeyMapType::Fixed);
    EXPECT_EQ(maps[3]->FixedCommand(), 45);
    EXPECT_EQ(maps[3]->CommandArgument(), 2);
    EXPECT_EQ(maps[4]->Type(), KeyMapType::Fixed);
    EXPECT_EQ(maps[4]->FixedCommand(), 0);
    EXPECT_EQ(maps[5]->Type(), KeyMapType::Character);
    EXPECT_EQ(maps[5]->Character(), u'\u00E9');
    EXPECT_EQ(maps[6]->Type(), KeyMapType::WllMacro);
    EXPECT_EQ(maps[6]->MacroName(), u"Lib");
    EXPECT_EQ(maps[7]->Type(), KeyMapType::Macro);
    EXPECT_EQ(maps[7]->MacroName(), u"");
    EXPECT_EQ(maps[7]->FixedCommand(), 0x1A0);
}

TEST(DocxCustomizationsReaderTest, BuildsAllocatedCommandsFromTheManifest) {
    Ref<Document> doc = LoadCustomizations(
        "<wne:keymaps>"
        "<wne:keymap><wne:acd wne:acdName=\"acd1\"/></wne:keymap>"
        "<wne:keymap><wne:acd wne:acdName=\"acd1\"/></wne:keymap>"
        "<wne:keymap><wne:acd wne:acdName=\"acd7\"/></wne:keymap>"
        "</wne:keymaps>"
        "<wne:toolbars><wne:acdManifest><wne:acdEntry wne:acdName=\"acd0\"/><wne:acdEntry/>"
        "<wne:acdEntry wne:acdName=\"acd1\"/></wne:acdManifest></wne:toolbars>"
        "<wne:acds><wne:acd wne:acdName=\"acd1\" wne:argValue=\"AQAA\nAAAA\" wne:fciBasedOn=\"Bold\" "
        "wne:fciIndexBasedOn=\"0065\"/><wne:acd wne:argValue=\"AQ==\" "
        "wne:fciIndexBasedOn=\"0001\"/></wne:acds>");
    const std::vector<Ref<AllocatedCommand>>& commands = doc->AllocatedCommands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0]->BaseCommand(), 0);
    EXPECT_EQ(commands[0]->ArgumentValue().Length(), 0);
    EXPECT_EQ(commands[1]->BaseCommand(), 101);
    ASSERT_EQ(commands[1]->ArgumentValue().Length(), 6);
    EXPECT_EQ(commands[1]->ArgumentValue()[0], 1);
    const std::vector<Ref<KeyMap>>& maps = doc->KeyMaps();
    ASSERT_EQ(maps.size(), 3u);
    EXPECT_EQ(maps[0]->Type(), KeyMapType::Allocated);
    EXPECT_EQ(maps[0]->AllocatedCommandIndex(), 1);
    EXPECT_EQ(maps[1]->AllocatedCommandIndex(), 1);
    EXPECT_EQ(maps[2]->AllocatedCommandIndex(), -1);
}

TEST(DocxCustomizationsReaderTest, AManifestWithoutCommandsLeavesNoneButPlacesKeyMaps) {
    Ref<Document> doc = LoadCustomizations(
        "<wne:keymaps><wne:keymap><wne:acd wne:acdName=\"acd1\"/></wne:keymap></wne:keymaps>"
        "<wne:toolbars><wne:acdManifest><wne:acdEntry wne:acdName=\"acd0\"/>"
        "<wne:acdEntry wne:acdName=\"acd1\"/></wne:acdManifest></wne:toolbars>");
    EXPECT_TRUE(doc->AllocatedCommands().empty());
    EXPECT_EQ(doc->KeyMaps()[0]->AllocatedCommandIndex(), 1);
}

TEST(DocxCustomizationsReaderTest, KeepsTheToolbarBytes) {
    DocxTestPackage package =
        CustomizationsPackage("<wne:toolbars><wne:toolbarData r:id=\"rId1\"/></wne:toolbars>");
    const uint8_t bytes[] = {0, 1, 2, 0xFF};
    package.AddPart("word/attachedToolbars.bin", "application/vnd.ms-word.attachedToolbars",
                    DocxTestPackage::RelTypes().AttachedToolbars().ToUtf8(), std::span<const uint8_t>(bytes),
                    "word/customizations.xml");
    auto doc = MakeRef<Document>(package.Save().Get(), MakeRef<Loading::LoadOptions>().Get());
    ASSERT_EQ(doc->AttachedToolbars().Length(), 4);
    EXPECT_EQ(doc->AttachedToolbars()[3], 0xFF);
}

// Malformed values and a missing toolbar part fail the load.
TEST(DocxCustomizationsReaderTest, BadValuesFailTheLoad) {
    const char* cases[] = {
        "<wne:keymaps><wne:keymap wne:kcmPrimary=\"0x41\"/></wne:keymaps>",
        "<wne:keymaps><wne:keymap wne:mask=\"yes\"/></wne:keymaps>",
        "<wne:keymaps><wne:keymap><wne:wch wne:val=\"G\"/></wne:keymap></wne:keymaps>",
        "<wne:acds><wne:acd wne:acdName=\"acd0\" wne:argValue=\"!!\"/></wne:acds>",
        "<wne:acds><wne:acd wne:acdName=\"acd0\" wne:fciIndexBasedOn=\"zz\"/></wne:acds>",
        "<wne:toolbars><wne:toolbarData r:id=\"rId9\"/></wne:toolbars>",
    };
    for (const char* content : cases)
        EXPECT_ANY_THROW(LoadCustomizations(content)) << content;
}

TEST(DocxCustomizationsReaderTest, AMissingToolbarPartIsNamedInTheError) {
    DocxTestPackage package =
        CustomizationsPackage("<wne:toolbars><wne:toolbarData r:id=\"rId1\"/></wne:toolbars>");
    package.Relate("word/customizations.xml", "rId1", DocxTestPackage::RelTypes().AttachedToolbars().ToUtf8(),
                   "attachedToolbars.bin");
    try {
        (void)MakeRef<Document>(package.Save().Get(), MakeRef<Loading::LoadOptions>().Get());
        FAIL() << "the load should fail";
    } catch (const FileCorruptedException& error) {
        ASSERT_NE(error.InnerException(), nullptr);
        EXPECT_EQ(error.InnerException()->Message(), u"Cannot find part '/word/attachedToolbars.bin'.");
    }
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
