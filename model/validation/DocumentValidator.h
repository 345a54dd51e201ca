// The pass over a document before a flow-format save: it gathers what the writers must know before
// they write (whether footnotes and endnotes exist, which decides whether their parts are written)
// into the save information, and brings the settings up to date for the writers (the font
// embedding flags; for OOXML output the compatibility settings its version expects). The pipeline
// runs it through its pre-save hook (see Register).
//
// The document and the save information are the caller's and outlive the pass.
#pragma once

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

private:
    SaveInfo& saveInfo_;
};

}  // namespace Quiren::Tarnel
