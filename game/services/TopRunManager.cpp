/*
 * Turns leaderboard requests into text, logs them and raises them on a static event; the listeners
 * passed in are dropped. All requests go through `Sent`, so the log line and the event carry the
 * same arguments. The component itself is found or created on first use.
 */
#include "game/services/TopRunManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/profile/JsonValue.h"
#include "game/profile/QelmoJson.h"

namespace game {
namespace {

/// A text argument as a JSON string, so that what a player typed reads unambiguously in the log.
std::string Quoted(const std::string& text) { return QelmoJson::Serialize(JsonValue(text)); }

}  // namespace

TopRunManager* TopRunManager::instance_ = nullptr;
engine::Event<void(const std::string&, const std::string&)> TopRunManager::onRequest;

TopRunManager& TopRunManager::Instance() {
    // A component already in the scene is preferred to a new one. The search runs again after
    // `OnDestroy` has cleared the pointer.
    if (!instance_) instance_ = engine::Scene::Current().FindObjectOfType<TopRunManager>();
    if (!instance_) instance_ = &engine::Scene::Current().CreateObject("TopRunManager").AddComponent<TopRunManager>();
    return *instance_;
}

void TopRunManager::OnDestroy() {
    // Without this, `Instance` would go on returning a destroyed component.
    if (instance_ == this) instance_ = nullptr;
}

void TopRunManager::Sent(const std::string& operation, const std::string& arguments) {
    engine::Log::Info("Leaderboard: " + operation + "(" + arguments + ") not sent: no leaderboard server");
    onRequest.Raise(operation, arguments);
}

void TopRunManager::GetServerTime(Listener) { Sent("GetServerTime", ""); }

void TopRunManager::PushScore(int highestScore, const std::string& month, const std::string& week,
                              const std::string& day, Listener) {
    // A score of 1200 with only the week given reads 1200, "", "201930", "". The quotes keep empty
    // arguments visible and set commas inside a text apart from the separators.
    Sent("PushScore", std::to_string(highestScore) + ", " + Quoted(month) + ", " + Quoted(week) + ", " + Quoted(day));
}

void TopRunManager::PullList(const std::string& tag, int start, int end, const std::string& month,
                             const std::string& week, const std::string& day, Listener) {
    // The order is tag, start, end, month, week, day; those who follow `onRequest` get it as this
    // one string, so changing the order changes what they read.
    Sent("PullList", Quoted(tag) + ", " + std::to_string(start) + ", " + std::to_string(end) + ", " + Quoted(month) +
                         ", " + Quoted(week) + ", " + Quoted(day));
}

// The info is already JSON, so quoting escapes its inner quotes and the whole object reads as one
// string argument.
void TopRunManager::UpdateUserInfo(const std::string& info, Listener) { Sent("UpdateUserInfo", Quoted(info)); }

void TopRunManager::UpdateUserName(const std::string& name, Listener) { Sent("UpdateUserName", Quoted(name)); }

void TopRunManager::RequestCountryCode(Listener) { Sent("RequestCountryCode", ""); }

void TopRunManager::RequestCloudName(Listener) { Sent("RequestCloudName", ""); }

void TopRunManager::Register(const std::string& name, Listener) { Sent("Register", Quoted(name)); }

}  // namespace game
