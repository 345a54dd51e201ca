#include "base/storage/property/PropertySetSection.h"

#include <cstring>

#include "base/core/Exceptions.h"
#include "base/io/LittleEndian.h"
#include "base/storage/property/PropertyReader.h"
#include "base/util/EncodingUtil.h"

namespace Quiren::Ss::Property {

using namespace IO::LittleEndian;

namespace {

// Variant types as the property-set format numbers them.
constexpr uint32_t kI2 = 2;
constexpr uint32_t kI4 = 3;
constexpr uint32_t kR8 = 5;
constexpr uint32_t kBstr = 8;
constexpr uint32_t kBool = 11;
constexpr uint32_t kUi4 = 19;
constexpr uint32_t kLpstr = 30;
constexpr uint32_t kLpwstr = 31;
constexpr uint32_t kFiletime = 64;
constexpr uint32_t kBlob = 65;
constexpr uint32_t kVariantVector = 0x100C;
constexpr uint32_t kLpstrVector = 0x101E;
constexpr uint32_t kLpwstrVector = 0x101F;
constexpr int32_t kUtf16CodePage = 1200;
constexpr int32_t kDefaultCodePage = 1252;
constexpr int32_t kIdDictionary = 0;
constexpr int32_t kIdCodePage = 1;
// Value arrays inside value arrays are not read: heading pairs never hold them.
constexpr int32_t kMaxValueDepth = 1;

String TrimTrailingNuls(String text) {
    int32_t end = text.Length();
    while (end > 0 && text[end - 1] == u'\0')
        --end;
    return end == text.Length() ? text : text.Substring(0, end);
}

String ReadLPSTR(PropertyReader& reader, int32_t codePage) {
    uint32_t count = reader.U32();
    if (count > reader.Remaining())
        return String::Empty();
    std::span<const uint8_t> bytes = reader.Bytes(count);
    return TrimTrailingNuls(EncodingUtil::GetEncoding(codePage)->GetString(bytes));
}

String ReadLPWSTR(PropertyReader& reader) {
    uint32_t count = reader.Count(2);
    std::span<const uint8_t> bytes = reader.Bytes(static_cast<size_t>(count) * 2);
    std::u16string text;
    for (size_t i = 0; i + 1 < count; ++i)
        text.push_back(static_cast<char16_t>(Get16(bytes.data() + 2 * i)));
    return TrimTrailingNuls(String(text));
}

void PadTo4(std::vector<uint8_t>& out) {
    while (out.size() % 4 != 0)
        out.push_back(0);
}

void WriteLPSTR(std::vector<uint8_t>& out, const String& text, int32_t codePage) {
    std::u16string withNul = text.ToU16String();
    withNul.push_back(u'\0');
    ByteArray bytes = EncodingUtil::GetEncoding(codePage)->GetBytes(withNul);
    Put32(out, static_cast<uint32_t>(bytes.Length()));
    PutBytes(out, bytes.Span());
}

void WriteLPWSTR(std::vector<uint8_t>& out, const String& text) {
    Put32(out, static_cast<uint32_t>(text.Length() + 1));
    for (char16_t c : text.View())
        Put16(out, c);
    Put16(out, 0);
}

}  // namespace

const Guid& PropertySetSection::SummaryInformationFmtId() {
    static const Guid id(0xF29F85E0, 0x4FF9, 0x1068, 0xAB, 0x91, 0x08, 0x00, 0x2B, 0x27, 0xB3, 0xD9);
    return id;
}

const Guid& PropertySetSection::DocumentSummaryInformationFmtId() {
    static const Guid id(0xD5CDD502, 0x2E9C, 0x101B, 0x93, 0x97, 0x08, 0x00, 0x2B, 0x2C, 0xF9, 0xAE);
    return id;
}

const Guid& PropertySetSection::UserDefinedPropertiesFmtId() {
    static const Guid id(0xD5CDD505, 0x2E9C, 0x101B, 0x93, 0x97, 0x08, 0x00, 0x2B, 0x2C, 0xF9, 0xAE);
    return id;
}

const String& PropertySetSection::BstrPlaceholder() {
    static const String text = Guid().ToString();
    return text;
}

PropertySetSection::PropertySetSection(const Guid& fmtId, int32_t codePage)
    : codePage_(codePage), fmtId_(fmtId) {
    if (codePage <= 0)
        throw ArgumentOutOfRangeException(u"codePage");
}

PropertySetSection PropertySetSection::Read(PropertyReader& reader, size_t start, const Guid& fmtId) {
    PropertySetSection section;
    section.fmtId_ = fmtId;
    reader.SetPosition(start);
    (void)reader.U32();  // the section's size
    uint32_t count = reader.Count(8);
    std::vector<PropIdOffset> rows(count);
    for (PropIdOffset& row : rows) {
        row.id = static_cast<int32_t>(reader.U32());
        row.offset = static_cast<int32_t>(reader.U32());
    }
    auto find = [&](int32_t id) -> const PropIdOffset* {
        for (const PropIdOffset& row : rows) {
            if (row.id == id)
                return &row;
        }
        return nullptr;
    };
    section.codePage_ = kDefaultCodePage;
    if (const PropIdOffset* row = find(kIdCodePage)) {
        reader.SetPosition(start + static_cast<uint32_t>(row->offset));
        PropertyValue value = ReadPropValue(reader, 0);
        if (value.GetKind() == PropertyValue::Kind::Int16)
            section.codePage_ = static_cast<uint16_t>(value.Integer());
    }
    std::map<int32_t, String> names;
    if (const PropIdOffset* row = find(kIdDictionary)) {
        reader.SetPosition(start + static_cast<uint32_t>(row->offset));
        try {
            names = ReadPropNames(reader, section.codePage_);
        } catch (const Exception&) {
            names.clear();  // a damaged dictionary costs the names only
        }
    }
    for (const PropIdOffset& row : rows) {
        if ((row.id & 0x0FFFFFFF) <= kIdCodePage)
            continue;
        reader.SetPosition(start + static_cast<uint32_t>(row.offset));
        PropertyValue value = ReadPropValue(reader, section.codePage_);
        if (value.IsNone())
            continue;
        auto name = names.find(row.id);
        section.properties_.Add(
            Property(row.id, name == names.end() ? String() : name->second, std::move(value)));
    }
    return section;
}

std::map<int32_t, String> PropertySetSection::ReadPropNames(PropertyReader& reader, int32_t codePage) {
    std::map<int32_t, String> names;
    uint32_t count = reader.U32();
    for (uint32_t i = 0; i < count && reader.Remaining() >= 4; ++i) {
        auto id = static_cast<int32_t>(reader.U32());
        String name = ReadString(reader, codePage);
        if (name.IsEmpty())
            break;
        if (!names.emplace(id, name).second)
            throw ArgumentException(u"An item with the same key has already been added.");
    }
    return names;
}

String PropertySetSection::ReadString(PropertyReader& reader, int32_t codePage) {
    if (codePage != kUtf16CodePage)
        return ReadLPSTR(reader, codePage);
    String text = ReadLPWSTR(reader);
    reader.AlignTo4();
    return text;
}

PropertyValue PropertySetSection::ReadPropValue(PropertyReader& reader, int32_t codePage, int32_t depth) {
    uint32_t type = reader.U32();
    switch (type) {
        case kI2:
            return PropertyValue::FromInt16(static_cast<int16_t>(reader.U16()));
        case kI4:
            return PropertyValue::FromInt32(static_cast<int32_t>(reader.U32()));
        case kR8: {
            uint64_t bits = reader.U64();
            double value;
            std::memcpy(&value, &bits, sizeof value);
            return PropertyValue::FromDouble(value);
        }
        case kBool:
            return PropertyValue::FromBool(reader.U16() != 0);
        case kUi4:
            return PropertyValue::FromUInt32(reader.U32());
        case kBstr:
            return PropertyValue::FromText(BstrPlaceholder());
        case kLpstr:
            return PropertyValue::FromText(ReadLPSTR(reader, codePage));
        case kLpwstr: {
            String text = ReadLPWSTR(reader);
            reader.AlignTo4();
            return PropertyValue::FromText(text);
        }
        case kFiletime: {
            auto fileTime = static_cast<int64_t>(reader.U64());
            if (fileTime <= 0 || fileTime > DateTime::MaxTicks - DateTime::FileTimeOffset) {
                return PropertyValue::FromDateTime(DateTime::MinValue());
            }
            return PropertyValue::FromDateTime(
                DateTime(fileTime + DateTime::FileTimeOffset, DateTimeKind::Utc));
        }
        case kBlob: {
            uint32_t count = reader.U32();
            std::span<const uint8_t> bytes = reader.Bytes(std::min<size_t>(count, reader.Remaining()));
            return PropertyValue::FromBytes(ByteArray(bytes));
        }
        case kLpstrVector:
            // Byte-counted titles of a UTF-16 section are read in 1252.
            return ReadTitlesOfParts(reader, codePage == kUtf16CodePage ? kDefaultCodePage : codePage);
        case kLpwstrVector:
            return ReadTitlesOfParts(reader, codePage);
        case kVariantVector:
            return depth >= kMaxValueDepth ? PropertyValue() : ReadHeadingPairs(reader, codePage, depth);
        default:
            return {};
    }
}

PropertyValue PropertySetSection::ReadTitlesOfParts(PropertyReader& reader, int32_t codePage) {
    uint32_t count = reader.Count(4);
    std::vector<String> texts;
    texts.reserve(count);
    for (uint32_t i = 0; i < count; ++i)
        texts.push_back(ReadString(reader, codePage));
    return PropertyValue::FromTexts(std::move(texts));
}

PropertyValue PropertySetSection::ReadHeadingPairs(PropertyReader& reader, int32_t codePage, int32_t depth) {
    uint32_t count = reader.Count(4);
    std::vector<PropertyValue> items;
    items.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        PropertyValue item = ReadPropValue(reader, codePage, depth + 1);
        bool even = i % 2 == 0;
        bool valid = even ? item.GetKind() == PropertyValue::Kind::Text
                          : item.GetKind() == PropertyValue::Kind::Int32 && item.Integer() > 0;
        if (!valid)
            return {};  // heading pairs alternate texts and positive counts
        items.push_back(std::move(item));
    }
    return PropertyValue::FromValues(std::move(items));
}

