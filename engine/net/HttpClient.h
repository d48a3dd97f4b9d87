#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Ordered text pairs: form fields or query parameters, kept in the order given.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// One request. A POST sends `form` as "application/x-www-form-urlencoded" (keys and values escaped).
struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    HttpFields form;
    /// A longer reply is cut off and fails: what comes from outside is never held without bound.
    std::size_t maxReplyBytes = 1 << 20;
    /// The whole exchange, connecting included; a slower server fails.
    int timeoutMilliseconds = 15000;
};

/// What a finished request brought.
struct HttpReply {
    /// The exchange completed with a 2xx status.
    bool ok = false;
    /// The HTTP status (0 when none arrived).
    long status = 0;
    std::string body;
    /// Why it failed, in plain words (empty when ok).
    std::string error;
};

/// A request in flight, shared by the client and whoever waits for it. The client fills it in inside
/// `Poll`; once `done`, nothing changes any more.
struct HttpTransfer {
    std::uint64_t id = 0;
    bool done = false;
    /// 0 to 1 while in flight (the share of the announced length received); 1 when done and ok, 0.9 when
    /// done with an error.
    float progress = 0;
    HttpReply reply;
};

/// The web requests of the game: sent without blocking and completed by `Poll`, which the frame loop
/// calls once per frame on the one thread; completion callbacks run inside it. Two forms: `NullHttpClient`
/// (the default: no network, every request fails at the next poll) and `CurlHttpClient`. A transfer whose
/// handle is dropped by everyone but the client, and that has no callback, is abandoned.
class HttpClient {
public:
    using Callback = std::function<void(const HttpReply&)>;

    virtual ~HttpClient() = default;

    /// The client in use (a `NullHttpClient` until one is installed).
    static HttpClient& Current();
    /// Replaces the client in use; none puts the null form back. Transfers of the old one end unfinished.
    static void Install(std::unique_ptr<HttpClient> client);

    /// Starts a request; `done` (optional) is called once, from a later `Poll`.
    virtual std::shared_ptr<const HttpTransfer> Send(HttpRequest request, Callback done = {}) = 0;
    /// Advances every transfer; finished ones are filled in and their callbacks called.
    virtual void Poll() = 0;
    /// Transfers not yet done.
    virtual std::size_t InFlight() const = 0;

    /// Percent-escapes everything but the unreserved characters A-Z a-z 0-9 - . _ ~ (UTF-8 bytes each
    /// become %XX, upper-case digits).
    static std::string Escape(std::string_view text);
    /// key=value pairs, both escaped, joined by "&".
    static std::string EncodeFields(const HttpFields& fields);
    /// Whether the address starts with "http://" or "https://" (any case) and names a host.
    static bool IsWebAddress(std::string_view url);
};

/// No network: every request fails at the next poll with "no network".
class NullHttpClient final : public HttpClient {
public:
    std::shared_ptr<const HttpTransfer> Send(HttpRequest request, Callback done = {}) override;
    void Poll() override;
    std::size_t InFlight() const override { return pending_.size(); }

private:
    std::vector<std::pair<std::shared_ptr<HttpTransfer>, Callback>> pending_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
