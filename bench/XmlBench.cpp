// The XML writer and reader carry every DOCX part both ways: element-heavy documents with short
// texts and attributes are the common shape.
#include <benchmark/benchmark.h>

#include <string>

#include "base/core/MemoryStream.h"
#include "base/xml/AnyXmlBuilder.h"
#include "base/xml/AnyXmlReader.h"

namespace {

using namespace Quiren;
using namespace Quiren::Xml;

constexpr int32_t kParagraphs = 20000;

Ref<MemoryStream> WriteDocument() {
    Ref<MemoryStream> stream = MemoryStream::Create();
    AnyXmlBuilder builder(*stream, true);
    builder.StartDocument(u"w:document");
    builder.WriteAttributeString(u"xmlns:w", u"urn:w");
    builder.StartElement(u"w:body");
    for (int32_t i = 0; i < kParagraphs; ++i) {
        builder.StartElement(u"w:p");
        builder.StartElement(u"w:r");
        builder.StartElement(u"w:rPr");
        builder.StartElement(u"w:sz");
        builder.WriteAttributeString(u"w:val", u"24");
        builder.EndElement();
        builder.EndElement();
        builder.WriteElement(u"w:t", u"The quick brown fox jumps over the lazy dog.");
        builder.EndElement();
        builder.EndElement();
    }
    builder.EndDocument();
    return stream;
}

void BM_AnyXmlBuilderParagraphs(benchmark::State& state) {
    int64_t bytes = 0;
    for (auto _ : state) {
        Ref<MemoryStream> stream = WriteDocument();
        bytes = stream->Length();
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_AnyXmlBuilderParagraphs)->Unit(benchmark::kMillisecond);

void BM_AnyXmlReaderParagraphs(benchmark::State& state) {
    Ref<MemoryStream> stream = WriteDocument();
    for (auto _ : state) {
        AnyXmlReader reader{Ref<Stream>(stream)};
        int64_t size = 0;
        reader.ReadChild(u"document");  // body
        while (reader.ReadChild(u"body")) {
            while (reader.ReadChild(u"p")) {
                while (reader.ReadChild(u"r")) {
                    if (reader.LocalName() == u"t") {
                        size += reader.ReadString().Length();
                    } else {
                        size += reader.ReadIntAttribute(u"val", 0);
                        reader.IgnoreElement();
                    }
                }
            }
        }
        benchmark::DoNotOptimize(size);
    }
    state.SetBytesProcessed(state.iterations() * stream->Length());
}
BENCHMARK(BM_AnyXmlReaderParagraphs)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
