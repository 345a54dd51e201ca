// The per-type settings of a content control: one object of this family belongs to each control
// and its class fixes the control's SdtType. The small classes of the family live together here;
// each holds plain values and clones into an independent copy.
#pragma once

#include <cstdint>

#include "base/core/DateTime.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/markup/SdtCalendarType.h"
#include "model/markup/SdtDateStorageFormat.h"
#include "model/markup/SdtListItem.h"
#include "model/markup/SdtType.h"

namespace Quiren::Tarnel::Markup {

class SdtControlProperties : public Object {
public:
    [[nodiscard]] virtual SdtType Type() const = 0;
    [[nodiscard]] virtual Ref<SdtControlProperties> Clone() const = 0;

protected:
    SdtControlProperties() = default;
    // Lets each class clone itself through its copy constructor.
    SdtControlProperties(const SdtControlProperties&) : Object() {}
};

// The properties of a type that carries no settings of its own.
template <SdtType kType>
class SdtPlainControlProperties final : public SdtControlProperties {
public:
    [[nodiscard]] SdtType Type() const override { return kType; }
    [[nodiscard]] Ref<SdtControlProperties> Clone() const override {
        return MakeRef<SdtPlainControlProperties>();
    }
};

// What a new control carries until a type is known.
using SdtEmpty = SdtPlainControlProperties<SdtType::None>;
using SdtBibliography = SdtPlainControlProperties<SdtType::Bibliography>;
using SdtCitation = SdtPlainControlProperties<SdtType::Citation>;
using SdtEquation = SdtPlainControlProperties<SdtType::Equation>;
using SdtGroup = SdtPlainControlProperties<SdtType::Group>;
using SdtPicture = SdtPlainControlProperties<SdtType::Picture>;
using SdtRepeatingSectionItem = SdtPlainControlProperties<SdtType::RepeatingSectionItem>;
using SdtEntityPicker = SdtPlainControlProperties<SdtType::EntityPicker>;

// A drop-down list or combo box: its items, never null.
class SdtDropDownListBase : public SdtControlProperties {
public:
    [[nodiscard]] SdtListItemCollection* ListItems() const noexcept { return listItems_.Get(); }

protected:
    SdtDropDownListBase() : listItems_(MakeRef<SdtListItemCollection>()) {}
    SdtDropDownListBase(const SdtDropDownListBase&) = delete;
    void CopyItemsFrom(const SdtDropDownListBase& other) { listItems_ = other.listItems_->Clone(); }

private:
    Ref<SdtListItemCollection> listItems_;
};

class SdtDropDownList final : public SdtDropDownListBase {
public:
    [[nodiscard]] SdtType Type() const override { return SdtType::DropDownList; }
    [[nodiscard]] Ref<SdtControlProperties> Clone() const override;
};

class SdtComboBox final : public SdtDropDownListBase {
public:
    [[nodiscard]] SdtType Type() const override { return SdtType::ComboBox; }
    [[nodiscard]] Ref<SdtControlProperties> Clone() const override;
};

class SdtDate final : public SdtControlProperties {
public:
    [[nodiscard]] SdtType Type() const override { return SdtType::Date; }
    [[nodiscard]] Ref<SdtControlProperties> Clone() const override { return MakeRef<SdtDate>(*this); }