void PropertySetSection::WriteString(std::vector<uint8_t>& out, const String& text, int32_t codePage) {
    if (codePage != kUtf16CodePage) {
        WriteLPSTR(out, text, codePage);
        return;
    }
    WriteLPWSTR(out, text);
    PadTo4(out);  // the buffer starts at the section start
}

void PropertySetSection::WritePropValue(std::vector<uint8_t>& out, const PropertyValue& value,
                                        int32_t codePage, bool align) {
    switch (value.GetKind()) {
        case PropertyValue::Kind::Text:
            Put32(out, codePage == kUtf16CodePage ? kLpwstr : kLpstr);
            WriteString(out, value.Text(), codePage);
            break;
        case PropertyValue::Kind::Int16:
            Put32(out, kI2);
            Put16(out, static_cast<uint16_t>(value.Integer()));
            break;
        case PropertyValue::Kind::Int32:
            Put32(out, kI4);
            Put32(out, static_cast<uint32_t>(value.Integer()));
            break;
        case PropertyValue::Kind::UInt32:
            Put32(out, kUi4);
            Put32(out, static_cast<uint32_t>(value.Integer()));
            break;
        case PropertyValue::Kind::Double: {
            Put32(out, kR8);
            uint64_t bits;
            double d = value.Double();
            std::memcpy(&bits, &d, sizeof bits);
            Put64(out, bits);
            break;
        }
        case PropertyValue::Kind::Bool:
            Put32(out, kBool);
            Put16(out, value.Bool() ? 0xFFFF : 0);
            break;
        case PropertyValue::Kind::DateTime: {
            Put32(out, kFiletime);
            DateTime date = value.GetDateTime();
            if (date == DateTime::MinValue()) {
                Put64(out, 0);
            } else {
                if (date.Ticks() < DateTime::FileTimeOffset)
                    throw ArgumentOutOfRangeException(u"dateTime");
                Put64(out, static_cast<uint64_t>(date.Ticks() - DateTime::FileTimeOffset));
            }
            break;
        }
        case PropertyValue::Kind::Bytes:
            Put32(out, kBlob);
            Put32(out, static_cast<uint32_t>(value.Bytes().Length()));
            PutBytes(out, value.Bytes().Span());
            break;
        case PropertyValue::Kind::Texts:
            Put32(out, codePage == kUtf16CodePage ? kLpwstrVector : kLpstrVector);
            Put32(out, static_cast<uint32_t>(value.Texts().size()));
            for (const String& text : value.Texts())
                WriteString(out, text, codePage);
            break;
        case PropertyValue::Kind::Values:
            Put32(out, kVariantVector);
            Put32(out, static_cast<uint32_t>(value.Values().size()));
            for (const PropertyValue& item : value.Values())
                WritePropValue(out, item, codePage, false);
            break;
        case PropertyValue::Kind::None:
            throw NotSupportedException(u"Do not know how to write a property value of this type.");
    }
    if (align)
        PadTo4(out);
}

