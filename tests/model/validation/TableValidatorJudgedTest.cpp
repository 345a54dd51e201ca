// The row height the save's table validation caps is the one another reader finds in the saved
// package: python-docx reads the DOCX we write.
#include <gtest/gtest.h>

#include <string>

#include "JudgeProcess.h"

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/platform/ProcessExecutionResult.h"
#include "model/document/Document.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "model/tables/properties/TablePr.h"
#include "model/validation/ValidatorWarnings.h"
#include "tests/model/tables/TableFixture.h"

namespace Quiren::Tarnel {
namespace {

constexpr char kPython[] = "/usr/bin/python3";

TEST(TableValidatorJudgedTest, PythonDocxReadsTheCappedRowHeight) {
    if (!::Quiren::Testing::HasProgram(kPython))
        GTEST_SKIP() << "no python3";
    auto document = MakeRef<Document>();
    Tables::Table* table = Tables::AppendTable(document.Get(), {{3000, 3000}});
    table->FirstRow()->TablePr()->SetHeight(40000);
    auto warnings = MakeRef<Testing::WarningTexts>();
    document->SetWarningCallback(warnings);
    // The save's own pass caps the row; nothing is called by hand.
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    ::Quiren::Testing::ScratchFolder folder;
    auto saved = MemoryStream::Create();
    document->Save(saved.Get(), options.Get());
    ::Quiren::Testing::WriteFile(folder.File("rows.docx"), saved->ToArray());

    // 635 EMUs to the twip.
    const std::string script =
        "import sys\n"
        "try:\n"
        "    import docx\n"
        "except ImportError:\n"
        "    print('no python-docx'); sys.exit(3)\n"
        "row = docx.Document(sys.argv[1]).tables[0].rows[0]\n"
        "print(round(row.height / 635))\n";
    Array<String> arguments(3);
    arguments[0] = String(u"-c");
    arguments[1] = String::FromUtf8(script);
    arguments[2] = String::FromUtf8(folder.File("rows.docx"));
    Ref<ProcessExecutionResult> result = PlatformUtilPal::RunProcess(String::FromUtf8(kPython), arguments);
    std::string output = result->Output().ToUtf8();
    if (output.rfind("no python-docx", 0) == 0)
        GTEST_SKIP() << "no python-docx";
    ASSERT_TRUE(result->Successful()) << output;
    EXPECT_EQ(output.substr(0, output.find_first_not_of("0123456789")), "31680");
    EXPECT_EQ(warnings->texts,
              std::vector<std::string>{"Table row height exceed maximum allowed, corrected."});
}

// The package formats carry the word processor's table limits: a row of 64 cells stops the save.
TEST(TableValidatorJudgedTest, ADocxSaveRefusesARowOfSixtyFourCells) {
    auto document = MakeRef<Document>();
    Tables::AppendTable(document.Get(), {std::vector<int32_t>(64, 100)});
    auto saved = MemoryStream::Create();
    try {
        document->Save(saved.Get(), SaveFormat::Docx);
        ADD_FAILURE() << "the save went through";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message().ToUtf8(), "More than 63 cells per row is not supported for this file format.");
    }
}

}  // namespace
}  // namespace Quiren::Tarnel
