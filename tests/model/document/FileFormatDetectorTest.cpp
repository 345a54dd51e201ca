#include "model/document/FileFormatDetector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/platform/CustomTextReader.h"
#include "base/storage/FileSystem.h"
#include "model/document/FakeFormats.h"
#include "model/document/FileFormatInfo.h"
#include "model/document/FileFormatProbes.h"

namespace Quiren::Tarnel {
namespace {

using Probes = FileFormatProbes;
using Testing::StreamOf;

LoadFormat Detect(Stream& stream) {
    return FileFormatDetector().Detect(stream)->LoadFormat();
}

Ref<FileFormatInfo> InfoOf(LoadFormat format) {
    auto info = MakeRef<FileFormatInfo>();
    info->SetLoadFormat(format);
    return info;
}

// Sets a text probe for the test's lifetime and records the calls of every probe it set.
class TextProbes {
public:
    // Latest first: a slot set twice gets back what it held before the first.
    ~TextProbes() {
        for (auto it = previous_.rbegin(); it != previous_.rend(); ++it)
            Probes::SetTextProbe(it->first, std::move(it->second));
    }
    void Set(Probes::TextSlot slot, const char* name, LoadFormat answer) {
        previous_.emplace_back(
            slot, Probes::SetTextProbe(slot, [this, name, answer](Common::CustomTextReader& reader) {
                calls.push_back(std::string(name) + ":" + static_cast<char>(reader.ReadChar()));
                return answer == LoadFormat::Unknown ? nullptr : InfoOf(answer);
            }));
    }
    std::vector<std::string> calls;

private:
    std::vector<std::pair<Probes::TextSlot, Probes::TextProbe>> previous_;
};

TEST(FileFormatDetectorTest, TextProbesRunInOrderFromTheFirstCharacter) {
    TextProbes probes;
    probes.Set(Probes::TextSlot::Txt, "txt", LoadFormat::Text);
    probes.Set(Probes::TextSlot::Markdown, "md", LoadFormat::Unknown);
    probes.Set(Probes::TextSlot::Rtf, "rtf", LoadFormat::Unknown);
    probes.Set(Probes::TextSlot::Mhtml, "mhtml", LoadFormat::Unknown);
    // The HTML probe answers for other markup too; only HTML itself is taken.
    probes.Set(Probes::TextSlot::Html, "html", LoadFormat::Xml);
    EXPECT_EQ(Detect(*StreamOf("abc")), LoadFormat::Text);
    EXPECT_EQ(probes.calls, (std::vector<std::string>{"mhtml:a", "html:a", "rtf:a", "md:a", "txt:a"}));

    probes.Set(Probes::TextSlot::Rtf, "rtf", LoadFormat::Rtf);
    probes.calls.clear();
    EXPECT_EQ(Detect(*StreamOf("{\\rtf1")), LoadFormat::Rtf);
    EXPECT_EQ(probes.calls, (std::vector<std::string>{"mhtml:{", "html:{", "rtf:{"}));
}

TEST(FileFormatDetectorTest, ArchiveEntriesGoToTheirProbesIgnoringCase) {
    std::vector<std::string> seen;
    auto previousTypes =
        Probes::SetZipEntryProbe(u"[Content_Types].xml", [&](Stream& entry, FileFormatInfo& info) {
            seen.push_back(Testing::TextOf(entry));
            info.SetLoadFormat(LoadFormat::Docm);
        });
    auto previousRels = Probes::SetZipEntryProbe(
        u"word/_rels/document.xml.rels", [&](Stream&, FileFormatInfo& info) { info.SetHasMacros(true); });
    Ref<MemoryStream> archive =
        Testing::ZipOf({"[content_types].XML", "Word/_Rels/Document.xml.rels", "other"});
    Ref<FileFormatInfo> info = FileFormatDetector().Detect(*archive);
    EXPECT_EQ(info->LoadFormat(), LoadFormat::Docm);
    EXPECT_TRUE(info->HasMacros());
    EXPECT_TRUE(info->IsZipPackage());
    EXPECT_EQ(seen, std::vector<std::string>{"[content_types].XML"});
    Probes::SetZipEntryProbe(u"[Content_Types].xml", std::move(previousTypes));
    Probes::SetZipEntryProbe(u"word/_rels/document.xml.rels", std::move(previousRels));

    // An archive no probe recognises stays unknown but is known to be one.
    info = FileFormatDetector().Detect(*Testing::ZipOf({"a.txt", "other"}));
    EXPECT_EQ(info->LoadFormat(), LoadFormat::Unknown);
    EXPECT_TRUE(info->IsZipPackage());
}

TEST(FileFormatDetectorTest, OversizedEntriesAreNotProbed) {
    static_assert(FileFormatDetector::kMaxProbedEntryBytes == 16 * 1024 * 1024);
    std::vector<int64_t> probed;
    auto previous = Probes::SetZipEntryProbe(
        u"big", [&](Stream& entry, FileFormatInfo&) { probed.push_back(entry.Length()); });
    for (int64_t size :
         {FileFormatDetector::kMaxProbedEntryBytes, FileFormatDetector::kMaxProbedEntryBytes + 1}) {
        auto archive = MemoryStream::Create();
        {
            Common::ZipWriterPal writer(archive.Get());
            auto zeros = MemoryStream::Create(ByteArray(static_cast<int32_t>(size)), false);
            writer.AddEntry(u"big", zeros.Get());
            writer.Finish();
        }
        (void)FileFormatDetector().Detect(*archive);
    }
    Probes::SetZipEntryProbe(u"big", std::move(previous));
    EXPECT_EQ(probed, std::vector<int64_t>{FileFormatDetector::kMaxProbedEntryBytes});
}

TEST(FileFormatDetectorTest, BinarySignatures) {
    Ref<FileFormatInfo> encrypted = FileFormatDetector().Detect(*Testing::EncryptedPackage());
    EXPECT_EQ(encrypted->LoadFormat(), LoadFormat::Docx);
    EXPECT_TRUE(encrypted->IsEncrypted());
    ASSERT_NE(encrypted->FileSystem(), nullptr);
    EXPECT_TRUE(encrypted->FileSystem()->ContainsInRootStorage(u"EncryptedPackage"));

    EXPECT_EQ(Detect(*StreamOf("%PDF-1.7")), LoadFormat::Pdf);
    EXPECT_EQ(Detect(*StreamOf("%PDF")), LoadFormat::Unknown);

    auto previous = Probes::SetMobiProbe([](Stream& stream) {
        stream.SetPosition(40);  // probes may wander: the detector rewinds
        return 2;
    });
    Ref<MemoryStream> book = StreamOf(std::string(100, 'b'));
    EXPECT_EQ(Detect(*book), LoadFormat::Azw3);
    EXPECT_EQ(book->Position(), 0);
    Probes::SetMobiProbe(std::move(previous));

    // A compound file the storage reader refuses raises its error, and the stream is rewound.
    Ref<MemoryStream> broken =
        StreamOf(std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(600, '\xFF'));
    EXPECT_THROW((void)Detect(*broken), NotSupportedException);
    EXPECT_EQ(broken->Position(), 0);
    // A truncated archive is damage for the load.
    std::string zip = Testing::TextOf(*Testing::ZipOf({"a", "b"}));
    EXPECT_THROW((void)MakeRef<Document>(StreamOf(zip.substr(0, zip.size() - 30)).Get()),
                 FileCorruptedException);
}

}  // namespace
}  // namespace Quiren::Tarnel
