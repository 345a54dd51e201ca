#include "model/formatting/pagesetup/PageSetup.h"

#include <array>
#include <cmath>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/util/ConvertUtilCore.h"
#include "base/util/MathUtil.h"
#include "model/builder/PageMarginCalculator.h"
#include "model/document/Document.h"
#include "model/formatting/BorderCollection.h"
#include "model/formatting/LocaleDefaults.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/SectPr.h"
#include "model/formatting/TextFlowOrientationConverter.h"
#include "model/formatting/pagesetup/TextColumnCollection.h"
#include "model/nodes/FootnoteOptions.h"
#include "model/nodes/Section.h"
#include "model/nodes/WordUtil.h"
#include "model/settings/DocPr.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel {

namespace {

// Sorted by border type.
constexpr std::array<BorderTypeKey, 4> kPageBorderKeys = {{{BorderType::Bottom, SectPr::kBorderBottom},
                                                           {BorderType::Left, SectPr::kBorderLeft},
                                                           {BorderType::Right, SectPr::kBorderRight},
                                                           {BorderType::Top, SectPr::kBorderTop}}};

// The margin presets after Normal (which is the current culture's), in preset order.
constexpr std::array<LocaleDefaults::Margins, 4> kMarginPresets = {{
    {720, 720, 720, 720},      // Narrow
    {1080, 1080, 1440, 1440},  // Moderate
    {2880, 2880, 1440, 1440},  // Wide
    {1800, 1440, 1440, 1440},  // Mirrored
}};

LocaleDefaults::Margins PresetMargins(Margins preset) {
    if (preset == Margins::Normal)
        return LocaleDefaults::GetPageMargins(SectPr::GetCurrentLcid());
    const auto index = static_cast<int32_t>(preset);
    if (index < 1 || index > static_cast<int32_t>(kMarginPresets.size()))
        throw KeyNotFoundException();
    return kMarginPresets[static_cast<size_t>(index - 1)];
}

// Quotients of the document grid that are not finite (no pitch, no font size) read 0.
int32_t TruncateQuotient(double value) noexcept {
    return std::isfinite(value) ? MathUtil::Truncate(value) : 0;
}

void CheckGridRange(int32_t value, int32_t max, const String& paramName) {
    if (value < 1 || value > max)
        throw ArgumentOutOfRangeException(paramName,
                                          Format(u"Expected a value between {0} and {1}.", 1, max));
}

}  // namespace

PageSetup::PageSetup(ISectionAttrSource* parent, Settings::DocPr* settings, StyleCollection* styles,
                     std::unique_ptr<ISectionAttrSource> firstSectionSource, const Object* owner)
    : OwnedObject(owner),
      parent_(parent),
      settings_(settings),
      styles_(styles),
      ownedFirstSectionSource_(std::move(firstSectionSource)),
      firstSectionSource_(ownedFirstSectionSource_ ? ownedFirstSectionSource_.get() : parent) {
    if (styles && styles->Document() && styles->Document()->NodeType() == NodeType::Document)
        document_ = static_cast<Tarnel::Document*>(styles->Document());
}

PageSetup::~PageSetup() = default;

TextColumnCollection* PageSetup::TextColumns() {
    if (!textColumns_)
        textColumns_.Reset(new TextColumnCollection(this));
    return static_cast<TextColumnCollection*>(textColumns_.Get());
}

BorderCollection* PageSetup::Borders() {
    if (!borders_)
        borders_.Reset(new BorderCollection(this, this));
    return borders_.Get();
}

Notes::FootnoteOptions* PageSetup::FootnoteOptions() {
    if (!footnoteOptions_)
        footnoteOptions_.Reset(new Notes::FootnoteOptions(parent_, this));
    return static_cast<Notes::FootnoteOptions*>(footnoteOptions_.Get());
}

Notes::EndnoteOptions* PageSetup::EndnoteOptions() {
    if (!endnoteOptions_)
        endnoteOptions_.Reset(new Notes::EndnoteOptions(parent_, this));
    return static_cast<Notes::EndnoteOptions*>(endnoteOptions_.Get());
}

bool PageSetup::OddAndEvenPagesHeaderFooter() const noexcept {
    return settings_->OddAndEvenPagesHeaderFooter();
}

void PageSetup::SetOddAndEvenPagesHeaderFooter(bool value) noexcept {
    settings_->SetOddAndEvenPagesHeaderFooter(value);
}

MultiplePagesType PageSetup::MultiplePages() const noexcept {
    return settings_->MultiplePages();
}

