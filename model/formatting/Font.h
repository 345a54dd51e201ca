// The facade of character formatting over a run attribute source (a run, an inline story, a free
// run attribute collection, ...). It owns no values: every property reads the source's effective
// value of one run key (direct, a toggle resolved against the inherited value, else inherited)
// and writes one direct value, converting points to the stored half-points and twips.
//
// Ownership: over a source of its own (MakeFont()) it keeps that collection alive; over a given
// source it borrows it. A node's cached facade forwards its reference count to the node (the
// owner), which keeps the source alive.
//
// The facade's document is its source's (IRunAttrSource::FacadeDocument): values are read in the
// document's revisions view, and the style members use its style sheet. Those members need folders
// above this one and are defined with the run resolution. A facade without document reads no style
// (null) and fails the style setters, StyleName, StyleIdentifier and LineSpacing with
// InvalidOperationException "This facade is not attached to a document.".
//
// Border and Shading hand out the direct value, created on first read inheriting from the source
// through an adapter that lives as long as the attributes' owner (the facade's own, or one the
// owner passes in for facades made anew on each read).
//
// FIXME: theme font names, the text fill (which comes after shapes and their DrawingML
// formatting) and automatic colour over styled shapes come with themes and shapes.
#pragma once

#include <cstdint>

#include "base/core/OwnedObject.h"
#include "base/core/String.h"
#include "drawing/DrColor.h"
#include "model/formatting/AttrValue.h"
#include "model/formatting/CharacterCategory.h"
#include "model/formatting/EmphasisMark.h"
#include "model/formatting/NumSpacing.h"
#include "model/formatting/RunAttrSourceAdapter.h"
#include "model/formatting/RunVerticalAlignment.h"
#include "model/formatting/TextDmlEffect.h"
#include "model/formatting/TextEffect.h"
#include "model/formatting/Underline.h"
#include "model/themes/ThemeColor.h"
#include "model/themes/ThemeFont.h"

namespace Quiren::Tarnel {

class Border;
class DocumentBase;
class IRunAttrSource;
class RunPr;
class Shading;
class Style;

class Font : public OwnedObject {
public:
    using DrColor = ::Quiren::Drawing::DrColor;

    // A facade over a new empty run attribute collection.
    static Ref<Font> MakeFont();
    // A null source raises ArgumentNullException naming "parent".
    static Ref<Font> MakeFont(IRunAttrSource* source);
    // A new facade that keeps `keeper` (the source itself, or what owns it) alive while it lives.
    // Borders and shadings it creates inherit through `adapter` when given (not owned: it must
    // live as long as the source's attributes), else through the facade.
    static Ref<Font> MakeFont(IRunAttrSource* source, Ref<Object> keeper,
                              RunAttrSourceAdapter* adapter = nullptr);
    // A facade cached by `owner` (a node), whose reference count it shares; the caller frees it
    // with OwnedObject::Disown. A null source raises ArgumentNullException naming "parent".
    static Font* MakeOwnedFont(IRunAttrSource* source, const Object* owner);

    [[nodiscard]] IRunAttrSource* Parent() const noexcept { return source_; }
    // The source's document, or null.
    [[nodiscard]] DocumentBase* Document() const noexcept { return source_->FacadeDocument(); }
    // The direct value in the document's revisions view (a toggle resolved against the inherited
    // value), else the inherited one.
    [[nodiscard]] AttrValue FetchAttr(int32_t key) const;
    // FetchAttr in the original view as a Boolean; a toggle that does not resolve to false or true raises
    // InvalidOperationException.
    [[nodiscard]] bool GetBool(int32_t key) const;

    [[nodiscard]] bool HasDirectAttr(int32_t key) const;

    // Toggles (read in the original view).
    [[nodiscard]] bool Bold() const;
    void SetBold(bool value);
    [[nodiscard]] bool Italic() const;
    void SetItalic(bool value);
    [[nodiscard]] bool StrikeThrough() const;
    void SetStrikeThrough(bool value);
    [[nodiscard]] bool DoubleStrikeThrough() const;
    void SetDoubleStrikeThrough(bool value);
    [[nodiscard]] bool Outline() const;
    void SetOutline(bool value);
    [[nodiscard]] bool Shadow() const;
    void SetShadow(bool value);
    [[nodiscard]] bool SmallCaps() const;
    void SetSmallCaps(bool value);
    [[nodiscard]] bool AllCaps() const;
    void SetAllCaps(bool value);
    [[nodiscard]] bool Hidden() const;
    void SetHidden(bool value);
    [[nodiscard]] bool Emboss() const;
    void SetEmboss(bool value);
    [[nodiscard]] bool Engrave() const;
    void SetEngrave(bool value);
    [[nodiscard]] bool BoldBi() const;
    void SetBoldBi(bool value);
    [[nodiscard]] bool ItalicBi() const;
    void SetItalicBi(bool value);
    [[nodiscard]] bool Bidi() const;
    void SetBidi(bool value);
    [[nodiscard]] bool ComplexScript() const;
    void SetComplexScript(bool value);
    [[nodiscard]] bool SnapToGrid() const;
    void SetSnapToGrid(bool value);
    [[nodiscard]] bool NoProofing() const;
    void SetNoProofing(bool value);

