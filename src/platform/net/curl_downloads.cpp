// Downloads with libcurl on a worker thread, over verified TLS, checked against their SHA-256.

#include "platform/net/curl_downloads.h"

#include "platform/files/posix_file.h"

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <array>

namespace kelvaro {

namespace {

struct Reception {
    const CurlDownloads::Policy& policy;
    std::string body{};
    bool oversized = false;
};

// libcurl takes a return other than `count` as a failed write and ends the transfer. With a limit
// of 100 and 90 bytes held, 10 more are kept and 11 are refused, before anything is appended.
std::size_t receive(const char* bytes, std::size_t /*size*/, std::size_t count, Reception* reception) {
    reception->oversized = reception->body.size() + count > reception->policy.largestBody;
    if (reception->oversized) {
        return 0;
    }
    reception->body.append(bytes, count);
    return count;
}

/// Far more than a few certificates take.
constexpr std::size_t largestCaFile = 1 << 20;

/// libcurl's own option for a CA file would replace the system's certificates instead of adding to them.
CURLcode trustExtraCa(CURL* /*curl*/, SSL_CTX* context, const std::string* pem) {
    // The BIO reads the text in place, so `pem` must outlive it. `largestCaFile` keeps the size
    // within an int.
    const std::unique_ptr<BIO, decltype(&BIO_free)> input(BIO_new_mem_buf(pem->data(), static_cast<int>(pem->size())),
                                                          &BIO_free);
    int trusted = 0;
    while (X509* certificate = input ? PEM_read_bio_X509(input.get(), nullptr, nullptr, nullptr) : nullptr) {
        // The store takes a reference of its own, so ours is freed either way.
        trusted += X509_STORE_add_cert(SSL_CTX_get_cert_store(context), certificate);
        X509_free(certificate);
    }
    ERR_clear_error(); // The end of the text is reported as a mistake.
    // A text without a single usable certificate fails the download instead of falling back on the
    // system's certificates alone.
    return trusted > 0 ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

/// Like `curl_easy_perform`, but it ends as soon as it is asked to.
CURLcode perform(CURL* curl, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), &curl_multi_cleanup);
    // Declared after `multi`, so it is destroyed first and cannot wake a handle that is gone. A
    // wakeup that comes before the poll is not lost: the next poll returns at once.
    const std::stop_callback interrupt(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), curl);
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    // There is a message only if the transfer has ended by itself, so a stopped one counts as
    // aborted. The code is copied out because removing the handle invalidates the message.
    const CURLMsg* ending = curl_multi_info_read(multi.get(), &running);
    const CURLcode code = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), curl);
    return code;
}

// Returns either the body with an empty reason, or an empty body with the reason. Nothing of a
// failed or mismatching download is handed on.
Downloads::Result download(const std::string& address, const std::string& digest, const CurlDownloads::Policy& policy,
                           const std::stop_token& stop) {
    std::string extraCa;
    if (!policy.extraCaFile.empty()) {
        // It is read here, and not by OpenSSL, which would wait for good if it were a FIFO.
        try {
            extraCa = readRegularFile(policy.extraCaFile, largestCaFile);
        } catch (const std::runtime_error& unusable) {
            return {"", std::string("the CA file is unusable: ") + unusable.what()};
        }
    }
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    Reception reception{policy};
    CURLcode code = curl ? CURLE_OK : CURLE_FAILED_INIT;
    // Keeps the first error: once an option fails, the later ones and the transfer itself are
    // skipped.
    const auto set = [&](CURLoption option, auto value) {
        code = code == CURLE_OK ? curl_easy_setopt(curl.get(), option, value) : code;
    };
    set(CURLOPT_URL, address.c_str());
    set(CURLOPT_PROTOCOLS_STR, "https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L); // A name lookup that hangs holds up no one.
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(policy.timeout.count()));
    set(CURLOPT_WRITEFUNCTION, &receive);
    set(CURLOPT_WRITEDATA, &reception);
    if (!extraCa.empty()) {
        set(CURLOPT_SSL_CTX_FUNCTION, &trustExtraCa);
        set(CURLOPT_SSL_CTX_DATA, &extraCa);
    }
    code = code == CURLE_OK ? perform(curl.get(), stop) : code;

    if (code != CURLE_OK) {
        // libcurl would only speak of a failed write here, so `oversized` supplies the real
        // reason.
        return {"", reception.oversized ? "the download is too large" : curl_easy_strerror(code)};
    }
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    // Upper and lower case count as equal, but the lengths must match too, so an empty digest
    // refuses every download.
    if (!std::ranges::equal(sha256(reception.body), digest, {}, lower, lower)) {
        return {"", "the download does not have the expected digest"};
    }
    return {std::move(reception.body), ""};
}

} // namespace

std::string sha256(std::string_view bytes) {
    std::array<unsigned char, 32> digest{};
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr) != 1) {
        // No hexadecimal digest can equal this word, so a failed hash makes the comparison in
        // `download` fail.
        return "unavailable";
    }
    std::string hex;
    for (const unsigned char byte : digest) {
        // The high half comes first: byte 167 gives 167 / 16 = 10 and 167 % 16 = 7, so "a7". The
        // 32 bytes make 64 digits.
        hex += {"0123456789abcdef"[byte / 16], "0123456789abcdef"[byte % 16]};
    }
    return hex;
}

bool CurlDownloads::Transfer::done() const {
    // A future is no longer valid once its result has been taken, which counts as done. The wait
    // of zero seconds only asks and does not block.
    return !result.valid() || result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void CurlDownloads::fetch(const std::string& address, const std::string& digest) {
    // Earlier transfers are given up first, so the last in the list is the one wanted.
    cancel();
    std::promise<Result> promise;
    Transfer& transfer = transfers_.emplace_back();
    // The future must be taken before the promise moves into the worker.
    transfer.result = promise.get_future();
    transfer.worker =
        std::jthread([this, address, digest, promise = std::move(promise)](const std::stop_token& stop) mutable {
            // The result is set before the wake call, so that whoever is woken can already take
            // it. `wake_` runs on the worker thread.
            promise.set_value(download(address, digest, policy_, stop));
            if (wake_) {
                wake_();
            }
        });
    wanted_ = true;
}

void CurlDownloads::cancel() {
    wanted_ = false;
    for (Transfer& transfer : transfers_) {
        transfer.worker.request_stop();
    }
    // Only finished transfers are erased, since destroying a running worker would block until it
    // ends. The others stay in the list until a later call.
    transfers_.remove_if(std::mem_fn(&Transfer::done));
}

std::optional<Downloads::Result> CurlDownloads::takeResult() {
    // `wanted_` is tested first: it is set only after a transfer was added, so `back()` never
    // meets an empty list. Clearing it below hands out each result once.
    if (!wanted_ || !transfers_.back().done()) {
        return std::nullopt;
    }
    wanted_ = false;
    return transfers_.back().result.get();
}

} // namespace kelvaro
