// Small builders shared by the node tree tests.
#pragma once

#include "base/core/Object.h"
#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel::Testing {

// An empty document with one section, body and paragraph; returns the paragraph's parts.
struct SmallDocument {
    Ref<Document> doc = MakeRef<Document>(false);
    Section* section = nullptr;
    Body* body = nullptr;
    Paragraph* paragraph = nullptr;

    SmallDocument() {
        section = doc->AppendChildForLoad(MakeRef<Section>(doc.Get()));
        body = section->AppendChildForLoad(MakeRef<Body>(doc.Get()));
        paragraph = body->AppendChildForLoad(MakeRef<Paragraph>(doc.Get()));
    }
    Tarnel::Run* AddRun(const String& text) {
        return paragraph->AppendChildForLoad(MakeRef<Run>(doc.Get(), text));
    }
};

}  // namespace Quiren::Tarnel::Testing