void PropertySetSection::WritePropNames(std::vector<uint8_t>& out) const {
    Put32(out, static_cast<uint32_t>(properties_.CountOfPropertiesWithNames()));
    for (const Property& property : properties_) {
        if (!property.HasName())
            continue;
        Put32(out, static_cast<uint32_t>(property.Id()));
        WriteString(out, property.Name(), codePage_);
    }
}

std::vector<uint8_t> PropertySetSection::ToByteArray() const {
    bool dictionary = properties_.HasNames() || fmtId_ == UserDefinedPropertiesFmtId();
    size_t rowCount = static_cast<size_t>(properties_.Count()) + 1 + (dictionary ? 1 : 0);
    std::vector<PropIdOffset> rows;
    rows.reserve(rowCount);
    std::vector<uint8_t> out(8 + 8 * rowCount, 0);
    if (dictionary) {
        rows.push_back({kIdDictionary, static_cast<int32_t>(out.size())});
        WritePropNames(out);
        PadTo4(out);
    }
    rows.push_back({kIdCodePage, static_cast<int32_t>(out.size())});
    WritePropValue(out, PropertyValue::FromInt16(static_cast<int16_t>(codePage_ & 0xFFFF)), codePage_, true);
    for (const Property& property : properties_) {
        rows.push_back({property.Id(), static_cast<int32_t>(out.size())});
        WritePropValue(out, property.Value(), codePage_, true);
    }
    std::vector<uint8_t> head;
    Put32(head, static_cast<uint32_t>(out.size()));
    Put32(head, static_cast<uint32_t>(rows.size()));
    for (const PropIdOffset& row : rows) {
        Put32(head, static_cast<uint32_t>(row.id));
        Put32(head, static_cast<uint32_t>(row.offset));
    }
    std::copy(head.begin(), head.end(), out.begin());
    return out;
}

}  // namespace Quiren::Ss::Property
