// The wait for a web request: a task body resumes once the request is done (checked once per
// frame, in the task phase after the queue's poll; no wait at all if it is done already).
//
//   auto request = WebRequest::Get(url);
//   co_await WaitForRequest{request};
#pragma once

#include <memory>
#include <utility>

#include "engine/net/WebRequest.h"
#include "engine/tasks/Waits.h"

namespace engine {

struct WaitForRequest : WaitUntil {
    explicit WaitForRequest(std::shared_ptr<const WebRequest> request)
        : WaitUntil{[request = std::move(request)] { return request->isDone(); }} {}
};

}  // namespace engine
