#pragma once
#include "engine/scene/Component.h"

namespace game {

class PaticlesHelper;

/// Makes the "Open" clip of the clip player on its object start a particle burst `effectPlayTime`
/// seconds in (the mystery box's opening).
class AddAnimationEvent final : public engine::Component {
public:
    PaticlesHelper* openBoxEffect = nullptr;
    float effectPlayTime = 0;

    /// Adds the event "OpenBoxEffect" to the clip.
    void Start() override;
    /// Plays the burst (called by the clip event).
    void OpenBoxEffect();
    bool OnMessage(std::string_view operation) override;
};

}  // namespace game
