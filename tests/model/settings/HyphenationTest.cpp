#include "model/settings/Hyphenation.h"

#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "TestPaths.h"
#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "model/settings/IHyphenationCallback.h"
#include "model/warnings/WarningInfoCollection.h"
#include "text/encoding/Encoding.h"

namespace Quiren::Tarnel {
namespace {

// The registry is process-wide: each test uses languages of its own and leaves nothing behind.
class HyphenationTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const char16_t* language : {u"de-CH", u"fr-FR", u"nl-NL", u"pl-PL", u"sv-SE"})
            Hyphenation::UnregisterDictionary(String(std::u16string_view(language)));
        Hyphenation::SetCallback(nullptr);
        Hyphenation::SetWarningCallback(nullptr);
        Hyphenation::SetHyphenatorFactory(nullptr);
    }

    static Ref<MemoryStream> Dictionary(std::string_view text) {
        ByteArray bytes(static_cast<int32_t>(text.size()));
        std::copy(text.begin(), text.end(), bytes.Data());
        return MemoryStream::Create(bytes);
    }
};

constexpr int32_t kSwissGerman = 2055;
constexpr int32_t kPolish = 1045;
constexpr int32_t kSwedish = 1053;

TEST_F(HyphenationTest, RefusesUnknownAndNullLanguages) {
    try {
        Hyphenation::RegisterDictionary(u"xx-ZZ", u"");
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"Language name 'xx-ZZ' is not supported.");
    }
    EXPECT_THROW(Hyphenation::RegisterDictionary(String(), u""), ArgumentNullException);
    EXPECT_THROW(Hyphenation::RegisterDictionary(u"de-CH", static_cast<Stream*>(nullptr)),
                 ArgumentNullException);
    EXPECT_THROW(Hyphenation::RegisterDictionary(u"de-CH", String()), ArgumentNullException);
    EXPECT_FALSE(Hyphenation::IsDictionaryRegistered(u"de-CH"));
}

TEST_F(HyphenationTest, EmptyFileNameRegistersTheEmptyHyphenator) {
    Hyphenation::RegisterDictionary(u"de-CH", u"");
    EXPECT_TRUE(Hyphenation::IsDictionaryRegistered(u"de-CH"));
    HyphenationRequests requests;
    EXPECT_EQ(Hyphenation::GetHyphenator(kSwissGerman, requests), nullptr);
    EXPECT_FALSE(requests.missingDictionaryReported);
    Hyphenation::UnregisterDictionary(u"de-CH");
    EXPECT_FALSE(Hyphenation::IsDictionaryRegistered(u"de-CH"));
}

TEST_F(HyphenationTest, RegistersFromAFileAndFromAStreamAndReplaces) {
    Hyphenation::RegisterDictionary(
        u"fr-FR", String::FromUtf8(Testing::TestDataDir() + "/settings/latin1_patterns.dic"));
    EXPECT_TRUE(Hyphenation::IsDictionaryRegistered(u"fr-FR"));
    EXPECT_THROW(Hyphenation::RegisterDictionary(
                     u"nl-NL", String::FromUtf8(Testing::TestDataDir() + "/settings/missing.dic")),
                 FileNotFoundException);
    EXPECT_FALSE(Hyphenation::IsDictionaryRegistered(u"nl-NL"));

    Hyphenation::RegisterDictionary(u"pl-PL", Dictionary("UTF-8\na1b\n").Get());
    HyphenationRequests requests;
    IHyphenator* first = Hyphenation::GetHyphenator(kPolish, requests);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsNull());
    Hyphenation::RegisterDictionary(u"pl-PL", Dictionary("UTF-8\nc1d\n").Get());
    IHyphenator* second = Hyphenation::GetHyphenator(kPolish, requests);
    EXPECT_NE(second, first);
    EXPECT_FALSE(first->IsNull()) << "a replaced hyphenator stays usable";
}

