#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "base/collections/ChainedDictionary.h"
#include "base/core/Exceptions.h"
#include "base/platform/LoopbackHttpServer.h"
#include "base/platform/SystemPal.h"
#include "base/platform/WebRequestHelper.h"

namespace Quiren::Common {
namespace {

using Testing::LoopbackHttpServer;

std::string ReadAll(Stream& stream) {
    std::string text;
    for (int32_t b; (b = stream.ReadByte()) >= 0;)
        text.push_back(static_cast<char>(b));
    return text;
}

std::vector<std::string> Utf8(const Array<String>& items) {
    std::vector<std::string> out;
    for (const String& s : items)
        out.push_back(s.ToUtf8());
    return out;
}

// Sets an environment variable for one scope (nothing: unset) and puts the old value back.
class EnvironmentScope {
public:
    EnvironmentScope(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name))
            old_ = old;
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    ~EnvironmentScope() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class SystemPalHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        WebRequestHelper::ClearExceptionCacheForTesting();
        path_ = testing::TempDir() + "SystemPalHostTest " + std::to_string(getpid()) + ".txt";
        std::ofstream(path_) << "local content";
    }
    void TearDown() override {
        std::remove(path_.c_str());
        SystemPal::SetRegistryFontsForTesting({}, {});
    }

    std::string path_;
};

TEST_F(SystemPalHostTest, OpensLocalFilesByPathAndFileUrl) {
    std::string escaped = path_;
    escaped.replace(escaped.find(' '), 1, "%20");
    for (const std::string& href : {path_, "file://" + escaped, "file://" + path_}) {
        SCOPED_TRACE(href);
        Ref<Stream> stream = SystemPal::OpenStreamFromHref(String::FromUtf8(href));
        EXPECT_EQ(ReadAll(*stream), "local content");
    }
}

TEST_F(SystemPalHostTest, MissingFileFailsWithFileNotFound) {
    std::string missing = testing::TempDir() + "no-such-file-" + std::to_string(getpid());
    for (const std::string& href : {missing, "file://" + missing}) {
        SCOPED_TRACE(href);
        EXPECT_THROW((void)SystemPal::OpenStreamFromHref(String::FromUtf8(href)), FileNotFoundException);
    }
}

TEST_F(SystemPalHostTest, HrefWithSchemeIsDownloaded) {
    LoopbackHttpServer server(
        [](const std::string&) { return LoopbackHttpServer::Answer("200 OK", "", "remote"); });
    Ref<Stream> stream = SystemPal::OpenStreamFromHref(String::FromUtf8(server.Url("/a.png")));
    EXPECT_EQ(ReadAll(*stream), "remote");
    // Schemes are not decoded here: a data: href goes to the downloader, which refuses it.
    EXPECT_THROW((void)SystemPal::OpenStreamFromHref(u"data:text/plain,abc"), NotSupportedException);
}

