// A stream that a saving callback handed to a writer, with the callback's say on whether the
// writer closes it when done. The wrapper shares the stream with the caller.
#pragma once

#include "base/core/Object.h"
#include "base/core/Stream.h"

namespace Quiren::Tarnel::Saving {

class UserStreamWrapper : public Object {
public:
    // A null stream makes a wrapper whose Begin gives null and whose End does nothing.
    UserStreamWrapper(Ref<Quiren::Stream> stream, bool keepOpen) noexcept
        : stream_(std::move(stream)), keepOpen_(keepOpen) {}

    // The caller's stream, to write into.
    [[nodiscard]] Quiren::Stream* BeginUserStream() const noexcept { return stream_.Get(); }
    // Closes the caller's stream unless the callback asked to keep it open; a second call does
    // nothing more.
    void EndUserStream() {
        if (stream_ && !keepOpen_)
            stream_->Close();
    }
    [[nodiscard]] bool KeepOpen() const noexcept { return keepOpen_; }

private:
    Ref<Quiren::Stream> stream_;
    bool keepOpen_ = false;
};

// What every saving-callback argument has: the stream the callback may supply and whether the
// writer leaves it open. The public classes name both after their resource (`CssStream`,
// `KeepCssStreamOpen`, ...).
class UserStreamArgs : public Object {
public:
    // A stream was supplied.
    [[nodiscard]] bool HasUserStream() const noexcept { return static_cast<bool>(stream_); }
    // Over the supplied stream (null when none) and the keep-open flag.
    [[nodiscard]] Ref<UserStreamWrapper> CreateUserStreamWrapper() const {
        return MakeRef<UserStreamWrapper>(stream_, keepOpen_);
    }

protected:
    UserStreamArgs() noexcept = default;
    [[nodiscard]] Quiren::Stream* UserStream() const noexcept { return stream_.Get(); }
    void SetUserStream(Ref<Quiren::Stream> value) noexcept { stream_ = std::move(value); }
    [[nodiscard]] bool KeepUserStreamOpen() const noexcept { return keepOpen_; }
    void SetKeepUserStreamOpen(bool value) noexcept { keepOpen_ = value; }

private:
    Ref<Quiren::Stream> stream_;
    bool keepOpen_ = false;
};

}  // namespace Quiren::Tarnel::Saving
