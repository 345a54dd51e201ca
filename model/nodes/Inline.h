// The base of the inline leaves that carry character formatting (runs, special characters, field
// characters, form fields). Each owns one run attribute collection, never null, with its direct
// character formatting and its revision marks; a copy of the node gets its own copy of it.
#pragma once

#include "model/formatting/RunPr.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

class Inline : public Node {
public:
    [[nodiscard]] Tarnel::RunPr* RunPr() const noexcept { return runPr_.Get(); }
    // ArgumentNullException ("value") for null.
    void SetRunPr(Ref<Tarnel::RunPr> value);

protected:
    explicit Inline(DocumentBase* document) : Node(document), runPr_(Tarnel::RunPr::Create()) {}
    // ArgumentNullException ("runPr") for null.
    Inline(DocumentBase* document, Ref<Tarnel::RunPr> runPr);
    Inline(const Inline& other) : Node(other), runPr_(AttrCollection::Clone(*other.runPr_)) {}

private:
    Ref<Tarnel::RunPr> runPr_;  // never null
};

}  // namespace Quiren::Tarnel
