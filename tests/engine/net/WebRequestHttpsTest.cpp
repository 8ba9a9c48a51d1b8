/*
 * Checks HTTPS requests against a real TLS server: whose certificate is accepted, which redirects
 * are followed, and how bad statuses and timeouts are reported. The suite shares one server and
 * its prepared answers, but each test has a fresh queue, so trust in the server's certificate must
 * be set up anew through TrustServer; a test that skips the call meets an unknown server.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/net/NetFixture.h"
#include "engine/net/SilentServer.h"
#include "engine/net/TlsServer.h"
#include "engine/net/WebRequest.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// The Chinese text takes more bytes than characters, so a length counted in characters would cut
// the body short.
constexpr const char* kBody =
    "{\"configData\":[{\"dancijiange\":\"30\",\"topics\":\"进攻&&城堡\"}]}";

// One server for the suite: making a certificate and starting s_server is the slow part.
class WebRequestHttpsTest : public NetFixture {
protected:
    static void SetUpTestSuite() {
        directory_ = std::filesystem::path(::testing::TempDir()) /
                     ("tls-server-" + std::to_string(::getpid()));
        server_ = std::make_unique<TlsServer>(directory_);
        server_->AddAnswer("config.json", "200 OK", kBody);
        server_->AddAnswer("missing.json", "404 Not Found", "no such file");
        server_->AddAnswer("broken.json", "500 Internal Server Error", "oops");
        // AddAnswer inserts header lines as given, so the Location line brings its own line end;
        // the body stays empty.
        const auto redirect = [](const std::string& name, const std::string& to) {
            server_->AddAnswer(name, "302 Found", "", "Location: " + to + "\r\n");
        };
        redirect("moved.json", server_->Url("config.json"));
        // The target is a real file written above, so a client that followed this redirect would
        // return its contents and fail the test.
        redirect("to-file.json", "file://" + (directory_ / "config.json").string());
        redirect("to-http.json", "http://127.0.0.1:" + std::to_string(server_->port()) + "/");
    }
    static void TearDownTestSuite() {
        // The server works inside the directory, so it is stopped before the directory is deleted.
        server_.reset();
        std::filesystem::remove_all(directory_);
    }

    // The certificate is self-signed, so naming it as the CA file is enough to make it verify. The
    // tests that need it call this before their first request.
    void TrustServer() { queue.SetCaFile(server_->certificate()); }

    // Static because the suite hooks run without a fixture object; the tests only read them.
    static inline std::filesystem::path directory_;
    static inline std::unique_ptr<TlsServer> server_;
};

TEST_F(WebRequestHttpsTest, AServerTrustedThroughTheCaFileAnswers) {
    TrustServer();
    const auto request = WebRequest::Get(server_->Url("config.json"));
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_EQ(request->error(), "");
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->text(), kBody);
}

TEST_F(WebRequestHttpsTest, AnUntrustedCertificateIsRejected) {
    // TrustServer is left out on purpose: no known authority signed the certificate, so the
    // request must end before any body is delivered.
    const auto request = WebRequest::Get(server_->Url("config.json"));
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_THAT(request->error(), HasSubstr("certificate"));
    EXPECT_THAT(request->text(), IsEmpty());
}

// The certificate names 127.0.0.1 only: reaching the same server by another name must fail
// even though the certificate itself is trusted.
TEST_F(WebRequestHttpsTest, TheHostNameIsVerified) {
    TrustServer();
    const auto request =
        WebRequest::Get("https://localhost:" + std::to_string(server_->port()) + "/config.json");
    ASSERT_TRUE(PollUntilDone(*request));
    // The phrase tells a name mismatch from a refused connection or an untrusted certificate,
    // which would set an error as well.
    EXPECT_THAT(request->error(), HasSubstr("subject name"));
    EXPECT_THAT(request->text(), IsEmpty());
}

TEST_F(WebRequestHttpsTest, AnAnswerOutside2xxIsAnErrorThatKeepsItsBody) {
    TrustServer();
    struct Case {
        const char* name;
        int32_t status;
        const char* body;
    };
    for (const Case& c :
         {Case{"missing.json", 404, "no such file"}, Case{"broken.json", 500, "oops"}}) {
        SCOPED_TRACE(c.name);
        const auto request = WebRequest::Get(server_->Url(c.name));
        ASSERT_TRUE(PollUntilDone(*request));
        // The error holds the number alone, for example "HTTP 404", without the reason phrase;
        // status and body stay readable beside it.
        EXPECT_EQ(request->error(), "HTTP " + std::to_string(c.status));
        EXPECT_EQ(request->responseCode(), c.status);
        EXPECT_EQ(request->text(), c.body);
    }
}

// Redirects are followed to HTTPS only: never down to plain HTTP, never to a local file.
TEST_F(WebRequestHttpsTest, RedirectsLeadOnlyToHttps) {
    TrustServer();
    const auto moved = WebRequest::Get(server_->Url("moved.json"));
    ASSERT_TRUE(PollUntilDone(*moved));
    EXPECT_EQ(moved->error(), "");
    // The text is that of config.json, not the empty body of the 302 answer, so the redirect was
    // really followed.
    EXPECT_EQ(moved->text(), kBody);
    for (const char* name : {"to-file.json", "to-http.json"}) {
        SCOPED_TRACE(name);
        const auto request = WebRequest::Get(server_->Url(name));
        ASSERT_TRUE(PollUntilDone(*request));
        EXPECT_THAT(request->error(), Not(IsEmpty()));
        // Empty text shows that nothing from the redirect's target got through, which an error
        // alone would not prove.
        EXPECT_THAT(request->text(), IsEmpty());
    }
}

TEST_F(WebRequestHttpsTest, APeerThatNeverAnswersTimesOut) {
    SilentServer silent;
    // The limit of 1.0f has to run out before PollUntilDone gives up after about 30 s, or the
    // assertion below would fail first.
    const auto request =
        WebRequest::Get("https://127.0.0.1:" + std::to_string(silent.port()) + "/", 1.0f);
    ASSERT_TRUE(PollUntilDone(*request));
    EXPECT_THAT(request->error(), HasSubstr("timed out"));
    // The kernel completes the TCP connection, so the stall comes in the TLS handshake, before any
    // HTTP status could arrive.
    EXPECT_EQ(request->responseCode(), 0);
}

}  // namespace
}  // namespace engine
