// The facade of paragraph formatting over a paragraph attribute source (a paragraph, a style, a
// free paragraph attribute collection). It owns no values: each property reads the source's
// effective value of one paragraph key and writes one direct value, converting points to twips
// and units to hundredths. Setting an indent or spacing in points drops the direct unit value;
// line spacing and frame height are edited in place on a direct copy of the class default.
//
// Ownership: a node's cached facade forwards its reference count to the node (the owner); the
// border collection, made on first use, forwards to the facade. The source is not owned.
//
// FIXME: Style, StyleName, StyleIdentifier and IsHeading come with styles that know their type.
#pragma once

#include <cstdint>

#include "base/core/OwnedObject.h"
#include "model/formatting/BaselineAlignment.h"
#include "model/formatting/DropCapPosition.h"
#include "model/formatting/IBorderAttrSource.h"
#include "model/formatting/LineSpacingRule.h"
#include "model/formatting/OutlineLevel.h"
#include "model/formatting/ParagraphAlignment.h"

namespace Quiren::Tarnel {

class BorderCollection;
class IParaAttrSource;
class TabStopCollection;

class ParagraphFormat final : public OwnedObject, public IBorderAttrSource {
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

    // The direct tab stops, created empty and stored on first read.
    [[nodiscard]] TabStopCollection* TabStops();
    [[nodiscard]] BorderCollection* Borders();
    // Removes every direct value of the source.
    void ClearFormatting();

    // IBorderAttrSource: the six paragraph borders.
    AttrValue GetDirectBorderAttr(int32_t key) const override;
    AttrValue FetchInheritedBorderAttr(int32_t key) const override;
    void SetBorderAttr(int32_t key, AttrValue value) override;
    std::span<const BorderTypeKey> PossibleBorderKeys() const override;

private:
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
