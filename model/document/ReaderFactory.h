// Makes the reader of a load format. The readers are format modules above the document: each one
// registers its factory at start-up (RegisterBuiltInFormats). A format without a registered reader
// cannot be loaded.
#pragma once

#include <functional>

#include "base/core/Object.h"
#include "model/loading/LoadFormat.h"

namespace Quiren {
class Stream;
}
namespace Quiren::Tarnel::Loading {
class LoadOptions;
}

namespace Quiren::Tarnel {

class Document;
class FileFormatInfo;
class IDocumentReader;

class ReaderFactory {
public:
    ReaderFactory() = delete;

    // The source stream, the load options, the detector's result (null when the format was given
    // by the options) and the empty document to fill.
    using Factory = std::function<Ref<IDocumentReader>(Stream& stream, Loading::LoadOptions& loadOptions,
                                                       FileFormatInfo* formatInfo, Document& document)>;

    // Returns the factory the slot held; an empty factory empties the slot.
    static Factory Register(LoadFormat loadFormat, Factory factory);

    // Whether a load in the format would find a reader (never for Pdf).
    [[nodiscard]] static bool HasReader(LoadFormat loadFormat);

    // A format whose slot is empty, and Pdf always, raise UnsupportedFileFormatException
    // "Unsupported file format: " and the format's member name.
    [[nodiscard]] static Ref<IDocumentReader> CreateReader(Stream& stream, Loading::LoadOptions& loadOptions,
                                                           LoadFormat loadFormat, FileFormatInfo* formatInfo,
                                                           Document& document);
};

}  // namespace Quiren::Tarnel
