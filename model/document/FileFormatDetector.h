// Recognises the format of a document from its bytes. Binary signatures come first: a ZIP archive
// (its entries are offered to the probes of the format modules by name), a compound file (an
// encrypted package is recognised here; the binary formats by their probes), PDF (recognised only
// to be refused by the load), the e-book container; then the text formats through one detection
// text reader, from the strictest to plain text. See FileFormatProbes for the probes.
//
// The stream must be readable and seekable; it is read from position 0 and left at position 0,
// also when detection fails. Damaged archives and compound files raise their readers' errors.
#pragma once

#include <cstdint>

#include "base/core/Object.h"

namespace Quiren {
class Stream;
}

namespace Quiren::Tarnel {

class FileFormatInfo;

class FileFormatDetector {
public:
    // An archive entry larger than this is not handed to a probe: the entries probes read (content
    // types, relationships, manifests, a MIME type) are a few kilobytes in real documents, and the
    // probe's reader would otherwise inflate whatever size an archive claims.
    static constexpr int64_t kMaxProbedEntryBytes = 16 * 1024 * 1024;

    FileFormatDetector() = default;

    // Unknown (255) when nothing recognised the bytes.
    [[nodiscard]] Ref<FileFormatInfo> Detect(Stream& stream);

private:
    void DetectZip(Stream& stream, FileFormatInfo& info);
    void DetectCompound(Stream& stream, FileFormatInfo& info);
    // The text chain; the result replaces `info` when a probe recognised the bytes.
    [[nodiscard]] Ref<FileFormatInfo> DetectText(Stream& stream, Ref<FileFormatInfo> info);
};

}  // namespace Quiren::Tarnel
