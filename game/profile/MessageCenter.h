#pragma once
#include <string_view>

#include "engine/scene/Component.h"

namespace game {

/// The scene object that receives the button messages of the UI. It registers itself when created and
/// leaves when destroyed.
class MessageCenter final : public engine::Component {
public:
    /// The registered message center, else the first one in the current scene; none (logged as the error
    /// "MessageCenter not found in the scene.") when there is none.
    static MessageCenter* Instance();
    /// Whether a message center is registered.
    static bool IsInstanced();

    void Awake() override;
    void OnDestroy() override;
    /// Delivers the button presses of an input script as button messages to this object.
    void Update() override;
    /// Sends a button's message (an operation name) to the components of this object and of every active
    /// object below it.
    void Send(std::string_view operation);

private:
    static inline MessageCenter* _instance = nullptr;
};

}  // namespace game
