// The large document the node benchmarks walk: one section and body, `runs` runs of text in
// paragraphs of `runsPerParagraph` runs each, built with the unchecked append.
#pragma once

#include <cstdint>

#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel::Bench {

inline Ref<Document> BuildDocument(int32_t runs, int32_t runsPerParagraph) {
    auto doc = MakeRef<Document>(false);
    auto* body =
        doc->AppendChildForLoad(MakeRef<Section>(doc.Get()))->AppendChildForLoad(MakeRef<Body>(doc.Get()));
    String text(u"run text");
    Paragraph* paragraph = nullptr;
    for (int32_t i = 0; i < runs; ++i) {
        if (i % runsPerParagraph == 0)
            paragraph = body->AppendChildForLoad(MakeRef<Paragraph>(doc.Get()));
        paragraph->AppendChildForLoad(MakeRef<Run>(doc.Get(), text));
    }
    return doc;
}

}  // namespace Quiren::Tarnel::Bench
