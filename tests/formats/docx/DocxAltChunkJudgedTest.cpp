// A chunk that python-docx wrote, added as an `altChunk` between the two paragraphs of a document
// LibreOffice wrote: our reader puts the chunk's paragraphs between them, and LibreOffice and
// python-docx find them there in what we save. The fixtures are made here.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "JudgeProcess.h"
#include "TestPaths.h"

#include "base/core/MemoryStream.h"
#include "formats/docx/reader/DocxAltChunkReader.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::Docx {
namespace {

constexpr char kChunkPython[] = "/usr/bin/python3";
constexpr char kChunkOffice[] = "/usr/bin/soffice";
// A first start makes a profile; on a busy machine that takes a while.
constexpr int32_t kChunkOfficeTimeoutMilliseconds = 300000;

std::string ChunkDataFile(const std::string& name) {
    return ::Quiren::Testing::TestDataDir() + "/docx/" + name;
}

// The non-empty lines of a text file, without byte order mark and carriage returns.
std::vector<std::string> NonEmptyLines(const std::string& path) {
    const ByteArray bytes = ::Quiren::Testing::ReadFile(path);
    std::string text(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

TEST(DocxAltChunkJudgedTest, PythonDocxChunkInALibreOfficeDocumentLandsBetweenItsParagraphs) {
    using ::Quiren::Testing::RunJudge;
    if (!::Quiren::Testing::HasProgram(kChunkOffice) || !::Quiren::Testing::HasProgram(kChunkPython) ||
        !RunJudge({kChunkPython, "-c", "import docx"}))
        GTEST_SKIP() << "soffice or python-docx is not installed";
    ::Quiren::Testing::ScratchFolder scratch;
    const std::string chunk = scratch.File("chunk.docx");
    ASSERT_TRUE(RunJudge({kChunkPython, "-c",
                          "import docx, sys\n"
                          "d = docx.Document()\n"
                          "d.add_paragraph('Chunk one')\n"
                          "d.add_paragraph('Chunk two')\n"
                          "d.save(sys.argv[1])\n",
                          chunk}));
    const std::string profile = "-env:UserInstallation=file://" + scratch.File("profile");
    ASSERT_TRUE(RunJudge({kChunkOffice, "--headless", profile, "--convert-to", "docx:MS Word 2007 XML",
                          "--outdir", scratch.Path(), ChunkDataFile("altchunk_host.fodt")},
                         kChunkOfficeTimeoutMilliseconds));
    const std::string host = scratch.File("with-chunk.docx");
    ASSERT_TRUE(RunJudge(
        {kChunkPython, ChunkDataFile("add_alt_chunk.py"), scratch.File("altchunk_host.docx"), chunk, host}));

    auto warnings = MakeRef<WarningInfoCollection>();
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetWarningCallback(warnings);
    auto document = MakeRef<Document>(String::FromUtf8(host), options.Get());
    int32_t replaced = 0;
    for (int32_t i = 0; i < warnings->Count(); ++i)
        replaced += warnings->Item(i)->Description() == DocxAltChunkReader::kReplacedWarning ? 1 : 0;
    EXPECT_EQ(replaced, 1);

    const std::string ours = scratch.File("ours.docx");
    auto saved = MemoryStream::Create();
    document->Save(saved.Get(), SaveFormat::Docx);
    ::Quiren::Testing::WriteFile(ours, saved->ToArray());
    EXPECT_TRUE(RunJudge({"/usr/bin/unzip", "-tq", ours}));

    const std::vector<std::string> expected = {"Before the chunk", "Chunk one", "Chunk two",
                                               "After the chunk"};
    ASSERT_TRUE(RunJudge({kChunkOffice, "--headless", profile, "--convert-to", "txt:Text (encoded):UTF8",
                          "--outdir", scratch.Path(), ours},
                         kChunkOfficeTimeoutMilliseconds));
    EXPECT_EQ(NonEmptyLines(scratch.File("ours.txt")), expected);
    const std::string dump = scratch.File("ours-python.txt");
    ASSERT_TRUE(RunJudge({kChunkPython, "-c",
                          "import docx, sys\n"
                          "text = '\\n'.join(p.text for p in docx.Document(sys.argv[1]).paragraphs)\n"
                          "open(sys.argv[2], 'w', encoding='utf-8').write(text)\n",
                          ours, dump}));
    EXPECT_EQ(NonEmptyLines(dump), expected);
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
