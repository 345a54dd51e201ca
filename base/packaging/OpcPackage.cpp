#include "base/packaging/OpcPackage.h"

#include <ctime>
#include <map>

#include "base/core/Exceptions.h"
#include "base/packaging/OpcContentTypesWriter.h"
#include "base/packaging/OpcRelsWriter.h"
#include "base/packaging/ZipReaderPal.h"
#include "base/packaging/ZipStream.h"
#include "base/packaging/ZipWriterPal.h"
#include "base/util/StringOrdinalComparer.h"
#include "base/xml/AnyXmlReader.h"

namespace Quiren::OpcPackaging {

namespace {

// Extensions of pictures, media and fonts. FIXME: ask the file-format table for the format of
// the extension once it exists.
bool IsTextlessExtension(const String& extension) {
    static constexpr const char16_t* kTextless[] = {u"emf",  u"wmf", u"pct", u"pict", u"jpg", u"jpeg", u"jpe",
                                                    u"png",  u"bmp", u"dib", u"tif",  u"tiff", u"gif", u"webp",
                                                    u"svg",  u"mov", u"odttf"};
    for (const char16_t* candidate : kTextless) {
        if (extension.EqualsIgnoreCase(String(std::u16string_view(candidate)))) return true;
    }
    return false;
}

DateTime FromLocalTime(std::time_t time) {
    std::tm local{};
    if (!localtime_r(&time, &local) || local.tm_year + 1900 < 1 || local.tm_year + 1900 > 9999) {
        return DateTime::MinValue();
    }
    return DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    std::min(local.tm_sec, 59));
}

std::tm ToWallClock(DateTime value) {
    std::tm clock{};
    clock.tm_year = value.Year() - 1900;
    clock.tm_mon = value.Month() - 1;
    clock.tm_mday = value.Day();
    clock.tm_hour = value.Hour();
    clock.tm_min = value.Minute();
    clock.tm_sec = value.Second();
    return clock;
}

}  // namespace

OpcPackage::OpcPackage() = default;

OpcPackage::OpcPackage(PartNameComparer partNameComparer, int32_t compressionLevel, int32_t zip64Mode)
    : OpcPackageBase(std::move(partNameComparer)), compressionLevel_(compressionLevel), zip64Mode_(zip64Mode) {}

OpcPackage::OpcPackage(Stream& stream, bool textOnly, Warnings::IWarningCallbackCore* warningCallback)
    : warningCallback_(warningCallback), textOnly_(textOnly) {
    LoadParts(stream);
    LoadContentTypes();
    LoadRelationships();
    warningCallback_ = nullptr;
}

void OpcPackage::LoadParts(Stream& stream) {
    // The archive is the whole stream, wherever the caller left its position.
    if (stream.CanSeek()) stream.SetPosition(0);
    {
        Common::ZipReaderPal reader(&stream);
        while (reader.MoveToNextEntry()) {
            Ref<OpcPackagePart> part = OpcPackagePart::Create(ZipNameToPartName(reader.EntryFileName()), String());
            part->SetZipEntryLastModified(FromLocalTime(reader.EntryLastModifiedTime()));
            Parts().Add(part);
            if (textOnly_ && !CanContainText(*part)) continue;
            try {
                part->SetStream(reader.LoadCompressedEntryToMemory());
            } catch (const ZipException&) {
                if (warningCallback_) warningCallback_->Warn(0, 0, u"Unable to extract {0} part.", FormatArg(part->Name()));
            }
        }
    }
    if (stream.CanSeek()) stream.SetPosition(stream.Length());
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
                String key = reader.ReadAttribute(isDefault ? String(u"Extension") : String(u"PartName"), String::Empty());
                String value = reader.ReadAttribute(u"ContentType", String::Empty());
                if (!key.IsEmpty() && !value.IsEmpty()) types[key] = value;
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
    Common::ZipWriterPal writer(&stream, compressionLevel_, zip64Mode_);
    for (const auto& [name, part] : Parts()) {
        Stream* data = part->GetStream().Get();
        data->SetPosition(0);
        if (part->ZipEntryLastModified() == DateTime::MinValue()) {
            writer.AddEntry(PartNameToZipName(name), data);
        } else {
            writer.AddEntry(PartNameToZipName(name), data, ToWallClock(part->ZipEntryLastModified()));
        }
    }
    writer.Finish();
}

void OpcPackage::UpdateRelationshipsAndContentTypes() {
    std::vector<String> stale;
    for (const auto& [name, part] : Parts()) {
        if (part->ContentType() == kRelationshipsContentType) stale.push_back(name);
    }
    for (const String& name : stale) Parts().Remove(name);
    Parts().Remove(kContentTypesPartName);
    OpcRelsWriter::Write(*this, false);
    OpcContentTypesWriter::Write(*this, false);
}

String OpcPackage::PartNameToZipName(const String& partName) {
    int32_t start = 0;
    while (start < partName.Length() && partName[start] == u'/') ++start;
    return partName.Substring(start);
}

String OpcPackage::ZipNameToPartName(const String& entryName) {
    return String::Concat({u"/", entryName.Replace(u'\\', u'/').View()});
}

bool OpcPackage::CanContainText(const OpcPackagePart& part) { return !IsTextlessExtension(part.Extension()); }

}  // namespace Quiren::OpcPackaging
