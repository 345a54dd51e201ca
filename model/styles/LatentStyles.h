// The latent style table of a style sheet: defaults for how built-in styles the document does not
// define are presented, and exceptions for single styles kept in identifier order. The known
// default sets of four application versions fill it; a table equal to none of them is customized.
#pragma once

#include <cstdint>

#include "base/collections/SortedIntegerListGeneric.h"
#include "base/core/Object.h"
#include "model/styles/LatentStyle.h"

namespace Quiren::Tarnel {

class LatentStyles : public Object {
public:
    // Stores the entry under its identifier, replacing one already there.
    void Add(Ref<LatentStyle> style);
    // The entry with that identifier, or null.
    [[nodiscard]] LatentStyle* Item(StyleIdentifier styleIdentifier) const;
    // The entry at that position in identifier order. ArgumentOutOfRangeException ("index").
    [[nodiscard]] LatentStyle* Item(int32_t index) const;
    [[nodiscard]] int32_t Count() const noexcept { return entries_->Count(); }

    [[nodiscard]] int32_t DefaultUIPriority() const noexcept { return defaultUIPriority_; }
    void SetDefaultUIPriority(int32_t value) noexcept { defaultUIPriority_ = value; }
    [[nodiscard]] int32_t KnownStylesCount() const noexcept { return knownStylesCount_; }
    void SetKnownStylesCount(int32_t value) noexcept { knownStylesCount_ = value; }
    [[nodiscard]] bool DefaultLockedState() const noexcept { return defaultLockedState_; }
    void SetDefaultLockedState(bool value) noexcept { defaultLockedState_ = value; }
    [[nodiscard]] bool DefaultQuickFormat() const noexcept { return defaultQuickFormat_; }
    void SetDefaultQuickFormat(bool value) noexcept { defaultQuickFormat_ = value; }
    [[nodiscard]] bool DefaultSemiHidden() const noexcept { return defaultSemiHidden_; }
    void SetDefaultSemiHidden(bool value) noexcept { defaultSemiHidden_ = value; }
    [[nodiscard]] bool DefaultUnhideWhenUsed() const noexcept { return defaultUnhideWhenUsed_; }
    void SetDefaultUnhideWhenUsed(bool value) noexcept { defaultUnhideWhenUsed_ = value; }

    // The settings and a copy of every entry.
    [[nodiscard]] Ref<LatentStyles> Clone() const;
    // Equal entries position by position; identifiers and settings play no part.
    [[nodiscard]] bool Equals(const Object* other) const override;
    [[nodiscard]] int32_t GetHashCode() const override;
    // The entry presents the style as the table's defaults do.
    [[nodiscard]] bool EqualsDefault(const LatentStyle& style) const noexcept;

    // Empty the entries and fill them with a known set; the 2003 set also resets the default
    // priority, hidden and unhide settings to zero and false.
    void InitToWord2003Default();
    void InitToWord2007Default();
    void InitToWord2013Default();
    void InitToWord2019Default();
    [[nodiscard]] bool IsWord2003Default() const;
    [[nodiscard]] bool IsWord2007Default() const;
    [[nodiscard]] bool IsWord2013Default() const;
    [[nodiscard]] bool IsWord2019Default() const;
    // Equal to none of the known sets.
    [[nodiscard]] bool IsCustomized() const;

    // An entry that is never locked.
    void AddDefault(StyleIdentifier styleIdentifier, int32_t priority, bool semiHidden, bool unhideWhenUsed,
                    bool quickStyle);
    // The entries shared by every known set (identifiers 156-266).
    void AddCommonDefaults();

private:
    template <typename Init>
    [[nodiscard]] bool EqualsSet(Init init) const;

    Ref<Collections::Generic::SortedIntegerListGeneric<Ref<LatentStyle>>> entries_ =
        MakeRef<Collections::Generic::SortedIntegerListGeneric<Ref<LatentStyle>>>();
    int32_t defaultUIPriority_ = 99;
    int32_t knownStylesCount_ = 267;
    bool defaultLockedState_ = false;
    bool defaultQuickFormat_ = false;
    bool defaultSemiHidden_ = true;
    bool defaultUnhideWhenUsed_ = true;
};

}  // namespace Quiren::Tarnel