void PageSetup::SetMultiplePages(MultiplePagesType value) noexcept {
    settings_->SetMultiplePages(value);
}

int32_t PageSetup::SheetsPerBooklet() const noexcept {
    return settings_->SheetsPerBooklet();
}

void PageSetup::SetSheetsPerBooklet(int32_t value) noexcept {
    settings_->SetSheetsPerBooklet(value);
}

bool PageSetup::BorderSurroundsHeader() const noexcept {
    return !settings_->BordersDoNotSurroundHeader();
}

void PageSetup::SetBorderSurroundsHeader(bool value) noexcept {
    settings_->SetBordersDoNotSurroundHeader(!value);
}

bool PageSetup::BorderSurroundsFooter() const noexcept {
    return !settings_->BordersDoNotSurroundFooter();
}

void PageSetup::SetBorderSurroundsFooter(bool value) noexcept {
    settings_->SetBordersDoNotSurroundFooter(!value);
}

bool PageSetup::IsFinalView() const noexcept {
    return document_ && document_->RevisionsView() == RevisionsView::Final;
}

AttrValue PageSetup::FetchAttr(int32_t key) const {
    return IsFinalView() ? parent_->FetchSectionAttr(key, RevisionsView::Final)
                         : parent_->FetchSectionAttr(key);
}

void PageSetup::SetAttr(int32_t key, AttrValue value) {
    if (IsFinalView())
        parent_->SetSectionAttr(key, std::move(value), RevisionsView::Final);
    else
        parent_->SetSectionAttr(key, std::move(value));
}

void PageSetup::SetInt(int32_t key, int32_t value) {
    SetAttr(key, AttrValue::FromInt32(value));
}

void PageSetup::SetBool(int32_t key, bool value) {
    SetAttr(key, AttrValue::FromBool(value));
}

double PageSetup::GetPoints(int32_t key) const {
    return ConvertUtilCore::TwipToPoint(GetInt(key));
}

void PageSetup::SetPoints(int32_t key, double value) {
    SetInt(key, ConvertUtilCore::PointToTwip(value));
}

template <typename E>
void PageSetup::SetEnum(int32_t key, E value) {
    SetAttr(key, AttrValue::FromEnum(value));
}

