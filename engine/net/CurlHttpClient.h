#pragma once
#include <map>
#include <memory>

#include "engine/net/HttpClient.h"

namespace engine {

/// Requests through libcurl's multi interface: `Send` only sets a transfer up, `Poll` moves every transfer
/// on as far as it can without waiting. Only http and https are spoken, redirects are not followed, and
/// loopback addresses never go through a proxy.
class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<const HttpTransfer> Send(HttpRequest request, Callback done = {}) override;
    void Poll() override;
    std::size_t InFlight() const override { return active_.size(); }

private:
    struct Active;
    void* multi_ = nullptr;
    std::map<void*, std::unique_ptr<Active>> active_;
    /// Requests that could not even be set up: they fail at the next poll, as the others do.
    std::vector<std::unique_ptr<Active>> failedAtStart_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
