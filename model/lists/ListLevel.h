// One level of a list definition: how the label of a paragraph at that level is numbered,
// formatted and indented.
//
// A level belongs to one document (a raw pointer: the document owns the list table that holds the
// level). A level view (CreateView) reads and writes every level datum through its target level
// and inherits the label's run attributes from a paragraph or style; paragraph list formatting
// hands such views out. A view is owned by the facade that caches it and forwards its reference
// count there (OwnedObject), so a handle to it keeps the paragraph alive.
//
// Bad input: the public setters refuse invalid values with the argument errors below; the Safe
// setters used by readers ignore them silently.
#pragma once

#include <cstdint>
#include <unordered_set>

#include "base/core/OwnedObject.h"
#include "base/core/String.h"
#include "model/formatting/CharacterCategory.h"
#include "model/formatting/IRunAttrSource.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/lists/ListEnums.h"
#include "model/numbering/NumberStyle.h"

namespace Quiren::Tarnel {
class DocumentBase;
class Font;
class Node;
class Style;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Lists {

class ListLevel : public OwnedObject, public IRunAttrSource {
public:
    static constexpr int32_t kMaxStartAt = 32767;
    // A number format holds fewer than this many code units.
    static constexpr int32_t kNumberFormatLengthLimit = 32;
    static constexpr int32_t kMaxLevelNumber = 8;
    static constexpr int32_t kMaxLegacySpace = 31680;
    static constexpr int32_t kNoStyleIstd = 0x2FFF;
    static constexpr char16_t kSymbolBullet = u'\xF0B7';

    // A level of `document` with the defaults; a level number outside 0-8 becomes 0, while
    // RestartAfterLevel is still the given number minus 1.
    static Ref<ListLevel> Create(DocumentBase* document, int32_t levelNumber);
    // A view over `target` inheriting run attributes from `source` (may be null); owned by
    // `owner` (may be null for a free view).
    static ListLevel* CreateView(ListLevel* target, IRunAttrSource* source, const Object* owner);
    ~ListLevel() override;

    [[nodiscard]] DocumentBase* Document() const noexcept { return document_; }
    void SetDocument(DocumentBase* document) noexcept { document_ = document; }
    // The level whose data this object reads and writes: the target of a view, else itself.
    [[nodiscard]] ListLevel* GetInstance() const noexcept {
        return target_ ? target_.Get() : const_cast<ListLevel*>(this);
    }
    [[nodiscard]] ListLevel* TargetLevel() const noexcept { return target_.Get(); }
    [[nodiscard]] IRunAttrSource* InheritedRunAttrSource() const noexcept { return source_; }
    // A view whose owner lets it go stops inheriting and reaching the document (a caller may
    // still hold it).
    void DetachView() noexcept {
        source_ = nullptr;
        document_ = nullptr;
    }

    // Public properties. StartAt: 0-32767, else ArgumentOutOfRangeException ("value").
    [[nodiscard]] int32_t StartAt() const noexcept { return GetInstance()->startAt_; }
    void SetStartAt(int32_t value);
    void SetStartAtSafe(int32_t value) noexcept;
    // Any style other than Custom also clears the stored custom format.
    [[nodiscard]] Tarnel::NumberStyle NumberStyle() const noexcept { return GetInstance()->numberStyle_; }
    void SetNumberStyle(Tarnel::NumberStyle value);
    // The stored custom format while the style is Custom, else "".
    [[nodiscard]] String CustomNumberStyle() const;
    // A non-empty value makes the style Custom; the value is stored in every case.
    void SetCustomNumberStyle(const String& value);
    [[nodiscard]] String CustomNumberStyleFormat() const { return CustomNumberStyle(); }
    // Null: ArgumentNullException ("CustomNumberStyleFormat").
    void SetCustomNumberStyleFormat(const String& value);
    [[nodiscard]] const String& NumberFormat() const noexcept { return GetInstance()->numberFormat_; }
    // Null, 32 or more code units, or U+FFFF: ArgumentException whose message is "value".
    void SetNumberFormat(const String& value);
    void SetNumberFormatSafe(const String& value);
    [[nodiscard]] ListLevelAlignment Alignment() const noexcept { return GetInstance()->alignment_; }
    void SetAlignment(ListLevelAlignment value) noexcept { GetInstance()->alignment_ = value; }
    [[nodiscard]] bool IsLegal() const noexcept { return GetInstance()->isLegal_; }
    void SetIsLegal(bool value) noexcept { GetInstance()->isLegal_ = value; }
    // -1 to 8, else ArgumentOutOfRangeException ("value").
    [[nodiscard]] int32_t RestartAfterLevel() const noexcept { return GetInstance()->restartAfterLevel_; }
    void SetRestartAfterLevel(int32_t value);
    void SetRestartAfterLevelSafe(int32_t value) noexcept;
    [[nodiscard]] ListTrailingCharacter TrailingCharacter() const noexcept {
        return GetInstance()->trailingCharacter_;
    }
    void SetTrailingCharacter(ListTrailingCharacter value) noexcept {
        GetInstance()->trailingCharacter_ = value;
    }
    // Points: the first direct tab stop; the effective left plus first-line indent; the left indent.
    [[nodiscard]] double TabPosition() const;
    void SetTabPosition(double value);
    [[nodiscard]] double NumberPosition() const;
    void SetNumberPosition(double value);
    [[nodiscard]] double TextPosition() const;
    void SetTextPosition(double value);
    // The linked paragraph style, or null. Setting a style that is not a paragraph style or belongs
    // to another document raises ArgumentException.
    [[nodiscard]] Style* LinkedStyle() const;
    void SetLinkedStyle(Style* value);
    // The label's font facade over this level, created once.
    [[nodiscard]] Tarnel::Font* Font();
    // The picture bullet's image data object (the shape itself until the shape model), or null.
    [[nodiscard]] Node* PictureBullet() const;
    [[nodiscard]] bool HasPictureBullet() const { return PictureBullet() != nullptr; }
    // A placeholder picture bullet made by the registered factory.
    void CreatePictureBullet();
    // Back to a "Symbol" bullet; nothing without a picture bullet.
    void DeletePictureBullet();
    // U+0000-U+0008 placeholders; U+FFFF invalid.
    [[nodiscard]] static String GetEffectiveValue(int32_t index, Tarnel::NumberStyle numberStyle,
                                                  const String& customNumberStyleFormat);