// clang-format off
bool PageSetup::DifferentFirstPageHeaderFooter() const { return GetBool(SectPr::kDifferentFirstPageHeaderFooter); }
void PageSetup::SetDifferentFirstPageHeaderFooter(bool value) { SetBool(SectPr::kDifferentFirstPageHeaderFooter, value); }
SectionStart PageSetup::SectionStart() const { return GetEnum<Tarnel::SectionStart>(SectPr::kSectionStart); }
void PageSetup::SetSectionStart(Tarnel::SectionStart value) { SetEnum(SectPr::kSectionStart, value); }
bool PageSetup::SuppressEndnotes() const { return GetBool(SectPr::kSuppressEndnotes); }
void PageSetup::SetSuppressEndnotes(bool value) { SetBool(SectPr::kSuppressEndnotes, value); }
PageVerticalAlignment PageSetup::VerticalAlignment() const { return GetEnum<PageVerticalAlignment>(SectPr::kVerticalAlignment); }
void PageSetup::SetVerticalAlignment(PageVerticalAlignment value) { SetEnum(SectPr::kVerticalAlignment, value); }
bool PageSetup::Bidi() const { return GetBool(SectPr::kBidi); }
void PageSetup::SetBidi(bool value) { SetBool(SectPr::kBidi, value); }
SectionLayoutMode PageSetup::LayoutMode() const { return SectPr::ToLayoutMode(FetchAttr(SectPr::kLayoutMode)); }
void PageSetup::SetLayoutMode(SectionLayoutMode value) { SetInt(SectPr::kLayoutMode, static_cast<int32_t>(value)); }
double PageSetup::PageWidth() const { return GetPoints(SectPr::kPageWidth); }
void PageSetup::SetPageWidth(double value) { SetPoints(SectPr::kPageWidth, value); }
double PageSetup::PageHeight() const { return GetPoints(SectPr::kPageHeight); }
void PageSetup::SetPageHeight(double value) { SetPoints(SectPr::kPageHeight, value); }
Orientation PageSetup::Orientation() const { return GetEnum<Tarnel::Orientation>(SectPr::kOrientation); }
double PageSetup::LeftMargin() const { return GetPoints(SectPr::kLeftMargin); }
void PageSetup::SetLeftMargin(double value) { SetPoints(SectPr::kLeftMargin, value); }
double PageSetup::RightMargin() const { return GetPoints(SectPr::kRightMargin); }
void PageSetup::SetRightMargin(double value) { SetPoints(SectPr::kRightMargin, value); }
double PageSetup::TopMargin() const { return GetPoints(SectPr::kTopMargin); }
void PageSetup::SetTopMargin(double value) { SetPoints(SectPr::kTopMargin, value); }
double PageSetup::BottomMargin() const { return GetPoints(SectPr::kBottomMargin); }
void PageSetup::SetBottomMargin(double value) { SetPoints(SectPr::kBottomMargin, value); }
double PageSetup::HeaderDistance() const { return GetPoints(SectPr::kHeaderDistance); }
void PageSetup::SetHeaderDistance(double value) { SetPoints(SectPr::kHeaderDistance, value); }
double PageSetup::FooterDistance() const { return GetPoints(SectPr::kFooterDistance); }
void PageSetup::SetFooterDistance(double value) { SetPoints(SectPr::kFooterDistance, value); }
double PageSetup::Gutter() const { return GetPoints(SectPr::kGutter); }
void PageSetup::SetGutter(double value) { SetPoints(SectPr::kGutter, value); }
int32_t PageSetup::FirstPageTray() const { return GetInt(SectPr::kFirstPageTray); }
void PageSetup::SetFirstPageTray(int32_t value) { SetInt(SectPr::kFirstPageTray, value); }
int32_t PageSetup::OtherPagesTray() const { return GetInt(SectPr::kOtherPagesTray); }
void PageSetup::SetOtherPagesTray(int32_t value) { SetInt(SectPr::kOtherPagesTray, value); }
int32_t PageSetup::HeadingLevelForChapter() const { return GetInt(SectPr::kHeadingLevelForChapter); }
void PageSetup::SetHeadingLevelForChapter(int32_t value) { SetInt(SectPr::kHeadingLevelForChapter, value); }
ChapterPageSeparator PageSetup::ChapterPageSeparator() const { return GetEnum<Tarnel::ChapterPageSeparator>(SectPr::kChapterPageSeparator); }
void PageSetup::SetChapterPageSeparator(Tarnel::ChapterPageSeparator value) { SetEnum(SectPr::kChapterPageSeparator, value); }
NumberStyle PageSetup::PageNumberStyle() const { return GetEnum<NumberStyle>(SectPr::kPageNumberStyle); }
void PageSetup::SetPageNumberStyle(NumberStyle value) { SetEnum(SectPr::kPageNumberStyle, value); }
bool PageSetup::RestartPageNumbering() const { return GetBool(SectPr::kRestartPageNumbering); }
void PageSetup::SetRestartPageNumbering(bool value) { SetBool(SectPr::kRestartPageNumbering, value); }
int32_t PageSetup::PageStartingNumber() const { return GetInt(SectPr::kPageStartingNumber); }
void PageSetup::SetPageStartingNumber(int32_t value) { SetInt(SectPr::kPageStartingNumber, value); }
LineNumberRestartMode PageSetup::LineNumberRestartMode() const { return GetEnum<Tarnel::LineNumberRestartMode>(SectPr::kLineNumberRestartMode); }
void PageSetup::SetLineNumberRestartMode(Tarnel::LineNumberRestartMode value) { SetEnum(SectPr::kLineNumberRestartMode, value); }
int32_t PageSetup::LineNumberCountBy() const { return GetInt(SectPr::kLineNumberCountBy); }
void PageSetup::SetLineNumberCountBy(int32_t value) { SetInt(SectPr::kLineNumberCountBy, value); }
double PageSetup::LineNumberDistanceFromText() const { return GetPoints(SectPr::kLineNumberDistanceFromText); }
void PageSetup::SetLineNumberDistanceFromText(double value) { SetPoints(SectPr::kLineNumberDistanceFromText, value); }
int32_t PageSetup::LineStartingNumber() const { return GetInt(SectPr::kLineStartingNumber); }
void PageSetup::SetLineStartingNumber(int32_t value) { SetInt(SectPr::kLineStartingNumber, value); }
bool PageSetup::RtlGutter() const { return GetBool(SectPr::kRtlGutter); }
void PageSetup::SetRtlGutter(bool value) { SetBool(SectPr::kRtlGutter, value); }
bool PageSetup::BorderAlwaysInFront() const { return GetBool(SectPr::kBorderAlwaysInFront); }
void PageSetup::SetBorderAlwaysInFront(bool value) { SetBool(SectPr::kBorderAlwaysInFront, value); }
PageBorderDistanceFrom PageSetup::BorderDistanceFrom() const { return GetEnum<PageBorderDistanceFrom>(SectPr::kBorderDistanceFrom); }
void PageSetup::SetBorderDistanceFrom(PageBorderDistanceFrom value) { SetEnum(SectPr::kBorderDistanceFrom, value); }
PageBorderAppliesTo PageSetup::BorderAppliesTo() const { return GetEnum<PageBorderAppliesTo>(SectPr::kBorderAppliesTo); }
void PageSetup::SetBorderAppliesTo(PageBorderAppliesTo value) { SetEnum(SectPr::kBorderAppliesTo, value); }
int32_t PageSetup::PaperCode() const { return GetInt(SectPr::kPaperCode); }
bool PageSetup::Unlocked() const { return GetBool(SectPr::kUnlocked); }
void PageSetup::SetUnlocked(bool value) { SetBool(SectPr::kUnlocked, value); }
int32_t PageSetup::CharSpace() const { return GetInt(SectPr::kCharSpace); }
void PageSetup::SetCharSpace(int32_t value) { SetInt(SectPr::kCharSpace, value); }
double PageSetup::LinePitch() const { return GetPoints(SectPr::kLinePitch); }
TextFlow PageSetup::TextFlow() const { return GetEnum<Tarnel::TextFlow>(SectPr::kTextFlow); }
void PageSetup::SetTextFlow(Tarnel::TextFlow value) { SetEnum(SectPr::kTextFlow, value); }
// clang-format on

