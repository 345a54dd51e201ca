#include "base/packaging/OpcPackage.h"

#include <atomic>
#include <map>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/packaging/CompressedData.h"
#include "base/packaging/FileFormatCore.h"
#include "base/packaging/LoadInflateBudget.h"
#include "base/packaging/OpcContentTypesWriter.h"
#include "base/packaging/OpcRelsWriter.h"
#include "base/packaging/ZipReaderPal.h"
#include "base/packaging/ZipStream.h"
#include "base/packaging/ZipWriterPal.h"
#include "base/util/StringOrdinalComparer.h"
#include "base/xml/AnyXmlReader.h"

namespace Quiren::OpcPackaging {

namespace {

// EMF pictures above this size stay compressed until somebody reads them.
constexpr int64_t kLargeEmfSize = 1024 * 1024;

std::atomic<int64_t> maxPartBytes{OpcPackage::kMaxPartBytes};
std::atomic<int64_t> maxPackageBytes{OpcPackage::kMaxPackageBytes};

}  // namespace

OpcPackage::OpcPackage() = default;

OpcPackage::OpcPackage(PartNameComparer partNameComparer, int32_t compressionLevel, int32_t zip64Mode)
    : OpcPackageBase(std::move(partNameComparer)),
      compressionLevel_(compressionLevel),
      zip64Mode_(zip64Mode) {}

OpcPackage::OpcPackage(Stream& stream, bool textOnly, Warnings::IWarningCallbackCore* warningCallback)
    : warningCallback_(warningCallback), textOnly_(textOnly) {
    LoadParts(stream);
    LoadContentTypes();
    LoadRelationships();
    warningCallback_ = nullptr;
}

void OpcPackage::SetInflateLimitsForTesting(int64_t maxPart, int64_t maxPackage) noexcept {
    maxPartBytes = maxPart;
    maxPackageBytes = maxPackage;
}

void OpcPackage::LoadParts(Stream& stream) {
    // The archive is the whole stream, wherever the caller left its position.
    if (stream.CanSeek())
        stream.SetPosition(0);
    {
        Common::ZipReaderPal reader(&stream);
        const int64_t partLimit = maxPartBytes;
        const int64_t packageLimit = maxPackageBytes;
        // Joins the budget of the load this package is read for, when there is one.
        LoadInflateBudget budget;
        while (reader.MoveToNextEntry()) {
            const String entryName = reader.EntryFileName();
            const int64_t entryBytes = reader.EntryLength();
            if (entryBytes > partLimit)
                throw ZipException(Format(u"Entry '{0}' inflates to more than a part may hold.", entryName));
            if (!budget.TryCharge(entryBytes, packageLimit))
                throw ZipException(u"The package inflates to more than a load may hold.");
            if (entryName.EndsWith(u'/') && reader.EntryLength() == 0)
                continue;
            const String partName = ZipNameToPartName(entryName);
            if (!IsValidPartName(partName)) {
                if (warningCallback_)
                    warningCallback_->Warn(0, 0, u"Entry '{0}' has no valid part name and is skipped.",
                                           FormatArg(entryName));
                continue;
            }
            Ref<OpcPackagePart> part = OpcPackagePart::Create(partName, String());
            part->SetZipEntryLastModified(reader.EntryLastModified());
            Parts().Add(part);
            if (textOnly_ && !CanContainText(*part))
                continue;
            try {
                if (Common::FileFormatCore::FromExt(part->Extension()) == FileFormat::Emf &&
                    reader.EntryLength() > kLargeEmfSize) {
                    part->SetStream(MemoryStream::Create(reader.LoadCompressedEntryToByteArray(), false));
                } else {
                    part->SetStream(reader.LoadCompressedEntryToMemory());
                }
            } catch (const ZipException&) {
                if (warningCallback_)
                    warningCallback_->Warn(0, 0, u"Unable to extract {0} part.", FormatArg(part->Name()));
            }
        }
    }
    if (stream.CanSeek())
        stream.SetPosition(stream.Length());
}

void OpcPackage::LoadContentTypes() {
    OpcPackagePart* contentTypes = FetchPartByName(kContentTypesPartName);
    std::map<String, String, StringOrdinalIgnoreCaseComparer> types;
    if (contentTypes->GetStream()->Length() > 0) {
        Xml::AnyXmlReader reader(contentTypes->GetStream());
        while (reader.ReadChild(u"Types")) {
            String localName = reader.LocalName();
            bool isDefault = localName == u"Default";
            if (isDefault || localName == u"Override") {
                String key = reader.ReadAttribute(isDefault ? String(u"Extension") : String(u"PartName"),
                                                  String::Empty());
                String value = reader.ReadAttribute(u"ContentType", String::Empty());
                if (!key.IsEmpty() && !value.IsEmpty())
                    types[key] = value;
            }
            reader.IgnoreElement();
        }
    }
    for (const auto& [name, part] : Parts()) {
        auto byName = types.find(name);
        if (byName != types.end()) {
            part->SetContentType(byName->second);
            continue;
        }
        auto byExtension = types.find(part->Extension());
        part->SetContentType(byExtension == types.end() ? String() : byExtension->second);
    }
}

void OpcPackage::Save(Stream& stream) {
    // The writer borrows the streams until it finishes; inflating views of compressed records
    // are kept alive here until then.
    std::vector<Ref<Stream>> sources;
    Common::ZipWriterPal writer(&stream, compressionLevel_, zip64Mode_);
    for (const auto& [name, part] : Parts()) {
        part->GetStream()->SetPosition(0);
        sources.push_back(Common::CompressedData::GetStream(part->GetStream()));
        // The minimum date keeps the writer's own time of adding.
        writer.AddEntry(PartNameToZipName(name), sources.back().Get(), part->ZipEntryLastModified());
    }
    writer.Finish();
}

void OpcPackage::UpdateRelationshipsAndContentTypes() {
    std::vector<String> stale;
    for (const auto& [name, part] : Parts()) {
        if (part->ContentType() == kRelationshipsContentType)
            stale.push_back(name);
    }
    for (const String& name : stale)
        Parts().Remove(name);
    Parts().Remove(kContentTypesPartName);
    OpcRelsWriter::Write(*this, false);
    OpcContentTypesWriter::Write(*this, false);
}

String OpcPackage::PartNameToZipName(const String& partName) {
    int32_t start = 0;
    while (start < partName.Length() && partName[start] == u'/')
        ++start;
    return partName.Substring(start);
}

String OpcPackage::ZipNameToPartName(const String& entryName) {
    return String::Concat({u"/", entryName.Replace(u'\\', u'/').View()});
}

bool OpcPackage::IsValidPartName(const String& partName) {
    const std::u16string_view name = partName.View();
    if (name.size() < 2 || name.front() != u'/')
        return false;
    size_t start = 1;
    while (start <= name.size()) {
        size_t end = name.find(u'/', start);
        if (end == std::u16string_view::npos)
            end = name.size();
        const std::u16string_view segment = name.substr(start, end - start);
        if (segment.empty() || segment == u"." || segment == u"..")
            return false;
        for (char16_t c : segment)
            if (c < 0x20 || c == 0x7F || c == u'\\')
                return false;
        start = end + 1;
    }
    return true;
}

bool OpcPackage::CanContainText(const OpcPackagePart& part) {
    switch (Common::FileFormatCore::FromExt(part.Extension())) {
        case FileFormat::Emf:
        case FileFormat::Wmf:
        case FileFormat::Pict:
        case FileFormat::Jpeg:
        case FileFormat::Png:
        case FileFormat::Bmp:
        case FileFormat::Tiff:
        case FileFormat::Gif:
        case FileFormat::WebP:
        case FileFormat::Svg:
        case FileFormat::Mov:
        case FileFormat::Odttf:
            return false;
        default:
            return true;
    }
}

}  // namespace Quiren::OpcPackaging
