#include "base/platform/ThreadPal.h"

#include <gtest/gtest.h>

#include <atomic>

#include "base/core/Exceptions.h"

namespace Quiren {
namespace {

class Worker : public ThreadPal {
public:
    explicit Worker(bool fail) : fail_(fail) {}
    ~Worker() override { Join(); }
    std::atomic<int> runs{0};

protected:
    void DoWork() override {
        ++runs;
        if (fail_)
            throw FormatException(u"bad");
    }

private:
    bool fail_;
};

TEST(ThreadPalTest, RunsOnceAndJoins) {
    Ref<Worker> worker = MakeRef<Worker>(false);
    worker->Join();  // before Start: returns at once
    worker->Start();
    worker->Join();
    worker->Join();
    EXPECT_EQ(worker->runs, 1);
    EXPECT_FALSE(worker->IsCancelled());
    EXPECT_THROW(worker->Start(), InvalidOperationException);
}

TEST(ThreadPalTest, JoinHandsOnAnEscapedError) {
    Ref<Worker> worker = MakeRef<Worker>(true);
    worker->Start();
    EXPECT_THROW(worker->Join(), FormatException);
    worker->Join();
}

}  // namespace
}  // namespace Quiren
