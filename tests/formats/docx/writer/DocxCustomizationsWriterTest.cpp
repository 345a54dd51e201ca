// The customizations part and its toolbar part as a save writes them, and their way back.
#include "formats/docx/writer/DocxCustomizationsWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "model/document/Document.h"
#include "model/document/KeyMap.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

Ref<MemoryStream> SaveDocx(Document& doc) {
    auto stream = MemoryStream::Create();
    doc.Save(stream.Get(), MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx).Get());
    stream->SetPosition(0);
    return stream;
}

Ref<KeyMap> MakeKeyMap(KeyMapType type) {
    auto keyMap = MakeRef<KeyMap>();
    keyMap->SetType(type);
    return keyMap;
}

bool Holds(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

TEST(DocxCustomizationsWriterTest, NothingToWriteWritesNoPart) {
    auto doc = MakeRef<Document>();
    Ref<MemoryStream> stream = SaveDocx(*doc);
    EXPECT_EQ(Testing::DocxTestEntryText(*stream, u"/word/customizations.xml"), "");
    EXPECT_FALSE(
        Holds(Testing::DocxTestEntryText(*stream, u"/word/_rels/document.xml.rels"), "keyMapCustomizations"));
}

TEST(DocxCustomizationsWriterTest, WritesEachKindOfKeyMap) {
    auto doc = MakeRef<Document>();
    auto fixed = MakeKeyMap(KeyMapType::Fixed);
    fixed->SetKcmPrimary(0x441);
    fixed->SetFixedCommand(45);
    auto character = MakeKeyMap(KeyMapType::Character);
    character->SetCharacter(u'\u00E9');
    character->SetChmSecondary(-1);
    auto macro = MakeKeyMap(KeyMapType::Macro);
    macro->SetMacroName(u"Project.Run");
    auto allocated = MakeKeyMap(KeyMapType::Allocated);
    allocated->SetAllocatedCommandIndex(-1);
    doc->KeyMaps() = {
        MakeKeyMap(KeyMapType::Nil),      fixed,    MakeKeyMap(KeyMapType::Mask), character, macro,
        MakeKeyMap(KeyMapType::WllMacro), allocated};
    const std::string xml = Testing::DocxTestEntryText(*SaveDocx(*doc), u"/word/customizations.xml", true);
    EXPECT_TRUE(
        Holds(xml,
              "<wne:keymaps>"
              "<wne:keymap wne:kcmPrimary=\"0441\"><wne:fci wne:fciIndex=\"002D\" wne:swArg=\"0000\"/>"
              "</wne:keymap>"
              "<wne:keymap wne:mask=\"1\"/>"
              "<wne:keymap wne:chmSecondary=\"FFFFFFFF\"><wne:wch wne:val=\"000000E9\"/></wne:keymap>"
              "<wne:keymap><wne:macro wne:macroName=\"Project.Run\"/></wne:keymap>"
              "<wne:keymap><wne:wll/></wne:keymap>"
              "<wne:keymap><wne:acd wne:acdName=\"acd-1\"/></wne:keymap>"
              "</wne:keymaps>"))
        << xml;
    EXPECT_TRUE(Holds(xml, "xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\"")) << xml;
    EXPECT_FALSE(Holds(xml, "wne:toolbars")) << xml;
}

TEST(DocxCustomizationsWriterTest, AnUnknownKeyMapTypeFailsTheSave) {
    auto doc = MakeRef<Document>();
    doc->KeyMaps() = {MakeKeyMap(static_cast<KeyMapType>(7))};
    try {
        SaveDocx(*doc);
        FAIL() << "the save should fail";
    } catch (const InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), u"Unknown keymap type.");
    }
}

TEST(DocxCustomizationsWriterTest, WritesCommandsInBase64LinesAndTheToolbarPart) {
    auto doc = MakeRef<Document>();
    auto command = MakeRef<AllocatedCommand>();
    command->SetBaseCommand(101);
    ByteArray argument(100);
    for (int32_t i = 0; i < 100; ++i)
        argument[i] = static_cast<uint8_t>(i);
    command->SetArgumentValue(argument);
    doc->AllocatedCommands() = {command};
    const uint8_t toolbars[] = {9, 8, 7};
    doc->SetAttachedToolbars(ByteArray(std::span<const uint8_t>(toolbars)));
    Ref<MemoryStream> stream = SaveDocx(*doc);
    const std::string xml = Testing::DocxTestEntryText(*stream, u"/word/customizations.xml", true);
    EXPECT_TRUE(Holds(xml,
                      "<wne:toolbars><wne:acdManifest><wne:acdEntry wne:acdName=\"acd0\"/></wne:acdManifest>"
                      "<wne:toolbarData r:id=\"rId1\"/></wne:toolbars>"))
        << xml;
    // Line feeds in an attribute are written as character references to survive parsing.
    const size_t start = xml.find("wne:argValue=\"") + 14;
    const std::string value = xml.substr(start, xml.find('"', start) - start);
    const size_t first = value.find("&#xA;");
    ASSERT_NE(first, std::string::npos) << value;
    EXPECT_EQ(first, 76u);
    EXPECT_EQ(value.size(), 76u + 5 + 60 + 5) << value;
    EXPECT_EQ(value.substr(value.size() - 5), "&#xA;");
    EXPECT_TRUE(Holds(xml, "wne:acdName=\"acd0\" wne:fciIndexBasedOn=\"0065\"")) << xml;
    EXPECT_EQ(Testing::DocxTestEntryText(*stream, u"/word/attachedToolbars.bin"), "\x09\x08\x07");

    auto loaded = MakeRef<Document>(stream.Get());
    ASSERT_EQ(loaded->AllocatedCommands().size(), 1u);
    EXPECT_EQ(loaded->AllocatedCommands()[0]->ArgumentValue().Length(), 100);
    EXPECT_EQ(loaded->AllocatedCommands()[0]->ArgumentValue()[99], 99);
    EXPECT_EQ(loaded->AttachedToolbars().Length(), 3);
}

// Without the validation a command with no base keeps its manifest entry but no definition; read
// back, its place holds an empty command.
TEST(DocxCustomizationsWriterTest, ACommandWithoutBaseBecomesApplyStyleNormal) {
    auto doc = MakeRef<Document>();
    auto defined = MakeRef<AllocatedCommand>();
    defined->SetBaseCommand(45);
    doc->AllocatedCommands() = {MakeRef<AllocatedCommand>(), defined};
    auto warnings = MakeRef<WarningInfoCollection>();
    doc->SetWarningCallback(warnings);
    const std::string xml = Testing::DocxTestEntryText(*SaveDocx(*doc), u"/word/customizations.xml", true);
    EXPECT_TRUE(
        Holds(xml, "wne:argValue=\"AQAAAAAA&#xA;\" wne:acdName=\"acd0\" wne:fciIndexBasedOn=\"0065\""))
        << xml;
    ASSERT_EQ(warnings->Count(), 1);
    EXPECT_EQ(warnings->Item(0)->Description(), u"Invalid allocated command changed to ApplyStyle Normal.");
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
