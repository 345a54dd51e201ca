#include "fields/core/FieldFormat.h"

#include "base/core/Exceptions.h"
#include "fields/core/Field.h"
#include "fields/core/FieldCode.h"

namespace Quiren::Tarnel::Fields {

namespace {

constexpr std::u16string_view kGeneralFormatSwitch = u"\\*";

}  // namespace

std::vector<String> GeneralFormatCollection::Arguments() const {
    return field_->FieldCodeCache()->GetSwitchArgumentsAsStrings(String(kGeneralFormatSwitch));
}

int32_t GeneralFormatCollection::Count() const {
    return static_cast<int32_t>(Arguments().size());
}

GeneralFormat GeneralFormatCollection::Item(int32_t index) const {
    const std::vector<String> arguments = Arguments();
    if (index < 0 || static_cast<size_t>(index) >= arguments.size())
        return GeneralFormat::None;
    return GeneralFormatUtil::StringToGeneralFormat(arguments[static_cast<size_t>(index)]);
}

void GeneralFormatCollection::Add(GeneralFormat format) {
    field_->FieldCodeCache()->SetSwitch(String(kGeneralFormatSwitch),
                                        GeneralFormatUtil::GeneralFormatToString(format), Count());
}

void GeneralFormatCollection::RemoveAt(int32_t index) {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    field_->FieldCodeCache()->SetSwitch(String(kGeneralFormatSwitch), String(), index);
}

void GeneralFormatCollection::Remove(GeneralFormat format) {
    for (int32_t i = Count() - 1; i >= 0; --i) {
        if (Item(i) == format)
            RemoveAt(i);
    }
}

bool GeneralFormatCollection::HasFormat(GeneralFormat format) const {
    for (const String& argument : Arguments()) {
        if (GeneralFormatUtil::StringToGeneralFormat(argument) == format)
            return true;
    }
    return false;
}

FieldFormat::FieldFormat(Field* field) noexcept : OwnedObject(field), field_(field) {}

FieldFormat::~FieldFormat() = default;

String FieldFormat::NumericFormat() const {
    return field_->FieldCodeCache()->GetSwitchArgumentAsString(u"\\#");
}

void FieldFormat::SetNumericFormat(const String& value) {
    field_->FieldCodeCache()->SetSwitch(u"\\#", value);
}

String FieldFormat::DateTimeFormat() const {
    return field_->FieldCodeCache()->GetSwitchArgumentAsString(u"\\@");
}

void FieldFormat::SetDateTimeFormat(const String& value) {
    field_->FieldCodeCache()->SetSwitch(u"\\@", value);
}

GeneralFormatCollection* FieldFormat::GeneralFormats() {
    if (!generalFormats_)
        generalFormats_.Reset(new GeneralFormatCollection(this, field_));
    return generalFormats_.Get();
}

// Declared with the field.
FieldFormat* Field::Format() {
    if (!format_)
        format_.Reset(new FieldFormat(this));
    return static_cast<FieldFormat*>(format_.Get());
}

}  // namespace Quiren::Tarnel::Fields
