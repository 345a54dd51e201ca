// The load road of Document: constructors that load, the load rounds (detection, reader,
// decryption), the error conversion and the opening of files and URLs.
#include <atomic>
#include <filesystem>
#include <vector>

#include "base/core/Enum.h"
#include "base/core/Exceptions.h"
#include "base/core/FileStream.h"
#include "base/core/Format.h"
#include "base/core/MemoryStream.h"
#include "base/io/StreamUtil.h"
#include "base/packaging/LoadInflateBudget.h"
#include "base/platform/WebRequest.h"
#include "base/platform/WebRequestHelper.h"
#include "base/util/UriUtil.h"
#include "base/xml/XmlPullReader.h"
#include "model/document/Document.h"
#include "model/document/FileFormatDetector.h"
#include "model/document/FileFormatInfo.h"
#include "model/document/IDocumentReader.h"
#include "model/document/PostLoadHook.h"
#include "model/document/ProgressProcessors.h"
#include "model/document/ReaderFactory.h"
#include "model/fonts/FontInfoCollection.h"
#include "model/fonts/FontSettings.h"
#include "model/loading/IResourceLoadingCallback.h"
#include "model/loading/LoadOptions.h"
#include "model/loading/ResourceLoadingArgs.h"
#include "model/saving/FileFormatUtil.h"
#include "model/settings/DocPr.h"

namespace Quiren::Tarnel {

namespace {

// A decrypted source is detected and read again; a container holding an encrypted container is
// conceivable, a longer chain is a hostile source that would otherwise never end.
constexpr int32_t kMaxDecryptionRounds = 4;

// Sources with these extensions are packages even when nothing recognised them, and are never
// read as plain text.
bool HasPackageExtension(const String& fileName) {
    if (String::IsNullOrEmpty(fileName))
        return false;
    String lower = fileName.ToLowerInvariant();
    for (std::u16string_view extension : {u".docx", u".odt", u".sxw"}) {
        std::u16string_view view = lower.View();
        if (view.size() >= extension.size() && view.substr(view.size() - extension.size()) == extension)
            return true;
    }
    return false;
}

std::exception_ptr Corrupted(const Exception& error) {
    return std::make_exception_ptr(FileCorruptedException(String(), error.Clone()));
}

// Reads the whole source into memory when it cannot seek: detection and readers go back and forth.
Ref<Stream> SeekableSource(Stream* stream) {
    if (stream->CanSeek())
        return Ref<Stream>(stream);
    auto copy = MemoryStream::Create();
    IO::StreamUtil::CopyStream(stream, copy.Get());
    copy->SetPosition(0);
    return copy;
}

Ref<FileFormatInfo> DetectConverted(Stream& stream) {
    try {
        return FileFormatDetector().Detect(stream);
    } catch (...) {
        std::rethrow_exception(FileFormatUtil::ConvertLoadException(std::current_exception()));
    }
}

// Written once at start-up, read by every load.
std::atomic<PostLoadHook> postLoadHook{nullptr};

}  // namespace

PostLoadHook SetPostLoadHook(PostLoadHook hook) noexcept {
    return postLoadHook.exchange(hook);
}

void RunPostLoadHook(Document& document, Loading::LoadOptions& loadOptions, LoadFormat loadFormat) {
    if (PostLoadHook hook = postLoadHook.load())
        hook(document, loadOptions, loadFormat);
}

std::exception_ptr FileFormatUtil::ConvertLoadException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const InvalidOperationException& e) {
        return Corrupted(e);
    } catch (const ArgumentException& e) {
        return Corrupted(e);
    } catch (const NullReferenceException& e) {
        return Corrupted(e);
    } catch (const IndexOutOfRangeException& e) {
        return Corrupted(e);
    } catch (const FormatException& e) {
        return Corrupted(e);
    } catch (const EndOfStreamException& e) {
        return Corrupted(e);
    } catch (const ZipException& e) {
        return Corrupted(e);
    } catch (const Xml::XmlException& e) {
        return Corrupted(e);
    } catch (...) {
        return error;
    }
}

Ref<FileFormatInfo> FileFormatUtil::DetectFileFormat(Stream* stream) {
    if (!stream)
        throw ArgumentNullException(u"stream");
    Ref<Stream> source = SeekableSource(stream);
    return DetectConverted(*source);
}

Document::Document(const String& fileName, Loading::LoadOptions* loadOptions) {
    if (String::IsNullOrEmpty(fileName))
        throw ArgumentException(u"The argument cannot be null or empty string.", u"fileName");
    ConstructionScope scope(*this);
    Ref<Stream> stream =
        OpenDocumentStream(fileName, loadOptions ? loadOptions->ResourceLoadingCallback() : nullptr);
    if (stream) {
        try {
            Load(stream.Get(), loadOptions, fileName);
        } catch (...) {
            stream->Close();
            throw;
        }
        stream->Close();
    }
    originalFileName_ = fileName;
}

Document::Document(Stream* stream, Loading::LoadOptions* loadOptions) {
    if (!stream)
        throw ArgumentNullException(u"stream");
    ConstructionScope scope(*this);
    Load(stream, loadOptions);
}

