// A small https server on the loopback address, with a self-signed certificate made for the test.

#include "downloads/tls_server.h"

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <sstream>

namespace kelvaro {

namespace {

// Serves fixed answers by path over TLS, one connection at a time, on a thread of its own. The
// constructor makes a key and a certificate for "localhost", valid from a minute ago until an hour
// from now, writes the certificate to a file for the client to check against, and starts the
// thread once the port is known. The destructor shuts the socket down to end the accept loop. The
// answers are raw text, so a test can also send one that is cut short or empty.
void certify(SSL_CTX* context, const std::filesystem::path& file) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    SSL_CTX_use_certificate(context, certificate.get());
    SSL_CTX_use_PrivateKey(context, key.get());
    const std::unique_ptr<BIO, decltype(&BIO_free)> pem(BIO_new_file(file.c_str(), "w"), &BIO_free);
    PEM_write_bio_X509(pem.get(), certificate.get());
}

} // namespace

TlsServer::TlsServer(std::map<std::string, std::string> answers, const std::filesystem::path& certificateFile)
    : answers_(std::move(answers)), context_(SSL_CTX_new(TLS_server_method()), &SSL_CTX_free),
      socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    // A client that hangs up during an answer would otherwise end the whole test process with
    // SIGPIPE; ignored, the write just fails. Setting no_proxy makes curl connect directly,
    // whatever proxy the environment names.
    std::signal(SIGPIPE, SIG_IGN);
    ::setenv("no_proxy", "*", 1);
    certify(context_.get(), certificateFile);
    // Port 0 lets the system pick a free one, which getsockname then reads back.
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (::bind(socket_, generic, size) != 0 || ::listen(socket_, 4) != 0 ||
        ::getsockname(socket_, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "no loopback port");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::jthread([this] {
        for (int connection = 0; (connection = ::accept(socket_, nullptr, nullptr)) >= 0; ::close(connection)) {
            answer(connection);
        }
    });
}

TlsServer::~TlsServer() {
    ::shutdown(socket_, SHUT_RDWR);
    // Joined before the socket is closed, so that the thread never calls accept on a descriptor
    // number that may already stand for something else.
    thread_.join();
    ::close(socket_);
}

void TlsServer::answer(int connection) {
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context_.get()), &SSL_free);
    SSL_set_fd(tls.get(), connection);
    // Zeroed, and filled to at most one byte less than its size, so the request always ends in a
    // zero when it is read as a string.
    std::array<char, 4096> request{};
    if (SSL_accept(tls.get()) <= 0 || SSL_read(tls.get(), request.data(), request.size() - 1) <= 0) {
        return;
    }
    std::string method;
    std::string path;
    std::istringstream(request.data()) >> method >> path;
    const std::string text = answers_.contains(path) ? answers_.at(path) : httpAnswer("", "404 Not Found");
    if (text.empty()) {
        SSL_read(tls.get(), request.data(), 1); // Until the client hangs up.
    } else if (SSL_write(tls.get(), text.data(), static_cast<int>(text.size())) > 0) {
        SSL_shutdown(tls.get());
    }
}

// The status may carry header lines after a line break, as in "302 Found\r\nLocation: /moved",
// because it is put in front of the other headers unchanged.
std::string httpAnswer(const std::string& body, const std::string& status) {
    return "HTTP/1.1 " + status + "\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\n\r\n" + body;
}

} // namespace kelvaro
