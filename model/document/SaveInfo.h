// The state of one save as the writer sees it: the document, the output stream, the output file
// name (empty for a save to a stream), the save options and their format, what kind of format that
// is, and what the passes before the writer gathered for it.
//
// The document, stream and options are the caller's and outlive the save; SaveInfo borrows them.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_set>

#include "base/core/String.h"
#include "model/nodes/StoryType.h"
#include "model/saving/OoxmlCompliance.h"
#include "model/saving/SaveFormat.h"

namespace Quiren {
class Stream;
}
namespace Quiren::Tarnel::Saving {
class SaveOptions;
}

namespace Quiren::Tarnel {

class Document;

class SaveInfo {
public:
    // `stream` may be null (the layout saves nothing); a null file name reads as empty.
    SaveInfo(Tarnel::Document& document, Quiren::Stream* stream, const String& fileName,
             Saving::SaveOptions& saveOptions) noexcept;
    SaveInfo(const SaveInfo&) = delete;
    SaveInfo& operator=(const SaveInfo&) = delete;

    [[nodiscard]] Tarnel::Document& Document() const noexcept { return *document_; }
    [[nodiscard]] Quiren::Stream* Stream() const noexcept { return stream_; }
    [[nodiscard]] const String& FileName() const noexcept { return fileName_; }
    [[nodiscard]] Saving::SaveOptions& SaveOptions() const noexcept { return *saveOptions_; }
    [[nodiscard]] Tarnel::SaveFormat SaveFormat() const noexcept;

    [[nodiscard]] bool IsFlowFormat() const noexcept;
    // Doc, Dot, Rtf and WordprocessingML 2003.
    [[nodiscard]] bool IsLegacyFormat() const noexcept { return IsLegacyFormat(SaveFormat()); }
    [[nodiscard]] static bool IsLegacyFormat(Tarnel::SaveFormat saveFormat) noexcept;
    // The package formats and their flat forms (20-27).
    [[nodiscard]] bool IsOoxmlFormat() const noexcept { return IsOoxmlFormat(SaveFormat()); }
    [[nodiscard]] static bool IsOoxmlFormat(Tarnel::SaveFormat saveFormat) noexcept;
    // The package formats only (20-23).
    [[nodiscard]] bool IsDocxFormat() const noexcept { return IsDocxFormat(SaveFormat()); }
    [[nodiscard]] static bool IsDocxFormat(Tarnel::SaveFormat saveFormat) noexcept;
    [[nodiscard]] bool IsDocFormat() const noexcept;
    // A package format saved in the first edition, or a legacy format.
    [[nodiscard]] bool IsPreIsoTransitionalWordFormat() const noexcept;
    // The compliance of a package save: the caller's choice, else the document's record.
    [[nodiscard]] Saving::OoxmlCompliance OoxmlCompliance() const noexcept;

    // The ids of the paragraphs written so far, per kind of story.
    [[nodiscard]] std::unordered_set<int32_t>& UsedParagraphIds(StoryType storyType);

private:
    Tarnel::Document* document_;  // the caller's, outlives the save
    Quiren::Stream* stream_;      // the caller's or null
    String fileName_;
    Saving::SaveOptions* saveOptions_;  // the caller's, outlives the save
    std::array<std::unordered_set<int32_t>, 18> usedParagraphIds_;
};

}  // namespace Quiren::Tarnel
