// The format tables: file extensions, content types and the correspondences between the load
// formats, the save formats, the image types and the library's internal file-format codes. Every
// answer comes from one table, so the directions cannot disagree.
//
// Lookups that find nothing answer with the "none" value of their result: Unknown (255 for load
// formats, 0 for save formats, 1 for image types, 0 for file formats) or the empty string.
#pragma once

#include <exception>

#include "base/core/Exceptions.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "base/packaging/FileFormat.h"
#include "drawing/images/ImageType.h"
#include "model/loading/LoadFormat.h"
#include "model/saving/SaveFormat.h"

namespace Quiren {
class Stream;
}

namespace Quiren::Tarnel {

class FileFormatInfo;

class FileFormatUtil {
public:
    FileFormatUtil() = delete;

    // The format of the document in the stream, read from its start and left at position 0. A
    // null stream raises ArgumentNullException "stream"; a damaged archive or compound file raises
    // FileCorruptedException. Defined with the detector.
    [[nodiscard]] static Ref<FileFormatInfo> DetectFileFormat(Stream* stream);

    // The content type of a document format ("application/vnd.openxmlformats-officedocument.
    // wordprocessingml.document" gives Docx); compared ignoring case.
    [[nodiscard]] static Tarnel::LoadFormat ContentTypeToLoadFormat(const String& contentType);
    [[nodiscard]] static Tarnel::SaveFormat ContentTypeToSaveFormat(const String& contentType);
    // With the leading dot: ".docx".
    [[nodiscard]] static String LoadFormatToExtension(Tarnel::LoadFormat loadFormat);
    [[nodiscard]] static String SaveFormatToExtension(Tarnel::SaveFormat saveFormat);
    // With or without the leading dot, case ignored. ".xml" gives FlatOpc.
    [[nodiscard]] static Tarnel::SaveFormat ExtensionToSaveFormat(const String& extension);
    [[nodiscard]] static Tarnel::LoadFormat SaveFormatToLoadFormat(Tarnel::SaveFormat saveFormat);
    [[nodiscard]] static Tarnel::SaveFormat LoadFormatToSaveFormat(Tarnel::LoadFormat loadFormat);
    // ".png" for Png; NoImage and Unknown have none.
    [[nodiscard]] static String ImageTypeToExtension(Drawing::ImageType imageType);

    // ---- not public ----
    // The name used in warnings: the member name ("Docx"); the number for a value without one.
    [[nodiscard]] static String SaveFormatToString(Tarnel::SaveFormat saveFormat);
    // The flat package forms, WordprocessingML 2003 and plain XML.
    [[nodiscard]] static bool IsXmlBasedFormat(Tarnel::LoadFormat loadFormat) noexcept;
    // The image kinds map by member: the numbers of the two enumerations agree only from Emf to
    // Bmp (FileFormat Gif 9, Eps 10, WebP 11; ImageType Eps 8, WebP 9, Gif 10).
    [[nodiscard]] static Drawing::ImageType ToImageType(FileFormat fileFormat) noexcept;
    [[nodiscard]] static FileFormat FromImageType(Drawing::ImageType imageType) noexcept;
    // The image save format (100-107) of an image file format; Unknown for the rest.
    [[nodiscard]] static Tarnel::SaveFormat ToSaveFormat(FileFormat fileFormat) noexcept;
    [[nodiscard]] static FileFormat FromSaveFormat(Tarnel::SaveFormat saveFormat) noexcept;
    [[nodiscard]] static FileFormat FromLoadFormat(Tarnel::LoadFormat loadFormat) noexcept;
    // The error of a load whose format cannot be read: "Unsupported file format: " and the
    // member name ("Unsupported file format: Pdf").
    [[nodiscard]] static UnsupportedFileFormatException UnsupportedFormatError(Tarnel::LoadFormat loadFormat);
    // What a reader's internal error becomes for the caller of a load: an invalid-operation,
    // argument, null-reference, index, format, end-of-stream, archive or XML error gives
    // FileCorruptedException "The document appears to be corrupted and cannot be loaded." with the
    // error inside; anything else is returned as it is. Defined with the document.
    [[nodiscard]] static std::exception_ptr ConvertLoadException(std::exception_ptr error);
};

}  // namespace Quiren::Tarnel
