#pragma once
#include <string>
#include <variant>

#include <glm/glm.hpp>

namespace engine {

class GameObject;

/// The one argument a message sent by name may carry: nothing, the sending object, or a plain value (a
/// screen position among them).
using MessageArg = std::variant<std::monostate, GameObject*, bool, int, float, std::string, glm::vec2>;

/// The sending object carried by a message, or none.
inline GameObject* MessageSender(const MessageArg& arg) {
    const auto* p = std::get_if<GameObject*>(&arg);
    return p ? *p : nullptr;
}

}  // namespace engine
