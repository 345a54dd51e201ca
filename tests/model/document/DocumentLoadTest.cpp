#include <gtest/gtest.h>

#include "JudgeProcess.h"
#include "base/core/Exceptions.h"
#include "base/platform/LoopbackHttpServer.h"
#include "base/xml/XmlPullReader.h"
#include "model/document/Document.h"
#include "model/document/FakeFormats.h"
#include "model/document/FileFormatInfo.h"
#include "model/document/ProgressProcessors.h"
#include "model/loading/DocumentLoadingArgs.h"
#include "model/loading/IResourceLoadingCallback.h"
#include "model/loading/LoadOptions.h"
#include "model/loading/ResourceLoadingArgs.h"
#include "model/nodes/NodeCollection.h"
#include "model/nodes/Run.h"
#include "model/nodes/SectionCollection.h"
#include "model/properties/BuiltInDocumentProperties.h"
#include "model/properties/CustomDocumentProperties.h"
#include "model/saving/FileFormatUtil.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel {
namespace {

using Testing::ReadRecord;
using Testing::ScopedReader;
using Testing::StreamOf;

void ExpectBlank(Document& doc) {
    ASSERT_EQ(doc.Sections()->Count(), 1);
    ASSERT_NE(doc.FirstSection()->Body(), nullptr);
    Paragraph* paragraph = doc.FirstSection()->Body()->FirstParagraph();
    ASSERT_NE(paragraph, nullptr);
    EXPECT_FALSE(paragraph->HasChildNodes());
    EXPECT_EQ(doc.GetChildNodes(NodeType::Paragraph, true)->Count(), 1);
    EXPECT_NE(doc.Styles()->Item(u"Normal"), nullptr);
    EXPECT_NE(doc.Styles()->Item(u"Default Paragraph Font"), nullptr);
    EXPECT_EQ(doc.OriginalLoadFormat(), LoadFormat::Auto);
    EXPECT_TRUE(doc.OriginalFileName().IsNull());
}

template <typename Action>
std::string LoadErrorOf(Action&& action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.Message().ToUtf8();
    }
    return "no error";
}

TEST(DocumentLoadTest, NewAndEmptySourcesGiveTheBlankDocument) {
    auto blank = MakeRef<Document>();
    ExpectBlank(*blank);
    auto fromEmpty = MakeRef<Document>(StreamOf("").Get());
    ExpectBlank(*fromEmpty);

    // EnsureMinimum restores the same minimum on an emptied document.
    blank->RemoveAllChildren();
    EXPECT_EQ(blank->FirstSection(), nullptr);
    blank->EnsureMinimum();
    ExpectBlank(*blank);
}

TEST(DocumentLoadTest, CloneIsDeep) {
    auto source = MakeRef<Document>();
    source->FirstSection()->Body()->FirstParagraph()->AppendChild(
        MakeRef<Tarnel::Run>(source.Get(), String(u"one")));
    source->SetBaseUri(u"/data/");
    source->BuiltInDocumentProperties()->SetTitle(u"Report");
    source->CustomDocumentProperties()->Add(u"Client", String(u"Ann"));
    Ref<Document> copy = source->Clone();
    EXPECT_EQ(copy->BuiltInDocumentProperties()->Title(), u"Report");
    copy->BuiltInDocumentProperties()->SetTitle(u"Copy");
    EXPECT_EQ(source->BuiltInDocumentProperties()->Title(), u"Report");
    EXPECT_EQ(copy->CustomDocumentProperties()->Item(u"client")->ToString(), u"Ann");
    EXPECT_EQ(copy->GetText(), source->GetText());
    EXPECT_EQ(copy->BaseUri(), u"/data/");
    auto* run = static_cast<Tarnel::Run*>(copy->GetChild(NodeType::Run, 0, true));
    run->SetText(u"two");
    EXPECT_EQ(source->GetText(), u"one\f");
    EXPECT_EQ(copy->GetText(), u"two\f");
    EXPECT_EQ(run->Document(), copy.Get());
}

