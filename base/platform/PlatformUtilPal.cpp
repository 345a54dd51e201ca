#include "base/platform/PlatformUtilPal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/core/Format.h"

extern char** environ;

namespace Quiren {

namespace {

using Clock = std::chrono::steady_clock;

class FileDescriptor {
public:
    FileDescriptor() = default;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { Close(); }
    void Reset(int fd) noexcept {
        Close();
        fd_ = fd;
    }
    void Close() noexcept {
        if (fd_ >= 0)
            ::close(std::exchange(fd_, -1));
    }
    [[nodiscard]] int Get() const noexcept { return fd_; }

private:
    int fd_ = -1;
};

// Kills and reaps the child unless it was reaped already, so no path (an exception included)
// leaves a zombie or a stray process behind.
class ChildGuard {
public:
    explicit ChildGuard(pid_t pid) noexcept : pid_(pid) {}
    ChildGuard(const ChildGuard&) = delete;
    ChildGuard& operator=(const ChildGuard&) = delete;
    ~ChildGuard() {
        if (pid_ > 0)
            KillAndReap();
    }
    // Non-blocking; true once the child has exited and was reaped.
    bool TryReap(int& status) noexcept {
        pid_t r;
        do {
            r = ::waitpid(pid_, &status, WNOHANG);
        } while (r < 0 && errno == EINTR);
        if (r == 0)
            return false;
        pid_ = -1;
        if (r < 0)
            status = -1;  // reaped elsewhere (SIGCHLD ignored): the exit code is lost
        return true;
    }
    void KillAndReap() noexcept {
        ::kill(pid_, SIGKILL);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }

private:
    pid_t pid_;
};

template <typename E>
Ref<ProcessExecutionResult> Failed(E failure) {
    return MakeRef<ProcessExecutionResult>(String(), false, String(),
                                           std::make_shared<E>(std::move(failure)));
}

String ErrorText(int error) {
    char text[256];
    return String::FromUtf8(strerror_r(error, text, sizeof text));
}

int RemainingMilliseconds(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::clamp<decltype(left)>(left, 0, 1000 * 60 * 60));
}

struct Spawned {
    pid_t pid = -1;
    int error = 0;
};

Spawned Spawn(const std::vector<char*>& argv, int outWrite, int errWrite) {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outWrite, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errWrite, STDERR_FILENO);
    // The host may block signals or ignore SIGPIPE; the child starts with the defaults.
    sigset_t empty, defaults;
    sigemptyset(&empty);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attributes, &empty);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    Spawned spawned;
    spawned.error = ::posix_spawnp(&spawned.pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return spawned;
}

enum class DrainResult { Done, TimedOut, TooLong, ReadFailed };

// Reads both pipes until both reach their end, the deadline passes or one grows too long.
DrainResult Drain(FileDescriptor& out, FileDescriptor& err, std::string& outText, std::string& errText,
                  Clock::time_point deadline, int& readError) {
    char chunk[65536];
    FileDescriptor* fds[2] = {&out, &err};
    std::string* texts[2] = {&outText, &errText};
    while (out.Get() >= 0 || err.Get() >= 0) {
        pollfd polls[2] = {{out.Get(), POLLIN, 0}, {err.Get(), POLLIN, 0}};  // poll skips negative fds
        int ready = ::poll(polls, 2, RemainingMilliseconds(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0) {
            readError = errno;
            return DrainResult::ReadFailed;
        }
        if (ready == 0)
            return DrainResult::TimedOut;
        for (int i = 0; i < 2; ++i) {
            if (polls[i].fd < 0 || polls[i].revents == 0)
                continue;
            ssize_t n = ::read(polls[i].fd, chunk, sizeof chunk);
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (n < 0) {
                readError = errno;
                return DrainResult::ReadFailed;
            }
            if (n == 0) {
                fds[i]->Close();
                continue;
            }
            if (texts[i]->size() + static_cast<size_t>(n) >
                static_cast<size_t>(PlatformUtilPal::kMaxOutputBytes))
                return DrainResult::TooLong;
            texts[i]->append(chunk, static_cast<size_t>(n));
        }
    }
    return DrainResult::Done;
}

// Waits for the exit of a child that closed its output, polling so that the deadline holds.
bool WaitForExit(ChildGuard& child, Clock::time_point deadline, int& status) {
    auto pause = std::chrono::milliseconds(1);
    while (!child.TryReap(status)) {
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace

int32_t PlatformUtilPal::GetPlatform() noexcept {
#if defined(_WIN32)
    return kWindows;
#elif defined(__APPLE__)
    return kMacOS;
#elif defined(__linux__)
    return kLinux;
#else
    struct stat info {};
    bool mac = ::stat("/Library", &info) == 0 && ::stat("/Applications", &info) == 0;
    return mac ? kMacOS : kLinux;
#endif
}

Ref<ProcessExecutionResult> PlatformUtilPal::RunProcess(const String& program, const Array<String>& arguments,
                                                        int32_t timeoutMilliseconds) {
    if (program.IsEmpty()) {
        return Failed(
            InvalidOperationException(u"Cannot start process because a file name has not been provided."));
    }
    std::vector<std::string> words;
    words.reserve(static_cast<size_t>(arguments.Length()) + 1);
    words.push_back(program.ToUtf8());
    for (const String& argument : arguments)
        words.push_back(argument.ToUtf8());
    for (const std::string& word : words) {
        if (word.find('\0') != std::string::npos) {
            return Failed(
                ArgumentException(u"A program name or argument contains a null character.", u"arguments"));
        }
    }
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int outPipe[2], errPipe[2];
    if (::pipe2(outPipe, O_CLOEXEC) != 0)
        return Failed(IOException(ErrorText(errno)));
    FileDescriptor outRead, outWrite, errRead, errWrite;
    outRead.Reset(outPipe[0]);
    outWrite.Reset(outPipe[1]);
    if (::pipe2(errPipe, O_CLOEXEC) != 0)
        return Failed(IOException(ErrorText(errno)));
    errRead.Reset(errPipe[0]);
    errWrite.Reset(errPipe[1]);

    auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMilliseconds, 0));
    Spawned spawned = Spawn(argv, outWrite.Get(), errWrite.Get());
    outWrite.Close();
    errWrite.Close();
    if (spawned.error != 0) {
        return Failed(
            IOException(Format(u"Cannot start the program '{0}': {1}", program, ErrorText(spawned.error))));
    }
    ChildGuard child(spawned.pid);

    std::string outText, errText;
    int readError = 0;
    int status = 0;
    DrainResult drained = Drain(outRead, errRead, outText, errText, deadline, readError);
    if (drained == DrainResult::Done && !WaitForExit(child, deadline, status))
        drained = DrainResult::TimedOut;
    switch (drained) {
        case DrainResult::Done:
            break;
        case DrainResult::TimedOut:
            child.KillAndReap();
            return Failed(
                TimeoutException(Format(u"The program '{0}' did not finish within {1} ms and was stopped.",
                                        program, timeoutMilliseconds)));
        case DrainResult::TooLong:
            child.KillAndReap();
            return Failed(IOException(Format(u"The program '{0}' wrote more than {1} bytes and was stopped.",
                                             program, kMaxOutputBytes)));
        case DrainResult::ReadFailed:
            child.KillAndReap();
            return Failed(IOException(
                Format(u"Cannot read the output of the program '{0}': {1}", program, ErrorText(readError))));
    }
    bool successful = status >= 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return MakeRef<ProcessExecutionResult>(String::FromUtf8(outText), successful, String::FromUtf8(errText),
                                           nullptr);
}

}  // namespace Quiren
