// An OPC package as a ZIP archive (DOCX and its relatives, XPS, XLSX): loads the parts of a ZIP
// stream, gives them the content types of "/[Content_Types].xml", reads their relationships, and
// saves the parts back as ZIP entries. Every part stays in memory, compressed until read.
//
// A stream that is not a ZIP archive fails in the ZIP reader; a missing content-types part fails
// with "Cannot find part '/[Content_Types].xml'."; an entry that cannot be extracted is loaded
// empty with the warning "Unable to extract {0} part." and the load goes on. Folder entries
// ("word/", written by archivers that store directories) are no parts; an entry whose name is no
// valid part name is left out with the warning "Entry '{0}' has no valid part name and is skipped.".
#pragma once

#include <cstdint>

#include "base/packaging/OpcPackageBase.h"
#include "base/util/IWarningCallbackCore.h"

namespace Quiren::OpcPackaging {

class OpcPackage : public OpcPackageBase {
public:
    static constexpr char16_t kContentTypesPartName[] = u"/[Content_Types].xml";
    static constexpr char16_t kRelationshipsContentType[] =
        u"application/vnd.openxmlformats-package.relationships+xml";

    // What the parts of a package may inflate to, by their declared sizes (the inflating stream
    // never yields more than an entry declares): a larger part, or a package larger in all, is
    // refused with ZipException before anything is inflated, so that a small archive cannot make
    // a load allocate without end. Well above the media of real documents. The packages read
    // while a LoadInflateBudget is open share the package limit.
    static constexpr int64_t kMaxPartBytes = int64_t{1} << 30;
    static constexpr int64_t kMaxPackageBytes = int64_t{4} << 30;
    // Sets both limits for the loads that follow (tests lower them; the constants restore them).
    static void SetInflateLimitsForTesting(int64_t maxPartBytes, int64_t maxPackageBytes) noexcept;

    // An empty package for writing.
    OpcPackage();
    // Parts enumerate and are saved in the comparer's order.
    OpcPackage(PartNameComparer partNameComparer, int32_t compressionLevel, int32_t zip64Mode);
    // Loads the package. With textOnly, parts that cannot hold text keep an empty stream. The
    // warning callback (may be null) is borrowed for the load.
    explicit OpcPackage(Stream& stream, bool textOnly = false,
                        Warnings::IWarningCallbackCore* warningCallback = nullptr);

    // Every part as a ZIP entry, in collection order. The relationship and content-types parts
    // must have been made first (UpdateRelationshipsAndContentTypes or the writers).
    void Save(Stream& stream) override;
    // Drops the relationship parts and the content-types part and writes them again from the model.
    void UpdateRelationshipsAndContentTypes();

    [[nodiscard]] static String PartNameToZipName(const String& partName);
    [[nodiscard]] static String ZipNameToPartName(const String& entryName);
    // Whether a name is one a part may have: "/" then non-empty segments, none of them "." or "..",
    // without backslashes or control characters. Archive entries whose names fail this (after
    // backslashes became slashes) are not loaded, so that no name climbs out of the package.
    [[nodiscard]] static bool IsValidPartName(const String& partName);
    // False for picture, media and font extensions, which hold no text.
    [[nodiscard]] static bool CanContainText(const OpcPackagePart& part);

private:
    void LoadParts(Stream& stream);
    void LoadContentTypes();

    Warnings::IWarningCallbackCore* warningCallback_ = nullptr;  // not owned; used during the load only
    int32_t compressionLevel_ = 5;
    int32_t zip64Mode_ = 0;
    bool textOnly_ = false;
};

}  // namespace Quiren::OpcPackaging
