// Web requests: a GET over HTTP, HTTPS or file:// whose result (body, status, error text) fills
// in when the frame loop's WebRequestQueue completes it. Nothing blocks; the caller checks
// isDone() once per frame, or a task waits for it:
//
//   std::shared_ptr<WebRequest> request = WebRequest::Get(WebRequest::FileUrl(path));
//   co_await WaitForRequest{request};  // engine/net/WaitForRequest.h
//   if (request->error().empty()) Use(request->data());
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class WebRequest {
public:
    static constexpr float kDefaultTimeoutSeconds = 10.0f;

    // Starts a GET on WebRequestQueue::Current() (which throws std::logic_error while there is
    // none). The request fails with a timeout error once `timeoutSeconds` have passed, however
    // the time went (connecting, or a peer that stops sending); 0 or less sets no limit. HTTPS
    // always verifies the peer's certificate and host name.
    static std::shared_ptr<WebRequest> Get(std::string url,
                                           float timeoutSeconds = kDefaultTimeoutSeconds);

    // The file:// URL of a local file: the path made absolute, every byte other than letters,
    // digits, "-._~" and "/" percent-encoded.
    static std::string FileUrl(const std::filesystem::path& file);

    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    const std::string& url() const { return url_; }
    bool isDone() const { return done_; }
    // Empty on success; otherwise a readable reason: the transfer's own failure (e.g. a file that
    // cannot be opened, a certificate problem, a timeout) or "HTTP <status>" for an answer
    // outside 200..299.
    const std::string& error() const { return error_; }
    // The HTTP status of the answer; 0 for file:// and while no answer has come.
    int32_t responseCode() const { return responseCode_; }
    // The body as received (also the body of an error answer), as UTF-8 text and as bytes.
    const std::string& text() const { return body_; }
    std::span<const uint8_t> data() const {
        return {reinterpret_cast<const uint8_t*>(body_.data()), body_.size()};
    }

private:
    friend class WebRequestQueue;

    explicit WebRequest(std::string url) : url_(std::move(url)) {}
    void Append(std::string_view bytes) { body_.append(bytes); }
    void Finish(std::string error, int32_t responseCode);

    std::string url_;
    std::string body_;
    std::string error_;
    int32_t responseCode_ = 0;
    bool done_ = false;
};

}  // namespace engine
