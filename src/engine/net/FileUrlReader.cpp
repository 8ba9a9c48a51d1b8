#include "engine/net/FileUrlReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace engine {
namespace {

constexpr std::string_view kScheme = "file://";

// The value 0 to 15 of a hex digit in either case, or -1 for any other character.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The decoded path of a percent-encoded URL path; none for a broken escape or an encoded NUL.
std::optional<std::string> DecodePath(std::string_view encoded) {
    std::string path;
    path.reserve(encoded.size());
    for (size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            path += encoded[i];
            continue;
        }
        // Both digits must lie inside the text: "%41" gives 4 and 1, so byte 65 ('A'), while a
        // trailing "%4" leaves high at -1 and is refused.
        const int high = i + 2 < encoded.size() ? HexValue(encoded[i + 1]) : -1;
        const int low = high >= 0 ? HexValue(encoded[i + 2]) : -1;
        if (low < 0 || (high == 0 && low == 0)) return std::nullopt;
        path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return path;
}

// Closes a file descriptor when it goes out of scope.
struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

std::string ReadFile(const std::string& path, std::string& body) {
    const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) return "Cannot open file " + path + ": " + std::strerror(errno);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0)
        return "Cannot read file " + path + ": " + std::strerror(errno);
    if (S_ISDIR(info.st_mode)) return "Cannot read file " + path + ": it is a directory";
    // The size only saves reallocations; the loop below still reads to the end, so a file that
    // reports another size is read whole.
    if (S_ISREG(info.st_mode)) body.reserve(static_cast<size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n == 0) return {};
        if (n < 0) {
            // A signal interrupted the read before any data came, so it is simply tried again.
            if (errno == EINTR) continue;
            // Drops the part already read, so a failed read leaves no partial body.
            body.clear();
            return "Cannot read file " + path + ": " + std::strerror(errno);
        }
        body.append(buffer, static_cast<size_t>(n));
    }
}

}  // namespace

bool FileUrlReader::IsFileUrl(std::string_view url) {
    if (url.size() < kScheme.size()) return false;
    for (size_t i = 0; i < kScheme.size(); ++i) {
        const char c =
            url[i] >= 'A' && url[i] <= 'Z' ? static_cast<char>(url[i] - 'A' + 'a') : url[i];
        if (c != kScheme[i]) return false;
    }
    return true;
}

std::string FileUrlReader::Read(std::string_view url, std::string& body) {
    // Needs a URL that passed IsFileUrl; substr throws on one shorter than the scheme.
    const std::string_view rest = url.substr(kScheme.size());
    const size_t slash = rest.find('/');
    const std::string_view host = rest.substr(0, slash);
    if (slash == std::string_view::npos || !(host.empty() || host == "localhost")) {
        return "Not a local file URL: " + std::string(url);
    }
    const std::optional<std::string> path = DecodePath(rest.substr(slash));
    if (!path) return "Malformed file URL: " + std::string(url);
    return ReadFile(*path, body);
}

}  // namespace engine
