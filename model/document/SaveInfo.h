// The state of one save as the writer sees it: the document, the output stream, the output file
// name (empty for a save to a stream), the save options and their format, what kind of format that
// is, and what the passes before the writer gathered for it.
//
// The document, stream and options are the caller's and outlive the save; SaveInfo borrows them.
#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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
namespace Quiren::Tarnel::Drawing {
class ShapeBase;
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

    // Z-order. The pass before the writer lists the shapes of each story; a writer then asks for
    // its numbering and reads each shape's index. Shapes inside group shapes are not listed (their
    // group stands for them); inline shapes are listed but get no number.
    //
    // `storyTypeStack` holds the kinds of the stories around the shape, outermost first: a header
    // or footer anywhere in it puts the shape in that list, else in the main text's.
    void AddToZOrderList(Drawing::ShapeBase* shape, const std::vector<StoryType>& storyTypeStack);
    // Floating shapes of each list by z-order: position p gives p × 1024 + 0x0F000000, and
    // p × 1024 + 0xF1000000 for a legacy (VML) shape behind the text.
    void MakeZIndexDocxStyle();
    // Main text: shapes in front of the text 0, 1, 2 ..., behind it -n ... -1; headers and
    // footers together: in front from -65536 upward, behind from -65536 - n to -65537.
    void MakeZIndexHtmlStyle();
    // 0, 1, 2 ... over the floating shapes, main text and headers with footers apart.
    // FIXME: pseudo-inline shapes are numbered too once the shape model knows them.
    void MakeZIndexRtfStyle();
    // The index the last numbering gave the shape; 0 when it gave none.
    [[nodiscard]] int32_t GetShapeZIndex(const Drawing::ShapeBase* shape) const;

private:
    // The listed shapes of one list, sorted by z-order (document order among equals), without
    // inline shapes.
    [[nodiscard]] static std::vector<Drawing::ShapeBase*> FloatingByZOrder(
        const std::vector<Drawing::ShapeBase*>& shapes);
    // Numbers one list's shapes for HTML: in front from `frontStart` upward, behind in the n
    // values just below `behindEnd`.
    void NumberForHtml(const std::vector<Drawing::ShapeBase*>& shapes, int32_t frontStart, int32_t behindEnd);

    Tarnel::Document* document_;  // the caller's, outlives the save
    Quiren::Stream* stream_;      // the caller's or null
    String fileName_;
    Saving::SaveOptions* saveOptions_;  // the caller's, outlives the save
    std::array<std::unordered_set<int32_t>, 18> usedParagraphIds_;
    // Shapes of the document being saved, which outlives the save.
    std::vector<Drawing::ShapeBase*> mainTextShapes_;
    std::vector<Drawing::ShapeBase*> headerShapes_;
    std::vector<Drawing::ShapeBase*> footerShapes_;
    std::unordered_map<const Drawing::ShapeBase*, int32_t> zIndices_;
};

}  // namespace Quiren::Tarnel
