// One part of an OPC package: a name ("/word/document.xml"), a content type, its bytes and its
// own relationships. A part owns its stream; a stream handed to a caller stays its own.
#pragma once

#include <mutex>

#include "base/core/DateTime.h"
#include "base/core/MemoryStream.h"
#include "base/core/Object.h"
#include "base/core/Stream.h"
#include "base/core/String.h"
#include "base/packaging/OpcRelationshipCollection.h"

namespace Quiren::OpcPackaging {

class OpcPackagePart : public Object {
public:
    // A null or empty name raises "The argument cannot be null or empty string." ("partName").
    [[nodiscard]] static Ref<OpcPackagePart> Create(const String& name, const String& contentType);

    [[nodiscard]] const String& Name() const noexcept { return name_; }
    [[nodiscard]] const String& ContentType() const noexcept { return contentType_; }
    void SetContentType(const String& value) { contentType_ = value; }
    [[nodiscard]] const Ref<Stream>& GetStream() const noexcept { return stream_; }
    void SetStream(Ref<Stream> value) { stream_ = std::move(value); }
    [[nodiscard]] OpcRelationshipCollection& Rels() noexcept { return rels_; }
    [[nodiscard]] const OpcRelationshipCollection& Rels() const noexcept { return rels_; }
    // The smallest date-time for a part made in memory.
    [[nodiscard]] DateTime ZipEntryLastModified() const noexcept { return zipEntryLastModified_; }
    void SetZipEntryLastModified(DateTime value) noexcept { zipEntryLastModified_ = value; }
    // After the last "." of the last segment, case kept; empty without one.
    [[nodiscard]] String Extension() const;

    // Empty for a null, empty or unknown id. External: the target, a "file:///" URI turned into its
    // unescaped path. Internal: a sub-address as is, else the absolute part name.
    [[nodiscard]] String GetRelationshipTarget(const String& id) const;
    // The absolute part name of an internal relationship; an external one raises the
    // invalid-operation error "An internal target is expected here.".
    [[nodiscard]] String GetRelatedPartName(const OpcRelationship& relationship) const;
    // A copy with its own bytes, relationships and lock (the source is read from position 0).
    [[nodiscard]] Ref<OpcPackagePart> Clone() const;
    // The part's bytes from the start as an in-memory stream: the stream itself when it is one.
    [[nodiscard]] Ref<MemoryStream> GetAsMemoryStream();

private:
    OpcPackagePart(const String& name, const String& contentType);

    mutable std::mutex lock_;
    String name_;
    String contentType_;
    Ref<Stream> stream_;
    OpcRelationshipCollection rels_;
    DateTime zipEntryLastModified_ = DateTime::MinValue();
};

}  // namespace Quiren::OpcPackaging
