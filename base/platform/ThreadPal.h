// `ThreadPal`: a unit of work that runs on a thread of its own and can be waited for.
//
// `Start` runs `DoWork` on a new thread; `Join` waits for it without a time limit and hands on an
// error that escaped `DoWork` (once). The work must not touch model objects (their counts are not
// atomic); whatever it shares with other threads it guards itself. A subclass whose `DoWork` uses
// its own members calls `Join` in its destructor, before those members go; this destructor joins
// too, as a last resort.
#pragma once

#include <exception>
#include <mutex>
#include <thread>

#include "base/core/Object.h"

namespace Quiren {

class ThreadPal : public Object {
public:
    ~ThreadPal() override;

    // Starts the thread. A second call raises the invalid-operation error.
    void Start();
    // Waits for the thread; returns at once when `Start` was not called or the thread was joined.
    // May be called from any thread, also more than once; calling it from the work itself raises
    // the invalid-operation error.
    void Join();
    // There is no way to cancel; work asks between steps all the same.
    [[nodiscard]] bool IsCancelled() const noexcept { return false; }

protected:
    ThreadPal() = default;
    virtual void DoWork() = 0;

private:
    std::mutex joinMutex_;
    std::thread thread_;
    bool started_ = false;
    // Written by the thread before it ends, read after joining it.
    std::exception_ptr error_;
};

}  // namespace Quiren
