#include "base/platform/WebRequest.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string_view>

#include "base/core/Exceptions.h"
#include "base/core/FileStream.h"
#include "base/core/Format.h"
#include "base/io/StreamUtil.h"

namespace Quiren::Common {

namespace {

constexpr char16_t kBadUri[] = u"Invalid URI: The format of the URI could not be determined.";
constexpr char16_t kUnknownPrefix[] = u"The URI prefix is not recognized.";
// The reason phrase of a status line comes from the server: keep it short and printable.
constexpr size_t kMaxReasonLength = 64;

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            throw WebException(u"The HTTP client failed to start.");
    });
}

struct CurlUrlDeleter {
    void operator()(CURLU* url) const noexcept { curl_url_cleanup(url); }
};
struct CurlEasyDeleter {
    void operator()(CURL* curl) const noexcept { curl_easy_cleanup(curl); }
};
struct CurlSlistDeleter {
    void operator()(curl_slist* list) const noexcept { curl_slist_free_all(list); }
};
struct CurlFree {
    void operator()(char* text) const noexcept { curl_free(text); }
};
using CurlText = std::unique_ptr<char, CurlFree>;

CurlText GetPart(CURLU* url, CURLUPart part, unsigned int flags) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK)
        return nullptr;
    return CurlText(text);
}

// What the transfer callbacks fill in.
struct TransferState {
    std::vector<uint8_t> body;
    std::string statusLine;
    bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& state = *static_cast<TransferState*>(user);
    size_t length = size * count;
    if (state.body.size() + length > static_cast<size_t>(WebRequest::kMaxResponseBytes)) {
        state.tooLarge = true;
        return 0;
    }
    state.body.insert(state.body.end(), data, data + length);
    return length;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& state = *static_cast<TransferState*>(user);
    std::string_view line(data, size * count);
    // Each answer of a redirect chain starts with its own status line; keep the last one.
    if (line.starts_with("HTTP/"))
        state.statusLine.assign(line.substr(0, 256));
    return size * count;
}

// Bytes on the wire, before decoding, count against the cap too.
int OnProgress(void* user, curl_off_t, curl_off_t downloaded, curl_off_t, curl_off_t) {
    auto& state = *static_cast<TransferState*>(user);
    if (downloaded <= WebRequest::kMaxResponseBytes)
        return 0;
    state.tooLarge = true;
    return 1;
}

std::string ReasonPhrase(const std::string& statusLine) {
    // "HTTP/1.1 404 Not Found\r\n": the text after the second space.
    size_t first = statusLine.find(' ');
    size_t second = first == std::string::npos ? first : statusLine.find(' ', first + 1);
    std::string reason;
    if (second == std::string::npos)
        return reason;
    for (size_t i = second + 1; i < statusLine.size() && reason.size() < kMaxReasonLength; ++i) {
        char c = statusLine[i];
        if (c == '\r' || c == '\n')
            break;
        reason.push_back(c >= 0x20 && c < 0x7F ? c : '?');
    }
    return reason;
}

[[noreturn]] void ThrowTransferError(CURL* curl, CURLcode code, const TransferState& state,
                                     const char* errorText) {
    if (code == CURLE_OPERATION_TIMEDOUT)
        throw WebException(String(WebRequest::kTimedOutMessage));
    if (code == CURLE_HTTP_RETURNED_ERROR) {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        std::string reason = ReasonPhrase(state.statusLine);
        throw WebException(Format(u"The remote server returned an error: ({0}) {1}.",
                                  static_cast<int32_t>(status), String::FromUtf8(reason)));
    }
    if (state.tooLarge) {
        throw WebException(Format(u"The response is larger than {0} bytes.", WebRequest::kMaxResponseBytes));
    }
    std::string text = errorText && *errorText ? errorText : curl_easy_strerror(code);
    throw WebException(String::FromUtf8(text));
}

// The scheme before the first ":", lower-cased; empty when the text has none.
std::string SchemeOf(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return {};
    std::string scheme;
    for (size_t i = 0; i < colon; ++i) {
        char c = url[i];
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!letter && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.')))
            return {};
        scheme.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return scheme;
}

}  // namespace

