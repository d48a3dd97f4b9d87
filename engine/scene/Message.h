#pragma once
#include <string>
#include <variant>

namespace engine {

class GameObject;

/// The one argument a message sent by name may carry: nothing, the sending object, or a plain value.
using MessageArg = std::variant<std::monostate, GameObject*, bool, int, float, std::string>;

/// The sending object carried by a message, or none.
inline GameObject* MessageSender(const MessageArg& arg) {
    const auto* p = std::get_if<GameObject*>(&arg);
    return p ? *p : nullptr;
}

}  // namespace engine
