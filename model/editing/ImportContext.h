// The state of one import between two documents: where styles come from and go to, the mode, and
// which source styles have been brought over already, so that each is imported once and
// references between styles resolve to the same destination styles. It also keeps the id maps of
// a node import (lists, comments, content controls) and the differences between the documents'
// themes that direct formatting written by the import must make up for.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>

#include "base/collections/IntToIntBidirectionalMap.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/editing/ImportFormatMode.h"
#include "model/editing/ImportFormatOptions.h"
#include "model/themes/ThemeFont.h"

namespace Quiren::Tarnel {

class DocumentBase;
namespace Themes {
class Theme;
}
class Node;
class RunPr;
class Style;
class StyleCollection;

class ImportContext {
public:
    // An import from `srcDoc` into `dstDoc` (their style sheets; none for a null document). Null
    // options mean new ones with UseExistingLists set; `importedIstds` (may be null) is a style
    // map shared with other imports, which must outlive this context.
    ImportContext(DocumentBase* srcDoc, DocumentBase* dstDoc, ImportFormatMode importFormatMode);
    ImportContext(DocumentBase* srcDoc, DocumentBase* dstDoc, ImportFormatMode importFormatMode,
                  Tarnel::ImportFormatOptions* importFormatOptions,
                  Collections::IntToIntBidirectionalMap* importedIstds = nullptr);
    // A copy between two style sheets, in the mode KeepSourceFormatting.
    ImportContext(StyleCollection* srcStyles, StyleCollection* dstStyles);
    ImportContext(const ImportContext&) = delete;
    ImportContext& operator=(const ImportContext&) = delete;

    [[nodiscard]] DocumentBase* SrcDoc() const noexcept { return srcDoc_; }
    [[nodiscard]] DocumentBase* DstDoc() const noexcept { return dstDoc_; }
    [[nodiscard]] StyleCollection* SrcStyles() const noexcept { return srcStyles_; }
    [[nodiscard]] StyleCollection* DstStyles() const noexcept { return dstStyles_; }
    [[nodiscard]] Tarnel::ImportFormatMode ImportFormatMode() const noexcept { return importFormatMode_; }
    // The node importer switches the mode for the length of one style import.
    void SetImportFormatMode(Tarnel::ImportFormatMode value) noexcept { importFormatMode_ = value; }
    // Source istd to destination istd of every style brought over (0x2FFF for one that could not).
    [[nodiscard]] Collections::IntToIntBidirectionalMap& ImportedIstds() noexcept { return *importedIstds_; }
    // Never null.
    [[nodiscard]] Tarnel::ImportFormatOptions& ImportFormatOptions() const noexcept {
        return *importFormatOptions_;
    }
    // The style's istd has been recorded as imported.
    [[nodiscard]] bool IsImported(const Style* style) const;

    // Lists: source to destination ids of the lists, list definitions and picture bullets brought
    // over, empty at the start.
    using IdMap = std::unordered_map<int32_t, int32_t>;
    [[nodiscard]] IdMap& ImportedListIds() noexcept { return importedListIds_; }
    [[nodiscard]] IdMap& ImportedListDefIds() noexcept { return importedListDefIds_; }
    [[nodiscard]] IdMap& ImportedPictureBulletIds() noexcept { return importedPictureBulletIds_; }
    // Source to destination annotation ids (comments and the markers of comment, editable and move
    // ranges share one map).
    [[nodiscard]] IdMap& ImportedCommentIds() noexcept { return importedCommentIds_; }
    // Source to destination content-control ids.
    [[nodiscard]] IdMap& ImportedSdtIds() noexcept { return importedSdtIds_; }
    // The import option that keeps the source's numbering apart from the destination's lists.
    [[nodiscard]] bool KeepSourceNumbering() const noexcept {
        return importFormatOptions_->KeepSourceNumbering();
    }
    void SetKeepSourceNumbering(bool value) noexcept { importFormatOptions_->SetKeepSourceNumbering(value); }
    // An existing destination definition with `id` may stand for the source's: not when the
    // source numbering is kept, nor for the id last marked non-reusable.
    [[nodiscard]] bool CanReuseListDefId(int32_t id) const noexcept {
        return !KeepSourceNumbering() && nonReusableListDefId_ != id;
    }
    void SetNonReusableListDefId(int32_t id) noexcept { nonReusableListDefId_ = id; }
    // The themes the documents' formatting resolves against: a document's own, else the built-in
    // theme (no theme is created). Null for a missing document.
    [[nodiscard]] const Themes::Theme* SrcTheme() const;
    [[nodiscard]] const Themes::Theme* DstTheme() const;
    // Whether the two themes differ in their fonts (some theme font resolves to another name), or
    // in their colours. Computed once, at construction.
    [[nodiscard]] bool IsThemeFontsDifferent() const noexcept { return !themeFontDifferences_.empty(); }
    [[nodiscard]] bool IsThemeColorsDifferent() const noexcept { return themeColorsDifferent_; }
    // Theme font to the name it resolves to in the source theme, for the fonts that resolve
    // differently in the destination's.
    [[nodiscard]] const std::map<Themes::ThemeFontCore, String>& ThemeFontDifferences() const noexcept {
        return themeFontDifferences_;
    }
    // Direct run formatting that leaves the source: theme fonts that would resolve differently
    // in the destination become the source's plain names, and a theme colour becomes the plain
    // colour the destination theme gives it (the theme colour itself is dropped).
    void ApplyThemeDifference(RunPr& runPr) const;
    // The node handed to the current node import (the root of what is being copied); null
    // outside an import.
    [[nodiscard]] Node* TopmostNode() const noexcept { return topmostNode_; }
    void SetTopmostNode(Node* node) noexcept { topmostNode_ = node; }
    // Nesting of imports that compare their copies (KeepDifferentStyles) before going on.
    int32_t& ComparisonDepth() noexcept { return comparisonDepth_; }
    // Nesting of style imports started by the lists imported with styles (a list's style and
    // linked styles, their lists in turn).
    int32_t& ListImportDepth() noexcept { return listImportDepth_; }

private:
    void ComputeThemeDifferences();

    DocumentBase* srcDoc_ = nullptr;        // not owned: lives for the import
    DocumentBase* dstDoc_ = nullptr;        // not owned
    StyleCollection* srcStyles_ = nullptr;  // not owned
    StyleCollection* dstStyles_ = nullptr;  // not owned
    Tarnel::ImportFormatMode importFormatMode_ = Tarnel::ImportFormatMode::UseDestinationStyles;
    Ref<Tarnel::ImportFormatOptions> importFormatOptions_;
    Collections::IntToIntBidirectionalMap ownImportedIstds_;
    Collections::IntToIntBidirectionalMap* importedIstds_ = &ownImportedIstds_;  // own or shared
    IdMap importedListIds_;
    IdMap importedListDefIds_;
    IdMap importedPictureBulletIds_;
    IdMap importedCommentIds_;
    IdMap importedSdtIds_;
    std::optional<int32_t> nonReusableListDefId_;
    std::map<Themes::ThemeFontCore, String> themeFontDifferences_;
    bool themeColorsDifferent_ = false;
    Node* topmostNode_ = nullptr;  // not owned: the importer keeps it for the call
    int32_t comparisonDepth_ = 0;
    int32_t listImportDepth_ = 0;
};

}  // namespace Quiren::Tarnel
