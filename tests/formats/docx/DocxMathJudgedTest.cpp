// Equations of a file another program wrote go through our DOCX reader and writer with their
// formulas intact, as that program judges: pandoc writes inline and display math from Markdown,
// we load and save the file, and pandoc reads the same formulas from both.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "JudgeProcess.h"

#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/platform/ProcessExecutionResult.h"
#include "model/document/Document.h"
#include "model/saving/OoxmlSaveOptions.h"

namespace Quiren::Tarnel::Docx {
namespace {

constexpr char kPandoc[] = "/usr/bin/pandoc";
constexpr char kUnzip[] = "/usr/bin/unzip";
constexpr char kXmllint[] = "/usr/bin/xmllint";

// What pandoc printed, or nothing when it failed.
std::optional<std::string> PandocOutput(const std::vector<std::string>& arguments) {
    Array<String> converted(static_cast<int32_t>(arguments.size()));
    for (size_t i = 0; i < arguments.size(); ++i)
        converted[static_cast<int32_t>(i)] = String::FromUtf8(arguments[i]);
    Ref<ProcessExecutionResult> result = PlatformUtilPal::RunProcess(String(u"/usr/bin/pandoc"), converted);
    if (!result->Successful())
        return std::nullopt;
    return result->Output().ToUtf8();
}

// Every math element of pandoc's JSON, in document order: its kind and its TeX.
std::vector<std::string> FormulasOf(const std::string& json) {
    static const std::regex math(R"re(\{"t":"Math","c":\[\{"t":"(\w+)"\},"((?:[^"\\]|\\.)*)"\]\})re");
    std::vector<std::string> formulas;
    for (auto it = std::sregex_iterator(json.begin(), json.end(), math); it != std::sregex_iterator(); ++it)
        formulas.push_back((*it)[1].str() + " " + (*it)[2].str());
    return formulas;
}

TEST(DocxMathJudgedTest, PandocReadsTheSameFormulasAfterARoundTrip) {
    if (!::Quiren::Testing::HasProgram(kPandoc))
        GTEST_SKIP() << "no pandoc";
    ::Quiren::Testing::ScratchFolder folder;
    std::ofstream(folder.File("math.md")) << "Inline $a^2+b^2=c^2$ math.\n\n$$\\frac{1}{2}$$\n";
    ASSERT_TRUE(PandocOutput({folder.File("math.md"), "-o", folder.File("math.docx")}));
    const std::optional<std::string> before =
        PandocOutput({"-f", "docx", "-t", "json", folder.File("math.docx")});
    ASSERT_TRUE(before);
    const std::vector<std::string> formulas = FormulasOf(*before);
    ASSERT_EQ(formulas.size(), 2u) << *before;
    EXPECT_EQ(formulas[0], "InlineMath a^{2} + b^{2} = c^{2}");
    EXPECT_EQ(formulas[1], "DisplayMath \\\\frac{1}{2}");

    auto document = MakeRef<Document>(String::FromUtf8(folder.File("math.docx")));
    auto saved = MemoryStream::Create();
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    document->Save(saved.Get(), options.Get());
    ::Quiren::Testing::WriteFile(folder.File("ours.docx"), saved->ToArray());

    const std::optional<std::string> after =
        PandocOutput({"-f", "docx", "-t", "json", folder.File("ours.docx")});
    ASSERT_TRUE(after);
    EXPECT_EQ(FormulasOf(*after), formulas) << *after;
    if (::Quiren::Testing::HasProgram(kUnzip)) {
        EXPECT_TRUE(::Quiren::Testing::RunJudge({kUnzip, "-tqq", folder.File("ours.docx")}));
    }
    if (::Quiren::Testing::HasProgram(kXmllint)) {
        saved->SetPosition(0);
        OpcPackaging::OpcPackage package(*saved);
        ::Quiren::Testing::WriteFile(
            folder.File("document.xml"),
            package.GetPartByName(u"/word/document.xml")->GetAsMemoryStream()->ToArray());
        EXPECT_TRUE(::Quiren::Testing::RunJudge({kXmllint, "--noout", folder.File("document.xml")}));
    }
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