WebRequest WebRequest::CreateFromUri(const String& url) {
    InitCurlOnce();
    std::unique_ptr<CURLU, CurlUrlDeleter> parsed(curl_url());
    if (!parsed)
        throw OutOfMemoryException();
    std::string utf8 = url.ToUtf8();
    std::string given = SchemeOf(utf8);
    if (!given.empty() && given != "http" && given != "https" && given != "ftp" && given != "file") {
        throw NotSupportedException(String(kUnknownPrefix));
    }
    if (utf8.find('\0') != std::string::npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, utf8.c_str(), CURLU_NON_SUPPORT_SCHEME | CURLU_URLENCODE) !=
            CURLUE_OK) {
        throw FormatException(String(kBadUri));
    }
    CurlText scheme = GetPart(parsed.get(), CURLUPART_SCHEME, 0);
    CurlText full = GetPart(parsed.get(), CURLUPART_URL, 0);
    if (!scheme || !full)
        throw FormatException(String(kBadUri));
    WebRequest request;
    std::string_view name(scheme.get());
    if (name == "http") {
        request.scheme_ = Scheme::Http;
    } else if (name == "https") {
        request.scheme_ = Scheme::Https;
    } else if (name == "ftp") {
        request.scheme_ = Scheme::Ftp;
    } else if (name == "file") {
        request.scheme_ = Scheme::File;
        CurlText path = GetPart(parsed.get(), CURLUPART_PATH, CURLU_URLDECODE);
        if (!path)
            throw FormatException(String(kBadUri));
        request.localPath_ = path.get();
        if (request.localPath_.find('\0') != std::string::npos)
            throw FormatException(String(kBadUri));
    } else {
        throw NotSupportedException(String(kUnknownPrefix));
    }
    request.url_ = full.get();
    return request;
}

void WebRequest::SetTimeout(int32_t value) {
    if (value < kInfiniteTimeout)
        throw ArgumentOutOfRangeException(u"value");
    timeout_ = value;
}

void WebRequest::SetPost(std::vector<uint8_t> body, const String& contentType) {
    if (!IsHttp())
        throw NotSupportedException(String(kUnknownPrefix));
    if (contentType.Contains(u'\r') || contentType.Contains(u'\n'))
        throw ArgumentException(u"Specified value has invalid CRLF characters.", u"value");
    post_ = true;
    body_ = std::move(body);
    contentType_ = contentType.ToUtf8();
}

void WebRequest::SetCredentials(const String& userName, const String& password) {
    if (String::IsNullOrEmpty(userName))
        return;
    if (scheme_ != Scheme::Https)
        throw ArgumentException(u"Credentials are sent only over https.", u"userName");
    userName_ = userName.ToUtf8();
    password_ = password.ToUtf8();
}

std::vector<uint8_t> WebRequest::GetResponse() const {
    return IsFile() ? ReadLocalFile() : Transfer();
}

std::vector<uint8_t> WebRequest::ReadLocalFile() const {
    Ref<FileStream> file = FileStream::Open(String::FromUtf8(localPath_), FileMode::Open, FileAccess::Read);
    int64_t length = file->Length();
    if (length > kMaxResponseBytes) {
        throw WebException(Format(u"The response is larger than {0} bytes.", kMaxResponseBytes));
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    IO::StreamUtil::ReadExactly(file.Get(), bytes);
    file->Close();
    return bytes;
}

std::vector<uint8_t> WebRequest::Transfer() const {
    // A time-out of 0 expires at once; curl would read 0 as "no limit".
    if (timeout_ == 0)
        throw WebException(String(kTimedOutMessage));
    std::unique_ptr<CURL, CurlEasyDeleter> curl(curl_easy_init());
    if (!curl)
        throw OutOfMemoryException();
    CURL* c = curl.get();
    TransferState state;
    char errorText[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, CurlSlistDeleter> headers;
    auto addHeader = [&headers](const char* line) {
        curl_slist* next = curl_slist_append(headers.get(), line);
        if (!next)
            throw OutOfMemoryException();
        (void)headers.release();
        headers.reset(next);
    };

    curl_easy_setopt(c, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, static_cast<long>(kMaxRedirects));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxResponseBytes));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &state);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &state);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    if (timeout_ > 0)
        curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_));
    if (IsHttp() && !post_) {
        std::string agent = String(kUserAgent).ToUtf8();
        curl_easy_setopt(c, CURLOPT_USERAGENT, agent.c_str());
        curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
        addHeader("Accept: */*");
        addHeader("Accept-Language: *");
    }
    if (post_) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        // Never a null pointer: curl would then read the body from standard input.
        static const char kNoBody[] = "";
        curl_easy_setopt(c, CURLOPT_POSTFIELDS,
                         body_.empty() ? kNoBody : reinterpret_cast<const char*>(body_.data()));
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
        addHeader(("Content-Type: " + contentType_).c_str());
        // No accept header of curl's own, and no wait for a "100 Continue" that servers may never send.
        addHeader("Accept:");
        addHeader("Expect:");
    }
    if (!userName_.empty()) {
        // Basic, sent with the first request; curl drops it when a redirect leaves the host.
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(c, CURLOPT_USERNAME, userName_.c_str());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password_.c_str());
        // Nor may a redirect take the request off https.
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }
    if (headers)
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());

    CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK)
        ThrowTransferError(c, code, state, errorText);
    return std::move(state.body);
}

}  // namespace Quiren::Common