TEST(DocumentLoadTest, UndetectedBytesAreTextUnlessAPackage) {
    Quiren::Testing::ScratchFolder folder;
    Quiren::Testing::WriteFile(folder.File("x.bin"), StreamOf("plain words")->ToArray());
    Quiren::Testing::WriteFile(folder.File("x.docx"), StreamOf("plain words")->ToArray());
    // With no text reader registered the slot is empty.
    EXPECT_EQ(LoadErrorOf([&] { (void)MakeRef<Document>(String::FromUtf8(folder.File("x.bin"))); }),
              "Unsupported file format: Text");
    {
        ReadRecord record;
        ScopedReader text(LoadFormat::Text, &record);
        auto doc = MakeRef<Document>(String::FromUtf8(folder.File("x.bin")));
        EXPECT_EQ(record.bytes, "plain words");
        EXPECT_EQ(doc->OriginalLoadFormat(), LoadFormat::Text);
        EXPECT_EQ(doc->OriginalFileName(), String::FromUtf8(folder.File("x.bin")));
        EXPECT_EQ(doc->BaseUri(), String::FromUtf8(folder.Path()));
        EXPECT_EQ(doc->GetText(), u"plain words\f");

        // A package extension or an archive nothing recognised is never text.
        EXPECT_EQ(LoadErrorOf([&] { (void)MakeRef<Document>(String::FromUtf8(folder.File("x.docx"))); }),
                  "Unsupported file format: Unknown");
        EXPECT_EQ(LoadErrorOf([&] {
                      (void)MakeRef<Document>(Testing::ZipOf({"a.txt", "b/c.xml"}).Get());
                  }),
                  "Unsupported file format: Unknown");
        EXPECT_EQ(record.reads, 1);
    }
    EXPECT_EQ(LoadErrorOf([&] { (void)MakeRef<Document>(StreamOf("%PDF-1.7\n%...").Get()); }),
              "Unsupported file format: Pdf");
}

TEST(DocumentLoadTest, AnExplicitFormatSkipsDetection) {
    ReadRecord record;
    ScopedReader rtf(LoadFormat::Rtf, &record);
    auto options = MakeRef<Loading::LoadOptions>(LoadFormat::Rtf, String(), String());
    Ref<MemoryStream> source = StreamOf("%PDF-1.7 but read as RTF");
    source->SetPosition(5);
    auto doc = MakeRef<Document>(source.Get(), options.Get());
    EXPECT_EQ(record.bytes, "%PDF-1.7 but read as RTF");
    EXPECT_FALSE(record.sawFormatInfo);
    EXPECT_EQ(doc->OriginalLoadFormat(), LoadFormat::Rtf);
    EXPECT_EQ(options->LoadFormat(), LoadFormat::Rtf);
}

TEST(DocumentLoadTest, DetectionLeavesTheStreamAtTheStart) {
    for (Ref<MemoryStream> source :
         {StreamOf("text"), StreamOf("%PDF-1.4"), Testing::ZipOf({"a"}), Testing::EncryptedPackage()}) {
        source->SetPosition(3);
        Ref<FileFormatInfo> info = FileFormatUtil::DetectFileFormat(source.Get());
        EXPECT_EQ(source->Position(), 0);
        EXPECT_NE(info, nullptr);
    }
}

TEST(DocumentLoadTest, AnEncryptedSourceIsDecryptedDetectedAndReadAgain) {
    ReadRecord packageRecord;
    ReadRecord textRecord;
    ScopedReader package(LoadFormat::Docx, &packageRecord, nullptr, Ref<Stream>(StreamOf("decrypted text")));
    ScopedReader text(LoadFormat::Text, &textRecord);
    auto doc = MakeRef<Document>(Testing::EncryptedPackage().Get());
    EXPECT_EQ(packageRecord.reads, 0);
    EXPECT_EQ(textRecord.reads, 1);
    EXPECT_EQ(textRecord.bytes, "decrypted text");
    EXPECT_EQ(doc->OriginalLoadFormat(), LoadFormat::Text);
}

