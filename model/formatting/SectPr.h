// The attribute collection of a section: page size and orientation, margins, header and footer
// distances, columns, page and line numbering, page borders, document grid, text direction and
// note numbering (keys 2000-2999 plus the shared revision keys). Every section owns one; the
// document settings own one more for the document-wide endnote position (key 2600).
//
// Defaults depend on the locale: margins, header and footer distances and column spacing come
// from LocaleDefaults for the collection's defaults locale, which is the calling thread's current
// culture at each read until UpdateDefaultsByLcid fixes one. The defaults of each locale are built
// once, shared by every collection and thread (under a lock) and frozen.
//
// Bad input: FetchAttr of a key outside the table raises the unknown-attribute error
// (FetchDefaultAttr answers null instead); a typed reader over a value of another kind raises
// InvalidCastException.
#pragma once

#include <array>
#include <cstdint>

#include "model/formatting/Border.h"
#include "model/formatting/ISectionAttrSource.h"
#include "model/formatting/LocaleDefaults.h"
#include "model/formatting/NoteEnums.h"
#include "model/formatting/SectionEnums.h"
#include "model/formatting/WordAttrCollection.h"
#include "model/numbering/NumberStyle.h"

namespace Quiren::Tarnel {

class IWarningCallback;
class TextColumnCollectionInternal;

class SectPr : public WordAttrCollection, public ISectionAttrSource {
public:
    // Keys.
    static constexpr int32_t kPageNumberStyle = 2010;
    static constexpr int32_t kChapterPageSeparator = 2020;
    static constexpr int32_t kSectionStart = 2030;
    static constexpr int32_t kDifferentFirstPageHeaderFooter = 2040;
    static constexpr int32_t kRestartPageNumbering = 2050;
    static constexpr int32_t kColumnsLineBetween = 2060;
    static constexpr int32_t kFirstPageTray = 2070;
    static constexpr int32_t kOtherPagesTray = 2080;
    static constexpr int32_t kPaperCode = 2090;
    static constexpr int32_t kSuppressEndnotes = 2100;
    static constexpr int32_t kLineNumberRestartMode = 2110;
    static constexpr int32_t kLineNumberCountBy = 2120;
    static constexpr int32_t kBorderTop = 2130;
    static constexpr int32_t kBorderLeft = 2140;
    static constexpr int32_t kBorderBottom = 2150;
    static constexpr int32_t kBorderRight = 2160;
    static constexpr int32_t kLinePitch = 2170;
    static constexpr int32_t kLineStartingNumber = 2180;
    static constexpr int32_t kHeadingLevelForChapter = 2190;
    static constexpr int32_t kPageStartingNumber = 2200;
    static constexpr int32_t kOrientation = 2210;
    static constexpr int32_t kBorderAppliesTo = 2220;
    static constexpr int32_t kBorderAlwaysInFront = 2230;
    static constexpr int32_t kBorderDistanceFrom = 2240;
    static constexpr int32_t kRsidSect = 2250;
    static constexpr int32_t kPageWidth = 2260;
    static constexpr int32_t kPageHeight = 2270;
    static constexpr int32_t kLeftMargin = 2280;
    static constexpr int32_t kRightMargin = 2290;
    static constexpr int32_t kTopMargin = 2300;
    static constexpr int32_t kBottomMargin = 2310;
    static constexpr int32_t kGutter = 2312;
    static constexpr int32_t kHeaderDistance = 2320;
    static constexpr int32_t kFooterDistance = 2330;
    static constexpr int32_t kVerticalAlignment = 2340;
    static constexpr int32_t kColumnsCount = 2350;
    static constexpr int32_t kColumnsEvenlySpaced = 2360;
    static constexpr int32_t kColumnsSpacing = 2370;
    static constexpr int32_t kColumns = 2380;
    static constexpr int32_t kUnlocked = 2390;
    static constexpr int32_t kLineNumberDistanceFromText = 2400;
    static constexpr int32_t kRtlGutter = 2410;
    static constexpr int32_t kCharSpace = 2420;
    static constexpr int32_t kLayoutMode = 2430;
    static constexpr int32_t kTextFlow = 2440;
    static constexpr int32_t kBidi = 2450;
    static constexpr int32_t kFootnotePosition = 2500;
    static constexpr int32_t kFootnoteNumberingRule = 2510;
    static constexpr int32_t kFootnoteStartNumber = 2520;
    static constexpr int32_t kFootnoteNumberStyle = 2530;
    static constexpr int32_t kFootnoteColumns = 2540;
    static constexpr int32_t kEndnotePosition = 2600;
    static constexpr int32_t kEndnoteNumberingRule = 2610;
    static constexpr int32_t kEndnoteStartNumber = 2620;
    static constexpr int32_t kEndnoteNumberStyle = 2630;
    static constexpr int32_t kGrpfIhdt = 2650;

