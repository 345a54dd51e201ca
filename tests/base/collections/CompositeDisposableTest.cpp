#include "base/collections/CompositeDisposable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Quiren::Common {
namespace {

class Recorder : public IDisposable {
public:
    Recorder(std::string* log, char name, bool fail = false) : log_(log), name_(name), fail_(fail) {}
    void Dispose() override {
        log_->push_back(name_);
        if (fail_)
            throw std::runtime_error("dispose failed");
    }

private:
    std::string* log_;
    char name_;
    bool fail_;
};

TEST(CompositeDisposableTest, DisposesInOrderSkippingNullAndStopsAtAnError) {
    std::string log;
    Recorder a(&log, 'a'), b(&log, 'b'), failing(&log, 'x', true);
    IDisposable* items[] = {&a, nullptr, &b};
    CompositeDisposable all(items);
    all.Dispose();
    all.Dispose();
    EXPECT_EQ(log, "abab");
    log.clear();
    IDisposable* withError[] = {&a, &failing, &b};
    EXPECT_THROW(CompositeDisposable(withError).Dispose(), std::runtime_error);
    EXPECT_EQ(log, "ax");
}

}  // namespace
}  // namespace Quiren::Common
