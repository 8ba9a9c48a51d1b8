#include "engine/net/WebRequest.h"

#include <utility>

#include "engine/net/WebRequestQueue.h"

namespace engine {
namespace {

bool IsUnreserved(unsigned char c) {
    // The slash stays literal so that path separators survive encoding.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/';
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, float timeoutSeconds) {
    return WebRequestQueue::Current().Start(std::move(url), timeoutSeconds);
}

std::string WebRequest::FileUrl(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::string path = std::filesystem::absolute(file).string();
    std::string url = "file://";
    url.reserve(url.size() + path.size());
    for (const char ch : path) {
        // char may be signed; without the cast, bytes above 0x7F could give a negative kHex index.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreserved(c)) {
            url += ch;
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 0xF];
        }
    }
    return url;
}

void WebRequest::Finish(std::string error, int32_t responseCode) {
    error_ = std::move(error);
    responseCode_ = responseCode;
    done_ = true;
}

}  // namespace engine
