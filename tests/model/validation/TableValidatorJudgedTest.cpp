// The row height the table validator caps is the one another reader finds in the saved package:
// python-docx reads the DOCX we write after the validator ran.
#include <gtest/gtest.h>

#include <string>

#include "JudgeProcess.h"

#include "base/core/MemoryStream.h"
#include "base/platform/ProcessExecutionResult.h"
#include "model/document/Document.h"
#include "model/document/SaveInfo.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "model/tables/properties/TablePr.h"
#include "model/validation/TableValidator.h"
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
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    {
        SaveInfo info(*document, nullptr, String(), *options);
        TableValidator validator(TableValidator::kWordTableLimits, info);
        validator.VisitRowStart(*table->FirstRow());
    }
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
}

}  // namespace
}  // namespace Quiren::Tarnel
