#pragma once
#include "engine/scene/Component.h"

namespace game {

/// The front screen ("FrontUI"): a tap on it starts a run.
class MainScreen final : public engine::Component {
public:
    static constexpr const char* screenName = "FrontUI";

    /// Watches for a tap while the front screen is on top and no popup is showing.
    void Update() override;
    bool OnMessage(std::string_view operation) override;

    /// The start control: `StartGame`.
    void TapStartOnClick() { StartGame(); }
    /// Without a run object opens the game-over screen; otherwise starts a new run and shows the HUD.
    void StartGame();

private:
    bool touchStartedHere_ = false;
};

}  // namespace game
