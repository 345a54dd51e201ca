// The VBA parts a macro-enabled save writes, and the refusal to save macros in a macro-free format.
#include "formats/docx/writer/DocxVbaWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JudgeProcess.h"
#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "model/document/Document.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "tests/formats/docx/DocxTestVba.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Testing::DocxTestEntryText;
using Testing::DocxTestVbaPackage;

constexpr char kVbaJudgePython[] = "/usr/bin/python3";
constexpr char16_t kVbaMacroFreeText[] =
    u"This document contains macros (VBA project) and you are attempting to save it in a Macro-Free format. "
    u"Such document will be invalid if created. You need to either save it in a Macro-Enabled format (.DOCM "
    u"or .DOTM) or remove macros before saving using the Document.RemoveMacros method.";

Ref<MemoryStream> SaveVbaDocument(Document& document, SaveFormat format) {
    auto stream = MemoryStream::Create();
    document.Save(stream.Get(), format);
    stream->SetPosition(0);
    return stream;
}

ByteArray VbaEntryBytes(MemoryStream& package, std::u16string_view name) {
    package.SetPosition(0);
    OpcPackaging::OpcPackage opened(package);
    OpcPackaging::OpcPackagePart* part = opened.GetPartByName(String(name));
    return part ? part->GetAsMemoryStream()->ToArray() : ByteArray();
}

TEST(DocxVbaWriterTest, WritesTheSignatureBytesBack) {
    std::vector<uint8_t> signature(100);
    for (size_t i = 0; i < signature.size(); ++i)
        signature[i] = static_cast<uint8_t>(i * 3);
    auto document = MakeRef<Document>(DocxTestVbaPackage("", signature).Save().Get());
    Ref<MemoryStream> saved = SaveVbaDocument(*document, SaveFormat::Docm);
    const ByteArray written = VbaEntryBytes(*saved, u"/word/vbaProjectSignature.bin");
    EXPECT_EQ(std::vector<uint8_t>(written.begin(), written.end()), signature);
    const std::string rels = DocxTestEntryText(*saved, u"/word/_rels/vbaProject.bin.rels");
    EXPECT_NE(rels.find("relationships/vbaProjectSignature\" Target=\"vbaProjectSignature.bin\""),
              std::string::npos)
        << rels;
    // Neither flags nor names: no supplemental data.
    EXPECT_TRUE(VbaEntryBytes(*saved, u"/word/vbaData.xml").IsNull());
}

TEST(DocxVbaWriterTest, WritesEventsAndMacroNames) {
    auto document = MakeRef<Document>(
        DocxTestVbaPackage(
            "<wne:docEvents><wne:eventDocClose/><wne:eventDocOpen/></wne:docEvents>"
            "<wne:mcds><wne:mcd wne:macroName=\"IGNORED\" wne:name=\"Project.Mod.ShowIt\"/></wne:mcds>")
            .Save()
            .Get());
    Ref<MemoryStream> saved = SaveVbaDocument(*document, SaveFormat::Docm);
    const std::string data = DocxTestEntryText(*saved, u"/word/vbaData.xml", true);
    EXPECT_NE(data.find("<wne:docEvents><wne:eventDocOpen/><wne:eventDocClose/></wne:docEvents>"),
              std::string::npos)
        << data;
    EXPECT_NE(
        data.find("<wne:mcds><wne:mcd wne:macroName=\"PROJECT.MOD.SHOWIT\" wne:name=\"Project.Mod.ShowIt\""
                  " wne:bEncrypt=\"00\" wne:cmg=\"56\"/></wne:mcds>"),
        std::string::npos)
        << data;
    EXPECT_TRUE(VbaEntryBytes(*saved, u"/word/vbaProjectSignature.bin").IsNull());
}

TEST(DocxVbaWriterTest, MacroFreeFormatsRefuseADocumentWithMacros) {
    auto document = MakeRef<Document>(DocxTestVbaPackage().Save().Get());
    for (SaveFormat format :
         {SaveFormat::Docx, SaveFormat::Dotx, SaveFormat::FlatOpc, SaveFormat::FlatOpcTemplate}) {
        SCOPED_TRACE(static_cast<int32_t>(format));
        auto stream = MemoryStream::Create();
        try {
            document->Save(stream.Get(), format);
            ADD_FAILURE() << "saved";
        } catch (const InvalidOperationException& error) {
            EXPECT_EQ(error.Message(), String(kVbaMacroFreeText));
        }
    }
    for (SaveFormat format : {SaveFormat::Dotm, SaveFormat::FlatOpcMacroEnabled}) {
        auto stream = MemoryStream::Create();
        EXPECT_NO_THROW(document->Save(stream.Get(), format));
    }
    // Without macros every package format saves.
    auto plain = MakeRef<Document>();
    EXPECT_NO_THROW(SaveVbaDocument(*plain, SaveFormat::Docx));
    EXPECT_TRUE(VbaEntryBytes(*SaveVbaDocument(*plain, SaveFormat::Docm), u"/word/vbaProject.bin").IsNull());
}

TEST(DocxVbaWriterTest, RemovedMacrosLetTheMacroFreeSaveSucceed) {
    auto document = MakeRef<Document>(
        DocxTestVbaPackage("<wne:docEvents><wne:eventDocOpen/></wne:docEvents>").Save().Get());
    ASSERT_TRUE(document->HasMacros());
    document->RemoveMacros();
    EXPECT_FALSE(document->HasMacros());
    EXPECT_EQ(document->VbaDocumentEvents(), 0);
    Ref<MemoryStream> saved = SaveVbaDocument(*document, SaveFormat::Docx);
    EXPECT_TRUE(VbaEntryBytes(*saved, u"/word/vbaProject.bin").IsNull());
    EXPECT_TRUE(VbaEntryBytes(*saved, u"/word/vbaData.xml").IsNull());
    EXPECT_FALSE(MakeRef<Document>(saved.Get())->HasMacros());
}

// The judge lists every stream of both compound files with its bytes and compares them.
TEST(DocxVbaWriterTest, JudgedProjectStreamsSurviveByteForByte) {
    if (!Quiren::Testing::HasProgram(kVbaJudgePython) ||
        !Quiren::Testing::RunJudge({kVbaJudgePython, "-c", "import olefile"}))
        GTEST_SKIP() << "python3 with olefile is not installed";
    auto document = MakeRef<Document>(DocxTestVbaPackage().Save().Get());
    Ref<MemoryStream> saved = SaveVbaDocument(*document, SaveFormat::Docm);
    Quiren::Testing::ScratchFolder scratch;
    const std::string original = scratch.File("original.bin");
    const std::string written = scratch.File("written.bin");
    Quiren::Testing::WriteFile(original, Testing::DocxTestVbaProjectBytes());
    Quiren::Testing::WriteFile(written, VbaEntryBytes(*saved, u"/word/vbaProject.bin"));
    const char script[] =
        "import olefile, sys\n"
        "def streams(path):\n"
        "    ole = olefile.OleFileIO(path)\n"
        "    return {'/'.join(e): ole.openstream(e).read() for e in ole.listdir(streams=True, "
        "storages=False)}\n"
        "a, b = streams(sys.argv[1]), streams(sys.argv[2])\n"
        "sys.exit(0 if a == b and len(a) == 4 and len(a['VBA/ThisDocument']) == 5000 else 1)\n";
    EXPECT_TRUE(Quiren::Testing::RunJudge({kVbaJudgePython, "-c", script, original, written}));
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
