// Makes the writer of a save format, and the writer of one node in a text format (what
// Node::ToString uses). The writers are format modules above the document: each one registers its
// factory at start-up (RegisterBuiltInFormats).
#pragma once

#include <functional>

#include "base/core/Object.h"
#include "model/saving/SaveFormat.h"

namespace Quiren::Tarnel::Saving {
class SaveOptions;
}

namespace Quiren::Tarnel {

class IDocumentFragmentWriter;
class IDocumentWriter;

class WriterFactory {
public:
    WriterFactory() = delete;

    using Factory = std::function<Ref<IDocumentWriter>()>;
    // Given the caller's save options of the format, or null for the format's defaults.
    using FragmentFactory = std::function<Ref<IDocumentFragmentWriter>(Saving::SaveOptions* saveOptions)>;

    // Each returns the factory the slot held; an empty factory empties the slot.
    static Factory Register(SaveFormat saveFormat, Factory factory);
    static FragmentFactory RegisterFragmentWriter(SaveFormat saveFormat, FragmentFactory factory);

    // An empty slot raises ArgumentException "Invalid file format requested.".
    [[nodiscard]] static Ref<IDocumentWriter> CreateWriter(SaveFormat saveFormat);
    // An empty slot raises InvalidOperationException "Exporting fragments of a document in this
    // format is not supported."; the options form takes the format of the options (null options
    // raise ArgumentNullException "saveOptions").
    [[nodiscard]] static Ref<IDocumentFragmentWriter> CreateFragmentWriter(SaveFormat saveFormat);
    [[nodiscard]] static Ref<IDocumentFragmentWriter> CreateFragmentWriter(Saving::SaveOptions* saveOptions);
};

}  // namespace Quiren::Tarnel