    // Internal data.
    [[nodiscard]] Tarnel::ParaPr* ParaPr() const noexcept { return GetInstance()->paraPr_.Get(); }
    void SetParaPr(Ref<Tarnel::ParaPr> value) noexcept { GetInstance()->paraPr_ = std::move(value); }
    [[nodiscard]] Tarnel::RunPr* RunPr() const noexcept { return GetInstance()->runPr_.Get(); }
    void SetRunPr(Ref<Tarnel::RunPr> value) noexcept { GetInstance()->runPr_ = std::move(value); }
    [[nodiscard]] int32_t ParaStyleIstd() const noexcept { return GetInstance()->paraStyleIstd_; }
    void SetParaStyleIstd(int32_t value) noexcept { GetInstance()->paraStyleIstd_ = value; }
    [[nodiscard]] int32_t PictureBulletId() const noexcept { return GetInstance()->pictureBulletId_; }
    void SetPictureBulletId(int32_t value) noexcept { GetInstance()->pictureBulletId_ = value; }
    [[nodiscard]] int32_t LevelNumber() const noexcept { return GetInstance()->levelNumber_; }
    void SetLevelNumber(int32_t value) noexcept { GetInstance()->levelNumber_ = MakeLevelNumberValid(value); }
    [[nodiscard]] bool IsRestartAfterLevelCustom() const noexcept {
        return LevelNumber() != RestartAfterLevel() + 1;
    }
    [[nodiscard]] bool Legacy() const noexcept { return GetInstance()->legacy_; }
    void SetLegacy(bool value) noexcept { GetInstance()->legacy_ = value; }
    [[nodiscard]] bool LegacyPrev() const noexcept { return GetInstance()->legacyPrev_; }
    void SetLegacyPrev(bool value) noexcept { GetInstance()->legacyPrev_ = value; }
    [[nodiscard]] bool LegacyPrevSpace() const noexcept { return GetInstance()->legacyPrevSpace_; }
    void SetLegacyPrevSpace(bool value) noexcept { GetInstance()->legacyPrevSpace_ = value; }
    [[nodiscard]] int32_t LegacySpace() const noexcept { return GetInstance()->legacySpace_; }
    void SetLegacySpace(int32_t value) noexcept { GetInstance()->legacySpace_ = value; }
    [[nodiscard]] int32_t LegacyIndent() const noexcept { return GetInstance()->legacyIndent_; }
    void SetLegacyIndent(int32_t value) noexcept { GetInstance()->legacyIndent_ = value; }
    // Flags of the object itself (not of the target).
    [[nodiscard]] bool IsTentative() const noexcept { return isTentative_; }
    void SetIsTentative(bool value) noexcept { isTentative_ = value; }
    [[nodiscard]] bool IsNumberFormatExplicit() const noexcept { return isNumberFormatExplicit_; }
    void SetIsNumberFormatExplicit(bool value) noexcept { isNumberFormatExplicit_ = value; }
    [[nodiscard]] bool IsStartAtExplicit() const noexcept { return isStartAtExplicit_; }
    void SetIsStartAtExplicit(bool value) noexcept { isStartAtExplicit_ = value; }
    [[nodiscard]] CharacterCategory LabelCharacterCategory() const noexcept;

