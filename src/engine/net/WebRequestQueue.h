// The transfers behind web requests: one libcurl multi handle, made at the first HTTP(S) request
// and driven from the main thread with no threads of ours; file:// requests are read by the queue
// itself, so local files never load libcurl. The engine keeps one queue as Current(); the frame
// loop calls Poll() once per frame, before tasks resume, which reads the files asked for since the
// last poll, advances every transfer without blocking and completes the requests that ended.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"

namespace engine {

struct CurlLibrary;

class WebRequestQueue {
public:
    // Installs this queue as Current(); the queue installed before comes back when this one is
    // destroyed.
    WebRequestQueue();
    // Aborts the unfinished transfers: their requests read as done with the error
    // "Request aborted".
    ~WebRequestQueue();
    WebRequestQueue(const WebRequestQueue&) = delete;
    WebRequestQueue& operator=(const WebRequestQueue&) = delete;

    // The queue WebRequest::Get uses; throws std::logic_error while none exists.
    static WebRequestQueue& Current();

    // A PEM file of CA certificates that HTTPS requests started from now on trust in addition to
    // the system's (empty: none). It can only add trust; verification stays on.
    void SetCaFile(std::filesystem::path file) { caFile_ = std::move(file); }

    // Reads the files asked for, advances the transfers and completes the requests that ended.
    // Cheap while none is running.
    void Poll();
    // The requests started and not yet completed.
    size_t activeCount() const { return fileReads_.size() + transfers_.size(); }

private:
    friend class WebRequest;
    struct Transfer;

    std::shared_ptr<WebRequest> Start(std::string url, float timeoutSeconds);
    // Loads libcurl and makes the multi handle when they are missing; false, with `error`
    // set, when that fails.
    bool Ready(std::string& error);
    // libcurl's body callback: appends to the request the transfer writes into.
    static size_t WriteBody(char* bytes, size_t size, size_t count, void* request);
    // Reads every file asked for since the last poll and completes its request.
    void ReadFiles();
    void Complete(Transfer* transfer, int result);
    // Detaches and frees a transfer's curl handle and drops it from the list.
    void Release(Transfer* transfer);

    const CurlLibrary* curl_ = nullptr;
    void* multi_ = nullptr;                               // the libcurl multi handle
    std::vector<std::shared_ptr<WebRequest>> fileReads_;  // file:// requests, read at the next poll
    std::vector<std::unique_ptr<Transfer>> transfers_;
    std::filesystem::path caFile_;
    WebRequestQueue* previous_;
};

}  // namespace engine
