#include "model/fonts/FontSourceBase.h"

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "model/warnings/WarningCallbackCoreAdapter.h"
#include "text/fontsources/FontSourceCore.h"
#include "text/fontsources/data/MemoryFontData.h"

namespace Quiren::Tarnel::Fonts {

namespace {

template <typename T>
Ref<T> CastSource(FontSourceBase* source) {
    auto* cast = dynamic_cast<T*>(source);
    if (cast == nullptr)
        throw InvalidCastException();
    return Ref<T>(cast);
}

// A stream source as font data: it reads through the source each time.
class StreamSourceFontData final : public IFontData {
public:
    explicit StreamSourceFontData(Ref<StreamFontSource> source) : source_(std::move(source)) {}
    [[nodiscard]] Ref<Stream> OpenStream() const override { return source_->OpenStream(); }
    [[nodiscard]] int32_t GetSize() const override { return source_->RecordedSize(); }
    [[nodiscard]] String GetFilePath() const override { return String(); }
    [[nodiscard]] String GetCacheKeyInternal() const override { return source_->CacheKey(); }
    [[nodiscard]] ByteArray GetFontBytes() const override { return source_->GetFontBytes(); }
    [[nodiscard]] bool IsEmbedded() const override { return false; }

private:
    Ref<StreamFontSource> source_;
};

}  // namespace

Ref<FileFontSource> FontSourceBase::AsFileFontSource() {
    return CastSource<FileFontSource>(this);
}
Ref<FolderFontSource> FontSourceBase::AsFolderFontSource() {
    return CastSource<FolderFontSource>(this);
}
Ref<MemoryFontSource> FontSourceBase::AsMemoryFontSource() {
    return CastSource<MemoryFontSource>(this);
}
Ref<StreamFontSource> FontSourceBase::AsStreamFontSource() {
    return CastSource<StreamFontSource>(this);
}
Ref<SystemFontSource> FontSourceBase::AsSystemFontSource() {
    return CastSource<SystemFontSource>(this);
}

Ref<Quiren::Warnings::IWarningCallbackCore> FontSourceBase::WarningSink() const {
    return MakeRef<WarningCallbackCoreAdapter>(warningCallback_);
}

std::vector<Ref<IFontData>> FileFontSource::GetFontDataInternal() {
    return {MakeRef<FileFontData>(filePath_, cacheKey_.IsNull() ? filePath_ : cacheKey_)};
}

std::vector<Ref<IFontData>> FolderFontSource::GetFontDataInternal() {
    Ref<Quiren::Warnings::IWarningCallbackCore> sink = WarningSink();
    return FolderFontSourceCore::GetFolderFontData(folderPath_, scanSubfolders_, sink.Get());
}

std::vector<Ref<IFontData>> MemoryFontSource::GetFontDataInternal() {
    if (fontData_.IsNull())
        return {};
    return {MakeRef<MemoryFontData>(fontData_, cacheKey_, false)};
}

std::vector<Ref<IFontData>> SystemFontSource::GetFontDataInternal() {
    Ref<Quiren::Warnings::IWarningCallbackCore> sink = WarningSink();
    return SystemFontSourceCore::GetSystemFontData(sink.Get());
}

Array<String> SystemFontSource::GetSystemFontFolders() {
    return SystemFontSourceCore::GetSystemFontsFolders();
}

std::vector<Ref<IFontData>> StreamFontSource::GetFontDataInternal() {
    return {MakeRef<StreamSourceFontData>(Ref<StreamFontSource>(this))};
}

Ref<Stream> StreamFontSource::OpenStream() {
    ByteArray bytes = ReadFontStreamAndClose(OpenFontStream());
    Ref<MemoryStream> copy = MemoryStream::Create(bytes, false);
    size_ = bytes.Length();
    return copy;
}

ByteArray StreamFontSource::GetFontBytes() {
    return ReadFontStreamAndClose(OpenFontStream());
}

}  // namespace Quiren::Tarnel::Fonts
