#include "base/platform/ThreadPal.h"

#include "base/core/Exceptions.h"

namespace Quiren {

ThreadPal::~ThreadPal() {
    std::lock_guard lock(joinMutex_);
    if (thread_.joinable())
        thread_.join();
}

void ThreadPal::Start() {
    std::lock_guard lock(joinMutex_);
    if (started_)
        throw InvalidOperationException(u"The thread has already been started.");
    thread_ = std::thread([this] {
        try {
            DoWork();
        } catch (...) {
            error_ = std::current_exception();
        }
    });
    started_ = true;
}

void ThreadPal::Join() {
    std::exception_ptr error;
    {
        std::lock_guard lock(joinMutex_);
        if (thread_.get_id() == std::this_thread::get_id())
            throw InvalidOperationException(u"A thread cannot wait for itself.");
        if (thread_.joinable())
            thread_.join();
        error = std::exchange(error_, nullptr);
    }
    if (error)
        std::rethrow_exception(error);
}

}  // namespace Quiren
