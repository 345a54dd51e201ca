// One tab stop of a paragraph: a position (kept in twips, shown in points), an alignment and a
// leader, plus what the binary format and the list code carry along. A small mutable value;
// changing a tab that sits in a collection does not move it there nor notify the collection.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "model/formatting/TabAlignment.h"

namespace Quiren::Tarnel {

class TabStop final : public Object {
public:
    // Position 0, Left, no leader.
    TabStop() noexcept = default;
    // The position in points is stored as the nearest twip (halves to even).
    explicit TabStop(double position) : TabStop(position, TabAlignment::Left, TabLeader::None) {}
    TabStop(double position, TabAlignment alignment, TabLeader leader);
    // A tab whose position is already in twips.
    static Ref<TabStop> FromTwips(int32_t positionTwips, TabAlignment alignment, TabLeader leader);
    // The tab of a legacy list label: alignment List, no leader.
    static Ref<TabStop> CreateLegacyTabStop(double position, int32_t trailingCharacter);

    // Points.
    [[nodiscard]] double Position() const noexcept { return positionTwips_ / 20.0; }
    [[nodiscard]] int32_t PositionTwips() const noexcept { return positionTwips_; }
    void SetPositionTwips(int32_t value) noexcept { positionTwips_ = value; }
    [[nodiscard]] TabAlignment Alignment() const noexcept { return alignment_; }
    void SetAlignment(TabAlignment value) noexcept { alignment_ = value; }
    [[nodiscard]] TabLeader Leader() const noexcept { return leader_; }
    void SetLeader(TabLeader value) noexcept { leader_ = value; }
    [[nodiscard]] bool IsClear() const noexcept { return alignment_ == TabAlignment::Clear; }
    // The tolerance of a clearing tab as the binary format records it; 0 otherwise.
    [[nodiscard]] int32_t ToleranceTwips() const noexcept { return toleranceTwips_; }
    void SetToleranceTwips(int32_t value) noexcept { toleranceTwips_ = value; }
    // A flag of the binary format's tab record, carried through.
    [[nodiscard]] bool Undocumented40() const noexcept { return undocumented40_; }
    void SetUndocumented40(bool value) noexcept { undocumented40_ = value; }
    [[nodiscard]] bool IsLegacyTab() const noexcept { return isLegacyTab_; }
    void SetIsLegacyTab(bool value) noexcept { isLegacyTab_ = value; }
    [[nodiscard]] int32_t LegacyListTrailingCharacter() const noexcept {
        return legacyListTrailingCharacter_;
    }

    [[nodiscard]] Ref<TabStop> Clone() const;
    // Position, alignment, leader, tolerance and the binary flag; the legacy fields take no part.
    // A null tab is never equal.
    [[nodiscard]] bool Equals(const TabStop* other) const noexcept;
    bool Equals(const Object* other) const override { return Equals(dynamic_cast<const TabStop*>(other)); }
    int32_t GetHashCode() const override;

private:
    int32_t positionTwips_ = 0;
    TabAlignment alignment_ = TabAlignment::Left;
    TabLeader leader_ = TabLeader::None;
    int32_t toleranceTwips_ = 0;
    int32_t legacyListTrailingCharacter_ = 0;
    bool isLegacyTab_ = false;
    bool undocumented40_ = false;
};

}  // namespace Quiren::Tarnel
