#include "engine/net/WebRequestQueue.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/net/CurlLibrary.h"
#include "engine/net/FileUrlReader.h"

namespace engine {
namespace {

WebRequestQueue* current = nullptr;

// Local files never reach libcurl (FileUrlReader reads them). Redirects may only lead to HTTPS,
// so a redirect can neither downgrade a request nor reach a local file.
constexpr const char* kProtocols = "http,https";
constexpr const char* kRedirectProtocols = "https";
constexpr long kMaxRedirects = 10;

}  // namespace

// Ties a curl handle to its request. libcurl holds raw pointers to this object and its errorText,
// so it lives on the heap, where its address stays put while transfers_ grows. The shared pointer
// keeps the request alive for WriteBody even if the caller has dropped it.
struct WebRequestQueue::Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<WebRequest> request;
    char errorText[CURL_ERROR_SIZE] = {};
};

size_t WebRequestQueue::WriteBody(char* bytes, size_t size, size_t count, void* request) {
    static_cast<WebRequest*>(request)->Append(std::string_view(bytes, size * count));
    // Any other count than the one delivered would make libcurl fail the transfer.
    return size * count;
}

// Queues nest: each restores the one it found, so they must be destroyed in reverse order of
// construction.
WebRequestQueue::WebRequestQueue() : previous_(current) {
    current = this;
}

WebRequestQueue::~WebRequestQueue() {
    for (const std::shared_ptr<WebRequest>& request : fileReads_)
        request->Finish("Request aborted", 0);
    while (!transfers_.empty()) {
        // This copy outlives Release, which destroys the Transfer and its reference to the
        // request.
        const std::shared_ptr<WebRequest> request = transfers_.back()->request;
        Release(transfers_.back().get());
        request->Finish("Request aborted", 0);
    }
    if (multi_) curl_->multiCleanup(multi_);
    current = previous_;
}

WebRequestQueue& WebRequestQueue::Current() {
    if (!current) throw std::logic_error("No web request queue exists");
    return *current;
}

bool WebRequestQueue::Ready(std::string& error) {
    if (multi_) return true;
    // A failed load leaves curl_ null, so the next request asks again and gets the same stored
    // reason.
    if (!curl_) curl_ = CurlLibrary::Get(error);
    if (!curl_) return false;
    multi_ = curl_->multiInit();
    if (!multi_) error = "libcurl cannot create a transfer queue";
    return multi_ != nullptr;
}

std::shared_ptr<WebRequest> WebRequestQueue::Start(std::string url, float timeoutSeconds) {
    std::shared_ptr<WebRequest> request(new WebRequest(std::move(url)));
    if (FileUrlReader::IsFileUrl(request->url())) {
        fileReads_.push_back(request);
        return request;
    }
    if (std::string error; !Ready(error)) {
        request->Finish(std::move(error), 0);
        return request;
    }
    CURL* easy = curl_->easyInit();
    if (!easy) {
        request->Finish("Cannot start a transfer", 0);
        return request;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->easy = easy;
    transfer->request = request;

    CURLcode set = CURLE_OK;
    // The first failure sticks and the remaining options are skipped, so one check after the last
    // option covers them all.
    const auto option = [this, &set, easy](CURLoption name, auto value) {
        if (set == CURLE_OK) set = curl_->easySetopt(easy, name, value);
    };
    option(CURLOPT_URL, request->url().c_str());
    option(CURLOPT_PROTOCOLS_STR, kProtocols);
    option(CURLOPT_FOLLOWLOCATION, 1L);
    option(CURLOPT_REDIR_PROTOCOLS_STR, kRedirectProtocols);
    option(CURLOPT_MAXREDIRS, kMaxRedirects);
    option(CURLOPT_NOSIGNAL, 1L);
    option(CURLOPT_WRITEFUNCTION, &WriteBody);
    option(CURLOPT_WRITEDATA, request.get());
    option(CURLOPT_ERRORBUFFER, transfer->errorText);
    option(CURLOPT_PRIVATE, transfer.get());
    if (timeoutSeconds > 0.0f) {
        // libcurl reads 0 as no limit, so a tiny timeout is raised to 1 ms: 0.0004 s rounds to 0
        // and becomes 1, while 10 s gives 10000.
        option(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(timeoutSeconds * 1000.0f)));
    }
    if (!caFile_.empty()) option(CURLOPT_CAINFO, caFile_.c_str());
    if (set != CURLE_OK) {
        // The handle is in neither the multi handle nor transfers_ yet, so it is freed directly
        // and not through Release.
        curl_->easyCleanup(easy);
        request->Finish(curl_->easyStrerror(set), 0);
        return request;
    }
    const CURLMcode added = curl_->multiAddHandle(multi_, easy);
    if (added != CURLM_OK) {
        curl_->easyCleanup(easy);
        request->Finish(curl_->multiStrerror(added), 0);
        return request;
    }
    transfers_.push_back(std::move(transfer));
    return request;
}

void WebRequestQueue::Poll() {
    ReadFiles();
    if (transfers_.empty()) return;
    int running = 0;
    curl_->multiPerform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_->multiInfoRead(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        void* transfer = nullptr;
        curl_->easyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is read out before the call, because the message does not survive the removal
        // of its handle in Release.
        Complete(static_cast<Transfer*>(transfer), message->data.result);
    }
}

void WebRequestQueue::ReadFiles() {
    // The list is emptied before reading starts, so a request added meanwhile waits for the next
    // poll.
    for (const std::shared_ptr<WebRequest>& request : std::exchange(fileReads_, {})) {
        std::string error = FileUrlReader::Read(request->url(), request->body_);
        request->Finish(std::move(error), 0);
    }
}

void WebRequestQueue::Complete(Transfer* transfer, int result) {
    const auto code = static_cast<CURLcode>(result);
    long status = 0;
    curl_->easyGetinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
    std::string error;
    if (code != CURLE_OK) {
        // libcurl's detailed text is preferred; the general one for the code stands in when the
        // buffer is empty.
        error = transfer->errorText[0] ? transfer->errorText : curl_->easyStrerror(code);
    } else if (status != 0 && (status < 200 || status > 299)) {
        error = "HTTP " + std::to_string(status);
    }
    const std::shared_ptr<WebRequest> request = transfer->request;
    Release(transfer);
    request->Finish(std::move(error), static_cast<int32_t>(status));
}

void WebRequestQueue::Release(Transfer* transfer) {
    // A handle must leave the multi handle before it is freed. The erase below destroys the
    // Transfer, so callers must not touch it afterwards.
    curl_->multiRemoveHandle(multi_, transfer->easy);
    curl_->easyCleanup(transfer->easy);
    const auto it = std::find_if(transfers_.begin(), transfers_.end(),
                                 [transfer](const auto& t) { return t.get() == transfer; });
    transfers_.erase(it);
}

}  // namespace engine
