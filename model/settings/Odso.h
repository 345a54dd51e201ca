// The data-source description of a mail merge as the office data-source object keeps it: the
// connection, the table, the mapping of source columns to the predefined merge fields, and the
// recipients included or left out.
#pragma once

#include <cstdint>

#include "base/collections/List.h"
#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/settings/SettingsEnums.h"

namespace Quiren::Tarnel::Settings {

class OdsoFieldMapData final : public Object {
public:
    [[nodiscard]] OdsoFieldMappingType Type() const noexcept { return type_; }
    void SetType(OdsoFieldMappingType value) noexcept { type_ = value; }
    // The data-source column's name.
    [[nodiscard]] const String& Name() const noexcept { return name_; }
    void SetName(String value) noexcept { name_ = std::move(value); }
    // The predefined merge field it maps to.
    [[nodiscard]] const String& MappedName() const noexcept { return mappedName_; }
    void SetMappedName(String value) noexcept { mappedName_ = std::move(value); }
    // A negative column raises the argument-out-of-range error naming "value".
    [[nodiscard]] int32_t Column() const noexcept { return column_; }
    void SetColumn(int32_t value);
    // Readers: a negative column is ignored.
    void SetColumnSafe(int32_t value) noexcept {
        if (value >= 0)
            column_ = value;
    }
    [[nodiscard]] int32_t Language() const noexcept { return language_; }
    void SetLanguage(int32_t value) noexcept { language_ = value; }
    [[nodiscard]] bool DynamicAddress() const noexcept { return dynamicAddress_; }
    void SetDynamicAddress(bool value) noexcept { dynamicAddress_ = value; }

    [[nodiscard]] Ref<OdsoFieldMapData> Clone() const;

private:
    OdsoFieldMappingType type_ = OdsoFieldMappingType::Null;
    String name_ = String(u"");
    String mappedName_ = String(u"");
    int32_t column_ = 0;
    int32_t language_ = 1033;
    bool dynamicAddress_ = false;
};

class OdsoRecipientData final : public Object {
public:
    [[nodiscard]] bool Active() const noexcept { return active_; }
    void SetActive(bool value) noexcept { active_ = value; }
    [[nodiscard]] int32_t Column() const noexcept { return column_; }
    void SetColumn(int32_t value) noexcept { column_ = value; }
    [[nodiscard]] int32_t Hash() const noexcept { return hash_; }
    void SetHash(int32_t value) noexcept { hash_ = value; }
    // Null when none.
    [[nodiscard]] const Array<uint8_t>& UniqueTag() const noexcept { return uniqueTag_; }
    void SetUniqueTag(Array<uint8_t> value) noexcept { uniqueTag_ = std::move(value); }

    [[nodiscard]] Ref<OdsoRecipientData> Clone() const;

private:
    bool active_ = true;
    int32_t column_ = 0;
    int32_t hash_ = 0;
    Array<uint8_t> uniqueTag_;
};

// An ordered list of `T` that refuses null items (argument-null error naming "value").
template <typename T>
class OdsoList final : public Object {
public:
    using Enumerator = typename Collections::List<Ref<T>>::Enumerator;

    OdsoList() : items_(MakeRef<Collections::List<Ref<T>>>()) {}

    [[nodiscard]] int32_t Count() const noexcept { return items_->Count(); }
    // Outside 0..Count-1 raises the argument-out-of-range error.
    [[nodiscard]] Ref<T> Item(int32_t index) const { return items_->Item(index); }
    void Add(const Ref<T>& value);
    [[nodiscard]] Enumerator GetEnumerator() { return items_->GetEnumerator(); }
    [[nodiscard]] Ref<OdsoList> Clone() const;

private:
    Ref<Collections::List<Ref<T>>> items_;
};

using OdsoFieldMapDataCollection = OdsoList<OdsoFieldMapData>;
using OdsoRecipientDataCollection = OdsoList<OdsoRecipientData>;

class Odso final : public Object {
public:
    Odso();

    [[nodiscard]] const String& UdlConnectString() const noexcept { return udlConnectString_; }
    void SetUdlConnectString(String value) noexcept { udlConnectString_ = std::move(value); }
    [[nodiscard]] const String& TableName() const noexcept { return tableName_; }
    void SetTableName(String value) noexcept { tableName_ = std::move(value); }
    [[nodiscard]] const String& DataSource() const noexcept { return dataSource_; }
    void SetDataSource(String value) noexcept { dataSource_ = std::move(value); }
    // 0 when none.
    [[nodiscard]] char16_t ColumnDelimiter() const noexcept { return columnDelimiter_; }
    void SetColumnDelimiter(char16_t value) noexcept { columnDelimiter_ = value; }
    [[nodiscard]] bool FirstRowContainsColumnNames() const noexcept { return firstRowContainsColumnNames_; }
    void SetFirstRowContainsColumnNames(bool value) noexcept { firstRowContainsColumnNames_ = value; }
    [[nodiscard]] OdsoDataSourceType DataSourceType() const noexcept { return dataSourceType_; }
    void SetDataSourceType(OdsoDataSourceType value) noexcept { dataSourceType_ = value; }
    // Never null.
    [[nodiscard]] OdsoFieldMapDataCollection* FieldMapDatas() const noexcept { return fieldMapDatas_.Get(); }
    [[nodiscard]] OdsoRecipientDataCollection* RecipientDatas() const noexcept {
        return recipientDatas_.Get();
    }

    [[nodiscard]] Ref<Odso> Clone() const;

private:
    String udlConnectString_ = String(u"");
    String tableName_ = String(u"");
    String dataSource_ = String(u"");
    char16_t columnDelimiter_ = 0;
    bool firstRowContainsColumnNames_ = false;
    OdsoDataSourceType dataSourceType_ = OdsoDataSourceType::None;
    Ref<OdsoFieldMapDataCollection> fieldMapDatas_;
    Ref<OdsoRecipientDataCollection> recipientDatas_;
};

}  // namespace Quiren::Tarnel::Settings
