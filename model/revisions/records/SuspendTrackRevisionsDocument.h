// A scope in which a document records no tracked changes of a kind (0 all, 1 moves).
#pragma once

#include <cstdint>

namespace Quiren::Tarnel {
class DocumentBase;
}

namespace Quiren::Tarnel::Revisions {

class SuspendTrackRevisionsDocument {
public:
    // Defined with the document root, which this folder knows only by name.
    explicit SuspendTrackRevisionsDocument(DocumentBase* document, int32_t kind = 0);
    ~SuspendTrackRevisionsDocument();
    SuspendTrackRevisionsDocument(const SuspendTrackRevisionsDocument&) = delete;
    SuspendTrackRevisionsDocument& operator=(const SuspendTrackRevisionsDocument&) = delete;

private:
    DocumentBase* document_;  // not owned; outlives the scope
    int32_t kind_;
};

}  // namespace Quiren::Tarnel::Revisions
