// Loading a generated DOCX of 10^5 paragraphs (two runs each, one of them bold) from memory: the
// package, the main part's parse and the node tree built from it.
#include <benchmark/benchmark.h>

#include <string>

#include "base/core/MemoryStream.h"
#include "base/packaging/ZipWriterPal.h"
#include "formats/BuiltInFormats.h"
#include "model/document/Document.h"

namespace Quiren::Tarnel {
namespace {

constexpr int32_t kParagraphs = 100000;

ByteArray Bytes(const std::string& text) {
    ByteArray bytes(static_cast<int32_t>(text.size()));
    for (size_t i = 0; i < text.size(); ++i)
        bytes[static_cast<int32_t>(i)] = static_cast<uint8_t>(text[i]);
    return bytes;
}

Ref<MemoryStream> BuildPackage() {
    std::string body;
    for (int32_t i = 0; i < kParagraphs; ++i)
        body +=
            "<w:p><w:r><w:rPr><w:b/><w:sz w:val=\"24\"/></w:rPr><w:t>Paragraph " + std::to_string(i) +
            "</w:t></w:r><w:r><w:t xml:space=\"preserve\"> with some plain text after it.</w:t></w:r></w:p>";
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

void BM_LoadDocx(benchmark::State& state) {
    RegisterBuiltInFormats();
    Ref<MemoryStream> package = BuildPackage();
    for (auto _ : state) {
        package->SetPosition(0);
        auto document = MakeRef<Document>(package.Get());
        benchmark::DoNotOptimize(document.Get());
    }
    state.SetItemsProcessed(state.iterations() * kParagraphs);
}
BENCHMARK(BM_LoadDocx)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quiren::Tarnel

BENCHMARK_MAIN();