    // DateTime::MinValue() when none is set.
    [[nodiscard]] DateTime FullDate() const noexcept { return fullDate_; }
    // A different date marks the shown content as out of date.
    void SetFullDate(DateTime value) noexcept {
        if (value != fullDate_)
            needToUpdateContent_ = true;
        fullDate_ = value;
    }
    [[nodiscard]] bool HasFullDate() const noexcept { return fullDate_ != DateTime::MinValue(); }
    [[nodiscard]] const String& DateFormat() const noexcept { return dateFormat_; }
    // Null counts as empty; a different format marks the shown content as out of date.
    void SetDateFormat(const String& value) {
        const String format = value.IsNull() ? String(u"") : value;
        if (format != dateFormat_)
            needToUpdateContent_ = true;
        dateFormat_ = format;
    }
    // -1 for none; a different locale marks the shown content as out of date.
    [[nodiscard]] int32_t Lid() const noexcept { return lid_; }
    void SetLid(int32_t value) noexcept {
        if (value != lid_)
            needToUpdateContent_ = true;
        lid_ = value;
    }
    [[nodiscard]] SdtDateStorageFormat StoreMappedDataAs() const noexcept { return storeMappedDataAs_; }
    void SetStoreMappedDataAs(SdtDateStorageFormat value) noexcept { storeMappedDataAs_ = value; }
    [[nodiscard]] SdtCalendarType CalendarType() const noexcept { return calendarType_; }
    void SetCalendarType(SdtCalendarType value) noexcept { calendarType_ = value; }
    [[nodiscard]] bool NeedToUpdateContent() const noexcept { return needToUpdateContent_; }
    void SetNeedToUpdateContent(bool value) noexcept { needToUpdateContent_ = value; }

private:
    DateTime fullDate_ = DateTime::MinValue();
    String dateFormat_ = u"";
    int32_t lid_ = -1;
    SdtDateStorageFormat storeMappedDataAs_ = SdtDateStorageFormat::DateTime;
    SdtCalendarType calendarType_ = SdtCalendarType::Gregorian;
    bool needToUpdateContent_ = false;
};

// A building-block gallery or document-part object: the category and gallery it offers.
class SdtDocPart : public SdtControlProperties {
public:
    [[nodiscard]] const String& BuildingBlockCategory() const noexcept { return category_; }
    void SetBuildingBlockCategory(const String& value) { category_ = value.IsNull() ? String(u"") : value; }
    // The gallery text as read.
    [[nodiscard]] const String& BuildingBlockType() const noexcept { return gallery_; }
    void SetBuildingBlockType(const String& value) { gallery_ = value.IsNull() ? String(u"") : value; }
    [[nodiscard]] bool IsUnique() const noexcept { return isUnique_; }
    void SetIsUnique(bool value) noexcept { isUnique_ = value; }

private:
    String category_ = u"";
    String gallery_ = u"";
    bool isUnique_ = false;
};

class SdtBuildingBlockGallery final : public SdtDocPart {
public:
    [[nodiscard]] SdtType Type() const override { return SdtType::BuildingBlockGallery; }
    [[nodiscard]] Ref<SdtControlProperties> Clone() const override {
        return MakeRef<SdtBuildingBlockGallery>(*this);
    }
};

class SdtDocPartObj final : public SdtDocPart {
public:
    [[nodiscard]] SdtType Type() const override { return SdtType::DocPartObj; }
    [[nodiscard]] Ref<SdtControlProperties> Clone() const override { return MakeRef<SdtDocPartObj>(*this); }
};

// Rich or plain text; which one is fixed when it is made.
class SdtText final : public SdtControlProperties {
public:
    explicit SdtText(bool isRichText) noexcept : isRichText_(isRichText) {}
    [[nodiscard]] SdtType Type() const override {
        return isRichText_ ? SdtType::RichText : SdtType::PlainText;
    }
    [[nodiscard]] Ref<SdtControlProperties> Clone() const override { return MakeRef<SdtText>(*this); }
    [[nodiscard]] bool IsMultiline() const noexcept { return isMultiline_; }
    void SetIsMultiline(bool value) noexcept { isMultiline_ = value; }

private:
    bool isRichText_;
    bool isMultiline_ = false;
};

// The symbol a check box shows in one state.
class SdtCheckBoxStateInfo final : public Object {
public:
    static constexpr int32_t kDefaultCheckedCharacter = 0x2612;
    static constexpr int32_t kDefaultUncheckedCharacter = 0x2610;

    SdtCheckBoxStateInfo(const String& fontName, int32_t characterCode)
        : fontName_(fontName), characterCode_(characterCode) {}
    [[nodiscard]] const String& FontName() const noexcept { return fontName_; }
    [[nodiscard]] int32_t CharacterCode() const noexcept { return characterCode_; }
    // The font a state takes when none is given.
    [[nodiscard]] static String DefaultFontName() { return u"MS Gothic"; }

private:
    String fontName_;
    int32_t characterCode_;
};

class SdtCheckBox final : public SdtControlProperties {
public:
    SdtCheckBox()
        : checked_(MakeRef<SdtCheckBoxStateInfo>(SdtCheckBoxStateInfo::DefaultFontName(),
                                                 SdtCheckBoxStateInfo::kDefaultCheckedCharacter)),
          unchecked_(MakeRef<SdtCheckBoxStateInfo>(SdtCheckBoxStateInfo::DefaultFontName(),
                                                   SdtCheckBoxStateInfo::kDefaultUncheckedCharacter)) {}
    [[nodiscard]] SdtType Type() const override { return SdtType::Checkbox; }
    [[nodiscard]] Ref<SdtControlProperties> Clone() const override { return MakeRef<SdtCheckBox>(*this); }
    [[nodiscard]] bool Checked() const noexcept { return isChecked_; }
    void SetChecked(bool value) noexcept { isChecked_ = value; }
    // Never null; the states are immutable, so copies share them.
    [[nodiscard]] SdtCheckBoxStateInfo* CheckedStateInfo() const noexcept { return checked_.Get(); }
    void SetCheckedStateInfo(Ref<SdtCheckBoxStateInfo> value) noexcept {
        if (value)
            checked_ = std::move(value);
    }
    [[nodiscard]] SdtCheckBoxStateInfo* UncheckedStateInfo() const noexcept { return unchecked_.Get(); }
    void SetUncheckedStateInfo(Ref<SdtCheckBoxStateInfo> value) noexcept {
        if (value)
            unchecked_ = std::move(value);
    }

private:
    bool isChecked_ = false;
    Ref<SdtCheckBoxStateInfo> checked_;
    Ref<SdtCheckBoxStateInfo> unchecked_;
};

class SdtRepeatingSection final : public SdtControlProperties {
public:
    [[nodiscard]] SdtType Type() const override { return SdtType::RepeatingSection; }
    [[nodiscard]] Ref<SdtControlProperties> Clone() const override {
        return MakeRef<SdtRepeatingSection>(*this);
    }
    [[nodiscard]] const String& SectionTitle() const noexcept { return sectionTitle_; }
    void SetSectionTitle(const String& value) { sectionTitle_ = value.IsNull() ? String(u"") : value; }
    [[nodiscard]] bool DoNotAllowInsertDeleteSection() const noexcept { return doNotAllowInsertDelete_; }
    void SetDoNotAllowInsertDeleteSection(bool value) noexcept { doNotAllowInsertDelete_ = value; }

private:
    String sectionTitle_ = u"";
    bool doNotAllowInsertDelete_ = false;
};

}  // namespace Quiren::Tarnel::Markup