    // The page border keys: top, left, bottom, right.
    static constexpr std::array<int32_t, 4> kPageBorderKeys = {kBorderTop, kBorderLeft, kBorderBottom,
                                                               kBorderRight};
    // The raw width given to a column definition that has none: 17.09 cm.
    static constexpr int32_t kDefaultColumnWidth = 9690;

    static Ref<SectPr> Create() { return Ref<SectPr>(new SectPr()); }

    // Defaults.
    // The defaults of the collection's locale (see the file comment).
    [[nodiscard]] const AttrCollection& GetDefaults() const override;
    // The current culture's default of the key; null for a key without one.
    [[nodiscard]] static AttrValue FetchDefaultAttr(int32_t key);
    // The full defaults of a locale; -1 stands for no locale (the locale-neutral margins).
    [[nodiscard]] static const SectPr& AddCultureDefaults(int32_t lcid);
    // The identifier of the calling thread's current culture.
    [[nodiscard]] static int32_t GetCurrentLcid();
    [[nodiscard]] int32_t DefaultsLcid() const noexcept { return defaultsLcid_; }
    // Switches to the defaults of the operating system's locale. Only Windows has one; elsewhere
    // this does nothing.
    void UpdateDefaultsByLcid() {}
    // The switch itself for a given system locale: the margins, distances and spacing set
    // directly are replaced by that locale's defaults, and absent ones fall back to them.
    void UpdateDefaultsByLcid(int32_t systemLcid);
    // SetAttr only when the key is set directly.
    void UpdateAttr(int32_t key, AttrValue value);
    // Replaces the locale-dependent values a new document's section holds by the current
    // culture's values for new documents; absent keys stay absent.
    static void SetLocaleDefaultsForNewDocument(SectPr& sectPr);
    // Page width and height of the current culture's paper.
    static void SetDefaultPageSize(SectPr& sectPr);
    [[nodiscard]] static LocaleDefaults::Margins GetDefaultPageMargins(int32_t lcid) noexcept;
    [[nodiscard]] static int32_t GetDefaultHeaderFooterDistance(int32_t lcid, bool forNewDocument) noexcept;
    [[nodiscard]] static int32_t GetDefaultSpaceBetweenColumns(int32_t lcid, bool forNewDocument) noexcept;

    // Measures in twips.
    [[nodiscard]] int32_t GetContentWidthTwips(bool includeGutter) const;
    // The width left for the text of all evenly spaced columns together.
    [[nodiscard]] int32_t GetTotalEvenlySpacedColumnSizeTwips(bool includeGutter) const;

    // Repairs column definitions that disagree with the column count after a load, warning
    // through the callback (which may be null).
    void ValidateColumns(IWarningCallback* warningCallback);
    static void WarnUnexpected(IWarningCallback* warningCallback, const String& text);

