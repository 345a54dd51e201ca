#include "model/styles/LatentStyles.h"

#include <span>

namespace Quiren::Tarnel {

namespace {

// A run of consecutive identifiers sharing flags; with `rising` the priority grows by one per
// identifier.
struct Run {
    int32_t first;
    int32_t last;
    int32_t priority;
    bool rising;
    uint8_t flags;
};

constexpr uint8_t Q = 1;  // quick style
constexpr uint8_t H = 2;  // semi-hidden
constexpr uint8_t U = 4;  // unhide when used

constexpr Run kCommon[] = {
    {156, 156, 99, false, H}, {157, 157, 1, false, Q},      {158, 171, 60, true, 0},
    {172, 177, 60, true, 0},  {178, 178, 99, false, H},     {179, 179, 34, false, Q},
    {180, 181, 29, true, Q},  {182, 189, 66, true, 0},      {190, 203, 60, true, 0},
    {204, 217, 60, true, 0},  {218, 231, 60, true, 0},      {232, 245, 60, true, 0},
    {246, 259, 60, true, 0},  {260, 260, 19, false, Q},     {261, 261, 21, false, Q},
    {262, 264, 31, true, Q},  {265, 265, 37, false, H | U}, {266, 266, 39, false, H | U | Q},
};

constexpr Run k2003[] = {
    {0, 1, 0, false, Q},   {2, 9, 0, false, H | U | Q}, {34, 34, 0, false, H | U | Q},
    {62, 62, 0, false, Q}, {74, 74, 0, false, Q},       {87, 88, 0, false, Q},
};

constexpr Run k2007[] = {
    {0, 0, 0, false, Q},
    {1, 1, 9, false, Q},
    {2, 9, 9, false, H | U | Q},
    {19, 27, 39, false, H | U},
    {34, 34, 35, false, H | U | Q},
    {62, 62, 10, false, Q},
    {65, 65, 1, false, H | U},
    {74, 74, 11, false, Q},
    {87, 87, 22, false, Q},
    {88, 88, 20, false, Q},
    {154, 154, 59, false, 0},
};

// Consecutive identifiers 0-240: only the order of the values matters when tables compare.
constexpr Run k2013[] = {
    {0, 0, 0, false, Q},
    {1, 1, 9, false, Q},
    {2, 9, 9, false, H | U | Q},
    {10, 18, 39, false, H | U},
    {19, 19, 35, false, H | U | Q},
    {20, 20, 10, false, Q},
    {21, 21, 1, false, H | U},
    {22, 22, 11, false, Q},
    {23, 23, 22, false, Q},
    {24, 24, 20, false, Q},
    {25, 25, 39, false, 0},
    {26, 26, 99, false, H},
    {27, 27, 1, false, Q},
    {28, 41, 60, true, H | U},
    {42, 47, 60, true, H | U},
    {48, 48, 99, false, H},
    {49, 49, 34, false, Q},
    {50, 51, 29, true, Q},
    {52, 59, 66, true, H | U},
    {60, 73, 60, true, H | U},
    {74, 87, 60, true, H | U},
    {88, 101, 60, true, H | U},
    {102, 115, 60, true, H | U},
    {116, 129, 60, true, H | U},
    {130, 130, 19, false, Q},
    {131, 131, 21, false, Q},
    {132, 134, 31, true, Q},
    {135, 135, 37, false, H | U},
    {136, 136, 39, false, H | U | Q},
    {137, 141, 41, true, 0},
    {142, 142, 40, false, 0},
};
constexpr int32_t k2013GridFirst = 143;
constexpr int32_t k2013GridRuns = 14;
constexpr int32_t k2013GridRunLength = 7;
constexpr int32_t k2013GridPriority = 46;
// The 2019 set lists every identifier up to this one before the common entries.
constexpr int32_t k2019LastListed = 155;

void AddRuns(LatentStyles& table, std::span<const Run> runs) {
    for (const Run& run : runs) {
        for (int32_t sti = run.first; sti <= run.last; ++sti) {
            int32_t priority = run.rising ? run.priority + (sti - run.first) : run.priority;
            table.AddDefault(static_cast<StyleIdentifier>(sti), priority, (run.flags & H) != 0,
                             (run.flags & U) != 0, (run.flags & Q) != 0);
        }
    }
}

}  // namespace

void LatentStyles::Add(Ref<LatentStyle> style) {
    int32_t key = static_cast<int32_t>(style->StyleIdentifier());
    entries_->SetItem(key, std::move(style));
}

LatentStyle* LatentStyles::Item(StyleIdentifier styleIdentifier) const {
    return entries_->Item(static_cast<int32_t>(styleIdentifier)).Get();
}

LatentStyle* LatentStyles::Item(int32_t index) const {
    return entries_->GetByIndex(index).Get();
}

Ref<LatentStyles> LatentStyles::Clone() const {
    auto copy = MakeRef<LatentStyles>();
    copy->defaultUIPriority_ = defaultUIPriority_;
    copy->knownStylesCount_ = knownStylesCount_;
    copy->defaultLockedState_ = defaultLockedState_;
    copy->defaultQuickFormat_ = defaultQuickFormat_;
    copy->defaultSemiHidden_ = defaultSemiHidden_;
    copy->defaultUnhideWhenUsed_ = defaultUnhideWhenUsed_;
    for (int32_t i = 0; i < Count(); ++i)
        copy->entries_->Append(entries_->GetKey(i), entries_->GetByIndex(i)->Clone());
    return copy;
}

bool LatentStyles::Equals(const Object* other) const {
    const auto* that = dynamic_cast<const LatentStyles*>(other);
    if (!that || that->Count() != Count())
        return false;
    for (int32_t i = 0; i < Count(); ++i)
        if (!Item(i)->Equals(that->Item(i)))
            return false;
    return true;
}

int32_t LatentStyles::GetHashCode() const {
    uint32_t h = static_cast<uint32_t>(Count());
    for (int32_t i = 0; i < Count(); ++i)
        h = (h * 397u) ^ static_cast<uint32_t>(Item(i)->GetHashCode());
    return static_cast<int32_t>(h);
}

bool LatentStyles::EqualsDefault(const LatentStyle& style) const noexcept {
    return style.Locked() == defaultLockedState_ && style.QuickStyle() == defaultQuickFormat_ &&
           style.SemiHidden() == defaultSemiHidden_ && style.UIPriority() == defaultUIPriority_ &&
           style.UnhideWhenUsed() == defaultUnhideWhenUsed_;
}

void LatentStyles::AddDefault(StyleIdentifier styleIdentifier, int32_t priority, bool semiHidden,
                              bool unhideWhenUsed, bool quickStyle) {
    Add(MakeRef<LatentStyle>(styleIdentifier, false, quickStyle, semiHidden, priority, unhideWhenUsed));
}

void LatentStyles::AddCommonDefaults() {
    AddRuns(*this, kCommon);
}

void LatentStyles::InitToWord2003Default() {
    defaultUIPriority_ = 0;
    defaultSemiHidden_ = false;
    defaultUnhideWhenUsed_ = false;
    entries_->Clear();
    AddRuns(*this, k2003);
    AddCommonDefaults();
}

void LatentStyles::InitToWord2007Default() {
    entries_->Clear();
    AddRuns(*this, k2007);
    AddCommonDefaults();
}

void LatentStyles::InitToWord2013Default() {
    entries_->Clear();
    AddRuns(*this, k2013);
    for (int32_t run = 0; run < k2013GridRuns; ++run) {
        int32_t first = k2013GridFirst + run * k2013GridRunLength;
        const Run grid[] = {{first, first + k2013GridRunLength - 1, k2013GridPriority, true, 0}};
        AddRuns(*this, grid);
    }
}

void LatentStyles::InitToWord2019Default() {
    entries_->Clear();
    for (int32_t sti = 0; sti <= k2019LastListed; ++sti)
        AddDefault(static_cast<StyleIdentifier>(sti), 0, false, false, false);
    AddRuns(*this, k2003);
    AddCommonDefaults();
}

template <typename Init>
bool LatentStyles::EqualsSet(Init init) const {
    auto known = MakeRef<LatentStyles>();
    ((*known).*init)();
    return Equals(known.Get());
}

bool LatentStyles::IsWord2003Default() const {
    return EqualsSet(&LatentStyles::InitToWord2003Default);
}

bool LatentStyles::IsWord2007Default() const {
    return EqualsSet(&LatentStyles::InitToWord2007Default);
}

bool LatentStyles::IsWord2013Default() const {
    return EqualsSet(&LatentStyles::InitToWord2013Default);
}

bool LatentStyles::IsWord2019Default() const {
    return EqualsSet(&LatentStyles::InitToWord2019Default);
}

bool LatentStyles::IsCustomized() const {
    return !IsWord2003Default() && !IsWord2007Default() && !IsWord2013Default() && !IsWord2019Default();
}

}  // namespace Quiren::Tarnel
