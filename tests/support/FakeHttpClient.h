#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/net/HttpClient.h"

namespace tests {

/// Answers every request at the next poll with what `answer` makes of it (while `hold` is false), and
/// keeps what was sent.
class FakeHttpClient final : public engine::HttpClient {
public:
    std::function<engine::HttpReply(const engine::HttpRequest&)> answer;
    std::vector<engine::HttpRequest> sent;
    bool hold = false;

    std::shared_ptr<const engine::HttpTransfer> Send(engine::HttpRequest request, Callback) override {
        auto t = std::make_shared<engine::HttpTransfer>();
        sent.push_back(request);
        pending_.emplace_back(t, std::move(request));
        return t;
    }
    void Poll() override {
        if (hold) return;
        auto now = std::move(pending_);
        pending_.clear();
        for (auto& [t, request] : now) {
            t->reply = answer ? answer(request) : engine::HttpReply{false, 0, {}, "no answer"};
            t->done = true;
        }
    }
    std::size_t InFlight() const override { return pending_.size(); }

private:
    std::vector<std::pair<std::shared_ptr<engine::HttpTransfer>, engine::HttpRequest>> pending_;
};

}  // namespace tests
