/*
 * Keeps the one client in use behind a function-local static, and supplies the address and form
 * helpers along with the client that has no network. `Install` swaps the pointer and never leaves
 * it null, which is what lets `Current` dereference it unchecked.
 */
#include "engine/net/HttpClient.h"

namespace engine {

namespace {
// Built at first use, so it is ready even for code that runs during static initialisation.
std::unique_ptr<HttpClient>& Installed() {
    static std::unique_ptr<HttpClient> client = std::make_unique<NullHttpClient>();
    return client;
}

// Only `text` is folded to lower case, so `prefix` must be given in lower case. The folding covers
// ASCII alone and ignores the locale.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}
}  // namespace

HttpClient& HttpClient::Current() { return *Installed(); }

// The old client is destroyed by the assignment, so references obtained earlier from `Current`
// must not be kept across this call.
void HttpClient::Install(std::unique_ptr<HttpClient> client) {
    Installed() = client ? std::move(client) : std::make_unique<NullHttpClient>();
}

std::string HttpClient::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        // Through unsigned char, bytes from 0x80 up stay positive and index the digit table
        // correctly: the bytes C3 A9 become "%C3%A9". A space becomes "%20", not "+".
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0xF]);
        }
    }
    return out;
}

std::string HttpClient::EncodeFields(const HttpFields& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        // Each pair adds at least "=", so `out` is non-empty after the first one even if its key
        // and value are empty; two empty pairs give "=&=".
        if (!out.empty()) out.push_back('&');
        out += Escape(key);
        out.push_back('=');
        out += Escape(value);
    }
    return out;
}

bool HttpClient::IsWebAddress(std::string_view url) {
    std::size_t scheme = 0;
    if (StartsWithNoCase(url, "http://"))
        scheme = 7;
    else if (StartsWithNoCase(url, "https://"))
        scheme = 8;
    else
        return false;
    // A host must follow, and nothing that would end the address's first line.
    if (url.size() == scheme || url[scheme] == '/' || url[scheme] == '?' || url[scheme] == '#') return false;
    // Refuses spaces and control characters anywhere in the address; the unsigned cast lets UTF-8
    // bytes pass.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
    return true;
}

std::shared_ptr<const HttpTransfer> NullHttpClient::Send(HttpRequest, Callback done) {
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->id = nextId_++;
    // The pending list shares ownership, so the callback still runs if the caller drops the
    // handle.
    pending_.emplace_back(transfer, std::move(done));
    return transfer;
}

void NullHttpClient::Poll() {
    // Callbacks may send again: those wait for the next poll.
    auto finished = std::move(pending_);
    pending_.clear();
    for (auto& [transfer, done] : finished) {
        transfer->done = true;
        transfer->progress = 0.9f;
        transfer->reply.error = "no network";
        if (done) done(transfer->reply);
    }
}

}  // namespace engine