    // Typed accessors.
    [[nodiscard]] NumberStyle PageNumberStyleFinal() const {
        return FetchAttr(kPageNumberStyle, RevisionsView::Final).AsEnum<NumberStyle>();
    }
    void SetPageNumberStyle(NumberStyle value) { SetAttr(kPageNumberStyle, AttrValue::FromEnum(value)); }
    [[nodiscard]] Tarnel::ChapterPageSeparator ChapterPageSeparatorFinal() const {
        return FetchAttr(kChapterPageSeparator, RevisionsView::Final).AsEnum<Tarnel::ChapterPageSeparator>();
    }
    void SetChapterPageSeparator(Tarnel::ChapterPageSeparator value) {
        SetAttr(kChapterPageSeparator, AttrValue::FromEnum(value));
    }
    [[nodiscard]] Tarnel::SectionStart SectionStart() const {
        return FetchAttr(kSectionStart).AsEnum<Tarnel::SectionStart>();
    }
    void SetSectionStart(Tarnel::SectionStart value) { SetAttr(kSectionStart, AttrValue::FromEnum(value)); }
    [[nodiscard]] bool DifferentFirstPageHeaderFooter() const {
        return GetBool(kDifferentFirstPageHeaderFooter);
    }
    void SetDifferentFirstPageHeaderFooter(bool value) { SetBool(kDifferentFirstPageHeaderFooter, value); }
    [[nodiscard]] bool RestartPageNumbering() const { return GetBool(kRestartPageNumbering); }
    void SetRestartPageNumbering(bool value) { SetBool(kRestartPageNumbering, value); }
    [[nodiscard]] bool ColumnsLineBetween() const { return GetBool(kColumnsLineBetween); }
    void SetColumnsLineBetween(bool value) { SetBool(kColumnsLineBetween, value); }
    [[nodiscard]] int32_t FirstPageTray() const { return GetInt(kFirstPageTray); }
    [[nodiscard]] int32_t OtherPagesTray() const { return GetInt(kOtherPagesTray); }
    [[nodiscard]] Tarnel::LineNumberRestartMode LineNumberRestartMode() const {
        return FetchAttr(kLineNumberRestartMode).AsEnum<Tarnel::LineNumberRestartMode>();
    }
    [[nodiscard]] int32_t LineNumberCountBy() const { return GetInt(kLineNumberCountBy); }
    [[nodiscard]] Border* BorderTop() const { return GetBorder(kBorderTop); }
    [[nodiscard]] Border* BorderLeft() const { return GetBorder(kBorderLeft); }
    [[nodiscard]] Border* BorderBottom() const { return GetBorder(kBorderBottom); }
    [[nodiscard]] Border* BorderRight() const { return GetBorder(kBorderRight); }
    [[nodiscard]] int32_t LinePitch() const { return GetInt(kLinePitch); }
    void SetLinePitch(int32_t value) { SetInt(kLinePitch, value); }
    [[nodiscard]] int32_t LineStartingNumber() const { return GetInt(kLineStartingNumber); }
    void SetLineStartingNumber(int32_t value) { SetInt(kLineStartingNumber, value); }
    [[nodiscard]] int32_t HeadingLevelForChapter() const { return GetInt(kHeadingLevelForChapter); }
    [[nodiscard]] int32_t HeadingLevelForChapterFinal() const {
        return FetchAttr(kHeadingLevelForChapter, RevisionsView::Final).AsInt32();
    }
    void SetHeadingLevelForChapter(int32_t value) { SetInt(kHeadingLevelForChapter, value); }
    [[nodiscard]] int32_t PageStartingNumber() const { return GetInt(kPageStartingNumber); }
    void SetPageStartingNumber(int32_t value) { SetInt(kPageStartingNumber, value); }
    [[nodiscard]] Tarnel::Orientation Orientation() const {
        return FetchAttr(kOrientation).AsEnum<Tarnel::Orientation>();
    }
    void SetOrientation(Tarnel::Orientation value) { SetAttr(kOrientation, AttrValue::FromEnum(value)); }
    [[nodiscard]] PageBorderAppliesTo BorderAppliesTo() const {
        return FetchAttr(kBorderAppliesTo).AsEnum<PageBorderAppliesTo>();
    }
    [[nodiscard]] bool BorderAlwaysInFront() const { return GetBool(kBorderAlwaysInFront); }
    [[nodiscard]] PageBorderDistanceFrom BorderDistanceFrom() const {
        return FetchAttr(kBorderDistanceFrom).AsEnum<PageBorderDistanceFrom>();
    }
    void SetBorderDistanceFrom(PageBorderDistanceFrom value) {
        SetAttr(kBorderDistanceFrom, AttrValue::FromEnum(value));
    }
    [[nodiscard]] int32_t PageWidth() const { return GetInt(kPageWidth); }
    // Unlike SetSectionAttr, the typed setters keep a stored paper code.
    void SetPageWidth(int32_t value) { SetInt(kPageWidth, value); }
    [[nodiscard]] int32_t PageHeight() const { return GetInt(kPageHeight); }
    void SetPageHeight(int32_t value) { SetInt(kPageHeight, value); }
    [[nodiscard]] int32_t LeftMargin() const { return GetInt(kLeftMargin); }
    void SetLeftMargin(int32_t value) { SetInt(kLeftMargin, value); }
    [[nodiscard]] int32_t RightMargin() const { return GetInt(kRightMargin); }
    void SetRightMargin(int32_t value) { SetInt(kRightMargin, value); }
    [[nodiscard]] int32_t TopMargin() const { return GetInt(kTopMargin); }
    void SetTopMargin(int32_t value) { SetInt(kTopMargin, value); }
    [[nodiscard]] int32_t BottomMargin() const { return GetInt(kBottomMargin); }
    void SetBottomMargin(int32_t value) { SetInt(kBottomMargin, value); }
    [[nodiscard]] int32_t Gutter() const { return GetInt(kGutter); }
    void SetGutter(int32_t value) { SetInt(kGutter, value); }
    [[nodiscard]] int32_t HeaderDistance() const { return GetInt(kHeaderDistance); }
    void SetHeaderDistance(int32_t value) { SetInt(kHeaderDistance, value); }
    [[nodiscard]] int32_t FooterDistance() const { return GetInt(kFooterDistance); }
    void SetFooterDistance(int32_t value) { SetInt(kFooterDistance, value); }
    [[nodiscard]] PageVerticalAlignment VerticalAlignment() const {
        return FetchAttr(kVerticalAlignment).AsEnum<PageVerticalAlignment>();
    }
    [[nodiscard]] int32_t ColumnsCount() const { return GetInt(kColumnsCount); }
    void SetColumnsCount(int32_t value) { SetInt(kColumnsCount, value); }
    [[nodiscard]] bool ColumnsEvenlySpaced() const { return GetBool(kColumnsEvenlySpaced); }
    void SetColumnsEvenlySpaced(bool value) { SetBool(kColumnsEvenlySpaced, value); }
    [[nodiscard]] int32_t ColumnsSpacing() const { return GetInt(kColumnsSpacing); }
    void SetColumnsSpacing(int32_t value) { SetInt(kColumnsSpacing, value); }
    // The column definitions: direct, else the shared empty default, which must not be changed.
    [[nodiscard]] TextColumnCollectionInternal* Columns() const;
    void SetColumns(Ref<TextColumnCollectionInternal> value);
    [[nodiscard]] bool Unlocked() const { return GetBool(kUnlocked); }
    void SetUnlocked(bool value) { SetBool(kUnlocked, value); }
    [[nodiscard]] int32_t LineNumberDistanceFromText() const { return GetInt(kLineNumberDistanceFromText); }
    [[nodiscard]] bool RtlGutter() const { return GetBool(kRtlGutter); }
    [[nodiscard]] int32_t CharSpace() const { return GetInt(kCharSpace); }
    // The grid type, stored as a plain integer.
    [[nodiscard]] SectionLayoutMode GridType() const { return ToLayoutMode(FetchAttr(kLayoutMode)); }
    [[nodiscard]] Tarnel::TextFlow TextFlow() const {
        return FetchAttr(kTextFlow).AsEnum<Tarnel::TextFlow>();
    }
    void SetTextFlow(Tarnel::TextFlow value) { SetAttr(kTextFlow, AttrValue::FromEnum(value)); }
    [[nodiscard]] bool Bidi() const { return GetBool(kBidi); }
    void SetBidi(bool value) { SetBool(kBidi, value); }
    [[nodiscard]] Notes::FootnotePosition FootnotePosition() const {
        return FetchAttr(kFootnotePosition).AsEnum<Notes::FootnotePosition>();
    }
    void SetFootnotePosition(Notes::FootnotePosition value) {
        SetAttr(kFootnotePosition, AttrValue::FromEnum(value));
    }
    [[nodiscard]] Notes::FootnoteNumberingRule FootnoteNumberingRule() const {
        return FetchAttr(kFootnoteNumberingRule).AsEnum<Notes::FootnoteNumberingRule>();
    }
    [[nodiscard]] int32_t FootnoteStartNumber() const { return GetInt(kFootnoteStartNumber); }
    [[nodiscard]] NumberStyle FootnoteNumberStyle() const {
        return FetchAttr(kFootnoteNumberStyle).AsEnum<NumberStyle>();
    }
    [[nodiscard]] int32_t FootnoteColumns() const { return GetInt(kFootnoteColumns); }
    [[nodiscard]] NumberStyle EndnoteNumberStyle() const {
        return FetchAttr(kEndnoteNumberStyle).AsEnum<NumberStyle>();
    }