    // A copy for `document`: own deep copies of both attribute collections, no font facade.
    [[nodiscard]] Ref<ListLevel> Clone(DocumentBase* document) const;
    // Structural equality (StartAt, the custom format, legacy fields and the three flags aside).
    [[nodiscard]] bool GenericEquals(const ListLevel* other) const;
    [[nodiscard]] bool EqualsCore(const ListLevel* other) const;
    // Null is never equal.
    [[nodiscard]] bool Equals(const ListLevel* other) const { return EqualsCore(other); }
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override;

    // Validity tests (all ranges inclusive).
    [[nodiscard]] static bool IsStartAtValid(int32_t value) noexcept {
        return value >= 0 && value <= kMaxStartAt;
    }
    [[nodiscard]] static bool IsRestartAfterLevelValid(int32_t value) noexcept {
        return value >= -1 && value <= kMaxLevelNumber;
    }
    [[nodiscard]] static bool IsLevelNumberValid(int32_t value) noexcept {
        return value >= 0 && value <= kMaxLevelNumber;
    }
    [[nodiscard]] static int32_t MakeLevelNumberValid(int32_t value) noexcept {
        return IsLevelNumberValid(value) ? value : 0;
    }
    [[nodiscard]] static bool IsNumberStyleValid(int32_t value) noexcept {
        return (value >= 0 && value <= 59) || value == 255 || value == 65280;
    }
    [[nodiscard]] static bool IsAlignmentValid(int32_t value) noexcept { return value >= 0 && value <= 2; }
    [[nodiscard]] static bool IsTrailingCharacterValid(int32_t value) noexcept {
        return value >= 0 && value <= 2;
    }
    [[nodiscard]] static bool IsLegacySpaceValid(int32_t value) noexcept {
        return value >= -kMaxLegacySpace && value <= kMaxLegacySpace;
    }
    [[nodiscard]] static bool IsNumberFormatLengthValid(const String& value) noexcept {
        return !value.IsNull() && value.Length() < kNumberFormatLengthLimit;
    }
    [[nodiscard]] static bool IsNumberFormatCharsValid(const String& value) noexcept;
    [[nodiscard]] static bool IsNumberFormatValid(const String& value) noexcept {
        return IsNumberFormatLengthValid(value) && IsNumberFormatCharsValid(value);
    }
    [[nodiscard]] static bool IsPlaceholder(char16_t c) noexcept { return c < 9; }
    // Every placeholder names `levelNumber` or a lower level.
    [[nodiscard]] static bool IsPlaceholderValid(const String& format, int32_t levelNumber) noexcept;

    // IRunAttrSource: the level's own RunPr; inheritance from the view's source, except bold and
    // italic of a bullet, which come from the static defaults like every key without a source.
    [[nodiscard]] AttrValue GetDirectRunAttr(int32_t key) const override;
    [[nodiscard]] AttrValue GetDirectRunAttr(int32_t key, RevisionsView view) const override;
    [[nodiscard]] AttrValue FetchInheritedRunAttr(int32_t key) const override;
    void SetRunAttr(int32_t key, AttrValue value) override;
    void RemoveRunAttr(int32_t key) override;
    void ClearRunAttrs() override;

private:
    ListLevel(DocumentBase* document, int32_t levelNumber, const Object* owner);

    DocumentBase* document_ = nullptr;  // not owned: the document owns the list table
    String customNumberStyleFormat_ = String(u"");
    String numberFormat_ = String(u"");
    Ref<Tarnel::ParaPr> paraPr_;
    Ref<Tarnel::RunPr> runPr_;
    Tarnel::Font* font_ = nullptr;      // owned facade (OwnedObject::Disown)
    IRunAttrSource* source_ = nullptr;  // not owned: the paragraph or style that owns the view
    Ref<ListLevel> target_;
    int32_t levelNumber_ = 0;
    int32_t startAt_ = 1;
    Tarnel::NumberStyle numberStyle_ = Tarnel::NumberStyle::Arabic;
    ListLevelAlignment alignment_ = ListLevelAlignment::Left;
    int32_t restartAfterLevel_ = -1;
    ListTrailingCharacter trailingCharacter_ = ListTrailingCharacter::Tab;
    int32_t pictureBulletId_ = -1;
    int32_t legacySpace_ = 0;
    int32_t legacyIndent_ = 0;
    int32_t paraStyleIstd_ = kNoStyleIstd;
    bool isTentative_ = false;
    bool isNumberFormatExplicit_ = false;
    bool isStartAtExplicit_ = true;
    bool isLegal_ = false;
    bool legacy_ = false;
    bool legacyPrevSpace_ = false;
    bool legacyPrev_ = false;
};

}  // namespace Quiren::Tarnel::Lists
