// Files written by independent programs go through our DOCX reader and writer with their text, runs
// and sections intact, as those programs judge. The fixtures are made here: LibreOffice converts an
// OpenDocument flat file (runs in two fonts, a tab, a hyperlink, a bookmark, tracked changes, a
// landscape second section), an HTML page and a plain text; python-docx writes headings, formatted
// runs, a page break and a landscape section. LibreOffice is slow to start, so it is called twice
// in all, each time on every file at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "JudgeProcess.h"
#include "TestPaths.h"

#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/ZipReaderPal.h"
#include "base/platform/ProcessExecutionResult.h"
#include "model/document/Document.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Testing::HasProgram;
using Testing::RunJudge;
using Testing::ScratchFolder;

constexpr char kPython[] = "/usr/bin/python3";
constexpr char kOffice[] = "/usr/bin/soffice";
// A first start makes a profile; on a busy machine that takes a while.
constexpr int32_t kOfficeTimeoutMilliseconds = 300000;

std::string DataFile(const std::string& name) {
    return Testing::TestDataDir() + "/docx/" + name;
}

// What the program printed, or nothing when it could not run or failed.
std::optional<std::string> OutputOf(const std::string& program, const std::vector<std::string>& arguments,
                                    int32_t timeoutMilliseconds = 60000) {
    Array<String> converted(static_cast<int32_t>(arguments.size()));
    for (size_t i = 0; i < arguments.size(); ++i)
        converted[static_cast<int32_t>(i)] = String::FromUtf8(arguments[i]);
    Ref<ProcessExecutionResult> result =
        PlatformUtilPal::RunProcess(String::FromUtf8(program), converted, timeoutMilliseconds);
    if (!result->Successful())
        return std::nullopt;
    return result->Output().ToUtf8();
}

// One LibreOffice call converting every file to `filter` into `folder`, with a profile of its own.
void Convert(const ScratchFolder& scratch, const std::vector<std::string>& files, const std::string& filter,
             const std::string& folder) {
    std::vector<std::string> arguments = {
        "--headless",   "-env:UserInstallation=file://" + scratch.File("profile"),
        "--convert-to", filter,
        "--outdir",     folder};
    arguments.insert(arguments.end(), files.begin(), files.end());
    (void)OutputOf(kOffice, arguments, kOfficeTimeoutMilliseconds);
}

// A text file as LibreOffice wrote it, without byte order mark and carriage returns.
std::string PlainText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    std::string text = content.str();
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    return text;
}

ByteArray SaveAs(Document& document, SaveFormat format) {
    auto stream = MemoryStream::Create();
    auto options = MakeRef<Saving::OoxmlSaveOptions>(format);
    document.Save(stream.Get(), options.Get());
    return stream->ToArray();
}

std::string Utf8(const ByteArray& bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
}

// Each part's name and content.
std::map<std::string, std::string> PartsOf(const ByteArray& docx) {
    auto stream = MemoryStream::Create(docx, false);
    OpcPackaging::OpcPackage package(*stream);
    std::map<std::string, std::string> parts;
    for (const auto& [name, part] : package.Parts())
        parts[name.ToUtf8()] = Utf8(part->GetAsMemoryStream()->ToArray());
    return parts;
}

std::vector<std::string> EntryNames(const std::string& path) {
    auto stream = MemoryStream::Create(Testing::ReadFile(path), false);
    Common::ZipReaderPal zip(stream.Get());
    std::vector<std::string> names;
    while (zip.MoveToNextEntry())
        names.push_back(zip.EntryFileName().ToUtf8());
    return names;
}

