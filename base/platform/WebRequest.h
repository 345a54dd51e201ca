// One request of the library's downloads: a GET of a URL (http, https, ftp or a local file: URL)
// or a POST of a body, performed with libcurl on the calling thread, with the whole answer kept in
// memory.
//
// Safety settings that no caller can switch off: only http, https and ftp go to the network, and
// redirects go only to http or https, at most `kMaxRedirects` times; TLS peer and host names are
// always verified; the body, after gzip or deflate decoding, is capped at `kMaxResponseBytes`;
// credentials are sent only over https; no signal is used for name-resolution time-outs, so the
// request may run on any thread.
//
// The class holds plain C++ data only (no library objects), so a request can be handed to a worker
// thread and back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/core/String.h"

namespace Quiren::Common {

class WebRequest {
public:
    // The largest answer kept: documents and pictures given by URL are far smaller, and the
    // in-memory stream that receives the answer cannot exceed 2 GiB anyway.
    static constexpr int64_t kMaxResponseBytes = int64_t{512} * 1024 * 1024;
    static constexpr int32_t kMaxRedirects = 10;
    // Milliseconds; -1 waits without limit.
    static constexpr int32_t kDefaultTimeout = 100000;
    static constexpr int32_t kInfiniteTimeout = -1;
    static constexpr char16_t kUserAgent[] = u"Mozilla/4.0 (compatible; MSIE 5.01; Windows NT 5.0)";
    static constexpr char16_t kTimedOutMessage[] = u"The operation has timed out.";

    // Parses `url` (spaces and characters outside ASCII are escaped). A URL that cannot be parsed
    // raises the format error "Invalid URI: The format of the URI could not be determined."; a
    // scheme other than http, https, ftp and file raises the not-supported error "The URI prefix is
    // not recognized.". http and https requests carry the user agent above, "Accept: */*",
    // "Accept-Language: *", and accept gzip and deflate bodies.
    static WebRequest CreateFromUri(const String& url);

    [[nodiscard]] const std::string& Url() const noexcept { return url_; }
    [[nodiscard]] bool IsFile() const noexcept { return scheme_ == Scheme::File; }
    [[nodiscard]] bool IsHttp() const noexcept { return scheme_ == Scheme::Http || scheme_ == Scheme::Https; }

    // Milliseconds, -1 for none; other negative values raise the argument-out-of-range error
    // naming "value".
    void SetTimeout(int32_t value);
    [[nodiscard]] int32_t Timeout() const noexcept { return timeout_; }
    // Makes the request a POST of `body` with the content type. Only http and https can post;
    // other schemes raise the not-supported error "The URI prefix is not recognized.".
    // A content type with CR or LF (a way to slip in headers) raises the argument error "Specified
    // value has invalid CRLF characters." naming "value".
    void SetPost(std::vector<uint8_t> body, const String& contentType);
    // Basic credentials sent with the first request. A non-empty user name on any scheme but https
    // raises the argument error "Credentials are sent only over https." naming "userName": they
    // would cross the network in clear text. With credentials, redirects may go to https only.
    void SetCredentials(const String& userName, const String& password);

    // Performs the request and returns the whole (decoded) body. Failures raise:
    // the web error "The operation has timed out." when the time-out passes; the web error "The
    // remote server returned an error: (404) Not Found." (status and reason of the answer) for an
    // HTTP status of 400 or more; the web error with the client's text for a refused connection, an
    // unknown host, a forbidden redirect, a failed TLS check or an answer beyond the cap; for a
    // file: URL the file system's errors (file-not-found and its kin).
    [[nodiscard]] std::vector<uint8_t> GetResponse() const;

private:
    enum class Scheme { Http, Https, Ftp, File };

    WebRequest() = default;
    [[nodiscard]] std::vector<uint8_t> ReadLocalFile() const;
    [[nodiscard]] std::vector<uint8_t> Transfer() const;

    std::string url_;
    Scheme scheme_ = Scheme::Http;
    // The decoded path of a file: URL.
    std::string localPath_;
    int32_t timeout_ = kDefaultTimeout;
    bool post_ = false;
    std::vector<uint8_t> body_;
    std::string contentType_;
    std::string userName_;
    std::string password_;
};

}  // namespace Quiren::Common
