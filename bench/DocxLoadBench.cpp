// Loading a generated DOCX from memory: the package, the main part's parse and the node tree built
// from it. Two bodies: 10^5 paragraphs (two runs each, one of them bold), and one table of 10^4 rows
// of ten cells without a grid (the grid is built from the first row, the layout updated at the end).
#include <benchmark/benchmark.h>

#include <string>

#include "base/core/MemoryStream.h"
#include "base/packaging/ZipWriterPal.h"
#include "formats/BuiltInFormats.h"
#include "model/document/BuiltInStyles.h"
#include "model/document/Document.h"

namespace Quiren::Tarnel {
namespace {

constexpr int32_t kParagraphs = 100000;
constexpr int32_t kTableRows = 10000;
constexpr int32_t kTableColumns = 10;

ByteArray Bytes(const std::string& text) {
    ByteArray bytes(static_cast<int32_t>(text.size()));
    for (size_t i = 0; i < text.size(); ++i)
        bytes[static_cast<int32_t>(i)] = static_cast<uint8_t>(text[i]);
    return bytes;
}

std::string Paragraphs() {
    std::string body;
    for (int32_t i = 0; i < kParagraphs; ++i)
        body +=
            "<w:p><w:r><w:rPr><w:b/><w:sz w:val=\"24\"/></w:rPr><w:t>Paragraph " + std::to_string(i) +
            "</w:t></w:r><w:r><w:t xml:space=\"preserve\"> with some plain text after it.</w:t></w:r></w:p>";
    return body;
}

std::string Table() {
    std::string body = "<w:tbl><w:tblPr><w:tblLayout w:type=\"fixed\"/><w:tblLook w:val=\"04A0\"/></w:tblPr>";
    for (int32_t row = 0; row < kTableRows; ++row) {
        body += "<w:tr><w:trPr><w:trHeight w:val=\"300\"/></w:trPr>";
        for (int32_t column = 0; column < kTableColumns; ++column)
            body += "<w:tc><w:tcPr><w:tcW w:w=\"900\" w:type=\"dxa\"/></w:tcPr><w:p><w:r><w:t>Cell " +
                    std::to_string(row) + "</w:t></w:r></w:p></w:tc>";
        body += "</w:tr>";
    }
    return body + "</w:tbl><w:p/>";
}

Ref<MemoryStream> BuildPackage(const std::string& body) {
    const std::string document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:document "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
        body + "<w:sectPr/></w:body></w:document>";
    auto stream = MemoryStream::Create();
    Common::ZipWriterPal writer(stream.Get());
    writer.AddStoredEntry(
        u"[Content_Types].xml",
        Bytes("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Override "
              "PartName=\"/word/document.xml\" ContentType=\"application/"
              "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"));
    writer.AddStoredEntry(
        u"_rels/.rels",
        Bytes("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
              "relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
              "officeDocument/2006/relationships/officeDocument\" "
              "Target=\"word/document.xml\"/></Relationships>"));
    auto content = MemoryStream::Create(Bytes(document), false);
    writer.AddEntry(u"word/document.xml", content.Get());
    writer.Finish();
    return stream;
}

void Load(benchmark::State& state, const std::string& body, int32_t items) {
    RegisterBuiltInFormats();
    // Tables reach the built-in styles, as a load through the module does.
    BuiltInStyles::RegisterResources();
    Ref<MemoryStream> package = BuildPackage(body);
    for (auto _ : state) {
        package->SetPosition(0);
        auto document = MakeRef<Document>(package.Get());
        benchmark::DoNotOptimize(document.Get());
    }
    state.SetItemsProcessed(state.iterations() * items);
}

void BM_LoadDocx(benchmark::State& state) {
    Load(state, Paragraphs(), kParagraphs);
}
BENCHMARK(BM_LoadDocx)->Unit(benchmark::kMillisecond);

// Items are cells.
void BM_LoadDocxTable(benchmark::State& state) {
    Load(state, Table(), kTableRows * kTableColumns);
}
BENCHMARK(BM_LoadDocxTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quiren::Tarnel

BENCHMARK_MAIN();
