// The VBA project, its signature and the supplemental VBA data as a load reads them.
#include "formats/docx/reader/DocxVbaReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/MemoryStream.h"
#include "base/storage/MemoryStorage.h"
#include "model/document/Document.h"
#include "tests/formats/docx/DocxTestVba.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Testing::DocxTestVbaPackage;

Ref<Document> LoadVbaPackage(const Testing::DocxTestPackage& package) {
    return MakeRef<Document>(package.Save().Get());
}

uint32_t VbaInt32LeAt(const ByteArray& bytes, int32_t offset) {
    uint32_t value = 0;
    for (int32_t i = 3; i >= 0; --i)
        value = (value << 8) | bytes[offset + i];
    return value;
}

TEST(DocxVbaReaderTest, KeepsTheProjectStorageAsRead) {
    Ref<Document> document = LoadVbaPackage(DocxTestVbaPackage());
    ASSERT_TRUE(document->HasMacros());
    const Ref<Ss::MemoryStorage>& storage = document->VbaProject()->Storage();
    ASSERT_TRUE(storage->Contains(u"PROJECT"));
    Ref<Ss::MemoryStorage> vba = storage->GetStorageSafe(u"VBA");
    ASSERT_TRUE(vba);
    EXPECT_EQ(vba->Count(), 3);
    EXPECT_EQ(vba->FetchStream(u"ThisDocument")->Length(), 5000);
    EXPECT_TRUE(document->VbaProject()->Signature().IsNull());
    EXPECT_EQ(document->VbaDocumentEvents(), 0);
}

TEST(DocxVbaReaderTest, SignatureGetsTheBlobHeader) {
    std::vector<uint8_t> signature(100);
    for (size_t i = 0; i < signature.size(); ++i)
        signature[i] = static_cast<uint8_t>(0xA0 + i);
    Ref<Document> document = LoadVbaPackage(DocxTestVbaPackage("", signature));
    const ByteArray& blob = document->VbaProject()->Signature();
    ASSERT_EQ(blob.Length(), 108);
    EXPECT_EQ(VbaInt32LeAt(blob, 0), 100u);
    EXPECT_EQ(VbaInt32LeAt(blob, 4), 8u);
    EXPECT_EQ(blob[8], 0xA0);
    EXPECT_EQ(blob[107], static_cast<uint8_t>(0xA0 + 99));
}

TEST(DocxVbaReaderTest, ReadsEventsAndMacroNames) {
    Ref<Document> document = LoadVbaPackage(DocxTestVbaPackage(
        "<wne:docEvents><wne:eventDocOpen/><wne:unknownEvent/><wne:eventDocClose/></wne:docEvents>"
        "<wne:mcds><wne:mcd wne:macroName=\"PROJECT.NEWMACROS.SHOWIT\" wne:name=\"Project.NewMacros.ShowIt\""
        " wne:bEncrypt=\"00\" wne:cmg=\"56\"/><wne:other wne:name=\"Skipped\"/>"
        "<wne:mcd wne:name=\"Second\"/></wne:mcds><wne:unknown/>"));
    EXPECT_EQ(document->VbaDocumentEvents(), 0x6);
    EXPECT_EQ(document->VbaProject()->MacroNames(),
              (std::vector<String>{u"Project.NewMacros.ShowIt", u"Second"}));
}

TEST(DocxVbaReaderTest, PartsWithoutAProjectAreNotRead) {
    Testing::DocxTestPackage package(Testing::DocxTestDocument("<w:p/>"));
    package.AddPart("word/vbaProjectSignature.bin", "application/vnd.ms-office.vbaProjectSignature",
                    "http://schemas.microsoft.com/office/2006/relationships/vbaProjectSignature",
                    std::string_view("signature"));
    Ref<Document> document = LoadVbaPackage(package);
    EXPECT_FALSE(document->HasMacros());
    EXPECT_FALSE(document->VbaProject());
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
