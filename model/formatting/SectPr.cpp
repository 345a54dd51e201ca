#include "model/formatting/SectPr.h"

#include <mutex>
#include <unordered_map>

#include "base/platform/SystemPal.h"
#include "model/formatting/TextColumn.h"
#include "model/warnings/IWarningCallback.h"
#include "model/warnings/WarningInfo.h"

namespace Quiren::Tarnel {

namespace {

// The locale-neutral margins, used for the locale -1.
constexpr LocaleDefaults::Margins kNeutralMargins = {1800, 1800, 1440, 1440};
// Header and footer distance and column spacing without a locale: new documents and loaded ones.
constexpr int32_t kNeutralDistanceForNewDocument = 708;
constexpr int32_t kNeutralDistance = 720;

// Every key with a default that does not depend on the locale.
void InitStaticDefaults(SectPr& d) {
    const auto integer = [&](int32_t key, int32_t value) { d.SetAttr(key, AttrValue::FromInt32(value)); };
    const auto boolean = [&](int32_t key, bool value) { d.SetAttr(key, AttrValue::FromBool(value)); };
    d.SetAttr(SectPr::kPageNumberStyle, AttrValue::FromEnum(NumberStyle::Arabic));
    d.SetAttr(SectPr::kChapterPageSeparator, AttrValue::FromEnum(ChapterPageSeparator::Hyphen));
    d.SetAttr(SectPr::kSectionStart, AttrValue::FromEnum(SectionStart::NewPage));
    for (int32_t key :
         {SectPr::kDifferentFirstPageHeaderFooter, SectPr::kRestartPageNumbering, SectPr::kColumnsLineBetween,
          SectPr::kSuppressEndnotes, SectPr::kUnlocked, SectPr::kRtlGutter, SectPr::kBidi})
        boolean(key, false);
    for (int32_t key : {SectPr::kBorderAlwaysInFront, SectPr::kColumnsEvenlySpaced})
        boolean(key, true);
    for (int32_t key :
         {SectPr::kFirstPageTray, SectPr::kOtherPagesTray, SectPr::kPaperCode, SectPr::kLineNumberCountBy,
          SectPr::kLinePitch, SectPr::kHeadingLevelForChapter, SectPr::kRsidSect, SectPr::kGutter,
          SectPr::kLineNumberDistanceFromText, SectPr::kCharSpace, SectPr::kFootnoteColumns})
        integer(key, 0);
    for (int32_t key : {SectPr::kLineStartingNumber, SectPr::kPageStartingNumber, SectPr::kColumnsCount,
                        SectPr::kFootnoteStartNumber, SectPr::kEndnoteStartNumber})
        integer(key, 1);
    d.SetAttr(SectPr::kLineNumberRestartMode, AttrValue::FromEnum(LineNumberRestartMode::RestartPage));
    for (int32_t key : SectPr::kPageBorderKeys)
        d.SetAttr(key, AttrValue::FromObject(MakeRef<Border>()));
    d.SetAttr(SectPr::kOrientation, AttrValue::FromEnum(Orientation::Portrait));
    d.SetAttr(SectPr::kBorderAppliesTo, AttrValue::FromEnum(PageBorderAppliesTo::AllPages));
    d.SetAttr(SectPr::kBorderDistanceFrom, AttrValue::FromEnum(PageBorderDistanceFrom::Text));
    integer(SectPr::kPageWidth, 12240);
    integer(SectPr::kPageHeight, 15840);
    d.SetAttr(SectPr::kVerticalAlignment, AttrValue::FromEnum(PageVerticalAlignment::Top));
    d.SetAttr(SectPr::kColumns, AttrValue::FromObject(MakeRef<TextColumnCollectionInternal>()));
    // The grid type is stored as a plain integer.
    integer(SectPr::kLayoutMode, 0);
    d.SetAttr(SectPr::kTextFlow, AttrValue::FromEnum(TextFlow::Horizontal));
    d.SetAttr(SectPr::kFootnotePosition, AttrValue::FromEnum(Notes::FootnotePosition::BottomOfPage));
    d.SetAttr(SectPr::kFootnoteNumberingRule, AttrValue::FromEnum(Notes::FootnoteNumberingRule::Continuous));
    d.SetAttr(SectPr::kFootnoteNumberStyle, AttrValue::FromEnum(NumberStyle::Arabic));
    d.SetAttr(SectPr::kEndnotePosition, AttrValue::FromEnum(Notes::EndnotePosition::EndOfDocument));
    d.SetAttr(SectPr::kEndnoteNumberingRule, AttrValue::FromEnum(Notes::FootnoteNumberingRule::Continuous));
    d.SetAttr(SectPr::kEndnoteNumberStyle, AttrValue::FromEnum(NumberStyle::LowercaseRoman));
    d.SetAttr(SectPr::kGrpfIhdt, AttrValue::FromEnum(GrpfIhdt::None));
}

class CultureDefaultsCache {
public:
    // Built outside the lock; when two threads build one locale at once the later store wins
    // (both are equal, and the loser stays alive: a reader may still hold it).
    const SectPr& Get(int32_t lcid) {
        {
            std::lock_guard<std::mutex> guard(lock_);
            auto found = entries_.find(lcid);
            if (found != entries_.end())
                return *found->second;
        }
        const SectPr* built = Build(lcid);
        std::lock_guard<std::mutex> guard(lock_);
        entries_[lcid] = built;
        return *built;
    }

private:
    static const SectPr& StaticDefaults() {
        static SectPr* defaults = [] {
            SectPr* d = SectPr::Create().Leak();
            InitStaticDefaults(*d);
            d->MakeImmortalDefaults();
            return d;
        }();
        return *defaults;
    }

