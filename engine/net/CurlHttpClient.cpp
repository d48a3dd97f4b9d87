/*
 * Runs web requests through one libcurl multi handle without blocking the caller. `Send` builds an
 * `Active` that owns everything libcurl points into, and files it in `active_` under its easy
 * handle, or in `failedAtStart_` when setup fails. `Poll` drops abandoned transfers, lets libcurl
 * work, turns results into replies, updates progress and finally runs the callbacks. Both lists
 * hold `Active` by unique_ptr, so its address stays fixed while libcurl uses it.
 */
#include "engine/net/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <utility>

namespace engine {

struct CurlHttpClient::Active {
    CURL* easy = nullptr;
    std::shared_ptr<HttpTransfer> transfer;
    Callback callback;
    HttpRequest request;
    std::string postBody;  // libcurl reads it in place: it lives as long as the transfer
    bool tooLong = false;
    std::string setupError;
    char errorText[CURL_ERROR_SIZE] = {};

    // An easy handle has to be detached from the multi handle before it is cleaned up, so whoever
    // destroys a listed `Active` calls `curl_multi_remove_handle` first. The handle is null when
    // no setup took place.
    ~Active() {
        if (easy) curl_easy_cleanup(easy);
    }
};

CurlHttpClient::CurlHttpClient() {
    // The function-local static makes the global initialisation run once per process, however many
    // clients are built.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)initialised;
    multi_ = curl_multi_init();
}

// Marks outstanding transfers as done with an error, so that code still holding a handle stops
// waiting; no callback runs here. The order matters: detach the easy handles, destroy them through
// `clear`, and only then clean up the multi handle.
CurlHttpClient::~CurlHttpClient() {
    for (auto& [easy, active] : active_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), active->easy);
        active->transfer->done = true;
        active->transfer->progress = 0.9f;
        active->transfer->reply.error = "the client was shut down";
    }
    active_.clear();
    for (auto& a : failedAtStart_) {
        a->transfer->done = true;
        a->transfer->progress = 0.9f;
        a->transfer->reply.error = a->setupError;
    }
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<const HttpTransfer> CurlHttpClient::Send(HttpRequest request, Callback done) {
    auto active = std::make_unique<Active>();
    active->transfer = std::make_shared<HttpTransfer>();
    active->transfer->id = nextId_++;
    active->callback = std::move(done);
    active->request = std::move(request);
    // Taken before `active` is moved away. The caller shares the transfer but sees it as const, so
    // only the client writes to it.
    std::shared_ptr<const HttpTransfer> handle = active->transfer;

    // Without a multi handle no easy handle is made, so the request takes the same failure path as
    // any other and is reported by the next `Poll`.
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy || !IsWebAddress(active->request.url)) {
        active->setupError = easy ? "not an http or https address" : "libcurl could not start a transfer";
        failedAtStart_.push_back(std::move(active));
        return handle;
    }
    active->easy = easy;
    const HttpRequest& r = active->request;
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // With redirects off, a 302 is itself the final reply, and `Poll` reports it as "HTTP status
    // 302".
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    // `curl_easy_setopt` is variadic and converts nothing, so number arguments must already have
    // the exact type that the option reads: long here, `curl_off_t` for the size options.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(r.timeoutMilliseconds));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(r.timeoutMilliseconds));
    // Lets libcurl refuse a reply whose announced length is too long; the write callback below
    // also catches replies that announce no length.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxReplyBytes));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "lanerunner");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, active->errorText);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, active.get());
    // The unary plus turns the lambda into a plain function pointer, which a variadic argument
    // needs; the lambda can therefore capture nothing and gets its `Active` through `user`.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, +[](char* data, std::size_t size, std::size_t count, void* user) {
        auto& a = *static_cast<Active*>(user);
        std::string& body = a.transfer->reply.body;
        const std::size_t bytes = size * count;
        // A chunk that would pass the limit is dropped whole. With a limit of 1048576 and 1040000
        // bytes held, a chunk of 16384 would make 1056384 and is refused; reaching the limit
        // exactly is allowed.
        if (body.size() + bytes > a.request.maxReplyBytes) {
            a.tooLong = true;
            return std::size_t{0};  // aborts the transfer
        }
        body.append(data, bytes);
        return bytes;
    });
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, active.get());
    if (r.method == HttpRequest::Method::Post) {
        active->postBody = EncodeFields(r.form);
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The explicit size saves libcurl from measuring the text and makes an empty form a body
        // of zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(active->postBody.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, active->postBody.c_str());
    }
    // A refused handle never joined the multi handle, so it needs no detaching and goes when
    // `Poll` drops the `Active`.
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        active->setupError = "libcurl refused the transfer";
        failedAtStart_.push_back(std::move(active));
        return handle;
    }
    active_.emplace(easy, std::move(active));
    return handle;
}

