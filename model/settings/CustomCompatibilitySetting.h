// The custom compatibility settings of a document: name, namespace URI and value, kept in
// document order. Names may repeat; a lookup by name finds the first.
#pragma once

#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Settings {

class CustomCompatibilitySetting final : public Object {
public:
    CustomCompatibilitySetting(String name, String uri, String value)
        : name_(std::move(name)), uri_(std::move(uri)), value_(std::move(value)) {}

    [[nodiscard]] const String& Name() const noexcept { return name_; }
    [[nodiscard]] const String& Uri() const noexcept { return uri_; }
    [[nodiscard]] const String& Value() const noexcept { return value_; }
    void SetValue(String value) noexcept { value_ = std::move(value); }
    [[nodiscard]] Ref<CustomCompatibilitySetting> Clone() const {
        return MakeRef<CustomCompatibilitySetting>(name_, uri_, value_);
    }

private:
    String name_;
    String uri_;
    String value_;
};

class CustomCompatibilitySettingCollection final : public Object {
public:
    // Appends; a null setting raises the argument-null error naming "setting".
    void Add(Ref<CustomCompatibilitySetting> setting);
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(items_.size()); }
    // The setting at `index`; outside the list raises the argument-out-of-range error.
    [[nodiscard]] CustomCompatibilitySetting* Item(int32_t index) const;
    // The first setting of that name (ordinal), or null.
    [[nodiscard]] CustomCompatibilitySetting* Item(const String& name) const noexcept;
    [[nodiscard]] Ref<CustomCompatibilitySettingCollection> Clone() const;

private:
    std::vector<Ref<CustomCompatibilitySetting>> items_;
};

}  // namespace Quiren::Tarnel::Settings
