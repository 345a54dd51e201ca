// The facade of paragraph formatting over a paragraph attribute source (a paragraph, a style, a
// free paragraph attribute collection). It owns no values: each property reads the source's
// effective value of one paragraph key and writes one direct value, converting points to twips
// and units to hundredths. Setting an indent or spacing in points drops the direct unit value;
// line spacing and frame height are edited in place on a direct copy of the class default.
//
// Ownership: a node's cached facade forwards its reference count to the node (the owner); the
// border collection, made on first use, forwards to the facade. The source is not owned.
//
// The style members need the style sheet of the source's document, one folder up: they are
// declared here and defined with the run resolution. A facade whose source has no document reads
// no style (null) and fails the style setters with InvalidOperationException "This facade is not
// attached to a document.".
#pragma once

#include <cstdint>

#include "base/core/OwnedObject.h"
#include "base/core/String.h"
#include "drawing/placement/HorizontalAlignment.h"
#include "drawing/placement/RelativeHorizontalPosition.h"
#include "drawing/placement/RelativeVerticalPosition.h"
#include "drawing/placement/VerticalAlignment.h"
#include "drawing/placement/WrapType.h"
#include "model/formatting/BaselineAlignment.h"
#include "model/formatting/DropCapPosition.h"
#include "model/formatting/HeightRule.h"
#include "model/formatting/IBorderAttrSource.h"
#include "model/formatting/IShadingAttrSource.h"
#include "model/formatting/LineSpacingRule.h"
#include "model/formatting/OutlineLevel.h"
#include "model/formatting/ParagraphAlignment.h"
#include "model/formatting/TextOrientation.h"

namespace Quiren::Tarnel {

class BorderCollection;
class DocumentBase;
class IParaAttrSource;
class Shading;
class Style;
class StyleCollection;
class TabStopCollection;

class ParagraphFormat final : public OwnedObject, public IBorderAttrSource, public IShadingAttrSource {
public:
    // A null source raises ArgumentNullException ("source"). `owner` may be null.
    ParagraphFormat(IParaAttrSource* source, const Object* owner);
    ~ParagraphFormat() override;

