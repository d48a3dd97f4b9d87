#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

/// The leaderboard client. No leaderboard server is connected: every request is logged and dropped, and
/// no listener is ever called. The arguments are those a server would get; its replies would be:
/// - `GetServerTime`: the server's clock as decimal whole seconds since 1970 UTC;
/// - `PullList`: a JSON array of objects, position 0 the player's own entry, then the board from the top;
///   each may hold "r" (rank), "s" (weekly score) and "i" (a user-info JSON text with "nick" and "c");
/// - `PullList`, `UpdateUserName`: or a status reply {"status": n, "msg": text} (any text holding
///   "status" in double quotes counts as one): for a list, status 1 means no data and any other value a
///   server error; for a name change, status 1 means done.
class TopRunManager final : public engine::Component {
public:
    using Listener = std::function<void(const std::string& reply)>;

    /// The client; on first use a scene object "TopRunManager" with it.
    static TopRunManager& Instance();
    void OnDestroy() override;

    /// Every request made, by operation name and arguments as text (a log line says the same), for the
    /// tools and tests that follow the client.
    static engine::Event<void(const std::string& operation, const std::string& arguments)> onRequest;

    void GetServerTime(Listener listener);
    void PushScore(int highestScore, const std::string& month, const std::string& week, const std::string& day,
                   Listener listener);
    void PullList(const std::string& tag, int start, int end, const std::string& month, const std::string& week,
                  const std::string& day, Listener listener);
    /// info: the user-info JSON (`TopRunData::ToUserInfo`).
    void UpdateUserInfo(const std::string& info, Listener listener);
    void UpdateUserName(const std::string& name, Listener listener);
    void RequestCountryCode(Listener listener);
    void RequestCloudName(Listener listener);
    void Register(const std::string& name, Listener listener);

    // The reply handlers a connected client would call; nothing reaches them here.
    void GetServerTimeListener(const std::string& /*reply*/) {}
    void PushScoreListener(const std::string& /*reply*/) {}
    void RequestLeaderBoardsListener(const std::string& /*reply*/) {}
    void UpdateUserNameListener(const std::string& /*reply*/) {}
    void UpdateUserInfoListener(const std::string& /*reply*/) {}
    void RegisterListener(const std::string& /*reply*/) {}
    void RequestCountryCodeListener(const std::string& /*reply*/) {}
    void GetUserNameListener(const std::string& /*reply*/) {}

    /// Seconds a request would wait for its reply.
    float outTime = 30;

private:
    static void Sent(const std::string& operation, const std::string& arguments);
    static TopRunManager* instance_;
};

}  // namespace game
