// The compatibility options of a document: how closely layout and the writers follow a given
// version of the word processor. Readers and writers store them; layout reads them.
#pragma once

#include <bitset>
#include <cstdint>

#include "base/core/Object.h"
#include "model/settings/CustomCompatibilitySetting.h"
#include "model/settings/MsWordVersion.h"

namespace Quiren::Tarnel::Settings {

// Every on/off compatibility switch, false in new options. Readers of each format name the same
// switches, so the list is the one vocabulary they share.
// clang-format off
#define QUIREN_COMPATIBILITY_SWITCHES(X)                                                                    \
    X(AdjustLineHeightInTable) X(AlignTablesRowByRow) X(AllowSpaceOfSameStyleInTable) X(ApplyBreakingRules) \
    X(AutofitToFirstFixedWidthCell) X(AutoSpaceLikeWord95) X(BalanceSingleByteDoubleByteWidth)              \
    X(CachedColBalance) X(ConvMailMergeEsc) X(DisplayHangulFixedWidth) X(DoNotAutofitConstrainedTables)     \
    X(DoNotBreakConstrainedForcedTable) X(DoNotBreakWrappedTables) X(DoNotExpandShiftReturn)                \
    X(DoNotLeaveBackslashAlone) X(DoNotSnapToGridInCell) X(DoNotSuppressIndentation)                        \
    X(DoNotSuppressParagraphBorders) X(DoNotUseEastAsianBreakRules) X(DoNotUseHTMLParagraphAutoSpacing)     \
    X(DoNotUseIndentAsNumberingTabStop) X(DoNotVertAlignCellWithSp) X(DoNotVertAlignInTxbx)                 \
    X(DoNotWrapTextWithPunct) X(FootnoteLayoutLikeWW8) X(ForgetLastTabAlignment) X(GrowAutofit)             \
    X(LayoutRawTableWidth) X(LayoutTableRowsApart) X(LineWrapLikeWord6) X(MWSmallCaps) X(NoColumnBalance)   \
    X(NoExtraLineSpacing) X(NoLeading) X(NoSpaceRaiseLower) X(NoTabHangInd) X(PrintBodyTextBeforeHeader)    \
    X(PrintColBlack) X(SelectFldWithFirstOrLastChar) X(ShapeLayoutLikeWW8) X(ShowBreaksInFrames)            \
    X(SpaceForUL) X(SpacingInWholePoints) X(SplitPgBreakAndParaMark) X(SubFontBySize)                       \
    X(SuppressBottomSpacing) X(SuppressSpacingAtTopOfPage) X(SuppressSpBfAfterPgBrk) X(SuppressTopSpacing)  \
    X(SuppressTopSpacingWP) X(SwapBordersFacingPgs) X(TransparentMetafiles) X(TruncateFontHeightsLikeWP6)   \
    X(UICompat97To2003) X(UlTrailSpace) X(UnderlineTabInNumList) X(UseAltKinsokuLineBreakRules)             \
    X(UseAnsiKerningPairs) X(UseFELayout) X(UseNormalStyleForList) X(UsePrinterMetrics)                     \
    X(UseSingleBorderforContiguousCells) X(UseWord2002TableStyleRules) X(UseWord97LineBreakRules)           \
    X(WPJustification) X(WPSpaceWidth) X(WrapTrailSpaces)
// clang-format on

class CompatibilityOptions final : public Object {
public:
    CompatibilityOptions();

    // Fresh options for the DOC writer's file versions. No version's own defaults are known, so
    // each gives new options (every switch off, no version number).
    [[nodiscard]] static Ref<CompatibilityOptions> CreateWord97Options();
    [[nodiscard]] static Ref<CompatibilityOptions> CreateWord2000Options();
    [[nodiscard]] static Ref<CompatibilityOptions> CreateWord2002Options();
    [[nodiscard]] static Ref<CompatibilityOptions> CreateWord2003Options();
    [[nodiscard]] static Ref<CompatibilityOptions> CreateWord2007Options();

    // An independent copy, custom settings included.
    [[nodiscard]] Ref<CompatibilityOptions> Clone() const;

#define QUIREN_COMPATIBILITY_ACCESSORS_(name)  \
    [[nodiscard]] bool name() const noexcept { \
        return switches_[k##name];             \
    }                                          \
    void Set##name(bool value) noexcept {      \
        switches_[k##name] = value;            \
    }
    QUIREN_COMPATIBILITY_SWITCHES(QUIREN_COMPATIBILITY_ACCESSORS_)
#undef QUIREN_COMPATIBILITY_ACCESSORS_

    // The word-processor version number the document was last optimised for (9-17), 0 when
    // not set. Readers store 11, 12, 14 or 15 from a DOCX compatibility mode.
    [[nodiscard]] int32_t MswVersion() const noexcept {
        return mswVersion_;
    }
    void SetMswVersion(int32_t value) noexcept {
        mswVersion_ = value;
    }
    [[nodiscard]] bool IsWord2013OrLaterCompatible() const noexcept {
        return mswVersion_ > 14;
    }
    [[nodiscard]] bool IsOptimized() const noexcept {
        return isOptimized_;
    }
    void SetIsOptimized(bool value) noexcept {
        isOptimized_ = value;
    }
    // Stores the version number of `version` (Word2000 9 ... Word2019 17) and marks the options
    // optimised; nothing else changes. Another value raises the invalid-operation error
    // "Please report exception." and changes nothing.
    void OptimizeFor(MsWordVersion version);

    // The custom settings of the document, in document order (never null).
    [[nodiscard]] CustomCompatibilitySettingCollection* CustomCompatibilitySettings() const noexcept {
        return customSettings_.Get();
    }

private:
    enum Switch : int32_t {
#define QUIREN_COMPATIBILITY_INDEX_(name) k##name,
        QUIREN_COMPATIBILITY_SWITCHES(QUIREN_COMPATIBILITY_INDEX_)
#undef QUIREN_COMPATIBILITY_INDEX_
            kSwitchCount
    };

    std::bitset<kSwitchCount> switches_;
    int32_t mswVersion_ = 0;
    bool isOptimized_ = false;
    Ref<CustomCompatibilitySettingCollection> customSettings_;
};

}  // namespace Quiren::Tarnel::Settings