    [[nodiscard]] ParagraphAlignment Alignment() const;
    void SetAlignment(ParagraphAlignment value);
    [[nodiscard]] bool KeepTogether() const;
    void SetKeepTogether(bool value);
    [[nodiscard]] bool KeepWithNext() const;
    void SetKeepWithNext(bool value);
    [[nodiscard]] bool PageBreakBefore() const;
    void SetPageBreakBefore(bool value);
    [[nodiscard]] bool WidowControl() const;
    void SetWidowControl(bool value);
    [[nodiscard]] bool SuppressLineNumbers() const;
    void SetSuppressLineNumbers(bool value);
    [[nodiscard]] bool SuppressAutoHyphens() const;
    void SetSuppressAutoHyphens(bool value);
    [[nodiscard]] bool Bidi() const;
    void SetBidi(bool value);
    [[nodiscard]] bool SnapToGrid() const;
    void SetSnapToGrid(bool value);
    [[nodiscard]] bool SpaceBeforeAuto() const;
    void SetSpaceBeforeAuto(bool value);
    [[nodiscard]] bool SpaceAfterAuto() const;
    void SetSpaceAfterAuto(bool value);
    [[nodiscard]] bool MirrorIndents() const;
    void SetMirrorIndents(bool value);
    [[nodiscard]] bool NoSpaceBetweenParagraphsOfSameStyle() const;
    void SetNoSpaceBetweenParagraphsOfSameStyle(bool value);
    [[nodiscard]] bool FarEastLineBreakControl() const;
    void SetFarEastLineBreakControl(bool value);
    [[nodiscard]] bool WordWrap() const;
    void SetWordWrap(bool value);
    [[nodiscard]] bool HangingPunctuation() const;
    void SetHangingPunctuation(bool value);
    [[nodiscard]] bool AddSpaceBetweenFarEastAndAlpha() const;
    void SetAddSpaceBetweenFarEastAndAlpha(bool value);
    [[nodiscard]] bool AddSpaceBetweenFarEastAndDigit() const;
    void SetAddSpaceBetweenFarEastAndDigit(bool value);
    // Internal: the style index (direct, else the class default) and the list level number.
    [[nodiscard]] int32_t Istd() const;
    void SetIstd(int32_t value);
    void SetListLevel(int32_t value);
    // Internal frame placement, in points where it is a length.
    [[nodiscard]] double FrameLeft() const;
    void SetFrameLeft(double value);
    [[nodiscard]] double FrameTop() const;
    void SetFrameTop(double value);
    [[nodiscard]] double FrameWidth() const;
    void SetFrameWidth(double value);
    [[nodiscard]] double FrameHorizontalDistanceFromText() const;
    void SetFrameHorizontalDistanceFromText(double value);
    [[nodiscard]] double FrameVerticalDistanceFromText() const;
    void SetFrameVerticalDistanceFromText(double value);
    [[nodiscard]] bool FrameLockAnchor() const;
    void SetFrameLockAnchor(bool value);
    [[nodiscard]] Drawing::HorizontalAlignment HorizontalAlignment() const;
    void SetHorizontalAlignment(Drawing::HorizontalAlignment value);
    [[nodiscard]] Drawing::VerticalAlignment VerticalAlignment() const;
    void SetVerticalAlignment(Drawing::VerticalAlignment value);
    [[nodiscard]] Drawing::RelativeHorizontalPosition RelativeHorizontalPosition() const;
    void SetRelativeHorizontalPosition(Drawing::RelativeHorizontalPosition value);
    [[nodiscard]] Drawing::RelativeVerticalPosition RelativeVerticalPosition() const;
    void SetRelativeVerticalPosition(Drawing::RelativeVerticalPosition value);
    [[nodiscard]] Drawing::WrapType WrapType() const;
    void SetWrapType(Drawing::WrapType value);
    [[nodiscard]] TextOrientation FrameTextOrientation() const;
    void SetFrameTextOrientation(TextOrientation value);
    // The frame height is edited in place like the line spacing: an amount of 0 makes the rule
    // Auto, a non-zero amount turns Auto into AtLeast.
    [[nodiscard]] double FrameHeight() const;
    void SetFrameHeight(double value);
    [[nodiscard]] Tarnel::HeightRule FrameHeightRule() const;
    void SetFrameHeightRule(Tarnel::HeightRule value);
    [[nodiscard]] Tarnel::BaselineAlignment BaselineAlignment() const;
    void SetBaselineAlignment(Tarnel::BaselineAlignment value);

    // Indents and spacing in points; the setters drop the direct unit value first.
    [[nodiscard]] double LeftIndent() const;
    void SetLeftIndent(double value);
    [[nodiscard]] double RightIndent() const;
    void SetRightIndent(double value);
    [[nodiscard]] double FirstLineIndent() const;
    void SetFirstLineIndent(double value);
    // 0 to 1584 points, else ArgumentOutOfRangeException ("SpaceBefore", "SpaceAfter").
    [[nodiscard]] double SpaceBefore() const;
    void SetSpaceBefore(double value);
    [[nodiscard]] double SpaceAfter() const;
    void SetSpaceAfter(double value);
    // Character and line units (stored in hundredths, truncated).
    [[nodiscard]] double CharacterUnitLeftIndent() const;
    void SetCharacterUnitLeftIndent(double value);
    [[nodiscard]] double CharacterUnitRightIndent() const;
    void SetCharacterUnitRightIndent(double value);
    [[nodiscard]] double CharacterUnitFirstLineIndent() const;
    void SetCharacterUnitFirstLineIndent(double value);
    [[nodiscard]] double LineUnitBefore() const;
    void SetLineUnitBefore(double value);
    [[nodiscard]] double LineUnitAfter() const;
    void SetLineUnitAfter(double value);

