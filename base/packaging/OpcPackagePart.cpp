#include "base/packaging/OpcPackagePart.h"

#include "base/core/Exceptions.h"
#include "base/io/StreamUtil.h"
#include "base/packaging/CompressedData.h"
#include "base/packaging/OpcPackageBase.h"
#include "base/util/ArgumentUtil.h"
#include "base/util/UriUtil.h"

namespace Quiren::OpcPackaging {

OpcPackagePart::OpcPackagePart(const String& name, const String& contentType)
    : name_(name), contentType_(contentType), stream_(MemoryStream::Create()), rels_(name) {}

Ref<OpcPackagePart> OpcPackagePart::Create(const String& name, const String& contentType) {
    ArgumentUtil::CheckHasChars(name, u"partName");
    return Ref<OpcPackagePart>(new OpcPackagePart(name, contentType));
}

String OpcPackagePart::Extension() const {
    int32_t slash = name_.LastIndexOf(u'/');
    int32_t dot = name_.LastIndexOf(u'.');
    if (dot < 0 || dot < slash)
        return String::Empty();
    return name_.Substring(dot + 1);
}

String OpcPackagePart::GetRelationshipTarget(const String& id) const {
    if (id.IsEmpty())
        return String::Empty();
    const OpcRelationship* relationship = rels_.GetById(id);
    if (!relationship)
        return String::Empty();
    const String& target = relationship->Target();
    if (relationship->IsExternal()) {
        return UriUtil::HasFileScheme(target) ? UriUtil::UnescapeHref(UriUtil::RemoveFileSchemePrefix(target))
                                              : target;
    }
    return UriUtil::IsSubAddressOnly(target) ? target : GetRelatedPartName(*relationship);
}

String OpcPackagePart::GetRelatedPartName(const OpcRelationship& relationship) const {
    if (relationship.IsExternal())
        throw InvalidOperationException(u"An internal target is expected here.");
    return OpcPackageBase::MakeAbsolute(name_, relationship.Target());
}

Ref<OpcPackagePart> OpcPackagePart::Clone() const {
    std::lock_guard<std::mutex> guard(lock_);
    Ref<OpcPackagePart> copy = Create(name_, contentType_);
    copy->zipEntryLastModified_ = zipEntryLastModified_;
    rels_.CloneInto(copy->rels_);
    ByteArray bytes = IO::StreamUtil::CopyStreamToByteArray(stream_.Get());
    copy->stream_ = MemoryStream::Create();
    copy->stream_->Write(bytes.Span());
    copy->stream_->SetPosition(0);
    return copy;
}

Ref<MemoryStream> OpcPackagePart::GetAsMemoryStream() {
    stream_->SetPosition(0);
    Ref<Stream> data = Common::CompressedData::GetStream(stream_);
    Ref<MemoryStream> memory = IO::StreamUtil::CopyStreamIfNotMemory(data.Get());
    memory->SetPosition(0);
    return memory;
}

}  // namespace Quiren::OpcPackaging
