// Builders shared by the revision tests: a small document of plain paragraphs and the records that
// mark nodes inserted, deleted or reformatted.
#pragma once

#include "model/formatting/FormatRevision.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/RangeTestUtil.h"
#include "model/revisions/Revision.h"
#include "model/revisions/RevisionCollection.h"
#include "model/revisions/records/EditRevision.h"

namespace Quiren::Tarnel::Testing {

inline const Quiren::DateTime kRevisionDate(2024, 5, 6, 7, 8, 9);

inline Ref<Revisions::EditRevision> Inserted(const char16_t* author = u"Alice") {
    return MakeRef<Revisions::EditRevision>(Revisions::EditRevision::kInsert,
                                            String(std::u16string_view(author)), kRevisionDate);
}

inline Ref<Revisions::EditRevision> Deleted(const char16_t* author = u"Bob") {
    return MakeRef<Revisions::EditRevision>(Revisions::EditRevision::kDelete,
                                            String(std::u16string_view(author)), kRevisionDate);
}

// A format change that makes the text bold.
inline Ref<FormatRevision> BoldChange() {
    Ref<RunPr> bold = RunPr::Create();
    bold->SetBold(AttrBoolEx::FromBool(true));
    return MakeRef<FormatRevision>(bold, String(u"Carol"), kRevisionDate);
}

struct RevisionDocument : RangeDocument {
    RevisionDocument() {
        paragraph->Remove();
        paragraph = nullptr;
    }
    Revisions::RevisionCollection& Revisions() { return *doc->Revisions(); }
    // The text of the body, paragraph marks included, without the closing mark of the body (a
    // paragraph or section break, depending on how the body ends).
    String Text() const {
        std::u16string text(body->GetText().View());
        if (!text.empty() && (text.back() == u'\r' || text.back() == u'\f'))
            text.pop_back();
        return String(text);
    }
};

}  // namespace Quiren::Tarnel::Testing
