// The pass over a document before a flow-format save: it gathers what the writers must know before
// they write (whether footnotes and endnotes exist, which decides whether their parts are written)
// into the save information, and brings the settings up to date for the writers (the font
// embedding flags; for OOXML output the compatibility settings its version expects). The pipeline
// runs it through its pre-save hook (see Register).
//
// The document and the save information are the caller's and outlive the pass.
#pragma once

#include <set>

#include "model/nodes/DocumentVisitor.h"

namespace Quiren::Tarnel {

class SaveInfo;

class DocumentValidator final : public DocumentVisitor {
public:
    explicit DocumentValidator(SaveInfo& saveInfo) noexcept : saveInfo_(saveInfo) {}
    DocumentValidator(const DocumentValidator&) = delete;
    DocumentValidator& operator=(const DocumentValidator&) = delete;

    // Walks the save's document once.
    void Execute();

    // Makes the pass the save pipeline's pre-save hook; called at start-up.
    static void Register() noexcept;

    // DocumentVisitor:
    VisitorAction VisitFootnoteStart(Notes::Footnote* footnote) override;
    // A comment gets a paragraph when it has none and a new id when an earlier comment has its
    // id; what it uses of the word processor's extensions raises the document's extensions
    // version; a durable id met before is cleared (the writer draws a new one).
    VisitorAction VisitCommentStart(Comment* comment) override;

private:
    void ProcessDurableId(Comment& comment);
    // An allocated command without a base command becomes "apply the style Normal", with a warning.
    void ValidateCustomization();

    SaveInfo& saveInfo_;
    std::set<int32_t> commentIds_;
};

}  // namespace Quiren::Tarnel