Margins PageSetup::Margins() const {
    const LocaleDefaults::Margins current = {GetInt(SectPr::kLeftMargin), GetInt(SectPr::kRightMargin),
                                             GetInt(SectPr::kTopMargin), GetInt(SectPr::kBottomMargin)};
    for (Tarnel::Margins preset :
         {Margins::Normal, Margins::Narrow, Margins::Moderate, Margins::Wide, Margins::Mirrored}) {
        if (PresetMargins(preset) != current)
            continue;
        if (preset == Margins::Mirrored && MultiplePages() != MultiplePagesType::MirrorMargins)
            continue;
        return preset;
    }
    return Margins::Custom;
}

void PageSetup::SetMargins(Tarnel::Margins value) {
    const LocaleDefaults::Margins margins = PresetMargins(value);
    SetInt(SectPr::kLeftMargin, margins.Left);
    SetInt(SectPr::kRightMargin, margins.Right);
    SetInt(SectPr::kTopMargin, margins.Top);
    SetInt(SectPr::kBottomMargin, margins.Bottom);
    if (value == Margins::Mirrored)
        SetMultiplePages(MultiplePagesType::MirrorMargins);
}

PaperSize PageSetup::PaperSize() const {
    return WordUtil::SizeToPaperSize(GetInt(SectPr::kPageWidth), GetInt(SectPr::kPageHeight), IsLandscape());
}

void PageSetup::SetPaperSize(Tarnel::PaperSize value) {
    if (value == PaperSize::Custom)
        return;
    const ::Quiren::Drawing::Size paper = WordUtil::PaperSizeToSize(value);
    const bool landscape = IsLandscape();
    SetInt(SectPr::kPageWidth, landscape ? paper.Height : paper.Width);
    SetInt(SectPr::kPageHeight, landscape ? paper.Width : paper.Height);
}

void PageSetup::SetOrientation(Tarnel::Orientation value) {
    if (value == Orientation())
        return;
    SetEnum(SectPr::kOrientation, value);
    const double width = PageWidth();
    SetPageWidth(PageHeight());
    SetPageHeight(width);
}

TextOrientation PageSetup::TextOrientation() const {
    return TextFlowOrientationConverter::FromTextFlow(TextFlow());
}

void PageSetup::SetTextOrientation(Tarnel::TextOrientation value) {
    SetTextFlow(TextFlowOrientationConverter::FromTextOrientation(value));
}

int32_t PageSetup::CharactersPerLineFor(double columnWidth, double fontSize, int32_t charSpace) {
    return TruncateQuotient(columnWidth / (charSpace * (1.0 / 4096) + fontSize));
}

int32_t PageSetup::CharSpaceFor(int32_t value, double columnWidth, double fontSize) {
    CheckGridRange(value, TruncateQuotient(columnWidth / (fontSize * 0.9)), u"CharsPerLine");
    return MathUtil::Truncate((columnWidth / value - fontSize) * 4096);
}

int32_t PageSetup::LinesPerPageFor(double contentHeight, double linePitch) {
    return TruncateQuotient(contentHeight / linePitch);
}

