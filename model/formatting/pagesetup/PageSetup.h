// The public facade of a section's page formatting. It keeps no values: each property reads or
// writes one section attribute through the section attribute source (lengths in points, stored
// in twips) or a page setting of the document (the same in every section). It hands out the
// section's text columns, page borders and note options, and is the border source of the page
// borders.
//
// Reads and writes go through the document's revisions view when the document shows the final
// view. No property checks its value except CharactersPerLine, LinesPerPage, Margins and
// TextOrientation (see each).
//
// Ownership: made by its section (or another owner) and forwarding its reference count to it; the
// text columns, borders and note options are made on first use and forward theirs to the page
// setup. The parent source, settings and styles are not owned.
#pragma once

#include <cstdint>
#include <memory>

#include "base/core/OwnedObject.h"
#include "base/drawing/SizeF.h"
#include "model/formatting/IBorderAttrSource.h"
#include "model/formatting/ISectionAttrSource.h"
#include "model/formatting/PaperSize.h"
#include "model/formatting/SectionEnums.h"
#include "model/formatting/TextOrientation.h"
#include "model/numbering/NumberStyle.h"

namespace Quiren::Tarnel {

class BorderCollection;
class Document;
class PageMarginCalculator;
class StyleCollection;
class TextColumnCollection;
namespace Notes {
class EndnoteOptions;
class FootnoteOptions;
}  // namespace Notes
namespace Settings {
class DocPr;
}

class PageSetup final : public OwnedObject, public IBorderAttrSource {
public:
    // `firstSectionSource` null means `parent`. The document is kept when the styles belong to a
    // main document.
    PageSetup(ISectionAttrSource* parent, Settings::DocPr* settings, StyleCollection* styles,
              std::unique_ptr<ISectionAttrSource> firstSectionSource, const Object* owner);
    ~PageSetup() override;

    [[nodiscard]] ISectionAttrSource* Parent() const noexcept { return parent_; }

    // Collections of the section, made on first use.
    [[nodiscard]] TextColumnCollection* TextColumns();
    [[nodiscard]] BorderCollection* Borders();
    [[nodiscard]] Notes::FootnoteOptions* FootnoteOptions();
    [[nodiscard]] Notes::EndnoteOptions* EndnoteOptions();

    // Document page settings.
    [[nodiscard]] bool OddAndEvenPagesHeaderFooter() const noexcept;
    void SetOddAndEvenPagesHeaderFooter(bool value) noexcept;
    [[nodiscard]] MultiplePagesType MultiplePages() const noexcept;
    void SetMultiplePages(MultiplePagesType value) noexcept;
    [[nodiscard]] int32_t SheetsPerBooklet() const noexcept;
    void SetSheetsPerBooklet(int32_t value) noexcept;
    // Whether the page border surrounds the header, respectively the footer.
    [[nodiscard]] bool BorderSurroundsHeader() const noexcept;
    void SetBorderSurroundsHeader(bool value) noexcept;
    [[nodiscard]] bool BorderSurroundsFooter() const noexcept;
    void SetBorderSurroundsFooter(bool value) noexcept;

