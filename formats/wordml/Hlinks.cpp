#include "formats/wordml/Hlinks.h"

#include <algorithm>
#include <climits>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/io/BinaryReader.h"
#include "text/encoding/Encoding.h"

namespace Quiren::Tarnel::WordML {

Hlinks::Hlinks(std::span<const uint8_t> property) {
    Ref<MemoryStream> stream = MemoryStream::Create(ByteArray(property), false);
    IO::BinaryReader reader(stream.Get());
    int64_t claimed = std::max(0, reader.ReadInt32()) / kValuesPerHyperlink;
    int64_t possible = reader.Remaining() / (kMinValueBytes * kValuesPerHyperlink);
    int64_t count = std::min(claimed, possible);
    size_t slot = 0;
    int32_t previousKey = INT32_MAX;
    for (int64_t i = 0; i < count; ++i) {
        ReadVT_I4(reader);
        int32_t key = ReadVT_I4(reader);
        int32_t kind = ReadVT_I4(reader);
        ReadVT_I4(reader);
        String target = ReadVtString(reader);
        ReadVtString(reader);
        if (kind != 0)
            continue;
        if (key >= previousKey)
            ++slot;
        previousKey = key;
        if (slot >= slots_.size())
            continue;  // more sub-documents than there are kinds
        if (!slots_[slot])
            slots_[slot] = std::make_unique<std::map<int32_t, String>>();
        (*slots_[slot])[key] = target;
    }
}

String Hlinks::GetLink(SubDocType subDocument, int32_t key) const {
    auto index = static_cast<size_t>(subDocument);
    if (index >= slots_.size() || !slots_[index])
        return String();
    auto it = slots_[index]->find(key);
    return it == slots_[index]->end() ? String() : it->second;
}

int32_t Hlinks::ReadVT_I4(IO::BinaryReader& reader) {
    reader.ReadUInt16();
    reader.ReadUInt16();
    return reader.ReadInt32();
}

String Hlinks::ReadVtString(IO::BinaryReader& reader) {
    reader.ReadUInt16();
    reader.ReadUInt16();
    int64_t count = reader.ReadInt32();
    if (count < 0 || count * 2 > reader.Remaining())
        throw EndOfStreamException(u"Unable to read beyond the end of the stream.");
    ByteArray bytes = reader.ReadBytes(static_cast<int32_t>(count * 2));
    if (count % 2 != 0)
        reader.ReadBytes(2);
    size_t textBytes = bytes.Span().size() >= 2 ? bytes.Span().size() - 2 : 0;
    return Encoding::GetEncoding(1200)->GetString(bytes.Span().subspan(0, textBytes));
}

}  // namespace Quiren::Tarnel::WordML
