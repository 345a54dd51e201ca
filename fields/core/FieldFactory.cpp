#include "fields/core/FieldFactory.h"

#include <array>
#include <atomic>

#include "base/core/Exceptions.h"
#include "fields/core/Field.h"
#include "fields/core/FieldUnknown.h"

namespace Quiren::Tarnel::Fields {

namespace {

// One slot per member: the members run densely from 0 to 95, four lie far above.
constexpr size_t kSlotCount = 100;

int32_t SlotOf(FieldType fieldType) noexcept {
    const auto value = static_cast<int32_t>(fieldType);
    if (!Enum::IsDefined(fieldType))
        return -1;
    switch (fieldType) {
        case FieldType::FieldCitation:
            return 96;
        case FieldType::FieldDisplayBarcode:
            return 97;
        case FieldType::FieldMergeBarcode:
            return 98;
        case FieldType::FieldBibliography:
            return 99;
        default:
            return value;
    }
}

// Atomic slots: a worker thread's module start-up registers again while other threads read.
std::array<std::atomic<FieldFactory::Creator>, kSlotCount>& Creators() {
    static std::array<std::atomic<FieldFactory::Creator>, kSlotCount> creators{};
    return creators;
}

}  // namespace

void FieldFactory::Register(FieldType fieldType, Creator creator) noexcept {
    const int32_t slot = SlotOf(fieldType);
    if (slot >= 0)
        Creators()[static_cast<size_t>(slot)].store(creator, std::memory_order_release);
}

Ref<Field> FieldFactory::CreateField(FieldType fieldType) {
    switch (fieldType) {
        case FieldType::FieldNone:
        case FieldType::FieldRefNoKeyword:
            return MakeRef<FieldUnknown>();
        case FieldType::FieldCannotParse:
            throw NotSupportedException(u"Should not reach this line.");
        default:
            break;
    }
    const int32_t slot = SlotOf(fieldType);
    if (slot < 0)
        throw ArgumentOutOfRangeException(u"fieldType");
    if (Creator creator = Creators()[static_cast<size_t>(slot)].load(std::memory_order_acquire))
        return creator();
    return MakeRef<Field>();
}

Ref<Field> FieldFactory::CreateField(FieldStart* start, FieldSeparator* separator, FieldEnd* end) {
    Ref<Field> field = CreateField(start ? start->FieldType() : FieldType::FieldNone);
    field->Initialize(start, separator, end);
    return field;
}

Ref<Field> FieldFactory::CreateField(const FieldBundle& bundle) {
    return CreateField(bundle.Start(), bundle.Separator(), bundle.End());
}

}  // namespace Quiren::Tarnel::Fields