void CurlHttpClient::Poll() {
    CURLM* multi = static_cast<CURLM*>(multi_);
    // Taking the list over first means that a request failing inside a callback lands in the fresh
    // list and waits for the next poll.
    std::vector<std::unique_ptr<Active>> finished = std::move(failedAtStart_);
    failedAtStart_.clear();
    for (auto& a : finished) a->transfer->reply.error = a->setupError;

    // Nobody waits for these any more: let them go.
    for (auto it = active_.begin(); it != active_.end();) {
        // A count of 1 means that only the `Active` still holds the transfer. A callback keeps the
        // request alive even when the caller dropped the handle.
        if (!it->second->callback && it->second->transfer.use_count() == 1) {
            curl_multi_remove_handle(multi, it->second->easy);
            it = active_.erase(it);
        } else {
            ++it;
        }
    }
    if (multi && !active_.empty()) {
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            const auto it = active_.find(msg->easy_handle);
            if (it == active_.end()) continue;
            // Leaving the map now keeps a finished transfer out of the progress loop below and out
            // of `InFlight` by the time callbacks run.
            std::unique_ptr<Active> a = std::move(it->second);
            active_.erase(it);
            curl_multi_remove_handle(multi, a->easy);
            HttpReply& reply = a->transfer->reply;
            curl_easy_getinfo(a->easy, CURLINFO_RESPONSE_CODE, &reply.status);
            const CURLcode result = msg->data.result;
            // Tested first because an abort by the write callback reaches libcurl's result as a
            // mere write error, which would hide the real reason.
            if (a->tooLong || result == CURLE_FILESIZE_EXCEEDED) {
                reply.error = "the reply is longer than " + std::to_string(a->request.maxReplyBytes) + " bytes";
            } else if (result == CURLE_OPERATION_TIMEDOUT) {
                reply.error = "no complete reply within " + std::to_string(a->request.timeoutMilliseconds) + " ms";
            } else if (result != CURLE_OK) {
                // libcurl fills the buffer only when it has details; otherwise the general text
                // for the code is used.
                reply.error = a->errorText[0] ? a->errorText : curl_easy_strerror(result);
            } else if (reply.status < 200 || reply.status > 299) {
                reply.error = "HTTP status " + std::to_string(reply.status);
            } else {
                reply.ok = true;
            }
            // A failed reply carries no partial body or error page: a 404 keeps its status and
            // error text only.
            if (!reply.ok) reply.body.clear();
            finished.push_back(std::move(a));
        }
        for (auto& [easy, a] : active_) {
            curl_off_t got = 0, expected = -1;
            curl_easy_getinfo(a->easy, CURLINFO_SIZE_DOWNLOAD_T, &got);
            curl_easy_getinfo(a->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
            // An unknown length is reported as -1 and leaves progress as it was. The cap keeps 1
            // for success: 512000 of 1024000 bytes give 0.5, all of them 0.99 until the transfer
            // is completed.
            if (expected > 0) a->transfer->progress = std::min(0.99f, static_cast<float>(got) / static_cast<float>(expected));
        }
    }
    // Callbacks last: they may send again, into a state already consistent.
    for (auto& a : finished) {
        // Set one by one, so a callback can still find a transfer later in this list not done.
        a->transfer->done = true;
        a->transfer->progress = a->transfer->reply.ok ? 1.0f : 0.9f;
        if (a->callback) a->callback(a->transfer->reply);
    }
}

}  // namespace engine