int32_t PageSetup::LinePitchFor(int32_t value, double contentHeight, double fontSize) {
    CheckGridRange(value, TruncateQuotient(contentHeight / fontSize / 1.36), u"LinesPerPage");
    return MathUtil::Truncate(contentHeight / value * 20);
}

int32_t PageSetup::CharactersPerLine() const {
    return CharactersPerLineFor(const_cast<PageSetup*>(this)->TextColumns()->Width(), NormalFontSize(),
                                CharSpace());
}

void PageSetup::SetCharactersPerLine(int32_t value) {
    if (value == CharactersPerLine())
        return;
    SetCharSpace(CharSpaceFor(value, TextColumns()->Width(), NormalFontSize()));
}

int32_t PageSetup::LinesPerPage() const {
    return LinesPerPageFor(ContentHeightInTextDirection(), LinePitch());
}

void PageSetup::SetLinesPerPage(int32_t value) {
    if (value == LinesPerPage())
        return;
    SetInt(SectPr::kLinePitch, LinePitchFor(value, ContentHeightInTextDirection(), NormalFontSize()));
}

double PageSetup::NormalFontSize() const {
    // The document grid is measured in characters and lines of the Normal style's font.
    if (!styles_)
        throw InvalidOperationException(u"This facade is not attached to a document.");
    const Style* normal = styles_->GetByIstd(StyleCollection::kNormalIstd, false);
    AttrValue size = normal ? normal->GetDirectRunAttr(RunPr::kSize) : AttrValue();
    if (size.IsNull())
        size = normal ? normal->FetchInheritedRunAttr(RunPr::kSize) : RunPr::FetchDefaultAttr(RunPr::kSize);
    return size.AsInt32() / 2.0;
}

void PageSetup::ClearFormatting() {
    parent_->ClearSectionAttrs();
}

::Quiren::Drawing::SizeF PageSetup::PageSize() const {
    return ::Quiren::Drawing::SizeF{static_cast<float>(PageWidth()), static_cast<float>(PageHeight())};
}

bool PageSetup::IsHorizontalTextLine() const {
    const Tarnel::TextOrientation orientation = TextOrientation();
    return orientation == TextOrientation::Horizontal ||
           orientation == TextOrientation::HorizontalRotatedFarEast;
}

double PageSetup::MarginWithGutter(int32_t side) const {
    const int32_t twips = CreatePageMarginCalculator()->GetMarginWithGutter(
        static_cast<PageMarginCalculator::PageSide>(side), true);
    return ConvertUtilCore::TwipToPoint(twips);
}

double PageSetup::ContentLeft() const {
    return MarginWithGutter(0);
}

double PageSetup::ContentTop() const {
    return MarginWithGutter(1);
}

double PageSetup::ContentWidth() const {
    return PageWidth() - MarginWithGutter(0) - MarginWithGutter(2);
}

double PageSetup::ContentHeight() const {
    return PageHeight() - MarginWithGutter(1) - MarginWithGutter(3);
}

Ref<PageMarginCalculator> PageSetup::CreatePageMarginCalculator() const {
    const auto firstOrientation =
        firstSectionSource_->FetchSectionAttr(SectPr::kOrientation).AsEnum<Tarnel::Orientation>();
    return MakeRef<PageMarginCalculator>(*parent_, *settings_, firstOrientation);
}

std::span<const BorderTypeKey> PageSetup::PossibleBorderKeys() const {
    return kPageBorderKeys;
}

// The section members that need the page setup, declared with the section.
Tarnel::PageSetup* Section::PageSetup() {
    if (!pageSetup_) {
        DocumentBase* document = Document();
        pageSetup_.Reset(new Tarnel::PageSetup(this, document->DocPr(), document->Styles(),
                                               std::make_unique<FirstSectionAttrSource>(this), this));
    }
    return static_cast<Tarnel::PageSetup*>(pageSetup_.Get());
}

bool Section::ProtectedForForms() {
    return !PageSetup()->Unlocked();
}

void Section::SetProtectedForForms(bool value) {
    PageSetup()->SetUnlocked(!value);
}

void Section::SetPaperSizeByLanguage(int32_t localeId) {
    switch (localeId) {
        case 1033:
        case 2058:
        case 4105:
        case 5130:
        case 8202:
        case 9226:
        case 13321:
        case 13322:
            PageSetup()->SetPaperSize(PaperSize::Letter);
            return;
        default:
            PageSetup()->SetPaperSize(PaperSize::A4);
    }
}

}  // namespace Quiren::Tarnel
