#include "base/platform/WebRequestHelper.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/platform/WebRequest.h"

namespace Quiren::Common {

namespace {

using SteadyClock = std::chrono::steady_clock;

// A failure kept as plain data. The library's strings are not thread-safe, so a failure that
// several threads may raise again is rebuilt from its kind and text each time rather than shared.
struct Failure {
    enum class Kind { Web, FileNotFound, DirectoryNotFound, UnauthorizedAccess, IO };
    Kind kind = Kind::Web;
    std::u16string message;

    static Failure From(const Exception& e) {
        Failure failure{Kind::Web, std::u16string(e.Message().View())};
        if (dynamic_cast<const FileNotFoundException*>(&e)) {
            failure.kind = Kind::FileNotFound;
        } else if (dynamic_cast<const DirectoryNotFoundException*>(&e)) {
            failure.kind = Kind::DirectoryNotFound;
        } else if (dynamic_cast<const UnauthorizedAccessException*>(&e)) {
            failure.kind = Kind::UnauthorizedAccess;
        } else if (dynamic_cast<const IOException*>(&e)) {
            failure.kind = Kind::IO;
        }
        return failure;
    }

    [[noreturn]] void Raise() const {
        String text(message);
        switch (kind) {
            case Kind::FileNotFound:
                throw FileNotFoundException(text);
            case Kind::DirectoryNotFound:
                throw DirectoryNotFoundException(text);
            case Kind::UnauthorizedAccess:
                throw UnauthorizedAccessException(text);
            case Kind::IO:
                throw IOException(text);
            case Kind::Web:
                break;
        }
        throw WebException(text);
    }
};

struct RecordEntry {
    Failure failure;
    SteadyClock::time_point nextTryAfter;
};

// The process-wide record of failed downloads. Immortal: a worker or a late caller may use it
// while static destructors run.
struct FailureRecord {
    std::mutex mutex;
    std::unordered_map<std::u16string, RecordEntry> entries;
    std::atomic<int64_t> clockOffsetMilliseconds{0};

    SteadyClock::time_point Now() const {
        return SteadyClock::now() +
               std::chrono::milliseconds(clockOffsetMilliseconds.load(std::memory_order_relaxed));
    }
};

FailureRecord& Record() {
    static FailureRecord* record = new FailureRecord();
    return *record;
}

// Shared by the caller and the worker through shared_ptr only, so the worker of an abandoned
// wait keeps it alive by itself. Holds no library objects.
struct WebRequestThreadState {
    explicit WebRequestThreadState(WebRequest request) : request(std::move(request)) {}

    const WebRequest request;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::vector<uint8_t> response;
    std::optional<Failure> exception;
};

void GetResponse(const std::shared_ptr<WebRequestThreadState>& state) {
    std::vector<uint8_t> response;
    std::optional<Failure> failure;
    try {
        response = state->request.GetResponse();
    } catch (const Exception& e) {
        failure = Failure::From(e);
    } catch (const std::bad_alloc&) {
        failure =
            Failure{Failure::Kind::Web, u"Insufficient memory to continue the execution of the program."};
    } catch (...) {
        failure = Failure{Failure::Kind::Web, u"An error occurred while processing the request."};
    }
    std::lock_guard lock(state->mutex);
    state->response = std::move(response);
    state->exception = std::move(failure);
    state->done = true;
    state->finished.notify_all();
}

std::optional<Failure> CheckExceptionCache(const std::u16string& key) {
    FailureRecord& record = Record();
    std::optional<RecordEntry> entry;
    {
        std::lock_guard lock(record.mutex);
        auto it = record.entries.find(key);
        if (it == record.entries.end())
            return std::nullopt;
        entry = it->second;
    }
    // An expired entry stays until the next download of the key replaces or removes it.
    if (entry->nextTryAfter < record.Now())
        return std::nullopt;
    return entry->failure;
}

[[noreturn]] void StoreException(const std::u16string& key, Failure failure) {
    FailureRecord& record = Record();
    RecordEntry entry{failure, record.Now() + WebRequestHelper::kFailureMemory};
    {
        std::lock_guard lock(record.mutex);
        record.entries.insert_or_assign(key, std::move(entry));
    }
    failure.Raise();
}

void RemoveException(const std::u16string& key) {
    FailureRecord& record = Record();
    std::lock_guard lock(record.mutex);
    record.entries.erase(key);
}

// Starts the worker and waits for it; the result, or nothing when the wait timed out.
std::shared_ptr<WebRequestThreadState> RunWorker(WebRequest request) {
    auto state = std::make_shared<WebRequestThreadState>(std::move(request));
    int32_t timeout = state->request.Timeout();
    try {
        std::thread(GetResponse, state).detach();
    } catch (const std::system_error&) {
        throw WebException(u"The download thread could not be started.");
    }
    std::unique_lock lock(state->mutex);
    auto isDone = [&state] { return state->done; };
    if (timeout == WebRequest::kInfiniteTimeout) {
        state->finished.wait(lock, isDone);
    } else if (!state->finished.wait_for(lock, std::chrono::milliseconds(timeout), isDone)) {
        return nullptr;
    }
    return state;
}

}  // namespace

Ref<MemoryStream> WebRequestHelper::OpenStreamFromUri(const String& url, int32_t timeout) {
    std::u16string key(url.View());
    std::erase(key, u'\n');
    if (std::optional<Failure> recorded = CheckExceptionCache(key))
        recorded->Raise();

    WebRequest request = WebRequest::CreateFromUri(String(key));
    request.SetTimeout(timeout);
    std::shared_ptr<WebRequestThreadState> state = RunWorker(std::move(request));
    if (!state)
        StoreException(key, Failure{Failure::Kind::Web, std::u16string(WebRequest::kTimedOutMessage)});
    // The worker has finished: nothing else touches the state now.
    if (state->exception)
        StoreException(key, *state->exception);
    Ref<MemoryStream> result = MemoryStream::Create(static_cast<int32_t>(state->response.size()));
    result->Write(state->response);
    result->SetPosition(0);
    RemoveException(key);
    return result;
}

void WebRequestHelper::ClearExceptionCacheForTesting() {
    FailureRecord& record = Record();
    std::lock_guard lock(record.mutex);
    record.entries.clear();
}

void WebRequestHelper::AdvanceClockForTesting(std::chrono::milliseconds offset) {
    Record().clockOffsetMilliseconds.fetch_add(offset.count(), std::memory_order_relaxed);
}

}  // namespace Quiren::Common
