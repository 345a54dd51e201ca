#include <gtest/gtest.h>

#include <filesystem>

#include "JudgeProcess.h"
#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/document/FakeFormats.h"
#include "model/document/ProgressProcessors.h"
#include "model/document/SaveInfo.h"
#include "model/saving/DocumentSavingArgs.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/PdfSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel {
namespace {

using Testing::ScopedWriter;

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Exception& e) {
        return e.Message().ToUtf8();
    }
    return "no error";
}

TEST(DocumentSaveTest, TheTargetChoosesTheFormat) {
    SaveFormat seen = SaveFormat::Unknown;
    String seenName;
    auto record = [&](SaveInfo& info) {
        seen = info.SaveFormat();
        seenName = info.FileName();
    };
    ScopedWriter doc(SaveFormat::Doc, record);
    ScopedWriter docx(SaveFormat::Docx, record);
    ScopedWriter rtf(SaveFormat::Rtf, record);
    auto document = MakeRef<Document>();

    // A stream alone saves as DOC; the saved file name of a stream save is null.
    auto stream = MemoryStream::Create();
    Ref<Saving::SaveOutputParameters> result =
        document->Save(stream.Get(), static_cast<Saving::SaveOptions*>(nullptr));
    EXPECT_EQ(seen, SaveFormat::Doc);
    EXPECT_EQ(seenName, u"");
    EXPECT_TRUE(document->SavedFileName().IsNull());
    EXPECT_EQ(result->ContentType(), u"application/x-test");
    EXPECT_EQ(Testing::TextOf(*MemoryStream::Create(stream->ToArray())), "saved");
    document->Save(stream.Get(), SaveFormat::Rtf);
    EXPECT_EQ(seen, SaveFormat::Rtf);

    // A file name picks by extension, and its missing folders are made.
    Quiren::Testing::ScratchFolder folder;
    String name = String::FromUtf8(folder.File("a/b/c.docx"));
    document->Save(name);
    EXPECT_EQ(seen, SaveFormat::Docx);
    EXPECT_EQ(seenName, name);
    EXPECT_EQ(document->SavedFileName(), name);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.File("a/b/c.docx")));
    document->Save(name, SaveFormat::Rtf);
    EXPECT_EQ(seen, SaveFormat::Rtf);
    auto ooxml = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    document->Save(String::FromUtf8(folder.File("d.rtf")), ooxml.Get());
    EXPECT_EQ(seen, SaveFormat::Docx);
}

TEST(DocumentSaveTest, MissingTargetsAndWritersFailBeforeWriting) {
    auto document = MakeRef<Document>();
    const std::string noTarget = "The arguments Stream and fileName cannot be null or empty string.";
    EXPECT_EQ(ErrorOf([&] { document->Save(String()); }), noTarget);
    EXPECT_EQ(ErrorOf([&] { document->Save(static_cast<Stream*>(nullptr), SaveFormat::Docx); }), noTarget);
    EXPECT_EQ(ErrorOf([&] { document->Save(String(u""), SaveFormat::Docx); }), noTarget);
    auto pdf = MakeRef<Saving::PdfSaveOptions>();
    try {
        document->Save(String(u""), pdf.Get());
        ADD_FAILURE() << "no error";
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), u"fileName");
    }

    Quiren::Testing::ScratchFolder folder;
    // No writer is registered for ODT: the save fails and leaves the file system alone.
    Quiren::Testing::WriteFile(folder.File("keep.odt"), Testing::StreamOf("old")->ToArray());
    EXPECT_EQ(ErrorOf([&] { document->Save(String::FromUtf8(folder.File("keep.odt"))); }),
              "Invalid file format requested.");
    EXPECT_EQ(Testing::TextOf(*MemoryStream::Create(Quiren::Testing::ReadFile(folder.File("keep.odt")))),
              "old");
    EXPECT_EQ(ErrorOf([&] { document->Save(String::FromUtf8(folder.File("new/x.odt"))); }),
              "Invalid file format requested.");
    EXPECT_FALSE(std::filesystem::exists(folder.File("new")));
    EXPECT_EQ(ErrorOf([&] { document->Save(String::FromUtf8(folder.File("z/x.unknownext"))); }),
              "Invalid save format requested.");
    EXPECT_FALSE(std::filesystem::exists(folder.File("z")));
}

