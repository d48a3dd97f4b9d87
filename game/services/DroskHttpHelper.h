#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace game {

/// A small web-request helper of the toolkit: a POST of form fields or a GET with query parameters, run as
/// a routine that checks once per frame whether its request is done and then calls back with the reply
/// text (none on an error). Keys and values are escaped, so outside text cannot add fields or parameters.
class DroskHttpHelper final : public engine::Component {
public:
    using Callback = std::function<void(const std::optional<std::string>& reply)>;

    struct PostRequestData {
        std::string url;
        engine::HttpFields post;
        Callback callback;
    };

    /// The one recorded, else one found in the scene, else a new object "HttpHelper" that survives scene
    /// changes.
    static DroskHttpHelper& Instance();
    /// The first one made records itself and keeps its object across scene changes.
    void Awake() override;
    void OnDestroy() override;

    /// Starts `PostRequest` with these values.
    engine::RoutineHandle MakeRequest(std::string url, Callback callback, engine::HttpFields param);
    /// A POST of the entries with a key (a form without fields when none has one), or a GET of url when
    /// there are no entries at all.
    engine::Routine PostRequest(PostRequestData data);
    /// A GET of `GetAddress(url, get)`.
    engine::Routine GetRequest(std::string url, engine::HttpFields get, Callback callback);
    /// url, then "?" and the escaped key=value pairs joined by "&" when there are any.
    static std::string GetAddress(const std::string& url, const engine::HttpFields& get);
    /// 0 for none; 1 when done without an error, 0.9 with one; else the request's own progress.
    static float GetProgress(const engine::HttpTransfer* request);

private:
    static engine::Routine Await(std::shared_ptr<const engine::HttpTransfer> transfer, Callback callback);
    static DroskHttpHelper* instance_;
};

}  // namespace game
