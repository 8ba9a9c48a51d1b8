/*
 * Wraps POSIX file calls so that a failed step comes back as text made of the step and the errno
 * message. Reading checks type and size before it allocates, then loops until the size found at
 * the start is filled or the file ends. Writing goes in a fixed order: temporary file, flush,
 * close, rename, directory flush. Setting a damaged file aside searches for a free name first,
 * because a rename would silently replace whatever holds that name.
 */
#include "core/data/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {
// Reads errno, so it must be called before another system call can overwrite the failed one's
// code.
std::string Reason(const std::string& step) {
    return step + ": " + std::strerror(errno);
}

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting a failure (a deferred write error shows here).
    bool Close() {
        const int fd = fd_;
        // Cleared before closing, so the destructor does not close the number a second time, when
        // it may already belong to another open file.
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// A write may take fewer bytes than asked, so the span shrinks by what was taken: 100 bytes with
// 60 written leaves the last 40 for the next round. An interrupted call is repeated with the same
// span.
bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}

std::optional<std::string> WriteFile(const std::filesystem::path& file,
                                     std::span<const uint8_t> bytes) {
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) return Reason("cannot create " + file.filename().string());
    if (!WriteAll(fd.get(), bytes)) return Reason("cannot write " + file.filename().string());
    // The data must be on disk before the caller renames the file, or a crash could leave the new
    // name on incomplete contents.
    if (::fsync(fd.get()) != 0) return Reason("cannot flush " + file.filename().string());
    if (!fd.Close()) return Reason("cannot close " + file.filename().string());
    return std::nullopt;
}
}  // namespace

SaveFile::ReadResult SaveFile::Read(const std::filesystem::path& file) {
    ReadResult result;
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        // A missing file is a normal result without an error; with any other failure the file
        // counts as existing but unreadable.
        result.exists = errno != ENOENT;
        if (result.exists) result.error = Reason("cannot open the file");
        return result;
    }
    result.exists = true;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        result.error = Reason("cannot inspect the file");
        return result;
    }
    // Opening a directory for reading succeeds, so the type needs its own check.
    if (!S_ISREG(info.st_mode)) {
        result.error = "it is not a regular file";
        return result;
    }
    if (static_cast<uint64_t>(info.st_size) > kMaxBytes) {
        result.error = "it is larger than " + std::to_string(kMaxBytes) + " bytes";
        return result;
    }
    result.bytes.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < result.bytes.size()) {
        const ssize_t got =
            ::read(fd.get(), result.bytes.data() + done, result.bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.error = Reason("cannot read the file");
            return result;
        }
        // The file became shorter after its size was taken; the buffer is then cut to the bytes
        // that arrived.
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    result.bytes.resize(done);
    return result;
}

std::optional<std::string> SaveFile::WriteAtomic(const std::filesystem::path& file,
                                                 std::span<const uint8_t> bytes) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    if (auto error = WriteFile(temporary, bytes)) {
        ::unlink(temporary.c_str());
        return error;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        // The message is built before the unlink, which could change errno.
        std::string error = Reason("cannot replace " + file.filename().string());
        ::unlink(temporary.c_str());
        return error;
    }
    // The rename itself reaches the disk with the directory.
    const std::filesystem::path directory =
        file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The new file is already in place here, so a failed directory flush is not reported as a
    // failed write.
    if (dir.get() >= 0) ::fsync(dir.get());
    return std::nullopt;
}

std::optional<std::filesystem::path> SaveFile::KeepAside(const std::filesystem::path& file,
                                                         int64_t stamp, std::string& error) {
    const std::time_t seconds = static_cast<std::time_t>(stamp);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char when[32];
    std::strftime(when, sizeof when, "%Y%m%d-%H%M%S", &parts);
    const std::string base = file.string() + ".damaged-" + when;
    for (int n = 1; n < 1000; ++n) {
        const std::filesystem::path aside = n == 1 ? base : base + "-" + std::to_string(n);
        struct stat info {};
        // lstat does not follow links, so a dangling link also counts as a taken name.
        if (::lstat(aside.c_str(), &info) == 0) continue;
        if (::rename(file.c_str(), aside.c_str()) == 0) return aside;
        error = Reason("cannot rename it");
        return std::nullopt;
    }
    error = "every damaged-file name of this second is taken";
    return std::nullopt;
}
