#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;

/// Named object templates ("Prefabs/screens/FrontUI" and the like; case is not significant).
/// A template is a factory that builds an object tree; `Instantiate` builds it inside a creation batch,
/// so every component of the tree, inactive parts included, is woken before it returns.
class Templates {
public:
    using Factory = std::function<GameObject&(Transform* parent)>;

    static void Register(std::string_view path, Factory factory);
    static bool Exists(std::string_view path);
    /// The new root object, or none (with a warning) when no template has that path.
    static GameObject* Instantiate(std::string_view path, Transform* parent = nullptr);
    static void Clear();
};

}  // namespace engine
