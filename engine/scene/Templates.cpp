/*
 * Maps lowercased paths to factories, so `Register`, `Exists` and `Instantiate` agree whatever the
 * case; registering a path again replaces its factory.
 */
#include "engine/scene/Templates.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
std::unordered_map<std::string, Templates::Factory>& Table() {
    static std::unordered_map<std::string, Templates::Factory> t;
    return t;
}
std::string Key(std::string_view path) {
    std::string k(path);
    // The `unsigned char` parameter matters: `std::tolower` is undefined for a negative `char`.
    std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return std::tolower(c); });
    return k;
}
}  // namespace

void Templates::Register(std::string_view path, Factory factory) { Table()[Key(path)] = std::move(factory); }

bool Templates::Exists(std::string_view path) { return Table().count(Key(path)) != 0; }

GameObject* Templates::Instantiate(std::string_view path, Transform* parent) {
    auto it = Table().find(Key(path));
    if (it == Table().end()) {
        Log::Warning("No template at " + std::string(path));
        return nullptr;
    }
    Factory f = it->second;  // the factory may register more templates
    // Ends after the factory has returned, so when no outer batch is open the finished tree wakes
    // before the caller gets the pointer.
    SceneBatch batch(Scene::Current());
    return &f(parent);
}

void Templates::Clear() { Table().clear(); }

}  // namespace engine