TEST(DocumentLoadTest, InternalReaderErrorsBecomeCorruptedFileErrors) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        const char* inner;
    };
    const Case cases[] = {
        {"invalid operation", [] { throw InvalidOperationException(u"state"); }, "state"},
        {"argument", [] { throw ArgumentException(u"arg", u"p"); }, "arg"},
        {"argument out of range", [] { throw ArgumentOutOfRangeException(u"index"); },
         "Specified argument was out of the range of valid values."},
        {"index", [] { throw IndexOutOfRangeException(); }, "Index was outside the bounds of the array."},
        {"end of stream", [] { throw EndOfStreamException(); },
         "Unable to read beyond the end of the stream."},
        {"format", [] { throw FormatException(u"format"); }, "format"},
        {"null reference", [] { throw NullReferenceException(); },
         "Object reference not set to an instance of an object."},
        {"archive", [] { throw ZipException(u"zip"); }, "zip"},
        {"xml", [] { throw Xml::XmlException(u"xml"); }, "xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedReader text(LoadFormat::Text, nullptr, [&c](Document&, const std::string&) { c.raise(); });
        try {
            (void)MakeRef<Document>(StreamOf("words").Get());
            ADD_FAILURE() << "no error";
        } catch (const FileCorruptedException& e) {
            EXPECT_EQ(e.Message(), u"The document appears to be corrupted and cannot be loaded.");
            ASSERT_NE(e.InnerException(), nullptr);
            EXPECT_EQ(e.InnerException()->Message().ToUtf8(), c.inner);
        }
    }
}

class ThrowingProgress : public Loading::IDocumentLoadingCallback {
public:
    void Notify(Loading::DocumentLoadingArgs& args) override {
        progress.push_back(args.EstimatedProgress());
        throw InvalidOperationException(u"cancelled by the caller");
    }
    std::vector<double> progress;
};

TEST(DocumentLoadTest, PasswordErrorsAndCancellationPassUnchanged) {
    {
        ScopedReader text(LoadFormat::Text, nullptr,
                          [](Document&, const std::string&) { throw IncorrectPasswordException(); });
        EXPECT_THROW((void)MakeRef<Document>(StreamOf("words").Get()), IncorrectPasswordException);
    }
    // The callback's error is an invalid-operation error, which a reader's own would not be let
    // through as: it reaches the caller unchanged all the same.
    ScopedReader text(LoadFormat::Text, nullptr, [](Document& doc, const std::string&) {
        doc.EnsureMinimum();
        Ref<MemoryStream> position = StreamOf(std::string(4096, 'x'));
        position->SetPosition(2048);
        LoadingProgressProcessor(doc, nullptr).Execute(*position);  // no options: nothing reported
    });
    auto options = MakeRef<Loading::LoadOptions>();
    auto progress = MakeRef<ThrowingProgress>();
    options->SetProgressCallback(progress);
    try {
        (void)MakeRef<Document>(StreamOf("words").Get(), options.Get());
        ADD_FAILURE() << "no error";
    } catch (const FileCorruptedException&) {
        ADD_FAILURE() << "converted";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"cancelled by the caller");
    }
    EXPECT_EQ(progress->progress, std::vector<double>{1.0});
}

TEST(DocumentLoadTest, LoadingProgressFollowsTheStreamAndWarnsForOtherFormats) {
    std::vector<double> seen;
    class Recorder : public Loading::IDocumentLoadingCallback {
    public:
        explicit Recorder(std::vector<double>& seen) : seen_(seen) {}
        void Notify(Loading::DocumentLoadingArgs& args) override {
            seen_.push_back(args.EstimatedProgress());
        }
        std::vector<double>& seen_;
    };
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetProgressCallback(MakeRef<Recorder>(seen));
    auto warnings = MakeRef<WarningInfoCollection>();
    options->SetWarningCallback(warnings);
    ScopedReader text(LoadFormat::Text, nullptr, [&options](Document& doc, const std::string& bytes) {
        doc.EnsureMinimum();
        Ref<MemoryStream> source = StreamOf(bytes);
        LoadingProgressProcessor progress(doc, options.Get());
        for (int64_t position : {0, 512, 1024, 1500, 2048, 4096}) {
            source->SetPosition(position);
            progress.Execute(*source);
        }
    });
    (void)MakeRef<Document>(StreamOf(std::string(4096, 'x')).Get(), options.Get());
    // Every 1,024 bytes, then the end of the passes after reading.
    EXPECT_EQ(seen, (std::vector<double>{0.0, 0.25, 0.5, 1.0, 1.0}));
    EXPECT_EQ(warnings->Count(), 0);

    ScopedReader html(LoadFormat::Html, nullptr,
                      [](Document& doc, const std::string&) { doc.EnsureMinimum(); });
    options->SetLoadFormat(LoadFormat::Html);
    (void)MakeRef<Document>(StreamOf("<html>").Get(), options.Get());
    ASSERT_EQ(warnings->Count(), 1);
    EXPECT_EQ(warnings->Item(0)->Description(), u"Loading progress is not supported for the 'Html' format.");
}

