// Chunks of other documents named by `altChunk`: loaded, their content put where the element
// stood, one warning each; chunks that cannot be loaded leave one warning and nothing else.
#include "formats/docx/reader/DocxAltChunkReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "model/document/Document.h"
#include "model/formatting/ParagraphFormat.h"
#include "model/loading/LoadOptions.h"
#include "model/nodes/Body.h"
#include "model/nodes/NodeCollection.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

constexpr char kChunkRelType[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/aFChunk";

std::vector<uint8_t> ChunkBytesOf(const Testing::DocxTestPackage& package) {
    const ByteArray bytes = package.Save()->ToArray();
    return std::vector<uint8_t>(bytes.Data(), bytes.Data() + bytes.Length());
}

// A package of `body` whose main part relates "rIdC" to an entry holding `chunk`.
Testing::DocxTestPackage ChunkHost(const std::string& body, const std::vector<uint8_t>& chunk) {
    Testing::DocxTestPackage package(Testing::DocxTestDocument(body));
    package.AddEntry("word/chunk1.docx", std::span<const uint8_t>(chunk))
        .Relate(Testing::kDocxTestMainPart, "rIdC", kChunkRelType, "chunk1.docx");
    return package;
}

struct ChunkLoad {
    Ref<Document> document;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();

    explicit ChunkLoad(const Testing::DocxTestPackage& package) {
        auto options = MakeRef<Loading::LoadOptions>();
        options->SetWarningCallback(warnings);
        document = MakeRef<Document>(package.Save().Get(), options.Get());
    }

    [[nodiscard]] std::vector<std::u16string> Paragraphs() const {
        std::vector<std::u16string> texts;
        Ref<NodeCollection> paragraphs = document->GetChildNodes(NodeType::Paragraph, true);
        for (int32_t i = 0; i < paragraphs->Count(); ++i) {
            std::u16string text(paragraphs->Item(i)->GetText().View());
            while (!text.empty() && (text.back() == u'\r' || text.back() == u'\f' || text.back() == u'\a'))
                text.pop_back();
            texts.push_back(text);
        }
        return texts;
    }
    [[nodiscard]] Paragraph* ParagraphAt(int32_t index) const {
        return static_cast<Paragraph*>(document->GetChildNodes(NodeType::Paragraph, true)->Item(index));
    }
    [[nodiscard]] int32_t Count(const std::u16string& text) const {
        int32_t count = 0;
        for (int32_t i = 0; i < warnings->Count(); ++i)
            count += warnings->Item(i)->Description() == text ? 1 : 0;
        return count;
    }
};

std::string Para(const std::string& text, const std::string& pPr = "") {
    return "<w:p>" + pPr + "<w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

std::string Jc(const std::string& value) {
    return "<w:pPr><w:jc w:val=\"" + value + "\"/></w:pPr>";
}

TEST(DocxAltChunkReaderTest, BlockChunkIsReplacedByItsParagraphsWithOneWarning) {
    const auto chunk =
        ChunkBytesOf(Testing::DocxTestPackage(Testing::DocxTestDocument(Para("One") + Para("Two"))));
    ChunkLoad load(ChunkHost(Para("Before") + "<w:altChunk r:id=\"rIdC\"/>" + Para("After"), chunk));
    EXPECT_EQ(load.Paragraphs(), (std::vector<std::u16string>{u"Before", u"One", u"Two", u"After"}));
    EXPECT_EQ(load.Count(DocxAltChunkReader::kReplacedWarning), 1);
    for (int32_t i = 0; i < load.warnings->Count(); ++i) {
        if (load.warnings->Item(i)->Description() == DocxAltChunkReader::kReplacedWarning) {
            EXPECT_EQ(load.warnings->Item(i)->WarningType(), WarningType::DataLoss);
        }
    }
}

TEST(DocxAltChunkReaderTest, ChunkInATableCellStaysInTheCell) {
    const auto chunk = ChunkBytesOf(Testing::DocxTestPackage(Testing::DocxTestDocument(Para("Inside"))));
    ChunkLoad load(ChunkHost("<w:tbl><w:tr><w:tc>" + Para("Cell") +
                                 "<w:altChunk r:id=\"rIdC\"/></w:tc></w:tr></w:tbl>" + Para("End"),
                             chunk));
    EXPECT_EQ(load.Paragraphs(), (std::vector<std::u16string>{u"Cell", u"Inside", u"End"}));
    EXPECT_EQ(load.ParagraphAt(1)->GetAncestor(NodeType::Cell),
              load.ParagraphAt(0)->GetAncestor(NodeType::Cell));
}

// The body and a cell end with a paragraph: a chunk of one table at their end keeps one after it.
TEST(DocxAltChunkReaderTest, ChunkEndingWithATableAtTheEndOfAStoryLeavesAParagraphAfterIt) {
    const auto chunk = ChunkBytesOf(Testing::DocxTestPackage(
        Testing::DocxTestDocument("<w:tbl><w:tr><w:tc>" + Para("T") + "</w:tc></w:tr></w:tbl>")));
    ChunkLoad load(ChunkHost("<w:tbl><w:tr><w:tc>" + Para("Cell") +
                                 "<w:altChunk r:id=\"rIdC\"/></w:tc></w:tr></w:tbl>" + Para("Before") +
                                 "<w:altChunk r:id=\"rIdC\"/>",
                             chunk));
    Body* body = load.document->FirstSection()->Body();
    ASSERT_NE(body->LastChild(), nullptr);
    EXPECT_EQ(body->LastChild()->NodeType(), NodeType::Paragraph);
    EXPECT_EQ(body->LastChild()->PreviousSibling()->NodeType(), NodeType::Table);
    Ref<NodeCollection> cells = load.document->GetChildNodes(NodeType::Cell, true);
    auto* outer = static_cast<CompositeNode*>(cells->Item(0));
    EXPECT_EQ(outer->LastChild()->NodeType(), NodeType::Paragraph);
    EXPECT_EQ(load.Count(DocxAltChunkReader::kReplacedWarning), 2);
    auto saved = MemoryStream::Create();
    load.document->Save(saved.Get(), SaveFormat::Docx);
    EXPECT_EQ(MakeRef<Document>(saved.Get())->GetChildNodes(NodeType::Table, true)->Count(), 3);
}

TEST(DocxAltChunkReaderTest, InlineChunkSplitsItsParagraph) {
    const auto chunk = ChunkBytesOf(
        Testing::DocxTestPackage(Testing::DocxTestDocument(Para("One", Jc("right")) + Para("Two"))));
    ChunkLoad load(ChunkHost(
        "<w:p w14:paraId=\"0000ABCD\" xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\">" +
            Jc("center") +
            "<w:r><w:t>Left</w:t></w:r><w:altChunk r:id=\"rIdC\"/><w:r><w:t>Right</w:t></w:r></w:p>",
        chunk));
    ASSERT_EQ(load.Paragraphs(), (std::vector<std::u16string>{u"LeftOne", u"Two", u"Right"}));
    // The text before takes the chunk's first paragraph; the text after keeps its own properties.
    EXPECT_EQ(load.ParagraphAt(0)->ParagraphFormat()->Alignment(), ParagraphAlignment::Right);
    EXPECT_EQ(load.ParagraphAt(2)->ParagraphFormat()->Alignment(), ParagraphAlignment::Center);
    // The rest of the paragraph is a paragraph of its own, with an id of its own when written.
    EXPECT_EQ(load.ParagraphAt(0)->ParaId(), 0xABCD);
    EXPECT_EQ(load.ParagraphAt(2)->ParaId(), 0);
    EXPECT_EQ(load.Count(DocxAltChunkReader::kReplacedWarning), 1);
}

TEST(DocxAltChunkReaderTest, UnloadableChunksLeaveOneDataLossWarningAndNothingElse) {
    const std::string unknown = "\x01\x02\x03 no format at all \xff\xfe";
    const std::string rtf = "{\\rtf1\\ansi Read by no reader yet\\par}";
    struct Case {
        const char* label;
        std::string bytes;
        std::string id;
    };
    for (const Case& c :
         {Case{"unrecognised bytes", unknown, "rIdC"}, Case{"no reader for the format", rtf, "rIdC"},
          Case{"no such relationship", unknown, "rIdMissing"}}) {
        SCOPED_TRACE(c.label);
        const std::vector<uint8_t> bytes(c.bytes.begin(), c.bytes.end());
        ChunkLoad load(
            ChunkHost(Para("Before") + "<w:altChunk r:id=\"" + c.id + "\"/>" + Para("After"), bytes));
        EXPECT_EQ(load.Paragraphs(), (std::vector<std::u16string>{u"Before", u"After"}));
        ASSERT_EQ(load.warnings->Count(), 1);
        EXPECT_EQ(load.warnings->Item(0)->Description(), DocxAltChunkReader::kChunkDroppedWarning);
        EXPECT_EQ(load.warnings->Item(0)->WarningType(), WarningType::DataLoss);
    }
}

// A chain of chunks: level 0 is the main document, each level holding the next as a chunk.
Testing::DocxTestPackage NestedChunks(int32_t levels) {
    std::vector<uint8_t> inner =
        ChunkBytesOf(Testing::DocxTestPackage(Testing::DocxTestDocument(Para("L" + std::to_string(levels)))));
    for (int32_t level = levels - 1; level > 0; --level)
        inner =
            ChunkBytesOf(ChunkHost(Para("L" + std::to_string(level)) + "<w:altChunk r:id=\"rIdC\"/>", inner));
    return ChunkHost(Para("L0") + "<w:altChunk r:id=\"rIdC\"/>", inner);
}

TEST(DocxAltChunkReaderTest, ChunksNestedPastTheLimitAreDroppedWithTheWarning) {
    static_assert(DocxAltChunkReader::kMaxChunkDepth == 8);
    {
        SCOPED_TRACE("at the limit");
        ChunkLoad load(NestedChunks(8));
        EXPECT_EQ(load.Paragraphs().size(), 9u);
        EXPECT_EQ(load.Paragraphs().back(), u"L8");
        EXPECT_EQ(load.Count(DocxAltChunkReader::kChunkDroppedWarning), 0);
    }
    {
        SCOPED_TRACE("one past");
        ChunkLoad load(NestedChunks(9));
        EXPECT_EQ(load.Paragraphs().size(), 9u);
        EXPECT_EQ(load.Paragraphs().back(), u"L8");
        EXPECT_EQ(load.Count(DocxAltChunkReader::kChunkDroppedWarning), 1);
        EXPECT_EQ(load.Count(DocxAltChunkReader::kReplacedWarning), 8);
    }
}

// Forty elements name a chunk whose thirty elements name another: 1,240 chunk loads asked for.
TEST(DocxAltChunkReaderTest, ChunkLoadsPastTheLimitAreDroppedWithTheWarning) {
    static_assert(DocxAltChunkReader::kMaxChunkLoads == 1000);
    std::string thirty;
    for (int32_t i = 0; i < 30; ++i)
        thirty += "<w:altChunk r:id=\"rIdC\"/>";
    const auto leaf = ChunkBytesOf(Testing::DocxTestPackage(Testing::DocxTestDocument(Para("x"))));
    const auto middle = ChunkBytesOf(ChunkHost(thirty, leaf));
    std::string forty;
    for (int32_t i = 0; i < 40; ++i)
        forty += "<w:altChunk r:id=\"rIdC\"/>";
    ChunkLoad load(ChunkHost(forty, middle));
    // 32 middle chunks with all their leaves (992 loads), the 33rd with 7 of its 30.
    EXPECT_EQ(load.Count(DocxAltChunkReader::kReplacedWarning), 1000);
    EXPECT_EQ(load.Count(DocxAltChunkReader::kChunkDroppedWarning), 23 + 7);
    // A second load counts afresh.
    ChunkLoad again(ChunkHost(Para("a") + "<w:altChunk r:id=\"rIdC\"/>", leaf));
    EXPECT_EQ(again.Paragraphs(), (std::vector<std::u16string>{u"a", u"x"}));
}

TEST(DocxAltChunkReaderTest, NestedLoadsShareTheInflateBudget) {
    const auto chunk =
        ChunkBytesOf(Testing::DocxTestPackage(Testing::DocxTestDocument(Para(std::string(20000, 'x')))));
    const Testing::DocxTestPackage host = ChunkHost(Para("Host") + "<w:altChunk r:id=\"rIdC\"/>", chunk);
    // Room for the host package and the chunk entry, not for the chunk's own entries too.
    const int64_t hostBytes = static_cast<int64_t>(host.Save()->Length()) + 2000;
    OpcPackaging::OpcPackage::SetInflateLimitsForTesting(OpcPackaging::OpcPackage::kMaxPartBytes, hostBytes);
    EXPECT_THROW(ChunkLoad{host}, FileCorruptedException);
    OpcPackaging::OpcPackage::SetInflateLimitsForTesting(OpcPackaging::OpcPackage::kMaxPartBytes,
                                                         OpcPackaging::OpcPackage::kMaxPackageBytes);
    ChunkLoad load(host);
    EXPECT_EQ(load.Paragraphs().size(), 2u);
}

TEST(DocxAltChunkReaderTest, UnknownAttributesAndPropertiesWarnAndMatchSourceIsRead) {
    const auto chunk = ChunkBytesOf(Testing::DocxTestPackage(Testing::DocxTestDocument(Para("One"))));
    ChunkLoad load(ChunkHost(Para("Before") +
                                 "<w:altChunk r:id=\"rIdC\" w:odd=\"1\"><w:altChunkPr><w:matchSrc/><w:other/>"
                                 "</w:altChunkPr><w:skipped/></w:altChunk>",
                             chunk));
    EXPECT_EQ(load.Paragraphs(), (std::vector<std::u16string>{u"Before", u"One"}));
    EXPECT_EQ(load.Count(u"odd"), 1);
    EXPECT_EQ(load.Count(u"other"), 1);
    EXPECT_EQ(load.Count(DocxAltChunkReader::kReplacedWarning), 1);
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
