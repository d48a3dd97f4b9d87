#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace game {

/// The sound switch: `on` shows while the sound option is on, `off` while it is off; clicking the one
/// shown flips the option (which applies it to the listener and stores it).
class SoundButton final : public engine::Component {
public:
    engine::GameObject* on = nullptr;
    engine::GameObject* off = nullptr;

    /// Connects the two buttons and shows the current option (before the first frame: the buttons are
    /// set after the component is added).
    void Start() override;
    /// Shows the option again: the front screen and the pause screen each carry a switch.
    void OnEnable() override;
    void SetView(bool isOn);
    /// The sound was on: turns it off.
    void ClickON();
    /// The sound was off: turns it on.
    void ClickOFF();

private:
    engine::ConnectionSet clicks_;
};

}  // namespace game
