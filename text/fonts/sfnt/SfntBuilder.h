// Writes a set of tables as one sfnt font: sorted directory, checksums, 4-byte padding.
#pragma once

#include <cstdint>

#include "base/collections/SortedStringListGeneric.h"
#include "text/fonts/sfnt/IFontBuilder.h"
#include "text/fonts/sfnt/SfntOffsetTable.h"

namespace Quiren::Fonts {

// Tables are kept in ordinal tag order (upper-case tags such as "OS/2" and "CFF " first). The
// builder never changes a table, `head`'s whole-font checksum adjustment included. It may be
// written any number of times.
class SfntBuilder : public IFontBuilder {
public:
    SfntBuilder() : SfntBuilder(SfntOffsetTable::kTrueTypeVersion) {}
    explicit SfntBuilder(uint32_t version) : version_(version) {}

    [[nodiscard]] uint32_t SfntVersion() const noexcept { return version_; }
    [[nodiscard]] const Collections::Generic::SortedStringListGeneric<ByteArray>& Tables() const noexcept {
        return *tables_;
    }

    // The search fields of an offset table for the count: {searchRange, entrySelector, rangeShift}.
    struct SearchFields {
        int32_t SearchRange = 0;
        int32_t EntrySelector = 0;
        int32_t RangeShift = 0;
    };
    [[nodiscard]] static SearchFields ComputeSearchFields(int32_t numTables) noexcept;

    // IFontBuilder:
    void SetSfntVersion(uint32_t version) override { version_ = version; }
    void AddTable(const String& tag, const ByteArray& bytes) override;
    [[nodiscard]] ByteArray WriteFileToByteArray() override;
    void WriteFileToStream(Stream* stream) override;

private:
    uint32_t version_ = SfntOffsetTable::kTrueTypeVersion;
    Ref<Collections::Generic::SortedStringListGeneric<ByteArray>> tables_ =
        MakeRef<Collections::Generic::SortedStringListGeneric<ByteArray>>(true);
};

}  // namespace Quiren::Fonts