TEST_F(HyphenationTest, FactoryGetsTheLinesAndEncodingAndAFailedBuildKeepsTheOldEntry) {
    static std::vector<String> seenLines;
    static int32_t seenCodePage = 0;
    Hyphenation::SetHyphenatorFactory([](const std::vector<String>& lines, const Encoding& encoding,
                                         IWarningCallback*) -> Ref<IHyphenator> {
        seenLines = lines;
        seenCodePage = encoding.CodePage();
        Hyphenation::SetHyphenatorFactory(nullptr);  // the next build uses the stand-in again
        struct Built final : IHyphenator {
            bool IsNull() const noexcept override { return false; }
        };
        return MakeRef<Built>();
    });
    Hyphenation::RegisterDictionary(u"sv-SE", Dictionary("ISO-8859-1\n\xe5"
                                                         "1\n")
                                                  .Get());
    EXPECT_EQ(seenLines, (std::vector<String>{u"\u00e51"}));
    EXPECT_EQ(seenCodePage, 28591);
    HyphenationRequests requests;
    IHyphenator* built = Hyphenation::GetHyphenator(kSwedish, requests);
    ASSERT_NE(built, nullptr);

    try {
        Hyphenation::RegisterDictionary(u"sv-SE", Dictionary("a1\nNEXTLEVEL\nb1\nNEXTLEVEL\n").Get());
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"Dictionary has an invalid format.");
    }
    EXPECT_EQ(Hyphenation::GetHyphenator(kSwedish, requests), built);
}

class RecordingCallback final : public IHyphenationCallback {
public:
    void RequestDictionary(const String& language) override {
        requests.push_back(language);
        if (supply)
            Hyphenation::RegisterDictionary(language, u"");
    }
    std::vector<String> requests;
    bool supply = false;
};

TEST_F(HyphenationTest, WithoutAnEntryTheCallbackIsAskedOnceAndTheWarningComesOncePerLayout) {
    auto warnings = MakeRef<WarningInfoCollection>();
    auto callback = MakeRef<RecordingCallback>();
    Hyphenation::SetCallback(callback);
    HyphenationRequests layout;
    layout.warningCallback = warnings.Get();
    EXPECT_EQ(Hyphenation::GetHyphenator(kSwissGerman, layout), nullptr);
    EXPECT_EQ(Hyphenation::GetHyphenator(kSwissGerman, layout), nullptr);
    EXPECT_EQ(Hyphenation::GetHyphenator(kPolish, layout), nullptr);
    EXPECT_EQ(callback->requests, (std::vector<String>{u"de-CH", u"pl-PL"}));
    ASSERT_EQ(warnings->Count(), 1);
    EXPECT_EQ(warnings->Item(0)->Description(),
              u"Missing hyphenation dictionary. Lines of text can wrap differently.");
    EXPECT_EQ(warnings->Item(0)->Source(), WarningSource::Layout);

    // The next layout is warned again.
    HyphenationRequests nextLayout;
    nextLayout.warningCallback = warnings.Get();
    EXPECT_EQ(Hyphenation::GetHyphenator(kSwissGerman, nextLayout), nullptr);
    EXPECT_EQ(warnings->Count(), 2);
    EXPECT_EQ(callback->requests.size(), 3u);
}

TEST_F(HyphenationTest, ACallbackThatRegistersIsLookedAtAgain) {
    auto warnings = MakeRef<WarningInfoCollection>();
    auto callback = MakeRef<RecordingCallback>();
    callback->supply = true;
    Hyphenation::SetCallback(callback);
    HyphenationRequests layout;
    layout.warningCallback = warnings.Get();
    EXPECT_EQ(Hyphenation::GetHyphenator(kSwissGerman, layout), nullptr);  // the empty hyphenator
    EXPECT_TRUE(Hyphenation::IsDictionaryRegistered(u"de-CH"));
    EXPECT_EQ(warnings->Count(), 0);
}

}  // namespace
}  // namespace Quiren::Tarnel
