/*
 * Runs web requests as routines on one shared scene component. The POST and GET routines each
 * build a request, send it and hand the transfer to the same waiting routine, which polls it and
 * reports the reply.
 */
#include "game/services/DroskHttpHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

DroskHttpHelper* DroskHttpHelper::instance_ = nullptr;

DroskHttpHelper& DroskHttpHelper::Instance() {
    if (!instance_) instance_ = engine::Scene::Current().FindObjectOfType<DroskHttpHelper>();
    // The new component is not assigned here: the return below relies on Awake having recorded it.
    if (!instance_) engine::Scene::Current().CreateObject("HttpHelper").AddComponent<DroskHttpHelper>();
    return *instance_;
}

void DroskHttpHelper::Awake() {
    if (instance_) return;
    instance_ = this;
    engine::Scene::Current().DontDestroyOnLoad(gameObject());
}

void DroskHttpHelper::OnDestroy() {
    // A second helper never recorded itself, so its end must not clear the pointer to the first.
    if (instance_ == this) instance_ = nullptr;
}

engine::RoutineHandle DroskHttpHelper::MakeRequest(std::string url, Callback callback, engine::HttpFields param) {
    return StartRoutine(PostRequest({std::move(url), std::move(param), std::move(callback)}), "PostRequest");
}

// Both parameters are taken by value, so the transfer and callback live in the routine's frame
// while it is suspended. Without a callback it still waits for the end of the transfer.
engine::Routine DroskHttpHelper::Await(std::shared_ptr<const engine::HttpTransfer> transfer, Callback callback) {
    while (!transfer->done) co_await engine::WaitNextFrame{};
    if (!callback) co_return;
    if (transfer->reply.ok)
        callback(transfer->reply.body);
    else
        callback(std::nullopt);
}

engine::Routine DroskHttpHelper::PostRequest(PostRequestData data) {
    engine::HttpRequest request;
    request.url = std::move(data.url);
    // Tests the list as given, before entries with an empty key are dropped, so a list of nothing
    // but such entries still goes out as a POST.
    if (!data.post.empty()) {
        request.method = engine::HttpRequest::Method::Post;
        for (auto& field : data.post)
            if (!field.first.empty()) request.form.push_back(std::move(field));
    }
    // Named first: a temporary in a co_await operand is not safe with every compiler.
    engine::Routine wait = Await(engine::HttpClient::Current().Send(std::move(request)), std::move(data.callback));
    co_await std::move(wait);
}

std::string DroskHttpHelper::GetAddress(const std::string& url, const engine::HttpFields& get) {
    // Expects a url without a query of its own, since the "?" is added whenever there are fields.
    return get.empty() ? url : url + "?" + engine::HttpClient::EncodeFields(get);
}

engine::Routine DroskHttpHelper::GetRequest(std::string url, engine::HttpFields get, Callback callback) {
    engine::HttpRequest request;
    request.url = GetAddress(url, get);
    engine::Routine wait = Await(engine::HttpClient::Current().Send(std::move(request)), std::move(callback));
    co_await std::move(wait);
}

float DroskHttpHelper::GetProgress(const engine::HttpTransfer* request) {
    if (!request) return 0;
    if (request->done) return request->reply.ok ? 1.0f : 0.9f;
    return request->progress;
}

}  // namespace game
