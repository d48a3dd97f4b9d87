#pragma once
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Animation;
}

namespace game {

/// The side-run stretch's hint: its animated glow plays until the player has run the stretches more
/// than three times ("SideCount" in the settings store), then hides for good.
class GuangQiaoController final : public engine::Component {
public:
    static constexpr std::string_view kTemplate = "Prefabs/Effects/GuangQiao";
    static GuangQiaoController* instance;

    engine::Animation* GuangQiaoEffect = nullptr;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Registers the hint's template (a pulsing chevron of light on the road), idempotent.
    static void Register();

private:
    void Refresh();
};

}  // namespace game
