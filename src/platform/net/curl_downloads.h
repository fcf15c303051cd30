// CurlDownloads, the Downloads that fetch a level over https without holding up the game.

#pragma once

#include "platform/services.h"

#include <chrono>
#include <future>
#include <list>
#include <thread>

namespace kelvaro {

/// Fetches over verified TLS, and nothing else, on a thread of its own.
class CurlDownloads : public Downloads {
public:
    struct Policy {
        std::string extraCaFile{};
        std::chrono::milliseconds timeout = std::chrono::seconds(60);
        std::size_t largestBody = 4 << 20;
    };

    /// `wake` is called on the worker when there is a result to take.
    CurlDownloads(Policy policy, std::function<void()> wake) : policy_(std::move(policy)), wake_(std::move(wake)) {}

    void fetch(const std::string& address, const std::string& digest) override;
    void cancel() override;
    [[nodiscard]] bool busy() const override { return wanted_; }
    [[nodiscard]] std::optional<Result> takeResult() override;

private:
    struct Transfer {
        std::future<Result> result;
        std::jthread worker;

        [[nodiscard]] bool done() const;
    };

    Policy policy_;
    std::function<void()> wake_;
    /// The last is the current one. Cancelled ones stay until they have ended, so that nobody waits for them.
    std::list<Transfer> transfers_;
    bool wanted_ = false;
};

/// In lower-case hexadecimal.
[[nodiscard]] std::string sha256(std::string_view bytes);

} // namespace kelvaro