class SavingRecorder : public Saving::IDocumentSavingCallback {
public:
    void Notify(Saving::DocumentSavingArgs& args) override {
        seen.push_back(args.EstimatedProgress());
        if (throwAt >= 0 && static_cast<int32_t>(seen.size()) > throwAt)
            throw NotSupportedException(u"stop saving");
    }
    std::vector<double> seen;
    int32_t throwAt = -1;
};

TEST(DocumentSaveTest, ProgressIsReportedOrWarnedAboutAndCancels) {
    auto document = MakeRef<Document>();
    document->FirstSection()->Body()->AppendChild(MakeRef<Paragraph>(document.Get()));
    auto warnings = MakeRef<WarningInfoCollection>();
    document->SetWarningCallback(warnings);
    auto callback = MakeRef<SavingRecorder>();
    auto writeTwoParagraphs = [](SaveInfo& info) {
        SavingProgressProcessor progress(info.Document(), &info.SaveOptions());
        progress.Step();
        progress.Step();
        progress.Step();  // beyond the total: nothing more
        progress.Complete();
    };
    ScopedWriter docx(SaveFormat::Docx, writeTwoParagraphs);
    ScopedWriter pdf(SaveFormat::Pdf, writeTwoParagraphs);

    auto options = MakeRef<Saving::OoxmlSaveOptions>();
    options->SetProgressCallback(callback);
    document->Save(MemoryStream::Create().Get(), options.Get());
    EXPECT_EQ(callback->seen, (std::vector<double>{0.5, 1.0, 1.0}));
    EXPECT_EQ(warnings->Count(), 0);

    // PDF reports nothing and draws the warning.
    callback->seen.clear();
    auto pdfOptions = MakeRef<Saving::PdfSaveOptions>();
    pdfOptions->SetProgressCallback(callback);
    document->Save(MemoryStream::Create().Get(), pdfOptions.Get());
    EXPECT_TRUE(callback->seen.empty());
    ASSERT_EQ(warnings->Count(), 1);
    EXPECT_EQ(warnings->Item(0)->Description(), u"Saving progress is not supported for the 'Pdf' format.");

    // A callback that throws ends the save with its own exception.
    callback->throwAt = 1;
    EXPECT_EQ(ErrorOf([&] { document->Save(MemoryStream::Create().Get(), options.Get()); }), "stop saving");
}

TEST(DocumentSaveTest, SaveInfoKindsOfFormat) {
    for (int32_t value = 0; value <= 110; ++value) {
        auto format = static_cast<SaveFormat>(value);
        SCOPED_TRACE(value);
        EXPECT_EQ(SaveInfo::IsDocxFormat(format), value >= 20 && value <= 23);
        EXPECT_EQ(SaveInfo::IsOoxmlFormat(format), value >= 20 && value <= 27);
        EXPECT_EQ(SaveInfo::IsLegacyFormat(format), value == 10 || value == 11 || value == 30 || value == 31);
    }
    auto document = MakeRef<Document>();
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::FlatOpc);
    SaveInfo info(*document, nullptr, String(), *options);
    EXPECT_EQ(info.FileName(), u"");
    EXPECT_TRUE(info.IsPreIsoTransitionalWordFormat());
    options->SetCompliance(Saving::OoxmlCompliance::Iso29500_2008_Strict);
    EXPECT_FALSE(info.IsPreIsoTransitionalWordFormat());
    EXPECT_EQ(info.OoxmlCompliance(), Saving::OoxmlCompliance::Iso29500_2008_Strict);
    info.UsedParagraphIds(StoryType::PrimaryHeader).insert(7);
    EXPECT_EQ(info.UsedParagraphIds(StoryType::PrimaryHeader).count(7), 1u);
    EXPECT_TRUE(info.UsedParagraphIds(StoryType::MainText).empty());
}

}  // namespace
}  // namespace Quiren::Tarnel
