#include "base/core/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"

namespace Quiren {

namespace {

String SystemErrorText(int error) {
    char text[256];
    // The GNU form returns a pointer that need not be `text`.
    return String::FromUtf8(strerror_r(error, text, sizeof text));
}

bool FolderOfExists(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return true;
    std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    struct stat info {};
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int OpenFlags(FileMode mode, FileAccess access) {
    int flags = O_CLOEXEC;
    flags |= access == FileAccess::Read ? O_RDONLY : access == FileAccess::Write ? O_WRONLY : O_RDWR;
    switch (mode) {
        case FileMode::CreateNew:
            return flags | O_CREAT | O_EXCL;
        case FileMode::Create:
            return flags | O_CREAT | O_TRUNC;
        case FileMode::OpenOrCreate:
        case FileMode::Append:
            return flags | O_CREAT;
        case FileMode::Truncate:
            return flags | O_TRUNC;
        case FileMode::Open:
            return flags;
    }
    return flags;
}

void CheckOpenArguments(const String& path, FileMode mode, FileAccess access) {
    if (path.IsNull())
        throw ArgumentNullException(u"path");
    if (path.IsEmpty())
        throw ArgumentException(u"Empty path name is not legal.", u"path");
    if (path.Contains(u'\0'))
        throw ArgumentException(u"Null character in path.", u"path");
    if (!Enum::IsDefined(mode))
        throw ArgumentOutOfRangeException(u"mode", u"Enum value was out of legal range.");
    if (!Enum::IsDefined(access))
        throw ArgumentOutOfRangeException(u"access", u"Enum value was out of legal range.");
    bool writes = mode == FileMode::Truncate || mode == FileMode::CreateNew || mode == FileMode::Create ||
                  mode == FileMode::Append;
    if (access == FileAccess::Read && writes) {
        throw ArgumentException(Format(u"Combining FileMode: {0} with FileAccess: {1} is invalid.",
                                       Enum::GetName(mode), Enum::GetName(access)),
                                u"access");
    }
    if (mode == FileMode::Append && access != FileAccess::Write)
        throw ArgumentException(u"Append access can be requested only in write-only mode.", u"access");
}

}  // namespace

void ThrowPathError(int error, const String& path) {
    switch (error) {
        case ENOENT:
            if (FolderOfExists(path.ToUtf8()))
                throw FileNotFoundException(Format(u"Could not find file '{0}'.", path));
            throw DirectoryNotFoundException(Format(u"Could not find a part of the path '{0}'.", path));
        case ENOTDIR:
            throw DirectoryNotFoundException(Format(u"Could not find a part of the path '{0}'.", path));
        case EACCES:
        case EPERM:
        case EISDIR:
            throw UnauthorizedAccessException(Format(u"Access to the path '{0}' is denied.", path));
        case EEXIST:
            throw IOException(Format(u"The file '{0}' already exists.", path));
        default:
            throw IOException(Format(u"{0} : '{1}'", SystemErrorText(error), path));
    }
}

Ref<FileStream> FileStream::Open(const String& path, FileMode mode) {
    return Open(path, mode, mode == FileMode::Append ? FileAccess::Write : FileAccess::ReadWrite);
}

Ref<FileStream> FileStream::Open(const String& path, FileMode mode, FileAccess access,
                                 uint32_t createPermissions) {
    CheckOpenArguments(path, mode, access);
    std::string name = path.ToUtf8();
    int fd;
    do {
        fd = ::open(name.c_str(), OpenFlags(mode, access), static_cast<mode_t>(createPermissions & 07777));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        ThrowPathError(errno, path);

    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        int error = S_ISDIR(info.st_mode) ? EISDIR : errno;
        ::close(fd);
        ThrowPathError(error, path);
    }
    bool canSeek = ::lseek(fd, 0, SEEK_CUR) >= 0;
    int64_t position = mode == FileMode::Append && canSeek ? static_cast<int64_t>(info.st_size) : 0;
    Ref<FileStream> stream;
    try {
        stream = Ref<FileStream>(new FileStream(fd, path, access, canSeek, position));
    } catch (...) {
        ::close(fd);
        throw;
    }
    if (mode == FileMode::Append)
        stream->appendStart_ = position;
    return stream;
}

FileStream::FileStream(int fd, String path, FileAccess access, bool canSeek, int64_t position)
    : fd_(fd),
      path_(std::move(path)),
      canRead_(access != FileAccess::Write),
      canWrite_(access != FileAccess::Read),
      canSeek_(canSeek),
      position_(position),
      buffer_(new uint8_t[kBufferSize]) {}

FileStream::~FileStream() {
    if (IsClosed())
        return;
    try {
        Close();
    } catch (...) {
        // A destructor cannot report the failure of the last flush; `Close` can.
    }
}

void FileStream::ThrowRefusal(StreamRefusal refusal, StreamOperation operation) const {
    if (refusal == StreamRefusal::Closed)
        throw ObjectDisposedException(u"Cannot access a closed file.");
    Stream::ThrowRefusal(refusal, operation);
}

void FileStream::ThrowIOError(int error) const {
    ThrowPathError(error, path_);
}

int32_t FileStream::RawRead(int64_t offset, uint8_t* data, size_t count) {
    ssize_t n;
    do {
        n = canSeek_ ? ::pread(fd_, data, count, static_cast<off_t>(offset)) : ::read(fd_, data, count);
    } while (n < 0 && errno == EINTR);
    if (n < 0)
        ThrowIOError(errno);
    return static_cast<int32_t>(n);
}

void FileStream::RawWrite(int64_t offset, const uint8_t* data, size_t count) {
    while (count > 0) {
        ssize_t n =
            canSeek_ ? ::pwrite(fd_, data, count, static_cast<off_t>(offset)) : ::write(fd_, data, count);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ThrowIOError(errno);
        }
        data += n;
        offset += n;
        count -= static_cast<size_t>(n);
    }
}

void FileStream::FillReadBuffer() {
    readLength_ = 0;
    bufferOffset_ = position_;
    readLength_ = RawRead(position_, buffer_.get(), kBufferSize);
}

void FileStream::FlushWriteBuffer() {
    if (writeLength_ == 0)
        return;
    // Dropped before writing: a failed write is reported once, not again by every later flush.
    size_t count = static_cast<size_t>(std::exchange(writeLength_, 0));
    RawWrite(bufferOffset_, buffer_.get(), count);
}

int64_t FileStream::LengthCore() {
    FlushWriteBuffer();
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        ThrowIOError(errno);
    return static_cast<int64_t>(info.st_size);
}

void FileStream::SetPositionCore(int64_t value) {
    if (value < appendStart_) {
        throw IOException(
            u"Unable seek backward to overwrite data that previously existed in a file opened in Append "
            u"mode.");
    }
    position_ = value;
}

void FileStream::SetLengthCore(int64_t value) {
    if (value < appendStart_)
        throw IOException(
            u"Unable to truncate data that previously existed in a file opened in Append mode.");
    FlushWriteBuffer();
    readLength_ = 0;
    int result;
    do {
        result = ::ftruncate(fd_, static_cast<off_t>(value));
    } while (result != 0 && errno == EINTR);
    if (result != 0)
        ThrowIOError(errno);
    position_ = std::min(position_, value);
}

// At most one system call per read, so a pipe hands over what it has instead of blocking for more.
int32_t FileStream::ReadCore(std::span<uint8_t> buffer) {
    FlushWriteBuffer();
    size_t total = CopyFromReadBuffer(buffer);
    if (total == buffer.size() || (total > 0 && !canSeek_))
        return static_cast<int32_t>(total);
    std::span<uint8_t> rest = buffer.subspan(total);
    if (rest.size() >= static_cast<size_t>(kBufferSize)) {
        int32_t n = RawRead(position_, rest.data(), rest.size());
        position_ += n;
        return static_cast<int32_t>(total) + n;
    }
    FillReadBuffer();
    return static_cast<int32_t>(total + CopyFromReadBuffer(rest));
}

size_t FileStream::CopyFromReadBuffer(std::span<uint8_t> buffer) {
    if (readLength_ == 0 || position_ < bufferOffset_ || position_ >= bufferOffset_ + readLength_)
        return 0;
    size_t n = std::min(static_cast<size_t>(bufferOffset_ + readLength_ - position_), buffer.size());
    std::memcpy(buffer.data(), buffer_.get() + (position_ - bufferOffset_), n);
    position_ += static_cast<int64_t>(n);
    return n;
}

int32_t FileStream::ReadByteCore() {
    if (writeLength_ == 0 && readLength_ > 0 && position_ >= bufferOffset_ &&
        position_ < bufferOffset_ + readLength_)
        return buffer_[static_cast<size_t>(position_++ - bufferOffset_)];
    uint8_t byte = 0;
    return ReadCore(std::span<uint8_t>(&byte, 1)) == 0 ? -1 : byte;
}

void FileStream::WriteCore(std::span<const uint8_t> buffer) {
    readLength_ = 0;
    if (writeLength_ > 0 && position_ != bufferOffset_ + writeLength_)
        FlushWriteBuffer();
    if (writeLength_ + buffer.size() > static_cast<size_t>(kBufferSize)) {
        FlushWriteBuffer();
        if (buffer.size() >= static_cast<size_t>(kBufferSize)) {
            RawWrite(position_, buffer.data(), buffer.size());
            position_ += static_cast<int64_t>(buffer.size());
            return;
        }
    }
    if (writeLength_ == 0)
        bufferOffset_ = position_;
    std::memcpy(buffer_.get() + writeLength_, buffer.data(), buffer.size());
    writeLength_ += static_cast<int32_t>(buffer.size());
    position_ += static_cast<int64_t>(buffer.size());
}

void FileStream::CloseCore() {
    try {
        FlushWriteBuffer();
    } catch (...) {
        ::close(std::exchange(fd_, -1));
        throw;
    }
    // close is not retried on EINTR: the descriptor is gone either way on Linux.
    if (::close(std::exchange(fd_, -1)) != 0 && errno != EINTR)
        ThrowIOError(errno);
}

}  // namespace Quiren
