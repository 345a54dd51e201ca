#include "model/styles/ConditionalStyleCollection.h"

#include <algorithm>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel {

ConditionalStyleCollection::~ConditionalStyleCollection() {
    for (const Ref<ConditionalStyle>& style : entries_)
        if (style->ParentStyle() == parent_)
            style->SetParentStyle(nullptr);
}

TableStyleOverrideType ConditionalStyleCollection::ConditionalStyleTypeToOverrideType(
    ConditionalStyleType type) noexcept {
    const auto value = static_cast<int32_t>(type);
    return value >= 0 && value <= 11 ? static_cast<TableStyleOverrideType>(value + 1)
                                     : TableStyleOverrideType::None;
}

ConditionalStyle* ConditionalStyleCollection::Item(ConditionalStyleType type) {
    return Item(ConditionalStyleTypeToOverrideType(type));
}

ConditionalStyle* ConditionalStyleCollection::Item(int32_t index) {
    if (index < 0 || index >= kCount)
        throw IndexOutOfRangeException();
    return Item(static_cast<ConditionalStyleType>(index));
}

ConditionalStyle* ConditionalStyleCollection::Item(TableStyleOverrideType type) {
    if (ConditionalStyle* present = Find(type))
        return present;
    entries_.push_back(MakeRef<ConditionalStyle>(type, parent_));
    return entries_.back().Get();
}

ConditionalStyle* ConditionalStyleCollection::Find(TableStyleOverrideType type) const noexcept {
    for (const Ref<ConditionalStyle>& style : entries_)
        if (style->OverrideType() == type)
            return style.Get();
    return nullptr;
}

void ConditionalStyleCollection::ClearFormatting() {
    std::erase_if(entries_, [this](const Ref<ConditionalStyle>& style) {
        const TableStyleOverrideType type = style->OverrideType();
        const bool keep = type == TableStyleOverrideType::None || type == TableStyleOverrideType::WholeTable;
        if (!keep && style->ParentStyle() == parent_)
            style->SetParentStyle(nullptr);
        return !keep;
    });
}

void ConditionalStyleCollection::Add(Ref<ConditionalStyle> style) {
    if (!style)
        throw ArgumentNullException(u"style");
    if (Find(style->OverrideType()))
        throw InvalidOperationException(u"A value with the specified key has already been added.");
    style->SetParentStyle(parent_);
    entries_.push_back(std::move(style));
}

void ConditionalStyleCollection::Clear() {
    for (const Ref<ConditionalStyle>& style : entries_)
        if (style->ParentStyle() == parent_)
            style->SetParentStyle(nullptr);
    entries_.clear();
}

}  // namespace Quiren::Tarnel