    // Line spacing in points (12 points is one line for the Multiple rule).
    [[nodiscard]] double LineSpacing() const;
    void SetLineSpacing(double value);
    [[nodiscard]] Tarnel::LineSpacingRule LineSpacingRule() const;
    void SetLineSpacingRule(Tarnel::LineSpacingRule value);
    [[nodiscard]] double LineSpacingInLines() const { return LineSpacing() / 12; }

    // 0 to 9 (body text), else ArgumentOutOfRangeException ("value").
    [[nodiscard]] Tarnel::OutlineLevel OutlineLevel() const;
    void SetOutlineLevel(Tarnel::OutlineLevel value);
    // None on a paragraph without a direct drop cap stores nothing; Normal and Margin also place
    // the frame.
    [[nodiscard]] Tarnel::DropCapPosition DropCapPosition() const;
    void SetDropCapPosition(Tarnel::DropCapPosition value);
    // Below 0 raises ArgumentOutOfRangeException ("value").
    [[nodiscard]] int32_t LinesToDrop() const;
    void SetLinesToDrop(int32_t value);
    [[nodiscard]] int32_t ListId() const;
    [[nodiscard]] bool IsListItem() const { return ListId() != 0; }

    // The style of the paragraph: its direct istd in the document's revisions view (the class
    // default without one), else Normal; null without document. InvalidOperationException "Cannot
    // find a style with this istd." when neither exists.
    [[nodiscard]] Tarnel::Style* Style() const;
    // ArgumentNullException ("value"); ArgumentException "This style belongs to a different
    // document." or "This style is not a paragraph style.".
    void SetStyle(Tarnel::Style* value);
    // As the style sheet's FetchByName and FetchBySti fail.
    [[nodiscard]] String StyleName() const;
    void SetStyleName(const String& value);
    [[nodiscard]] int32_t StyleIdentifier() const;
    void SetStyleIdentifier(int32_t value);
    // The style is one of Heading 1 to 9.
    [[nodiscard]] bool IsHeading() const;

    // The direct tab stops, created empty and stored on first read.
    [[nodiscard]] TabStopCollection* TabStops();
    // The direct shading, created (inheriting from this facade) and stored on first read.
    [[nodiscard]] Tarnel::Shading* Shading();
    [[nodiscard]] BorderCollection* Borders();
    // Removes every direct value of the source.
    void ClearFormatting();

    // IBorderAttrSource: the six paragraph borders.
    AttrValue GetDirectBorderAttr(int32_t key) const override;
    AttrValue FetchInheritedBorderAttr(int32_t key) const override;
    void SetBorderAttr(int32_t key, AttrValue value) override;
    std::span<const BorderTypeKey> PossibleBorderKeys() const override;
    // IShadingAttrSource:
    AttrValue FetchInheritedShadingAttr(int32_t key) const override;

private:
    // The style sheet of the source's document, or null.
    [[nodiscard]] StyleCollection* Styles() const;
    // The style sheet; InvalidOperationException when the source has no document.
    [[nodiscard]] StyleCollection& AttachedStyles() const;
    [[nodiscard]] AttrValue Fetch(int32_t key) const;
    void Set(int32_t key, AttrValue value);
    [[nodiscard]] bool GetBool(int32_t key) const;
    void SetBool(int32_t key, bool value);
    [[nodiscard]] double GetTwips(int32_t key) const;
    // Drops `unitKey` when the source holds it directly, then stores the twips.
    void SetTwips(int32_t key, double value, int32_t unitKey);
    void SetTwips(int32_t key, double value);
    [[nodiscard]] double GetHundredths(int32_t key) const;
    void SetHundredths(int32_t key, double value);
    // The direct complex value, else a stored deep copy of the class default.
    [[nodiscard]] Object* FetchOrCreateComplexParaAttr(int32_t key);

    IParaAttrSource* source_;  // not owned
    OwnedPtr<BorderCollection> borders_;
};

}  // namespace Quiren::Tarnel
