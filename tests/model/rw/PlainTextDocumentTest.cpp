#include "model/rw/PlainTextDocument.h"

#include <gtest/gtest.h>

#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/properties/BuiltInDocumentProperties.h"
#include "model/rw/ComHelper.h"
#include "tests/model/document/FakeFormats.h"

namespace Quiren::Tarnel {
namespace {

using Testing::StreamOf;

// A reader for text files that records the load mode it was given.
class RecordingTextReader {
public:
    RecordingTextReader() {
        previous_ = ReaderFactory::Register(
            LoadFormat::Text,
            [this](Stream& stream, Loading::LoadOptions& options, FileFormatInfo* info, Document& document) {
                loadMode = options.LoadMode();
                skipFormatting = options.SkipFormatting();
                return Ref<IDocumentReader>(
                    MakeRef<Testing::FakeReader>(stream, info, document, nullptr, nullptr));
            });
    }
    ~RecordingTextReader() { ReaderFactory::Register(LoadFormat::Text, std::move(previous_)); }

    int32_t loadMode = -1;
    bool skipFormatting = false;

private:
    ReaderFactory::Factory previous_;
};

TEST(PlainTextDocumentTest, LoadsTextOnlyWithoutChangingTheCallersOptions) {
    RecordingTextReader reader;
    auto options = MakeRef<Loading::LoadOptions>();
    auto stream = StreamOf("plain words");
    auto plain = MakeRef<PlainTextDocument>(stream.Get(), options.Get());
    EXPECT_EQ(reader.loadMode, 2);
    EXPECT_TRUE(reader.skipFormatting);
    EXPECT_EQ(options->LoadMode(), 0);
    EXPECT_TRUE(plain->Text().StartsWith(u"plain words"));
    ASSERT_NE(plain->BuiltInDocumentProperties(), nullptr);
    EXPECT_NE(plain->CustomDocumentProperties(), nullptr);

    auto again = StreamOf("plain words");
    Ref<Document> opened = MakeRef<ComHelper>()->Open(again.Get());
    EXPECT_EQ(reader.loadMode, 0);
    EXPECT_TRUE(opened->GetText().StartsWith(u"plain words"));
}

}  // namespace
}  // namespace Quiren::Tarnel
