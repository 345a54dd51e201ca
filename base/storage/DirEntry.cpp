#include "base/storage/DirEntry.h"

#include <algorithm>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/io/LittleEndian.h"

namespace Quiren::Ss {

using namespace IO::LittleEndian;

namespace {

// The name field holds 31 code units and the terminating NUL.
constexpr int32_t kNameFieldBytes = 64;
constexpr int32_t kMaxNameBytes = 62;

}  // namespace

DirEntry DirEntry::Parse(std::span<const uint8_t> bytes) {
    DirEntry entry;
    if (bytes.size() < 67)
        return entry;
    const uint8_t* p = bytes.data();
    uint16_t nameLength = Get16(p + 64);
    if (nameLength > kNameFieldBytes)
        return entry;
    if (nameLength >= 2) {
        int32_t units = (nameLength - 2) / 2;
        std::u16string name(static_cast<size_t>(units), u'\0');
        for (int32_t i = 0; i < units; ++i)
            name[static_cast<size_t>(i)] = static_cast<char16_t>(Get16(p + 2 * i));
        entry.name = String(name);
    }
    entry.type = p[66];
    if (entry.type == kTypeEmpty || bytes.size() < 108)
        return entry;
    entry.colour = p[67];
    entry.leftSibling = static_cast<int32_t>(Get32(p + 68));
    entry.rightSibling = static_cast<int32_t>(Get32(p + 72));
    entry.child = static_cast<int32_t>(Get32(p + 76));
    entry.clsid = Guid(std::span<const uint8_t>(p + 80, 16));
    entry.stateBits = static_cast<int32_t>(Get32(p + 96));
    entry.creationTime = static_cast<int64_t>(Get64(p + 100));
    if (bytes.size() < static_cast<size_t>(kSize))
        return entry;
    entry.modificationTime = static_cast<int64_t>(Get64(p + 108));
    entry.startSector = static_cast<int32_t>(Get32(p + 116));
    entry.size = Get32(p + 120);  // the high word at 124 is ignored
    return entry;
}

void DirEntry::Write(std::vector<uint8_t>& out) const {
    size_t start = out.size();
    int32_t nameBytes = name.Length() * 2;
    if (nameBytes > kMaxNameBytes) {
        throw InvalidOperationException(
            Format(u"The name '{0}' is too long for writing to structured storage.", name));
    }
    for (char16_t c : name.View())
        Put16(out, c);
    out.resize(start + kNameFieldBytes, 0);
    Put16(out, static_cast<uint16_t>(name.IsEmpty() ? 0 : nameBytes + 2));
    out.push_back(type);
    out.push_back(colour);
    Put32(out, static_cast<uint32_t>(leftSibling));
    Put32(out, static_cast<uint32_t>(rightSibling));
    Put32(out, static_cast<uint32_t>(child));
    PutBytes(out, clsid.ToByteArray().Span());
    Put32(out, static_cast<uint32_t>(stateBits));
    Put64(out, static_cast<uint64_t>(creationTime));
    Put64(out, static_cast<uint64_t>(modificationTime));
    Put32(out, static_cast<uint32_t>(startSector));
    Put32(out, static_cast<uint32_t>(size));
    Put32(out, 0);
}

}  // namespace Quiren::Ss