    // Section attributes.
    [[nodiscard]] bool DifferentFirstPageHeaderFooter() const;
    void SetDifferentFirstPageHeaderFooter(bool value);
    [[nodiscard]] Tarnel::SectionStart SectionStart() const;
    void SetSectionStart(Tarnel::SectionStart value);
    [[nodiscard]] bool SuppressEndnotes() const;
    void SetSuppressEndnotes(bool value);
    [[nodiscard]] PageVerticalAlignment VerticalAlignment() const;
    void SetVerticalAlignment(PageVerticalAlignment value);
    [[nodiscard]] bool Bidi() const;
    void SetBidi(bool value);
    [[nodiscard]] SectionLayoutMode LayoutMode() const;
    // Stored as a plain integer.
    void SetLayoutMode(SectionLayoutMode value);
    // The page size in points.
    [[nodiscard]] double PageWidth() const;
    void SetPageWidth(double value);
    [[nodiscard]] double PageHeight() const;
    void SetPageHeight(double value);
    // The first preset whose four margins match (Mirrored only with mirrored margins), else
    // Custom.
    [[nodiscard]] Tarnel::Margins Margins() const;
    // Writes the preset's margins (Normal: the current culture's); Mirrored also turns on mirrored
    // margins. Custom and values outside the presets raise KeyNotFoundException.
    void SetMargins(Tarnel::Margins value);
    // The standard paper within 2 mm of the page, else Custom.
    [[nodiscard]] Tarnel::PaperSize PaperSize() const;
    // Sets the paper's width and height (turned for a landscape page); Custom changes nothing.
    void SetPaperSize(Tarnel::PaperSize value);
    [[nodiscard]] Tarnel::Orientation Orientation() const;
    // A new orientation swaps the page width and height; the margins stay.
    void SetOrientation(Tarnel::Orientation value);
    [[nodiscard]] double LeftMargin() const;
    void SetLeftMargin(double value);
    [[nodiscard]] double RightMargin() const;
    void SetRightMargin(double value);
    [[nodiscard]] double TopMargin() const;
    void SetTopMargin(double value);
    [[nodiscard]] double BottomMargin() const;
    void SetBottomMargin(double value);
    [[nodiscard]] double HeaderDistance() const;
    void SetHeaderDistance(double value);
    [[nodiscard]] double FooterDistance() const;
    void SetFooterDistance(double value);
    [[nodiscard]] double Gutter() const;
    void SetGutter(double value);
    [[nodiscard]] int32_t FirstPageTray() const;
    void SetFirstPageTray(int32_t value);
    [[nodiscard]] int32_t OtherPagesTray() const;
    void SetOtherPagesTray(int32_t value);
    [[nodiscard]] int32_t HeadingLevelForChapter() const;
    void SetHeadingLevelForChapter(int32_t value);
    [[nodiscard]] Tarnel::ChapterPageSeparator ChapterPageSeparator() const;
    void SetChapterPageSeparator(Tarnel::ChapterPageSeparator value);
    [[nodiscard]] NumberStyle PageNumberStyle() const;
    void SetPageNumberStyle(NumberStyle value);
    [[nodiscard]] bool RestartPageNumbering() const;
    void SetRestartPageNumbering(bool value);
    [[nodiscard]] int32_t PageStartingNumber() const;
    void SetPageStartingNumber(int32_t value);
    [[nodiscard]] Tarnel::LineNumberRestartMode LineNumberRestartMode() const;
    void SetLineNumberRestartMode(Tarnel::LineNumberRestartMode value);
    [[nodiscard]] int32_t LineNumberCountBy() const;
    void SetLineNumberCountBy(int32_t value);
    [[nodiscard]] double LineNumberDistanceFromText() const;
    void SetLineNumberDistanceFromText(double value);
    [[nodiscard]] int32_t LineStartingNumber() const;
    void SetLineStartingNumber(int32_t value);
    [[nodiscard]] bool RtlGutter() const;
    void SetRtlGutter(bool value);
    [[nodiscard]] bool BorderAlwaysInFront() const;
    void SetBorderAlwaysInFront(bool value);
    [[nodiscard]] PageBorderDistanceFrom BorderDistanceFrom() const;
    void SetBorderDistanceFrom(PageBorderDistanceFrom value);
    [[nodiscard]] PageBorderAppliesTo BorderAppliesTo() const;
    void SetBorderAppliesTo(PageBorderAppliesTo value);
    // A stored flow outside the table raises ArgumentOutOfRangeException ("textFlow"); a value
    // outside the table raises it with "textOrientation".
    [[nodiscard]] Tarnel::TextOrientation TextOrientation() const;
    void SetTextOrientation(Tarnel::TextOrientation value);

    // The document grid. Characters per line: the column width divided by the Normal style's
    // font size plus the character pitch adjustment; lines per page: the content height divided
    // by the line pitch. A non-finite quotient (no pitch) reads 0. Writing a value other than the
    // current reading checks it against 1 .. the most that fit (ArgumentOutOfRangeException
    // "CharsPerLine" or "LinesPerPage", "Expected a value between {0} and {1}.").
    [[nodiscard]] int32_t CharactersPerLine() const;
    void SetCharactersPerLine(int32_t value);
    [[nodiscard]] int32_t LinesPerPage() const;
    void SetLinesPerPage(int32_t value);
    // The grid arithmetic behind them, in points (pitch adjustment in 1/4096 point).
    [[nodiscard]] static int32_t CharactersPerLineFor(double columnWidth, double fontSize, int32_t charSpace);
    // The CharSpace that fits `value` characters; checks the range first.
    [[nodiscard]] static int32_t CharSpaceFor(int32_t value, double columnWidth, double fontSize);
    [[nodiscard]] static int32_t LinesPerPageFor(double contentHeight, double linePitch);
    // The line pitch in twips that fits `value` lines; checks the range first.
    [[nodiscard]] static int32_t LinePitchFor(int32_t value, double contentHeight, double fontSize);