    // A layout mode as stored: a plain integer, or the enumeration itself.
    [[nodiscard]] static SectionLayoutMode ToLayoutMode(const AttrValue& value);

    // ISectionAttrSource: a bare collection inherits only its locale defaults. Setting the page
    // width or height drops the stored paper code, which no longer describes the page.
    AttrValue GetDirectSectionAttr(int32_t key) const override { return GetDirectAttr(key); }
    AttrValue GetDirectSectionAttr(int32_t key, RevisionsView view) const override {
        return GetDirectAttr(key, view);
    }
    AttrValue FetchInheritedSectionAttr(int32_t key) const override { return FetchInheritedAttr(key); }
    AttrValue FetchSectionAttr(int32_t key) const override { return FetchAttr(key); }
    AttrValue FetchSectionAttr(int32_t key, RevisionsView view) const override {
        return FetchAttr(key, view);
    }
    void SetSectionAttr(int32_t key, AttrValue value) override;
    void SetSectionAttr(int32_t key, AttrValue value, RevisionsView view) override;
    void ClearSectionAttrs() override { Clear(); }

    // SortedShortListIntegerFallbackT:
    int32_t DefaultCapacity() const override { return 4; }

protected:
    SectPr() = default;
    SectPr(const SectPr& other) : WordAttrCollection(other), defaultsLcid_(other.defaultsLcid_) {}
    SortedShortListIntegerFallbackT* MemberwiseClone() const override { return new SectPr(*this); }

private:
    [[nodiscard]] int32_t GetInt(int32_t key) const { return FetchAttr(key).AsInt32(); }
    void SetInt(int32_t key, int32_t value) { SetAttr(key, AttrValue::FromInt32(value)); }
    [[nodiscard]] bool GetBool(int32_t key) const { return FetchAttr(key).AsBool(); }
    void SetBool(int32_t key, bool value) { SetAttr(key, AttrValue::FromBool(value)); }
    [[nodiscard]] Border* GetBorder(int32_t key) const;
    static bool IsPageSizeKey(int32_t key) noexcept { return key == kPageWidth || key == kPageHeight; }

    int32_t defaultsLcid_ = 0;  // 0: the current culture at each read
};

}  // namespace Quiren::Tarnel
