// An HTTPS server on 127.0.0.1 for tests: `openssl s_server` on a free port, with a self-signed
// certificate for 127.0.0.1 made at start, answering each path with the file of that name in
// its directory (written whole by AddAnswer: status line, headers and body). The server process
// ends with this object, or with the test program.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class TlsServer {
public:
    // Serves `directory` (created if missing); throws std::runtime_error if the certificate or
    // the server cannot be made.
    explicit TlsServer(std::filesystem::path directory);
    ~TlsServer();
    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;

    // The server's certificate (PEM), which is its own CA.
    std::filesystem::path certificate() const { return directory_ / "cert.pem"; }
    uint16_t port() const { return port_; }
    // "https://127.0.0.1:<port>/<name>"
    std::string Url(std::string_view name) const;
    // Makes the server answer `name` with `status` (e.g. "404 Not Found"), the header lines
    // `headers` (each ending in "\r\n") and `body`.
    void AddAnswer(const std::string& name, std::string_view status, std::string_view body,
                   std::string_view headers = {}) const;

private:
    void WaitForPort();
    void Stop();

    std::filesystem::path directory_;
    pid_t server_ = -1;
    uint16_t port_ = 0;
};

}  // namespace engine