    static const SectPr* Build(int32_t lcid) {
        SectPr* d = SectPr::Create().Leak();
        StaticDefaults().CopyTo(*d);
        const LocaleDefaults::Margins margins = SectPr::GetDefaultPageMargins(lcid);
        d->SetLeftMargin(margins.Left);
        d->SetRightMargin(margins.Right);
        d->SetTopMargin(margins.Top);
        d->SetBottomMargin(margins.Bottom);
        const int32_t distance = SectPr::GetDefaultHeaderFooterDistance(lcid, false);
        d->SetHeaderDistance(distance);
        d->SetFooterDistance(distance);
        d->SetColumnsSpacing(SectPr::GetDefaultSpaceBetweenColumns(lcid, false));
        d->MakeImmortalDefaults();
        return d;
    }

    std::mutex lock_;
    std::unordered_map<int32_t, const SectPr*> entries_;  // never removed: the process shares them
};

CultureDefaultsCache& TheCache() {
    static CultureDefaultsCache* cache = new CultureDefaultsCache();  // process lifetime
    return *cache;
}

}  // namespace

const AttrCollection& SectPr::GetDefaults() const {
    return AddCultureDefaults(defaultsLcid_ != 0 ? defaultsLcid_ : GetCurrentLcid());
}

AttrValue SectPr::FetchDefaultAttr(int32_t key) {
    return AddCultureDefaults(GetCurrentLcid()).GetDirectAttr(key);
}

const SectPr& SectPr::AddCultureDefaults(int32_t lcid) {
    return TheCache().Get(lcid);
}

int32_t SectPr::GetCurrentLcid() {
    return Common::SystemPal::GetCurrentCulture()->LCID();
}

void SectPr::UpdateDefaultsByLcid(int32_t systemLcid) {
    defaultsLcid_ = systemLcid;
    const SectPr& defaults = AddCultureDefaults(systemLcid);
    for (int32_t key : {kLeftMargin, kRightMargin, kTopMargin, kBottomMargin, kHeaderDistance,
                        kFooterDistance, kColumnsSpacing})
        UpdateAttr(key, defaults.FetchAttr(key));
}

void SectPr::UpdateAttr(int32_t key, AttrValue value) {
    if (!GetDirectAttr(key).IsNull())
        SetAttr(key, std::move(value));
}

void SectPr::SetLocaleDefaultsForNewDocument(SectPr& sectPr) {
    const int32_t lcid = GetCurrentLcid();
    const LocaleDefaults::Margins margins = GetDefaultPageMargins(lcid);
    const auto replace = [&](int32_t key, int32_t value) {
        if (sectPr.ContainsKey(key))
            sectPr.SetAttr(key, AttrValue::FromInt32(value));
    };
    replace(kLeftMargin, margins.Left);
    replace(kRightMargin, margins.Right);
    replace(kTopMargin, margins.Top);
    replace(kBottomMargin, margins.Bottom);
    replace(kHeaderDistance, GetDefaultHeaderFooterDistance(lcid, true));
    replace(kFooterDistance, GetDefaultHeaderFooterDistance(lcid, true));
    replace(kColumnsSpacing, GetDefaultSpaceBetweenColumns(lcid, true));
}

void SectPr::SetDefaultPageSize(SectPr& sectPr) {
    const ::Quiren::Drawing::Size size = LocaleDefaults::GetPageSize(GetCurrentLcid());
    sectPr.SetPageWidth(size.Width);
    sectPr.SetPageHeight(size.Height);
}

LocaleDefaults::Margins SectPr::GetDefaultPageMargins(int32_t lcid) noexcept {
    return lcid == -1 ? kNeutralMargins : LocaleDefaults::GetPageMargins(lcid);
}

int32_t SectPr::GetDefaultHeaderFooterDistance(int32_t lcid, bool forNewDocument) noexcept {
    if (lcid != -1)
        return LocaleDefaults::GetHeaderFooterDistance(lcid);
    return forNewDocument ? kNeutralDistanceForNewDocument : kNeutralDistance;
}

int32_t SectPr::GetDefaultSpaceBetweenColumns(int32_t lcid, bool forNewDocument) noexcept {
    if (lcid != -1)
        return LocaleDefaults::GetSpaceBetweenColumns(lcid);
    return forNewDocument ? kNeutralDistanceForNewDocument : kNeutralDistance;
}

int32_t SectPr::GetContentWidthTwips(bool includeGutter) const {
    int32_t width = PageWidth() - LeftMargin() - RightMargin();
    return includeGutter ? width - Gutter() : width;
}

int32_t SectPr::GetTotalEvenlySpacedColumnSizeTwips(bool includeGutter) const {
    const int32_t gaps = ColumnsCount() > 1 ? ColumnsCount() - 1 : 0;
    return GetContentWidthTwips(includeGutter) - gaps * ColumnsSpacing();
}

void SectPr::ValidateColumns(IWarningCallback* warningCallback) {
    if (ColumnsEvenlySpaced())
        return;
    TextColumnCollectionInternal* columns = Columns();
    // The shared default list is empty, so only a direct list is ever changed below.
    while (columns->Count() > 0 && columns->Count() > ColumnsCount()) {
        columns->RemoveAt(columns->Count() - 1);
        WarnUnexpected(warningCallback, u"Extra column definitions found, removed.");
    }
    for (int32_t i = 0; i < columns->Count(); ++i) {
        TextColumn* column = columns->Item(i);
        if (column->RawWidth() != 0)
            continue;
        column->SetRawWidth(kDefaultColumnWidth);
        WarnUnexpected(warningCallback, u"Column width is missed, used default value 17.09 cm.");
    }
    const int32_t count = columns->Count();
    if (count == 0)
        SetColumnsEvenlySpaced(true);
    if (ColumnsCount() > count)
        SetColumnsCount(count);
}

void SectPr::WarnUnexpected(IWarningCallback* warningCallback, const String& text) {
    if (!warningCallback)
        return;
    auto info = MakeRef<WarningInfo>(WarningType::UnexpectedContent, WarningSource::Unknown, text);
    warningCallback->Warning(info.Get());
}

TextColumnCollectionInternal* SectPr::Columns() const {
    return FetchAttr(kColumns).Cast<TextColumnCollectionInternal>().Get();  // held by this or the defaults
}

void SectPr::SetColumns(Ref<TextColumnCollectionInternal> value) {
    SetAttr(kColumns, AttrValue::FromObject(std::move(value)));
}

SectionLayoutMode SectPr::ToLayoutMode(const AttrValue& value) {
    if (value.GetKind() == AttrValue::Kind::Int32)
        return static_cast<SectionLayoutMode>(value.AsInt32());
    return value.AsEnum<SectionLayoutMode>();
}

Border* SectPr::GetBorder(int32_t key) const {
    return FetchAttr(key).Cast<Border>().Get();  // held by this or the defaults
}

void SectPr::SetSectionAttr(int32_t key, AttrValue value) {
    if (IsPageSizeKey(key))
        Remove(kPaperCode);
    SetAttr(key, std::move(value));
}

void SectPr::SetSectionAttr(int32_t key, AttrValue value, RevisionsView view) {
    if (IsPageSizeKey(key))
        Remove(kPaperCode, view);
    SetAttr(key, std::move(value), view);
}

}  // namespace Quiren::Tarnel
