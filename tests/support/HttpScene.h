#pragma once
#include <memory>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"

namespace tests {

/// A current scene run by the real frame loop (fixed step), with a web client of the test's choosing
/// installed; the scene is cleared and the null client put back when it goes (before the test's other
/// members, when declared after them).
class HttpScene {
public:
    HttpScene() {
        engine::Time::Reset();
        engine::Time::SetFixedStep(true);
        engine::Scene::SetCurrent(&scene);
    }
    ~HttpScene() {
        scene.Clear();
        engine::Scene::SetCurrent(nullptr);
        engine::HttpClient::Install(nullptr);
        engine::Time::Reset();
    }
    HttpScene(const HttpScene&) = delete;
    HttpScene& operator=(const HttpScene&) = delete;

    /// Installs the client and answers it.
    template <class Client>
    Client& Use(std::unique_ptr<Client> client) {
        Client& kept = *client;
        engine::HttpClient::Install(std::move(client));
        return kept;
    }
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) app.RunFrame();
    }

    engine::Scene scene;
    engine::Application app{scene};
};

}  // namespace tests
