#include "base/platform/WebRequestHelper.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>

#include "base/core/Exceptions.h"
#include "base/platform/LoopbackHttpServer.h"
#include "base/platform/WebRequest.h"

namespace Quiren::Common {
namespace {

using Testing::LoopbackHttpServer;

std::string Gzip(const std::string& text) {
    z_stream z{};
    deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY);
    std::string out(compressBound(text.size()) + 32, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    z.avail_in = static_cast<uInt>(text.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

std::string Text(MemoryStream& stream) {
    ByteArray bytes = stream.ToArray();
    return {bytes.begin(), bytes.end()};
}

String Url(const LoopbackHttpServer& server, const std::string& path) {
    return String::FromUtf8(server.Url(path));
}

// The message of the error that `open` raises, checked to be of kind E.
template <typename E, typename F>
std::string ErrorText(F open) {
    try {
        open();
    } catch (const E& e) {
        return e.Message().ToUtf8();
    } catch (const Exception& e) {
        ADD_FAILURE() << "unexpected kind " << String(std::u16string_view(e.TypeName())).ToUtf8() << ": "
                      << e.what();
        return {};
    }
    ADD_FAILURE() << "no error";
    return {};
}

class WebRequestHelperTest : public ::testing::Test {
protected:
    void SetUp() override { WebRequestHelper::ClearExceptionCacheForTesting(); }
    void TearDown() override { WebRequestHelper::ClearExceptionCacheForTesting(); }
};

TEST_F(WebRequestHelperTest, DownloadsWithBrowserHeadersAndDecodesGzip) {
    const std::string body(5000, 'x');
    LoopbackHttpServer server([&](const std::string&) {
        return LoopbackHttpServer::Answer("200 OK", "Content-Encoding: gzip\r\n", Gzip(body));
    });
    Ref<MemoryStream> result = WebRequestHelper::OpenStreamFromUri(Url(server, "/doc.docx"), 5000);
    EXPECT_EQ(result->Position(), 0);
    EXPECT_EQ(Text(*result), body);
    ASSERT_EQ(server.RequestCount(), 1u);
    std::string request = server.Requests()[0];
    for (const char* line :
         {"GET /doc.docx HTTP/1.1\r\n",
          "\r\nUser-Agent: Mozilla/4.0 (compatible; MSIE 5.01; Windows NT 5.0)\r\n", "\r\nAccept: */*\r\n",
          "\r\nAccept-Language: *\r\n", "\r\nAccept-Encoding: gzip, deflate\r\n"}) {
        EXPECT_NE(request.find(line), std::string::npos) << line << " missing in\n" << request;
    }
}

TEST_F(WebRequestHelperTest, EmptyBodyGivesEmptyStream) {
    LoopbackHttpServer server(
        [](const std::string&) { return LoopbackHttpServer::Answer("200 OK", "", ""); });
    Ref<MemoryStream> result = WebRequestHelper::OpenStreamFromUri(Url(server, "/empty"), 5000);
    EXPECT_EQ(result->Length(), 0);
    EXPECT_EQ(result->Position(), 0);
}

TEST_F(WebRequestHelperTest, FailureIsRememberedForTenSecondsPerExactKey) {
    LoopbackHttpServer server(
        [](const std::string&) { return LoopbackHttpServer::Answer("404 Not Found", "", "no"); });
    String url = Url(server, "/missing");
    auto open = [](const String& u) { return [u] { (void)WebRequestHelper::OpenStreamFromUri(u, 5000); }; };
    const std::string kText = "The remote server returned an error: (404) Not Found.";
    EXPECT_EQ(ErrorText<WebException>(open(url)), kText);
    EXPECT_EQ(server.RequestCount(), 1u);

    // Within the window: the same failure at once, also for the key with line feeds in it.
    EXPECT_EQ(ErrorText<WebException>(open(url)), kText);
    EXPECT_EQ(ErrorText<WebException>(open(Url(server, "/miss\ning\n"))), kText);
    EXPECT_EQ(server.RequestCount(), 1u);
    // Letter case makes another key.
    EXPECT_EQ(ErrorText<WebException>(open(Url(server, "/Missing"))), kText);
    EXPECT_EQ(server.RequestCount(), 2u);

    WebRequestHelper::AdvanceClockForTesting(std::chrono::milliseconds(9000));
    EXPECT_EQ(ErrorText<WebException>(open(url)), kText);
    EXPECT_EQ(server.RequestCount(), 2u);
    WebRequestHelper::AdvanceClockForTesting(std::chrono::milliseconds(1100));
    EXPECT_EQ(ErrorText<WebException>(open(url)), kText);
    EXPECT_EQ(server.RequestCount(), 3u);
}

TEST_F(WebRequestHelperTest, SuccessForgetsAnEarlierFailure) {
    std::atomic<int> status{500};
    LoopbackHttpServer server([&](const std::string&) {
        return status == 200 ? LoopbackHttpServer::Answer("200 OK", "", "fine")
                             : LoopbackHttpServer::Answer("500 Internal Server Error", "", "");
    });
    String url = Url(server, "/flaky");
    EXPECT_THROW((void)WebRequestHelper::OpenStreamFromUri(url, 5000), WebException);
    WebRequestHelper::AdvanceClockForTesting(WebRequestHelper::kFailureMemory + std::chrono::milliseconds(1));
    status = 200;
    EXPECT_EQ(Text(*WebRequestHelper::OpenStreamFromUri(url, 5000)), "fine");
    // A new failure opens a fresh window.
    status = 500;
    EXPECT_THROW((void)WebRequestHelper::OpenStreamFromUri(url, 5000), WebException);
    EXPECT_THROW((void)WebRequestHelper::OpenStreamFromUri(url, 5000), WebException);
    EXPECT_EQ(server.RequestCount(), 3u);
}

TEST_F(WebRequestHelperTest, StalledServerTimesOut) {
    LoopbackHttpServer server([](const std::string&) { return std::string(); });
    String url = Url(server, "/slow");
    auto start = std::chrono::steady_clock::now();
    auto open = [&] { (void)WebRequestHelper::OpenStreamFromUri(url, 300); };
    EXPECT_EQ(ErrorText<WebException>(open), "The operation has timed out.");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(ErrorText<WebException>(open), "The operation has timed out.");
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(WebRequestHelperTest, RedirectsOnlyToWebSchemesAndAtMostTen) {
    LoopbackHttpServer server([](const std::string& request) {
        auto redirect = [](const std::string& to) {
            return LoopbackHttpServer::Answer("302 Found", "Location: " + to + "\r\n", "");
        };
        if (request.starts_with("GET /passwd "))
            return redirect("file:///etc/passwd");
        if (request.starts_with("GET /loop "))
            return redirect("/loop");
        if (request.starts_with("GET /hop "))
            return redirect("/target");
        return LoopbackHttpServer::Answer("200 OK", "", "target");
    });
    EXPECT_EQ(Text(*WebRequestHelper::OpenStreamFromUri(Url(server, "/hop"), 5000)), "target");
    for (const char* path : {"/passwd", "/loop"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW((void)WebRequestHelper::OpenStreamFromUri(Url(server, path), 5000), WebException);
    }
    // 2 for the hop, 1 for the refused redirect, 11 for the loop (the first answer and 10 redirects).
    EXPECT_EQ(server.RequestCount(), 14u);
}

TEST_F(WebRequestHelperTest, AnnouncedBodyBeyondTheCapIsRefused) {
    static_assert(WebRequest::kMaxResponseBytes < (int64_t{1} << 40));
    LoopbackHttpServer server([](const std::string&) {
        return std::string("HTTP/1.1 200 OK\r\nContent-Length: 1099511627776\r\nConnection: close\r\n\r\nabc");
    });
    EXPECT_THROW((void)WebRequestHelper::OpenStreamFromUri(Url(server, "/huge"), 5000), WebException);
}

TEST_F(WebRequestHelperTest, UnusableUrlsFailBeforeAnyRequest) {
    EXPECT_THROW((void)WebRequestHelper::OpenStreamFromUri(u"gopher://127.0.0.1/x", 1000),
                 NotSupportedException);
    EXPECT_THROW((void)WebRequestHelper::OpenStreamFromUri(u"data:text/plain,abc", 1000),
                 NotSupportedException);
    EXPECT_THROW((void)WebRequestHelper::OpenStreamFromUri(u"http://[::1", 1000), FormatException);
    EXPECT_THROW((void)WebRequestHelper::OpenStreamFromUri(u"http://127.0.0.1/", -2),
                 ArgumentOutOfRangeException);
}

TEST_F(WebRequestHelperTest, CredentialsOnlyOverHttps) {
    WebRequest request = WebRequest::CreateFromUri(u"http://127.0.0.1/upload");
    EXPECT_THROW(request.SetCredentials(u"user", u"secret"), ArgumentException);
    request.SetCredentials(u"", u"ignored");
    WebRequest secure = WebRequest::CreateFromUri(u"https://127.0.0.1/upload");
    EXPECT_NO_THROW(secure.SetCredentials(u"user", u"secret"));
}

}  // namespace
}  // namespace Quiren::Common
