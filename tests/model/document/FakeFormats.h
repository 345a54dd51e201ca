// Test-only format modules for the pipeline tests: a reader that writes the bytes it read into the
// document as text (or raises a chosen error, or says its source is encrypted), a writer that
// writes a fixed text, and guards that register them and put the slots back.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "base/core/MemoryStream.h"
#include "base/io/StreamUtil.h"
#include "base/packaging/ZipWriterPal.h"
#include "base/storage/FileSystem.h"
#include "model/document/Document.h"
#include "model/document/FileFormatInfo.h"
#include "model/document/IDocumentReader.h"
#include "model/document/IDocumentWriter.h"
#include "model/document/ReaderFactory.h"
#include "model/document/SaveInfo.h"
#include "model/document/WriterFactory.h"
#include "model/loading/LoadOptions.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/saving/SaveOutputParameters.h"

namespace Quiren::Tarnel::Testing {

inline Ref<MemoryStream> StreamOf(const std::string& text) {
    ByteArray bytes(static_cast<int32_t>(text.size()));
    for (size_t i = 0; i < text.size(); ++i)
        bytes[static_cast<int32_t>(i)] = static_cast<uint8_t>(text[i]);
    return MemoryStream::Create(bytes, false);
}

// A ZIP archive of the named entries, each holding its name as text.
inline Ref<MemoryStream> ZipOf(std::initializer_list<const char*> names) {
    auto stream = MemoryStream::Create();
    Common::ZipWriterPal writer(stream.Get());
    for (const char* name : names) {
        writer.AddStoredEntry(String::FromUtf8(name), StreamOf(name)->ToArray());
    }
    writer.Finish();
    stream->SetPosition(0);
    return stream;
}

// A compound file holding the two streams of a password-encrypted package.
inline Ref<MemoryStream> EncryptedPackage() {
    auto root = MakeRef<Ss::MemoryStorage>();
    root->Add(u"EncryptionInfo", Ref<Stream>(StreamOf("info")));
    root->Add(u"EncryptedPackage", Ref<Stream>(StreamOf("package")));
    auto stream = MemoryStream::Create();
    Ss::FileSystem(root).Save(stream.Get());
    stream->SetPosition(0);
    return stream;
}

inline std::string TextOf(Stream& stream) {
    ByteArray bytes = IO::StreamUtil::CopyStreamToByteArray(&stream);
    return std::string(bytes.Span().begin(), bytes.Span().end());
}

// What a fake reader saw of its load, for the test to look at.
struct ReadRecord {
    int32_t reads = 0;
    std::string bytes;
    LoadFormat detected = LoadFormat::Auto;  // Auto: no detector result given
    bool sawFormatInfo = false;
};

class FakeReader : public IDocumentReader {
public:
    using Action = std::function<void(Document&, const std::string& bytes)>;

    FakeReader(Stream& stream, FileFormatInfo* info, Document& document, ReadRecord* record, Action action)
        : stream_(&stream), info_(info), document_(&document), record_(record), action_(std::move(action)) {}

    void Read() override {
        std::string bytes = TextOf(*stream_);
        if (record_) {
            ++record_->reads;
            record_->bytes = bytes;
            record_->sawFormatInfo = info_ != nullptr;
            record_->detected = info_ ? info_->LoadFormat() : LoadFormat::Auto;
        }
        if (action_) {
            action_(*document_, bytes);
            return;
        }
        document_->EnsureMinimum();
        document_->FirstSection()->Body()->FirstParagraph()->AppendChild(
            MakeRef<Run>(document_, String::FromUtf8(bytes)));
    }
    bool IsEncrypted() override { return info_ && info_->IsEncrypted(); }
    Ref<Stream> Decrypt() override { return decrypted_; }

    Ref<Stream> decrypted_;

private:
    Stream* stream_;
    FileFormatInfo* info_;
    Document* document_;
    ReadRecord* record_;
    Action action_;
};

// Registers a fake reader for a format while it lives.
class ScopedReader {
public:
    ScopedReader(LoadFormat format, ReadRecord* record, FakeReader::Action action = nullptr,
                 Ref<Stream> decrypted = nullptr)
        : format_(format) {
        previous_ = ReaderFactory::Register(
            format, [record, action, decrypted](Stream& stream, Loading::LoadOptions&, FileFormatInfo* info,
                                                Document& document) {
                auto reader = MakeRef<FakeReader>(stream, info, document, record, action);
                reader->decrypted_ = decrypted;
                return Ref<IDocumentReader>(reader);
            });
    }
    ~ScopedReader() { ReaderFactory::Register(format_, std::move(previous_)); }
    ScopedReader(const ScopedReader&) = delete;
    ScopedReader& operator=(const ScopedReader&) = delete;

private:
    LoadFormat format_;
    ReaderFactory::Factory previous_;
};

// A writer that writes "<format name>" and counts its saves.
class FakeWriter : public IDocumentWriter {
public:
    using Action = std::function<void(SaveInfo&)>;
    explicit FakeWriter(Action action) : action_(std::move(action)) {}
    Ref<Saving::SaveOutputParameters> SaveToStream(SaveInfo& saveInfo) override {
        if (action_)
            action_(saveInfo);
        std::string text = "saved";
        saveInfo.Stream()->Write(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
        return MakeRef<Saving::SaveOutputParameters>(String(u"application/x-test"));
    }

private:
    Action action_;
};

class ScopedWriter {
public:
    ScopedWriter(SaveFormat format, FakeWriter::Action action = nullptr) : format_(format) {
        previous_ = WriterFactory::Register(
            format, [action] { return Ref<IDocumentWriter>(MakeRef<FakeWriter>(action)); });
    }
    ~ScopedWriter() { WriterFactory::Register(format_, std::move(previous_)); }
    ScopedWriter(const ScopedWriter&) = delete;
    ScopedWriter& operator=(const ScopedWriter&) = delete;

private:
    SaveFormat format_;
    WriterFactory::Factory previous_;
};

}  // namespace Quiren::Tarnel::Testing
