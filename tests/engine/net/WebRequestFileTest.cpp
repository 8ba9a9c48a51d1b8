/*
 * Runs web requests against local files, unusable URLs and a server that never answers, and checks
 * how each one ends. A test writes a file into a directory of its own, turns the path into a URL,
 * starts the request and then polls the fixture's queue, since a request makes no progress by
 * itself. After that it reads the error, the data or the text. The last tests cover lifetime: a
 * queue destroyed while a request runs, and a coroutine that sleeps until its request is done.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/net/NetFixture.h"
#include "engine/net/SilentServer.h"
#include "engine/net/WaitForRequest.h"
#include "engine/net/WebRequest.h"
#include "engine/tasks/TaskScheduler.h"

namespace engine {
namespace {

using ::testing::IsEmpty;
using ::testing::Not;

class WebRequestFileTest : public NetFixture {
protected:
    void SetUp() override {
        // The literal "%20" would turn into a space if the path were decoded without being encoded
        // first, and "#" or "?" would cut it short. The process id keeps test programs running at
        // the same time out of each other's directory.
        directory_ = std::filesystem::path(::testing::TempDir()) /
                     ("web request %20#? " + std::to_string(::getpid()));
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    std::filesystem::path Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const auto file = directory_ / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a request can open the file.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    std::filesystem::path directory_;
};

// The directory name holds characters a URL reserves, so a plain "file://" + path would miss.
TEST_F(WebRequestFileTest, ReadsALocalFileByteForByte) {
    // Zero bytes, a CR LF pair and bytes that are not valid UTF-8 show up any cut at a terminator,
    // newline translation or re-encoding.
    std::vector<uint8_t> bytes = {0x00, 0x01, 0x00, 0xFF, '\r', '\n', 0x80, 0x00};
    // The cast wraps modulo 256, so i = 37 gives 259 - 256 = 3. The file ends up 70008 bytes long,
    // more than 64 KiB.
    for (int i = 0; i < 70000; ++i) bytes.push_back(static_cast<uint8_t>(i * 7));
    const auto request = WebRequest::Get(WebRequest::FileUrl(Write("game.bin", bytes)));
    EXPECT_FALSE(request->isDone());
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_EQ(request->error(), "");
    // A file has no HTTP status, so the code stays 0 even on success; callers have to judge by the
    // error text.
    EXPECT_EQ(request->responseCode(), 0);
    EXPECT_EQ(std::vector<uint8_t>(request->data().begin(), request->data().end()), bytes);
    EXPECT_EQ(request->text().size(), bytes.size());
    EXPECT_EQ(queue.activeCount(), 0u);
}

TEST_F(WebRequestFileTest, AMissingFileEndsWithAnError) {
    const auto request = WebRequest::Get(WebRequest::FileUrl(directory_ / "absent.bin"));
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_THAT(request->error(), Not(IsEmpty()));
    EXPECT_THAT(request->data(), IsEmpty());
}

// The host part may be empty or "localhost", the scheme in any case; the whole answer comes with
// the first poll.
TEST_F(WebRequestFileTest, EveryFormOfALocalFileUrlReadsTheFile) {
    const std::string url = WebRequest::FileUrl(Write("forms.txt", {'o', 'k'}));
    const std::string path = url.substr(std::string("file://").size());
    for (const std::string& form : {url, "file://localhost" + path, "FILE://" + path}) {
        SCOPED_TRACE(form);
        const auto request = WebRequest::Get(form);
        queue.Poll();
        ASSERT_TRUE(request->isDone());
        EXPECT_EQ(request->error(), "");
        EXPECT_EQ(request->text(), "ok");
    }
}

TEST_F(WebRequestFileTest, AFileUrlThatNamesNoReadableFileEndsWithAnError) {
    const std::string directory = WebRequest::FileUrl(directory_);
    const std::string file = WebRequest::FileUrl(Write("present.txt", {'x'}));
    const std::string path = file.substr(std::string("file://").size());
    // In order: a directory, a foreign host before a valid path, an encoded zero byte after a
    // valid name, an escape with one digit missing, and a URL with no path.
    for (const std::string& url : {directory, "file://elsewhere" + path, file + "%00", file + "%4",
                                   std::string("file://")}) {
        SCOPED_TRACE(url);
        const auto request = WebRequest::Get(url);
        ASSERT_TRUE(PollUntilDone(*request));
        EXPECT_THAT(request->error(), Not(IsEmpty()));
        EXPECT_THAT(request->data(), IsEmpty());
    }
}

// Whatever goes wrong before a transfer can start, the request still ends, with a reason.
TEST_F(WebRequestFileTest, UnusableUrlsEndWithAnError) {
    for (const char* url :
         {"", "no scheme at all", "ftp://127.0.0.1/file", "gopher://127.0.0.1/", "https://[::1"}) {
        SCOPED_TRACE(url);
        const auto request = WebRequest::Get(url);
        ASSERT_TRUE(PollUntilDone(*request));
        EXPECT_THAT(request->error(), Not(IsEmpty()));
    }
}

TEST_F(WebRequestFileTest, DestroyingTheQueueAbortsWhatIsStillRunning) {
    SilentServer server;
    std::shared_ptr<WebRequest> request;
    {
        WebRequestQueue inner;  // installed over the fixture's queue while it lives
        request = WebRequest::Get("http://127.0.0.1:" + std::to_string(server.port()) + "/");
        // A few polls let the transfer get under way, so that the queue is destroyed with a
        // request in flight.
        for (int i = 0; i < 5; ++i) inner.Poll();
        ASSERT_FALSE(request->isDone());
    }
    // The shared pointer keeps the request readable after its queue is gone; the queue's
    // destructor has to finish it, or a waiter would wait forever.
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->error(), "Request aborted");
    EXPECT_EQ(&WebRequestQueue::Current(), &queue);
}

// The URL is taken by value so that it lives in the coroutine's frame; `seen` is a bare pointer,
// so the caller's string must outlive the task.
Task ReadInTask(std::string url, std::string* seen) {
    const auto request = WebRequest::Get(std::move(url));
    co_await WaitForRequest{request};
    *seen = request->error().empty() ? request->text() : "error: " + request->error();
}

TEST_F(WebRequestFileTest, ATaskWaitsForItsRequest) {
    const std::string text = "{\"configData\":[{\"shareTitle\":\"滑动手指\"}]}";
    const auto url = WebRequest::FileUrl(Write("cloud.json", {text.begin(), text.end()}));
    TaskScheduler tasks(&Time::taskTime);
    TaskScheduler::SetCurrent(&tasks);
    std::string seen;
    tasks.Start(1, ReadInTask(url, &seen));
    tasks.ResumeFrame();
    EXPECT_EQ(seen, "") << "resumed before the queue completed the request";
    // Polling comes before resuming, as the task can only go on once the queue has completed the
    // request. A failed request also ends the loop, because the task then writes "error: ..." into
    // `seen`.
    for (int frame = 0; frame < 3000 && seen.empty(); ++frame) {
        queue.Poll();
        tasks.ResumeFrame();
    }
    EXPECT_EQ(seen, text);
    // The scheduler is a local object, so the current pointer must be cleared before it goes out
    // of scope, or it would dangle.
    TaskScheduler::SetCurrent(nullptr);
}

}  // namespace
}  // namespace engine
