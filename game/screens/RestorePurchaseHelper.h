#pragma once
#include "engine/scene/Component.h"

namespace engine {
class UILabel;
}

namespace game {

/// The gift button with a cool-down: a rewarded video (reward id 1) for 2 gems, then 180 s before the
/// next; its label shows the time left ("CD 02:41") and is empty while the gift is free.
class RestorePurchaseHelper final : public engine::Component {
public:
    static constexpr int slot = 1;
    engine::UILabel* FreeDelayTime = nullptr;

    void Update() override;
    /// Ignored while cooling down; otherwise counts the request and asks for the video.
    void OnClick();
};

}  // namespace game