TEST(DocumentLoadTest, NamesAndStreamsAreChecked) {
    try {
        (void)MakeRef<Document>(String(u""));
        ADD_FAILURE() << "no error";
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"The argument cannot be null or empty string.");
        EXPECT_EQ(e.ParamName(), u"fileName");
    }
    EXPECT_THROW((void)MakeRef<Document>(String()), ArgumentException);
    try {
        (void)MakeRef<Document>(static_cast<Stream*>(nullptr));
        ADD_FAILURE() << "no error";
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"stream");
    }
    EXPECT_THROW((void)MakeRef<Document>(u"/no/such/folder/x.docx"), IOException);
}

class AnswerWith : public Loading::IResourceLoadingCallback {
public:
    AnswerWith(Loading::ResourceLoadingAction action, std::string data)
        : action_(action), data_(std::move(data)) {}
    Loading::ResourceLoadingAction ResourceLoading(Loading::ResourceLoadingArgs& args) override {
        EXPECT_EQ(args.ResourceType(), Loading::ResourceType::Document);
        EXPECT_EQ(args.Uri(), args.OriginalUri());
        if (action_ == Loading::ResourceLoadingAction::UserProvided)
            args.SetData(StreamOf(data_)->ToArray());
        return action_;
    }

private:
    Loading::ResourceLoadingAction action_;
    std::string data_;
};

TEST(DocumentLoadTest, UrlsGoThroughTheResourceCallback) {
    Quiren::Testing::LoopbackHttpServer server([](const std::string&) {
        return Quiren::Testing::LoopbackHttpServer::Answer("200 OK", "", "downloaded words");
    });
    String url = String::FromUtf8(server.Url("/doc.txt"));
    ReadRecord record;
    ScopedReader text(LoadFormat::Text, &record);
    auto load = [&](Loading::ResourceLoadingAction action) {
        auto options = MakeRef<Loading::LoadOptions>();
        options->SetResourceLoadingCallback(MakeRef<AnswerWith>(action, "provided words"));
        return MakeRef<Document>(url, options.Get());
    };
    Ref<Document> provided = load(Loading::ResourceLoadingAction::UserProvided);
    EXPECT_EQ(provided->GetText(), u"provided words\f");
    EXPECT_EQ(provided->OriginalFileName(), url);
    Ref<Document> skipped = load(Loading::ResourceLoadingAction::Skip);
    EXPECT_EQ(skipped->Sections()->Count(), 0);
    EXPECT_EQ(skipped->FirstSection(), nullptr);
    EXPECT_EQ(skipped->GetText(), u"");
    Ref<Document> downloaded = load(Loading::ResourceLoadingAction::Default);
    EXPECT_EQ(downloaded->GetText(), u"downloaded words\f");
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST(DocumentLoadTest, MapFileNameResolvesAgainstTheBase) {
    auto doc = MakeRef<Document>();
    doc->SetBaseUri(u"/data/docs/");
    EXPECT_EQ(doc->MapFileName(u"images/a.png"), u"/data/docs/images/a.png");
    EXPECT_EQ(doc->MapFileName(u"/abs/a.png"), u"/abs/a.png");
    EXPECT_EQ(doc->MapFileName(u"http://host/a.png"), u"http://host/a.png");
}

}  // namespace
}  // namespace Quiren::Tarnel
