// The pre-save pass (with its revert) and the post-load pass over 10^5 paragraphs holding 10^4
// bookmarks, 10^4 comments and 10^4 list items, with 1,000 tables of two rows of two cells. Both
// should grow linearly with the document.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchDocument.h"

#include "formats/BuiltInFormats.h"
#include "model/document/BuiltInStyles.h"
#include "model/document/SaveInfo.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/loading/LoadOptions.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/Comment.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"
#include "model/validation/DocumentPostLoader.h"
#include "model/validation/DocumentValidator.h"

namespace Quiren::Tarnel {
namespace {

constexpr int32_t kParagraphs = 100000;
constexpr int32_t kEvery = 10;        // a bookmark, a comment and a list item every tenth paragraph
constexpr int32_t kTableEvery = 100;  // a table after every hundredth paragraph

Ref<Document> BuildValidationDocument() {
    Ref<Document> doc = Bench::BuildDocument(kParagraphs, 1);
    Lists::List* list = doc->Lists()->Add(Lists::ListTemplate::NumberDefault);
    Body* body = doc->FirstSection()->Body();
    int32_t index = 0;
    for (Node* node = body->FirstChild(); node;) {
        Node* next = node->NextSibling();
        auto* paragraph = static_cast<Paragraph*>(node);
        if (index % kEvery == 0) {
            String name = String::FromAscii("b" + std::to_string(index));
            paragraph->InsertBefore(MakeRef<BookmarkStart>(doc.Get(), name), paragraph->FirstChild());
            paragraph->AppendChildForLoad(MakeRef<BookmarkEnd>(doc.Get(), name));
            auto comment = MakeRef<Comment>(doc.Get());
            comment->AppendChildForLoad(MakeRef<Paragraph>(doc.Get()));
            paragraph->AppendChildForLoad(comment);
            paragraph->ParaPr()->SetListId(list->ListId());
        }
        if (index % kTableEvery == 0) {
            auto table = MakeRef<Tables::Table>(doc.Get());
            for (int32_t r = 0; r < 2; ++r) {
                auto* row = table->AppendChildForLoad(MakeRef<Tables::Row>(doc.Get()));
                for (int32_t c = 0; c < 2; ++c) {
                    auto* cell = row->AppendChildForLoad(MakeRef<Tables::Cell>(doc.Get()));
                    cell->AppendChildForLoad(MakeRef<Paragraph>(doc.Get()));
                }
            }
            body->InsertAfter(table, paragraph);
        }
        node = next;
        ++index;
    }
    return doc;
}

void BM_PreSavePass(benchmark::State& state) {
    Ref<Document> doc = BuildValidationDocument();
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    for (auto _ : state) {
        SaveInfo info(*doc, nullptr, String(), *options);
        DocumentValidator pass;
        pass.Execute(info);
        pass.Revert();
    }
    state.SetItemsProcessed(state.iterations() * kParagraphs);
}
BENCHMARK(BM_PreSavePass)->Unit(benchmark::kMillisecond);

void BM_PostLoadPass(benchmark::State& state) {
    Ref<Document> doc = BuildValidationDocument();
    auto options = MakeRef<Loading::LoadOptions>();
    for (auto _ : state)
        DocumentPostLoader().Execute(*doc, *options, LoadFormat::Docx);
    state.SetItemsProcessed(state.iterations() * kParagraphs);
}
BENCHMARK(BM_PostLoadPass)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quiren::Tarnel

int main(int argc, char** argv) {
    Quiren::Tarnel::BuiltInStyles::RegisterResources();
    Quiren::Tarnel::RegisterBuiltInFormats();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