    // Sizes and distances in points: half-points (halves away from zero) and twips (halves to
    // even) stored.
    [[nodiscard]] double Size() const;
    void SetSize(double value);
    [[nodiscard]] double SizeBi() const;
    void SetSizeBi(double value);
    [[nodiscard]] double Position() const;
    void SetPosition(double value);
    [[nodiscard]] double Kerning() const;
    void SetKerning(double value);
    [[nodiscard]] double Spacing() const;
    void SetSpacing(double value);
    [[nodiscard]] int32_t SpacingRaw() const;
    void SetSpacingRaw(int32_t value);
    // Percent, unchecked.
    [[nodiscard]] int32_t Scaling() const;
    void SetScaling(int32_t value);

    // Enumerations and locales, stored as given.
    [[nodiscard]] Tarnel::Underline Underline() const;
    void SetUnderline(Tarnel::Underline value);
    [[nodiscard]] Tarnel::TextEffect TextEffect() const;
    void SetTextEffect(Tarnel::TextEffect value);
    [[nodiscard]] Tarnel::EmphasisMark EmphasisMark() const;
    void SetEmphasisMark(Tarnel::EmphasisMark value);
    [[nodiscard]] NumSpacing NumberSpacing() const;
    void SetNumberSpacing(NumSpacing value);
    [[nodiscard]] RunVerticalAlignment VerticalAlignment() const;
    void SetVerticalAlignment(RunVerticalAlignment value);
    // Clearing one of the two never clears the other.
    [[nodiscard]] bool Superscript() const;
    void SetSuperscript(bool value);
    [[nodiscard]] bool Subscript() const;
    void SetSubscript(bool value);
    [[nodiscard]] int32_t LocaleId() const;
    void SetLocaleId(int32_t value);
    [[nodiscard]] int32_t LocaleIdBi() const;
    void SetLocaleIdBi(int32_t value);
    void SetLocaleIdFarEast(int32_t value);

    // Colours. An RGB colour and a theme colour exclude each other as direct values: setting the
    // colour removes the direct theme colour, tint and shade; setting a theme colour removes the
    // direct colour.
    [[nodiscard]] DrColor Color() const;
    void SetColor(DrColor value);
    [[nodiscard]] DrColor HighlightColor() const;
    void SetHighlightColor(DrColor value);
    [[nodiscard]] DrColor UnderlineColor() const;
    void SetUnderlineColor(DrColor value);
    [[nodiscard]] Themes::ThemeColor ThemeColor() const;
    void SetThemeColor(Themes::ThemeColor value);
    // From -1 (black) to 1 (white), stored as a two-digit hexadecimal tint or shade. Without a
    // theme colour raises InvalidOperationException; outside -1..1 (or NaN)
    // ArgumentOutOfRangeException ("TintAndShade").
    [[nodiscard]] double TintAndShade() const;
    void SetTintAndShade(double value);
    // The colour automatic text is drawn in: the colour when set, else black or white against
    // the nearest visible shading behind the text, else black.
    [[nodiscard]] DrColor AutoColor() const;
    // The line height of the font in points. Without document InvalidOperationException;
    // NotSupportedException until fonts can be measured.
    [[nodiscard]] double LineSpacing() const;

    // The character style: the direct istd (key 50, else the class default), else Default
    // Paragraph Font; null without document. InvalidOperationException "Cannot find a style with
    // this istd." when neither exists.
    [[nodiscard]] Tarnel::Style* Style() const;
    // ArgumentNullException ("value"); ArgumentException "This style belongs to a different
    // document." (checked first) or "This style is not a character style.".
    void SetStyle(Tarnel::Style* value);
    // As the style sheet's FetchByName and FetchBySti fail.
    [[nodiscard]] String StyleName() const;
    void SetStyleName(const String& value);
    [[nodiscard]] int32_t StyleIdentifier() const;
    void SetStyleIdentifier(int32_t value);
    [[nodiscard]] int32_t Istd() const;
    void SetIstd(int32_t value);

    // The direct border and shading, created (inheriting) and stored on first read.
    [[nodiscard]] Tarnel::Border* Border();
    [[nodiscard]] Tarnel::Shading* Shading();