TEST_F(SystemPalHostTest, ExecuteWebRequestPostsTheBody) {
    LoopbackHttpServer server([](const std::string& request) {
        return LoopbackHttpServer::Answer("200 OK", "", request.substr(request.find("\r\n\r\n") + 4));
    });
    ByteArray body{'q', 'u', 'e', 'r', 'y'};
    Ref<MemoryStream> answer = SystemPal::ExecuteWebRequest(
        body, String::FromUtf8(server.Url("/tsa")), u"application/timestamp-query", u"", u"",
        TimeSpan::FromTicks(5 * TimeSpan::TicksPerSecond));
    EXPECT_EQ(answer->Position(), 0);
    EXPECT_EQ(ReadAll(*answer), "query");
    std::string request = server.Requests().at(0);
    EXPECT_TRUE(request.starts_with("POST /tsa HTTP/1.1\r\n"));
    EXPECT_NE(request.find("\r\nContent-Type: application/timestamp-query\r\n"), std::string::npos);
    EXPECT_NE(request.find("\r\nContent-Length: 5\r\n"), std::string::npos);
    for (const char* header : {"User-Agent", "Accept", "Expect"})
        EXPECT_EQ(request.find(header), std::string::npos) << header;

    // An empty body is posted as such (never read from elsewhere).
    Ref<MemoryStream> empty =
        SystemPal::ExecuteWebRequest(ByteArray::Empty(), String::FromUtf8(server.Url("/tsa")), u"x", u"", u"",
                                     TimeSpan::FromTicks(5 * TimeSpan::TicksPerSecond));
    EXPECT_EQ(empty->Length(), 0);

    // Credentials never go over plain http; nothing is sent.
    EXPECT_THROW((void)SystemPal::ExecuteWebRequest(body, String::FromUtf8(server.Url("/tsa")), u"x", u"user",
                                                    u"secret", TimeSpan::FromTicks(TimeSpan::TicksPerSecond)),
                 ArgumentException);
    EXPECT_THROW(
        (void)SystemPal::ExecuteWebRequest(body, String::FromUtf8(server.Url("/tsa")), u"x\r\nX-Evil: 1", u"",
                                           u"", TimeSpan::FromTicks(TimeSpan::TicksPerSecond)),
        ArgumentException);
    EXPECT_EQ(server.RequestCount(), 2u);
}

TEST_F(SystemPalHostTest, FontFolderLists) {
    {
        EnvironmentScope home("HOME", "/home/ann");
        EXPECT_EQ(Utf8(SystemPal::GetLinuxFontFolders()),
                  (std::vector<std::string>{"/home/ann/.fonts", "/usr/share/fonts", "/usr/local/share/fonts",
                                            "/usr/X11R6/lib/X11/fonts"}));
        EXPECT_EQ(Utf8(SystemPal::GetMacOSFontsFolder()),
                  (std::vector<std::string>{"/home/ann/Library/Fonts", "/Library/Fonts",
                                            "/System/Library/Fonts/"}));
    }
    {
        EnvironmentScope home("HOME", std::nullopt);
        Array<String> linux = SystemPal::GetLinuxFontFolders();
        ASSERT_EQ(linux.Length(), 4);
        EXPECT_EQ(linux[0], String::Empty());
        EXPECT_EQ(SystemPal::GetMacOSUserFontFolder(), String::Empty());
    }
    EXPECT_EQ(SystemPal::GetIosFontsFolder().Length(), 5);
    EXPECT_EQ(Utf8(SystemPal::GetAndroidFontFolders()),
              (std::vector<std::string>{"/system/fonts", "/system/font", "/data/fonts"}));
}

TEST_F(SystemPalHostTest, RegistryFontsJoinTheFontsFolderOnce) {
    EnvironmentScope windir("WINDIR", "/win");
    Collections::StringToStringDictionary fileNames;
    SystemPal::GetFontFileNamesFromRegistry(fileNames);
    EXPECT_EQ(fileNames.Count(), 0);

    auto value = [](String name, String data) { return std::make_pair(name, data); };
    SystemPal::SetRegistryFontsForTesting(
        {value(u"Arial (TrueType)", u"arial.ttf"), value(u"Broken", String()),
         value(u"Never read", u"never.ttf")},
        {value(u"Mine", u"/home/ann/mine.ttf"), value(u"Again", u"arial.ttf")});
    SystemPal::GetFontFileNamesFromRegistry(fileNames);
    EXPECT_EQ(fileNames.Count(), 2);
    EXPECT_EQ(fileNames.Item(u"/win/Fonts/arial.ttf"), u"/win/Fonts/arial.ttf");
    EXPECT_TRUE(fileNames.ContainsKey(u"/home/ann/mine.ttf"));
    EXPECT_FALSE(fileNames.ContainsKey(u"/win/Fonts/never.ttf"));

    EnvironmentScope noWindir("WINDIR", std::nullopt);
    EXPECT_THROW((void)SystemPal::GetWindowsFontsFolder(), ArgumentNullException);
}

}  // namespace
}  // namespace Quiren::Common
