// One parsed switch of a field code: its name as written (backslash included), the nodes of the
// name, and its argument when it takes one.
#pragma once

#include "base/core/Object.h"
#include "fields/core/FieldArgument.h"

namespace Quiren::Tarnel::Fields {

class FieldSwitch final : public Object {
public:
    FieldSwitch(String name, NodeRange range, Ref<FieldArgument> argument)
        : name_(std::move(name)), range_(std::move(range)), argument_(std::move(argument)) {}

    [[nodiscard]] const String& Name() const noexcept { return name_; }
    [[nodiscard]] String InvariantName() const { return name_.ToLowerInvariant(); }
    [[nodiscard]] const NodeRange& Range() const noexcept { return range_; }
    // For the isolation of a code's elements, which re-points ranges into split runs.
    [[nodiscard]] NodeRange& RangeForUpdate() noexcept { return range_; }
    // Null when the switch has none.
    [[nodiscard]] FieldArgument* Argument() const noexcept { return argument_.Get(); }
    [[nodiscard]] bool HasArgument() const noexcept { return argument_ != nullptr; }
    // Ordinal, without regard to case.
    [[nodiscard]] bool HasName(const String& name) const { return name_.EqualsIgnoreCase(name); }
    // The argument's decoded text; null without argument.
    [[nodiscard]] String GetArgumentNormalizedText() const {
        return argument_ ? argument_->GetNormalizedText() : String();
    }
    [[nodiscard]] bool IsPicture() const { return IsPictureSwitch(name_); }
    [[nodiscard]] bool IsFormatting() const { return IsGeneralFormatSwitch(name_); }
    // Exact comparisons.
    [[nodiscard]] static bool IsPictureSwitch(const String& name) { return name == u"\\#" || name == u"\\@"; }
    [[nodiscard]] static bool IsGeneralFormatSwitch(const String& name) { return name == u"\\*"; }
    [[nodiscard]] static bool IsFormattingSwitch(const String& name) {
        return IsPictureSwitch(name) || IsGeneralFormatSwitch(name);
    }
    [[nodiscard]] Ref<FieldSwitch> Clone(NodeRange range) const {
        return MakeRef<FieldSwitch>(name_, std::move(range), argument_);
    }
    [[nodiscard]] Ref<FieldSwitch> Clone(Ref<FieldArgument> argument) const {
        return MakeRef<FieldSwitch>(name_, range_, std::move(argument));
    }

private:
    String name_;
    NodeRange range_;
    Ref<FieldArgument> argument_;
};

}  // namespace Quiren::Tarnel::Fields