    // Font names per script. A null or empty name raises ArgumentException "The argument cannot
    // be null or empty string." ("value").
    [[nodiscard]] String NameAscii() const;
    void SetNameAscii(const String& value);
    void SetNameFarEast(const String& value);
    [[nodiscard]] String NameOther() const;
    void SetNameOther(const String& value);
    [[nodiscard]] String NameBi() const;
    void SetNameBi(const String& value);
    // The name of the script of the run's first character (see GetCharacterCategory()); the
    // setter sets all four.
    [[nodiscard]] String Name() const;
    void SetName(const String& value);
    // Theme font references per script: None for a plain name. Setting None stores the name the
    // reference stands for; Major or Minor store a reference (another value raises
    // ArgumentOutOfRangeException "themeFont"). ThemeFont reads the one of the run's script and
    // sets all four.
    [[nodiscard]] Themes::ThemeFont ThemeFontAscii() const;
    void SetThemeFontAscii(Themes::ThemeFont value);
    void SetThemeFontFarEast(Themes::ThemeFont value);
    [[nodiscard]] Themes::ThemeFont ThemeFontOther() const;
    void SetThemeFontOther(Themes::ThemeFont value);
    [[nodiscard]] Themes::ThemeFont ThemeFontBi() const;
    void SetThemeFontBi(Themes::ThemeFont value);
    [[nodiscard]] Themes::ThemeFont ThemeFont() const;
    void SetThemeFont(Themes::ThemeFont value);
    [[nodiscard]] String GetFontName(CharacterCategory category) const;
    // The script of a run whose text is `text` and whose own direct hint (key 400) is
    // `directHint` (1 for East Asian): decided by the first code unit, the hint and the East
    // Asian locale. Empty text is Ascii.
    [[nodiscard]] CharacterCategory GetCharacterCategory(const String& text, int32_t directHint) const;
    // The script of the source's text: Ascii unless the source is a run with text.
    [[nodiscard]] CharacterCategory GetCharacterCategory() const;
    [[nodiscard]] int32_t GetLocaleId(CharacterCategory category) const;
    // Bold 1 and italic 2 folded into a font style: the complex-script pair for East Asian text
    // and for other text under an East Asian hint, the plain pair otherwise.
    [[nodiscard]] int32_t GetFontStyle(CharacterCategory category) const;
    // The size as laid out: small capitals at 0.8 unless ignored, super- and subscript at 0.62.
    [[nodiscard]] float GetActualSize(bool ignoreSmallCaps) const;
    // Removes every direct value of the source.
    void ClearFormatting();
    // Whether the source holds the effect directly (a 3-D effect by either of its keys); another
    // value raises InvalidOperationException "Unexpected TextDmlEffect.".
    [[nodiscard]] bool HasDmlEffect(TextDmlEffect effect) const;

    // The East Asian font name, a theme font reference resolved as for the other scripts.
    [[nodiscard]] String NameFarEast() const;
    // The theme family of the East Asian font, None for a plain name.
    [[nodiscard]] Themes::ThemeFont ThemeFontFarEast() const;
    [[nodiscard]] int32_t LocaleIdFarEast() const;
    // The run's hint: Other (none), FarEast or ComplexScript.
    [[nodiscard]] CharacterCategory CharacterCategoryHint() const;

protected:
    Font(IRunAttrSource* source, Ref<Object> keeper, const Object* owner,
         RunAttrSourceAdapter* adapter) noexcept;

private:
    void SetBool(int32_t key, bool value);
    void SetValue(int32_t key, AttrValue value);
    [[nodiscard]] double GetHalfPoints(int32_t key) const;
    void SetHalfPoints(int32_t key, double value);
    [[nodiscard]] String GetName(int32_t key) const;
    void SetName(int32_t key, const String& value);
    void RemoveDirect(int32_t key);
    [[nodiscard]] Themes::ThemeFont GetThemeFont(int32_t key) const;
    void SetThemeFont(int32_t key, Themes::ThemeFont value, Themes::ThemeFontCore region);
    // The document's revisions view for reads (the main document's for a glossary); Original
    // without document.
    [[nodiscard]] RevisionsView ReadView() const;
    // The document; InvalidOperationException without one.
    [[nodiscard]] DocumentBase& AttachedDocument() const;

    IRunAttrSource* source_;  // not owned; kept alive by keeper_ or the owner when they are set
    Ref<Object> keeper_;
    RunAttrSourceAdapter ownAdapter_;
    RunAttrSourceAdapter* adapter_;  // not owned unless it is &ownAdapter_
};

}  // namespace Quiren::Tarnel