void Document::Load(Stream* stream, Loading::LoadOptions* loadOptions, const String& fileName) {
    if (!stream)
        throw ArgumentNullException(u"stream");
    Ref<Loading::LoadOptions> options =
        loadOptions ? Ref<Loading::LoadOptions>(loadOptions) : MakeRef<Loading::LoadOptions>();
    // Documents loaded while this one loads (chunks of other documents) share its inflate budget.
    OpcPackaging::LoadInflateBudget inflateBudget;
    // Every source of the chain stays open until the load ends: a decrypted source may read from
    // the one it came from.
    std::vector<Ref<Stream>> sources{SeekableSource(stream)};
    for (int32_t round = 0;; ++round) {
        if (round > kMaxDecryptionRounds)
            throw FileCorruptedException();
        Ref<Stream> next = LoadRound(*sources.back(), *options, fileName);
        if (!next)
            return;
        sources.push_back(std::move(next));
    }
}

Ref<Stream> Document::LoadRound(Stream& stream, Loading::LoadOptions& loadOptions, const String& fileName) {
    stream.SetPosition(0);
    if (stream.Length() == 0) {
        LoadBlank();
        return nullptr;
    }
    Ref<FileFormatInfo> info;
    LoadFormat format = loadOptions.LoadFormat();
    if (format == LoadFormat::Auto) {
        info = DetectConverted(stream);
        format = info->LoadFormat();
        if (format == LoadFormat::Unknown) {
            if (info->IsZipPackage() || HasPackageExtension(fileName))
                throw FileFormatUtil::UnsupportedFormatError(LoadFormat::Unknown);
            format = LoadFormat::Text;
        }
    }

    originalLoadFormat_ = format;
    originalFileName_ = fileName;
    if (!String::IsNullOrEmpty(loadOptions.BaseUri()))
        baseUri_ = loadOptions.BaseUri();
    else if (!String::IsNullOrEmpty(fileName))
        baseUri_ = UriUtil::GetDirectoryHref(fileName);
    if (loadOptions.WarningCallback())
        SetWarningCallback(Ref<IWarningCallback>(loadOptions.WarningCallback()));
    if (loadOptions.ResourceLoadingCallback())
        SetResourceLoadingCallback(
            Ref<Loading::IResourceLoadingCallback>(loadOptions.ResourceLoadingCallback()));
    if (loadOptions.FontSettings())
        SetFontSettings(Ref<Fonts::FontSettings>(loadOptions.FontSettings()));
    if (loadOptions.ProgressCallback() && !ProgressSupport::IsLoadingProgressSupported(format)) {
        Warn(WarningType::Hint, WarningSource::Unknown,
             Format(u"Loading progress is not supported for the '{0}' format.", Enum::GetName(format)));
    }

    try {
        stream.SetPosition(0);
        Ref<IDocumentReader> reader =
            ReaderFactory::CreateReader(stream, loadOptions, format, info.Get(), *this);
        if (reader->IsEncrypted()) {
            Ref<Stream> decrypted = reader->Decrypt();
            if (!decrypted)
                throw FileCorruptedException();
            return SeekableSource(decrypted.Get());
        }
        reader->Read();
        PostLoadTasks(loadOptions);
    } catch (const ProgressCallbackException& cancelled) {
        std::rethrow_exception(cancelled.Error());
    } catch (...) {
        std::rethrow_exception(FileFormatUtil::ConvertLoadException(std::current_exception()));
    }
    return nullptr;
}

void Document::PostLoadTasks(Loading::LoadOptions& loadOptions) {
    RunPostLoadHook(*this, loadOptions, OriginalLoadFormat());
    // FIXME: the update of dirty fields when the options ask, once the field engine exists.
    PostLoadingProgressProcessor(*this, &loadOptions).Execute(true);
    // The font table steers embedding on save from here on; the save hands its options back to
    // the settings, so a table left at its defaults would drop what the file asked for.
    if (Settings::DocPr* docPr = DocPr())
        FontInfos()->UpdateEmbedFontOptions(docPr->EmbedTrueTypeFonts(), docPr->EmbedSystemFonts(),
                                            docPr->SaveSubsetFonts());
}

String Document::MapFileName(const String& name) const {
    if (String::IsNullOrEmpty(name) || UriUtil::IsHrefWithScheme(name) ||
        UriUtil::IsAbsoluteLocalFilePath(name))
        return name;
    String combined = UriUtil::CombineHref(baseUri_.IsNull() ? String(u"") : baseUri_, name);
    if (UriUtil::IsHrefWithScheme(combined))
        return combined;
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(combined.ToUtf8()), error);
    return error ? combined : String::FromUtf8(full.lexically_normal().string());
}

Ref<Stream> Document::OpenDocumentStream(const String& name,
                                         Loading::IResourceLoadingCallback* resourceLoadingCallback) {
    if (!UriUtil::IsHrefWithScheme(name))
        return FileStream::Open(name, FileMode::Open, FileAccess::Read);
    String uri = name;
    if (resourceLoadingCallback) {
        auto args = MakeRef<Loading::ResourceLoadingArgs>(name, name, Loading::ResourceType::Document);
        switch (resourceLoadingCallback->ResourceLoading(*args)) {
            case Loading::ResourceLoadingAction::Skip:
                return nullptr;
            case Loading::ResourceLoadingAction::UserProvided: {
                Array<uint8_t> data = args->GetData();
                return data.IsNull() ? nullptr : Ref<Stream>(MemoryStream::Create(data, false));
            }
            default:
                uri = args->Uri();
                break;
        }
    }
    return Common::WebRequestHelper::OpenStreamFromUri(uri, Common::WebRequest::kDefaultTimeout);
}

}  // namespace Quiren::Tarnel
