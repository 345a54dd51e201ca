// Packages made by other programs, loaded and saved again, judged by those programs: the archive
// and the properties parts stay readable, and the properties come back as their authors set them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "base/core/MemoryStream.h"
#include "model/document/Document.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "tests/JudgeProcess.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Quiren::Testing::HasProgram;
using Quiren::Testing::RunJudge;
using Quiren::Testing::ScratchFolder;

constexpr char kJudgePython[] = "/usr/bin/python3";
constexpr char kOffice[] = "/usr/bin/soffice";

std::string JudgeReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void JudgeWriteText(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

// Loads `input` and saves it as a package at `output`.
void LoadAndSave(const std::string& input, const std::string& output) {
    auto doc = MakeRef<Document>(String::FromUtf8(input));
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    doc->Save(String::FromUtf8(output), options.Get());
}

// The archive tests clean and each properties part that is there is well-formed.
void ExpectReadablePackage(const ScratchFolder& folder, const std::string& docx) {
    EXPECT_TRUE(RunJudge({"/usr/bin/unzip", "-tq", docx}));
    const std::string out = folder.File("unpacked");
    ASSERT_TRUE(RunJudge({"/usr/bin/unzip", "-oq", docx, "-d", out}));
    for (const char* entry :
         {"word/webSettings.xml", "docProps/app.xml", "docProps/core.xml", "docProps/custom.xml"}) {
        SCOPED_TRACE(entry);
        ASSERT_TRUE(std::filesystem::is_regular_file(out + "/" + entry));
        EXPECT_TRUE(RunJudge({"/usr/bin/xmllint", "--noout", out + "/" + entry}));
    }
}

// What python-docx reads of the core properties: title, author, keywords and created time.
std::string PythonDocxCore(const ScratchFolder& folder, const std::string& docx) {
    const std::string result = folder.File("core.txt");
    const bool ran = RunJudge({kJudgePython, "-c",
                               "import sys, docx\n"
                               "p = docx.Document(sys.argv[1]).core_properties\n"
                               "open(sys.argv[2], 'w').write('|'.join([str(p.title), str(p.author), "
                               "str(p.keywords), str(p.created)]))\n",
                               docx, result});
    return ran ? JudgeReadText(result) : "(python-docx failed)";
}

bool Convert(const ScratchFolder& folder, const std::string& input, const std::string& format,
             const std::string& outdir) {
    return RunJudge({kOffice, "--headless", "-env:UserInstallation=file://" + folder.Path() + "/profile",
                     "--convert-to", format, "--outdir", outdir, input});
}

// The user-defined properties of a flat document, one line each, in a set.
std::set<std::string> UserDefined(const std::string& fodt) {
    const std::string text = JudgeReadText(fodt);
    static const std::regex property("<meta:user-defined[^>]*>[^<]*</meta:user-defined>");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), property); it != std::sregex_iterator();
         ++it)
        found.insert(it->str());
    return found;
}

constexpr char kFodt[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\" "
    "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" office:version=\"1.3\" "
    "office:mimetype=\"application/vnd.oasis.opendocument.text\"><office:meta>"
    "<dc:title>Judged title</dc:title><meta:initial-creator>Ann Author</meta:initial-creator>"
    "<dc:creator>Ann Author</dc:creator><meta:keyword>alpha</meta:keyword><meta:keyword>beta</meta:keyword>"
    "<meta:user-defined meta:name=\"Text\" meta:value-type=\"string\">hello</meta:user-defined>"
    "<meta:user-defined meta:name=\"Number\" meta:value-type=\"float\">2.5</meta:user-defined>"
    "<meta:user-defined meta:name=\"Flag\" meta:value-type=\"boolean\">true</meta:user-defined>"
    "<meta:user-defined meta:name=\"When\" meta:value-type=\"date\">2024-03-05T00:00:00</meta:user-defined>"
    "</office:meta><office:body><office:text><text:p>Body</text:p></office:text></office:body>"
    "</office:document>";

TEST(DocxPropertiesJudgeTest, AWordProcessorsPropertiesSurviveTheRoundTrip) {
    if (!HasProgram(kOffice) || !HasProgram(kJudgePython) || !HasProgram("/usr/bin/xmllint"))
        GTEST_SKIP() << "no soffice, python3 or xmllint";
    ScratchFolder folder;
    const std::string fodt = folder.File("props.fodt");
    JudgeWriteText(fodt, kFodt);
    const std::string made = folder.File("made");
    if (!Convert(folder, fodt, "docx", made) || !std::filesystem::is_regular_file(made + "/props.docx"))
        GTEST_SKIP() << "soffice could not make the fixture";
    const std::string input = made + "/props.docx";
    const std::string output = folder.File("ours.docx");
    LoadAndSave(input, output);
    ExpectReadablePackage(folder, output);

    // The source names its core part in a way python-docx does not follow, so compare with the .fodt.
    const std::string core = PythonDocxCore(folder, output);
    EXPECT_EQ(core.substr(0, core.find("|", core.find("|") + 1)), "Judged title|Ann Author") << core;

    ASSERT_TRUE(Convert(folder, input, "fodt", folder.File("back-in")));
    ASSERT_TRUE(Convert(folder, output, "fodt", folder.File("back-out")));
    const std::set<std::string> before = UserDefined(folder.File("back-in/props.fodt"));
    const std::set<std::string> after = UserDefined(folder.File("back-out/ours.fodt"));
    EXPECT_EQ(before.count("<meta:user-defined meta:name=\"Flag\" meta:value-type=\"boolean\">true"
                           "</meta:user-defined>"),
              1u);
    EXPECT_GE(before.size(), 4u);  // the four above, and what the converter adds
    EXPECT_EQ(after, before);
}

TEST(DocxPropertiesJudgeTest, PythonDocxCorePropertiesSurviveTheRoundTrip) {
    if (!HasProgram(kJudgePython) || !HasProgram("/usr/bin/xmllint"))
        GTEST_SKIP() << "no python3 or xmllint";
    ScratchFolder folder;
    const std::string input = folder.File("made.docx");
    const bool made = RunJudge({kJudgePython, "-c",
                                "import sys, docx, datetime\n"
                                "d = docx.Document()\n"
                                "d.add_paragraph('Body')\n"
                                "p = d.core_properties\n"
                                "p.title = 'Py title'\n"
                                "p.author = 'Bo'\n"
                                "p.keywords = 'one, two'\n"
                                "p.created = datetime.datetime(2024, 3, 5, 10, 20, 30)\n"
                                "d.save(sys.argv[1])\n",
                                input});
    if (!made)
        GTEST_SKIP() << "python-docx could not make the fixture";
    const std::string output = folder.File("ours.docx");
    LoadAndSave(input, output);
    EXPECT_TRUE(RunJudge({"/usr/bin/unzip", "-tq", output}));
    const std::string before = PythonDocxCore(folder, input);
    EXPECT_EQ(before, "Py title|Bo|one, two|2024-03-05 10:20:30");
    EXPECT_EQ(PythonDocxCore(folder, output), before);
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
