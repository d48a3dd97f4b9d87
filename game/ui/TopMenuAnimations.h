#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// The menu character's idle rummages, played in random order while the top menu shows.
class TopMenuAnimations final : public engine::Component {
public:
    /// The idle clips added to the menu character's clip player.
    std::vector<std::string> idleClips;

    /// Enables the component and starts playing the idle clips in random order.
    void StartPlayIdleRummagesAnimation();
    /// Stops that play.
    void StopPlayIdleRummagesAnimation();

    bool isPlaying() const { return playing_; }

private:
    bool playing_ = false;
};

}  // namespace game
