/*
 * Runs the openssl command-line tool as two child processes: the first makes a key and certificate
 * and is waited for, the second serves the directory over TLS until Stop. Each child logs to a
 * file there, which supplies the error text and, for the server, the port it got. server_ is -1
 * whenever there is no child to stop.
 */
#include "engine/net/TlsServer.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Starts `args` in `directory` with its output going to `log`; the child dies with us.
pid_t Spawn(const std::vector<std::string>& args, const std::filesystem::path& directory,
            const std::filesystem::path& log) {
    std::vector<char*> argv;
    // The pointers refer to the strings in `args`, and execvp needs the closing null. Building the
    // array before the fork spares the child any allocation.
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("cannot fork");
    if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Opened before chdir, so a relative log path still means the parent's working directory.
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // _exit skips the exit handlers and unflushed buffers inherited from the test program.
        if (out < 0 || ::chdir(directory.c_str()) != 0) ::_exit(126);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(out, STDERR_FILENO);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    return pid;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TlsServer::TlsServer(std::filesystem::path directory) : directory_(std::move(directory)) {
    std::filesystem::create_directories(directory_);
    // -nodes leaves the key unencrypted, so s_server can load it without asking for a passphrase.
    const pid_t maker =
        Spawn({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
               "-nodes", "-keyout", "key.pem", "-out", "cert.pem", "-days", "2", "-subj",
               "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"},
              directory_, directory_ / "req.log");
    int status = 0;
    // The server needs both files, so it starts only after a normal exit with status 0; a failed
    // exec (127) ends here too.
    if (::waitpid(maker, &status, 0) != maker || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error("openssl cannot make a certificate: " +
                                 ReadFile(directory_ / "req.log"));
    }
    server_ = Spawn({"openssl", "s_server", "-accept", "127.0.0.1:0", "-cert", "cert.pem", "-key",
                     "key.pem", "-HTTP"},
                    directory_, directory_ / "server.log");
    WaitForPort();
}

TlsServer::~TlsServer() {
    Stop();
}

void TlsServer::Stop() {
    if (server_ < 0) return;
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
    // The child has been reaped and its id may be reused, so forgetting it makes a second Stop
    // harmless.
    server_ = -1;
}

// s_server prints "ACCEPT 127.0.0.1:<port>" once it listens.
void TlsServer::WaitForPort() {
    static constexpr std::string_view kMark = "ACCEPT 127.0.0.1:";
    // At most 2000 rounds of 10 ms, about 20 s.
    for (int i = 0; i < 2000; ++i) {
        const std::string log = ReadFile(directory_ / "server.log");
        const size_t at = log.find(kMark);
        if (at != std::string::npos && log.find('\n', at) != std::string::npos) {
            port_ = static_cast<uint16_t>(std::stoi(log.substr(at + kMark.size())));
            return;
        }
        // WNOHANG returns the id only if the server has already exited; it is then reaped, and
        // Stop below must not signal it.
        if (::waitpid(server_, nullptr, WNOHANG) == server_) {
            server_ = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The constructor calls this, and when it throws the destructor does not run, so a server that
    // is still alive is ended here.
    Stop();
    throw std::runtime_error("openssl s_server did not start: " +
                             ReadFile(directory_ / "server.log"));
}

std::string TlsServer::Url(std::string_view name) const {
    return "https://127.0.0.1:" + std::to_string(port_) + "/" + std::string(name);
}

void TlsServer::AddAnswer(const std::string& name, std::string_view status, std::string_view body,
                          std::string_view headers) const {
    // Opening truncates the file, so a second answer under the same name replaces the first.
    std::ofstream out(directory_ / name, std::ios::binary);
    out << "HTTP/1.0 " << status << "\r\n"
        << headers << "Content-Length: " << body.size() << "\r\n\r\n"
        << body;
}

}  // namespace engine
