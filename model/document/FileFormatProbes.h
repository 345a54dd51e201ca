// The probes that the format modules lend the format detector. The detector knows the families of
// bytes (ZIP archives, compound files, PDF, the e-book container, text) and the order in which
// they are tried; what a given archive entry, compound file or text says about its format is the
// format module's knowledge, registered here at start-up by RegisterBuiltInFormats().
//
// Every slot may be empty: the detector skips it. Setting a slot returns what it held, so that a
// caller (a test) can put it back. The slots are process-wide and guarded by a lock; a probe runs
// outside the lock.
#pragma once

#include <cstdint>
#include <functional>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren {
class Stream;
}
namespace Quiren::Common {
class CustomTextReader;
}
namespace Quiren::Ss {
class FileSystem;
}

namespace Quiren::Tarnel {

class FileFormatInfo;

class FileFormatProbes {
public:
    FileFormatProbes() = delete;

    // Reads one archive entry (the whole entry, from its start) and records what it shows in the
    // result: a later entry may override what an earlier one set.
    using ZipEntryProbe = std::function<void(Stream& entry, FileFormatInfo& info)>;
    // Looks at a compound file; true when it recognised the format (and filled the result).
    using CompoundProbe = std::function<bool(Ss::FileSystem& fileSystem, FileFormatInfo& info)>;
    // Looks at the start of the input through the detection text reader; null when it does not
    // recognise the format.
    using TextProbe = std::function<Ref<FileFormatInfo>(Common::CustomTextReader& reader)>;
    // The e-book container version: 1 and 2 name the two e-book formats, anything else none.
    using VersionProbe = std::function<int32_t(Stream& stream)>;

    enum class CompoundSlot { Doc, MsWorks };
    // In the order the detector tries them. Epub is asked only of ZIP archives.
    enum class TextSlot { Mhtml, Chm, Epub, Html, Xml, Rtf, Markdown, Txt };
    static constexpr int32_t kTextSlotCount = 8;

    // The entry name compares ignoring case ("[Content_Types].xml").
    static ZipEntryProbe SetZipEntryProbe(const String& entryName, ZipEntryProbe probe);
    [[nodiscard]] static ZipEntryProbe GetZipEntryProbe(const String& entryName);
    static CompoundProbe SetCompoundProbe(CompoundSlot slot, CompoundProbe probe);
    [[nodiscard]] static CompoundProbe GetCompoundProbe(CompoundSlot slot);
    static TextProbe SetTextProbe(TextSlot slot, TextProbe probe);
    [[nodiscard]] static TextProbe GetTextProbe(TextSlot slot);
    static VersionProbe SetMobiProbe(VersionProbe probe);
    [[nodiscard]] static VersionProbe GetMobiProbe();
};

}  // namespace Quiren::Tarnel
