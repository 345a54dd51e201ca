#include "model/builder/PageMarginCalculator.h"

#include <cstdlib>

#include "base/core/Exceptions.h"
#include "model/formatting/ISectionAttrSource.h"
#include "model/formatting/SectPr.h"
#include "model/settings/DocPr.h"

namespace Quiren::Tarnel {

namespace {

int32_t Abs(int32_t value) noexcept {
    // The smallest int32 has no positive counterpart; it stays the largest margin possible.
    return value == INT32_MIN ? INT32_MAX : std::abs(value);
}

}  // namespace

PageMarginCalculator::PageMarginCalculator(const ISectionAttrSource& section, const Settings::DocPr& settings,
                                           Orientation firstSectionOrientation)
    : left_(section.FetchSectionAttr(SectPr::kLeftMargin).AsInt32()),
      right_(section.FetchSectionAttr(SectPr::kRightMargin).AsInt32()),
      top_(Abs(section.FetchSectionAttr(SectPr::kTopMargin).AsInt32())),
      bottom_(Abs(section.FetchSectionAttr(SectPr::kBottomMargin).AsInt32())),
      gutter_(section.FetchSectionAttr(SectPr::kGutter).AsInt32()),
      multiplePages_(settings.MultiplePages()),
      orientation_(section.FetchSectionAttr(SectPr::kOrientation).AsEnum<Orientation>()),
      gutterAtTop_(settings.GutterAtTop()),
      rtlGutter_(section.FetchSectionAttr(SectPr::kRtlGutter).AsBool()),
      orientationMatchesFirstSection_(orientation_ == firstSectionOrientation),
      differentOddEvenPages_(settings.OddAndEvenPagesHeaderFooter()) {}

bool PageMarginCalculator::IsSheetMode() const noexcept {
    return multiplePages_ == MultiplePagesType::TwoPagesPerSheet ||
           multiplePages_ == MultiplePagesType::BookFoldPrinting ||
           multiplePages_ == MultiplePagesType::BookFoldPrintingReverse;
}

bool PageMarginCalculator::IsSideMarginMirrored(bool oddPage) const noexcept {
    switch (multiplePages_) {
        case MultiplePagesType::MirrorMargins:
            return !oddPage && orientationMatchesFirstSection_;
        case MultiplePagesType::TwoPagesPerSheet:
        case MultiplePagesType::BookFoldPrinting:
            return oddPage && IsLandscape();
        case MultiplePagesType::BookFoldPrintingReverse:
            return !oddPage && IsLandscape();
        default:
            return false;
    }
}

bool PageMarginCalculator::IsTopBottomMarginMirrored() const noexcept {
    return IsSheetMode() && !IsLandscape();
}

int32_t PageMarginCalculator::GetLeftMargin(bool oddPage) const noexcept {
    return IsSideMarginMirrored(oddPage) ? right_ : left_;
}

int32_t PageMarginCalculator::GetRightMargin(bool oddPage) const noexcept {
    return IsSideMarginMirrored(oddPage) ? left_ : right_;
}

int32_t PageMarginCalculator::GetTopMargin(bool oddPage) const noexcept {
    return oddPage && IsTopBottomMarginMirrored() ? bottom_ : top_;
}

int32_t PageMarginCalculator::GetBottomMargin(bool oddPage) const noexcept {
    return oddPage && IsTopBottomMarginMirrored() ? top_ : bottom_;
}

int32_t PageMarginCalculator::GetEffectiveGutter(PageSide side, bool oddPage, bool special) const noexcept {
    const auto gutterOn = [&](PageSide gutterSide) { return side == gutterSide ? gutter_ : 0; };
    if (!IsSheetMode()) {
        const bool atTop = orientationMatchesFirstSection_ ? gutterAtTop_ : !gutterAtTop_;
        if (atTop)
            return gutterOn(orientationMatchesFirstSection_ || IsLandscape() ? PageSide::Top
                                                                             : PageSide::Bottom);
        const bool mirrored = differentOddEvenPages_ || multiplePages_ == MultiplePagesType::MirrorMargins;
        const bool onLeft = rtlGutter_ ? !oddPage && mirrored : oddPage || !mirrored;
        return gutterOn(onLeft ? PageSide::Left : PageSide::Right);
    }
    if (!IsLandscape())
        return gutterOn(oddPage ? PageSide::Top : PageSide::Bottom);
    const bool toTop = multiplePages_ == MultiplePagesType::TwoPagesPerSheet
                           ? orientationMatchesFirstSection_ && gutterAtTop_
                           : !orientationMatchesFirstSection_;
    const bool sideOnLeft = multiplePages_ == MultiplePagesType::BookFoldPrintingReverse ? !oddPage : oddPage;
    if (toTop && side == PageSide::Top)
        return gutter_;
    if (toTop && special)
        return 0;
    return gutterOn(sideOnLeft ? PageSide::Left : PageSide::Right);
}

int32_t PageMarginCalculator::GetMarginWithGutter(PageSide side, bool oddPage) const {
    int32_t margin = 0;
    switch (side) {
        case PageSide::Left:
            margin = GetLeftMargin(oddPage);
            break;
        case PageSide::Top:
            margin = GetTopMargin(oddPage);
            break;
        case PageSide::Right:
            margin = GetRightMargin(oddPage);
            break;
        case PageSide::Bottom:
            margin = GetBottomMargin(oddPage);
            break;
        default:
            throw InvalidOperationException(u"Unexpected page side value.");
    }
    return margin + GetEffectiveGutter(side, oddPage, false);
}

}  // namespace Quiren::Tarnel
