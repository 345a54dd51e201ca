// Downloads what a URL names into memory, each download on a worker thread of its own that the
// caller waits for with a time-out, and remembers failed URLs for a while so that a document full
// of links to a dead server does not wait once per link.
#pragma once

#include <chrono>
#include <cstdint>

#include "base/core/MemoryStream.h"
#include "base/core/String.h"

namespace Quiren::Common {

class WebRequestHelper {
public:
    WebRequestHelper() = delete;

    // How long a failure is remembered: long enough to cover one load or save that refers to the
    // same URL many times, short enough that a server back online is tried again soon.
    static constexpr std::chrono::milliseconds kFailureMemory{10000};

    // The whole body at position 0 in a new in-memory stream. The URL's line feeds are removed
    // first; the result is the key of the failure record (compared exactly, letter case included).
    //
    // A key that failed less than `kFailureMemory` ago raises a failure of the same kind and text
    // at once, without a request. Otherwise the request runs on a new thread and the caller waits
    // at most `timeout` milliseconds (-1: without limit): when the wait ends first the web error
    // "The operation has timed out." is raised and the worker's later result is dropped. Failures of
    // the download (see `WebRequest::GetResponse`) and of the wait are recorded; a success forgets
    // the key. A URL that cannot be parsed or has an unsupported scheme raises the errors of
    // `WebRequest::CreateFromUri` without being recorded; a negative time-out other than -1 raises
    // the argument-out-of-range error naming "value".
    static Ref<MemoryStream> OpenStreamFromUri(const String& url, int32_t timeout);

    // Test-only: forget every failure; move the record's clock forward.
    static void ClearExceptionCacheForTesting();
    static void AdvanceClockForTesting(std::chrono::milliseconds offset);
};

}  // namespace Quiren::Common
