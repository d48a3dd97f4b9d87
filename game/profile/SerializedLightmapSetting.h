#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "game/profile/LightmapSettings.h"

namespace game {

/// A scene's stored lightmaps, installed into `LightmapSettings` when the component is created; the
/// component then removes itself.
class SerializedLightmapSetting final : public engine::Component {
public:
    /// Colour lightmap textures (set on the scene object).
    std::vector<std::shared_ptr<engine::Texture>> lightmapFar;
    /// Directional lightmap textures (set on the scene object).
    std::vector<std::shared_ptr<engine::Texture>> lightmapNear;
    LightmapsMode mode = LightmapsMode::Single;

    /// Sets the mode, installs max(far, near) records (record i takes far[i] and near[i] where they exist)
    /// and destroys the component.
    void Awake() override;
};

}  // namespace game