    // Removes every direct section attribute; the document page settings stay.
    void ClearFormatting();

    // Internal members for layout, writers and the builder.
    [[nodiscard]] int32_t PaperCode() const;
    [[nodiscard]] bool Unlocked() const;
    void SetUnlocked(bool value);
    [[nodiscard]] int32_t CharSpace() const;
    void SetCharSpace(int32_t value);
    // In points.
    [[nodiscard]] double LinePitch() const;
    [[nodiscard]] Tarnel::TextFlow TextFlow() const;
    void SetTextFlow(Tarnel::TextFlow value);
    [[nodiscard]] bool IsLandscape() const { return Orientation() == Orientation::Landscape; }
    [[nodiscard]] ::Quiren::Drawing::SizeF PageSize() const;
    [[nodiscard]] bool IsHorizontalTextLine() const;
    // The text area of an odd page with its gutter share, in points.
    [[nodiscard]] double ContentLeft() const;
    [[nodiscard]] double ContentTop() const;
    [[nodiscard]] double ContentWidth() const;
    [[nodiscard]] double ContentHeight() const;
    [[nodiscard]] double ContentRight() const { return ContentLeft() + ContentWidth(); }
    [[nodiscard]] double ContentBottom() const { return ContentTop() + ContentHeight(); }
    [[nodiscard]] double ContentWidthInTextDirection() const {
        return IsHorizontalTextLine() ? ContentWidth() : ContentHeight();
    }
    [[nodiscard]] double ContentHeightInTextDirection() const {
        return IsHorizontalTextLine() ? ContentHeight() : ContentWidth();
    }
    [[nodiscard]] Ref<PageMarginCalculator> CreatePageMarginCalculator() const;

    // IBorderAttrSource: the four page borders, bottom, left, right, top.
    AttrValue GetDirectBorderAttr(int32_t key) const override { return parent_->GetDirectSectionAttr(key); }
    AttrValue FetchInheritedBorderAttr(int32_t key) const override {
        return parent_->FetchInheritedSectionAttr(key);
    }
    void SetBorderAttr(int32_t key, AttrValue value) override {
        parent_->SetSectionAttr(key, std::move(value));
    }
    std::span<const BorderTypeKey> PossibleBorderKeys() const override;

private:
    [[nodiscard]] bool IsFinalView() const noexcept;
    [[nodiscard]] AttrValue FetchAttr(int32_t key) const;
    void SetAttr(int32_t key, AttrValue value);
    [[nodiscard]] int32_t GetInt(int32_t key) const { return FetchAttr(key).AsInt32(); }
    void SetInt(int32_t key, int32_t value);
    [[nodiscard]] bool GetBool(int32_t key) const { return FetchAttr(key).AsBool(); }
    void SetBool(int32_t key, bool value);
    [[nodiscard]] double GetPoints(int32_t key) const;
    void SetPoints(int32_t key, double value);
    template <typename E>
    [[nodiscard]] E GetEnum(int32_t key) const {
        return FetchAttr(key).AsEnum<E>();
    }
    template <typename E>
    void SetEnum(int32_t key, E value);
    // The font size of the document's Normal style, in points.
    [[nodiscard]] double NormalFontSize() const;
    [[nodiscard]] double MarginWithGutter(int32_t side) const;

    ISectionAttrSource* parent_;            // not owned
    Settings::DocPr* settings_;             // not owned
    StyleCollection* styles_;               // not owned
    Tarnel::Document* document_ = nullptr;  // not owned; null outside a main document
    std::unique_ptr<ISectionAttrSource> ownedFirstSectionSource_;
    ISectionAttrSource* firstSectionSource_;  // the owned one, or the parent
    OwnedPtr<OwnedObject> textColumns_;
    OwnedPtr<BorderCollection> borders_;
    OwnedPtr<OwnedObject> footnoteOptions_;
    OwnedPtr<OwnedObject> endnoteOptions_;
};

}  // namespace Quiren::Tarnel
