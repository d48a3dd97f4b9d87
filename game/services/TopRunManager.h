#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace game {

/// The leaderboard client. No leaderboard server is connected: every request does nothing and no
/// listener is ever called.
class TopRunManager final : public engine::Component {
public:
    using Listener = std::function<void(const std::string& reply)>;

    /// The client; on first use a scene object "TopRunManager" with it.
    static TopRunManager& Instance();
    void OnDestroy() override;

    /// Asks for the server's clock (decimal seconds since 1970 UTC).
    void GetServerTime(Listener) {}
    void PushScore(int /*highestScore*/, const std::string& /*month*/, const std::string& /*week*/,
                   const std::string& /*day*/, Listener) {}
    void PullList(const std::string& /*tag*/, int /*start*/, int /*end*/, const std::string& /*month*/,
                  const std::string& /*week*/, const std::string& /*day*/, Listener) {}
    void UpdateUserInfo(const std::string& /*info*/, Listener) {}

private:
    static TopRunManager* instance_;
};

}  // namespace game
