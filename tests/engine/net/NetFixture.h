// A web request queue of its own for each test, and a bounded poll loop that waits for a
// request as the frame loop would, one poll per "frame".
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/net/WebRequestQueue.h"

namespace engine {

class NetFixture : public ::testing::Test {
protected:
    // Polls until the request is done; false if it is still running after about 30 s.
    bool PollUntilDone(const WebRequest& request) {
        for (int i = 0; i < 3000 && !request.isDone(); ++i) {
            queue.Poll();
            if (!request.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return request.isDone();
    }

    WebRequestQueue queue;
};

}  // namespace engine
