// TlsServer, the https server that the download tests fetch from.

#pragma once

#include <openssl/ssl.h>

#include <filesystem>
#include <map>
#include <memory>
#include <thread>

namespace kelvaro {

/// An https server on the loopback address, with a new self-signed certificate for "localhost".
class TlsServer {
public:
    /// Whole HTTP answers by path. An empty one is never sent: the client is left waiting.
    TlsServer(std::map<std::string, std::string> answers, const std::filesystem::path& certificateFile);
    TlsServer(const TlsServer&) = delete;
    TlsServer& operator=(const TlsServer&) = delete;
    ~TlsServer();

    [[nodiscard]] int port() const { return port_; }

private:
    void answer(int connection);

    std::map<std::string, std::string> answers_;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context_;
    int socket_;
    int port_ = 0;
    std::jthread thread_;
};

[[nodiscard]] std::string httpAnswer(const std::string& body, const std::string& status = "200 OK");

} // namespace kelvaro