TEST(DocxJudgedRoundTripTest, FilesOfOtherProgramsKeepTheirTextRunsAndSections) {
    ScratchFolder folder;
    const bool office = HasProgram(kOffice);
    const bool pythonDocx = HasProgram(kPython) && OutputOf(kPython, {"-c", "import docx"});
    std::vector<std::string> made;  // fixtures in the folder, by base name
    if (office) {
        Convert(folder, {DataFile("rich.fodt"), DataFile("page.html"), DataFile("plain.txt")},
                "docx:MS Word 2007 XML", folder.Path());
        for (const char* name : {"rich", "page", "plain"})
            if (std::filesystem::is_regular_file(folder.File(std::string(name) + ".docx")))
                made.emplace_back(name);
    }
    if (pythonDocx && RunJudge({kPython, DataFile("python_docx_sample.py"), folder.File("python.docx")}))
        made.emplace_back("python");
    if (made.empty())
        GTEST_SKIP() << "neither soffice nor python-docx could make a fixture";

    for (const std::string& name : made) {
        SCOPED_TRACE(name);
        const std::string source = folder.File(name + ".docx");
        const std::string ours = folder.File(name + "-ours.docx");
        auto document = MakeRef<Document>(String::FromUtf8(source));
        const ByteArray saved = SaveAs(*document, SaveFormat::Docx);
        EXPECT_EQ(PartsOf(saved), PartsOf(SaveAs(*document, SaveFormat::Docx)));
        Testing::WriteFile(ours, saved);
        EXPECT_TRUE(RunJudge({"/usr/bin/unzip", "-tq", ours}));
        if (name == "rich") {
            const std::string flat = folder.File("rich-ours.xml");
            Testing::WriteFile(flat, SaveAs(*document, SaveFormat::FlatOpc));
            EXPECT_TRUE(RunJudge({"/usr/bin/xmllint", "--noout", "--nonet", flat}));
        }
        if (!pythonDocx)
            continue;
        const std::optional<std::string> before =
            OutputOf(kPython, {DataFile("python_docx_dump.py"), source});
        ASSERT_TRUE(before.has_value());
        EXPECT_EQ(before, OutputOf(kPython, {DataFile("python_docx_dump.py"), ours}));
        // The fixtures hold what they were made to hold.
        if (name == "rich") {
            for (const char* wanted :
                 {"R|'Sans bold'|True|None|None|Liberation Sans|14.0",
                  "R|'serif italic'|None|True|True|DejaVu Serif|None", "R|'\\tafter a tab'", "R|'the link'",
                  "R|'removed words'", "S|PORTRAIT (0)\nS|LANDSCAPE (1)"})
                EXPECT_NE(before->find(wanted), std::string::npos) << wanted << "\n" << *before;
        } else if (name == "python") {
            EXPECT_NE(before->find("R|' under'|None|None|True|Arial|14.0"), std::string::npos) << *before;
            EXPECT_NE(before->find("S|PORTRAIT (0)\nS|LANDSCAPE (1)"), std::string::npos) << *before;
        }
    }
    if (!office)
        return;

    // An archiver that stores folder entries ("word/") packs the LibreOffice file again; it loads and
    // saves through the package alone and through our reader and writer, and LibreOffice opens both.
    std::vector<std::string> rezipped;
    if (std::find(made.begin(), made.end(), "rich") != made.end() &&
        OutputOf("/bin/sh", {"-c", "cd '" + folder.Path() +
                                       "' && mkdir unpacked && cd unpacked && unzip -q ../rich.docx && "
                                       "zip -qr ../rezipped.docx ."})) {
        const std::vector<std::string> entries = EntryNames(folder.File("rezipped.docx"));
        EXPECT_NE(std::find(entries.begin(), entries.end(), "word/"), entries.end());
        auto stream = MemoryStream::Create(Testing::ReadFile(folder.File("rezipped.docx")), false);
        OpcPackaging::OpcPackage package(*stream);
        package.UpdateRelationshipsAndContentTypes();
        auto packed = MemoryStream::Create();
        package.Save(*packed);
        Testing::WriteFile(folder.File("rezipped-package.docx"), packed->ToArray());
        const std::string types = PartsOf(packed->ToArray()).at("/[Content_Types].xml");
        EXPECT_EQ(types.find("ContentType=\"\""), std::string::npos) << types;
        auto document = MakeRef<Document>(String::FromUtf8(folder.File("rezipped.docx")));
        Testing::WriteFile(folder.File("rezipped-ours.docx"), SaveAs(*document, SaveFormat::Docx));
        rezipped = {"rezipped-package", "rezipped-ours"};
    } else {
        ADD_FAILURE() << "the LibreOffice file could not be packed again";
    }

    std::vector<std::string> files;
    for (const std::string& name : made) {
        files.push_back(folder.File(name + ".docx"));
        files.push_back(folder.File(name + "-ours.docx"));
    }
    for (const std::string& name : rezipped)
        files.push_back(folder.File(name + ".docx"));
    Convert(folder, files, "txt:Text (encoded):UTF8", folder.File("text"));
    auto text = [&folder](const std::string& name) {
        return PlainText(folder.File("text/" + name + ".txt"));
    };
    for (const std::string& name : made) {
        EXPECT_FALSE(text(name).empty()) << name;
        EXPECT_EQ(text(name), text(name + "-ours")) << name;
    }
    for (const std::string& name : rezipped)
        EXPECT_EQ(text("rich"), text(name)) << name;
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
