/*
 * Hands a scene object's lightmaps to the shared LightmapSettings, replacing the whole earlier
 * list.
 */
#include "game/profile/SerializedLightmapSetting.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace game {

void SerializedLightmapSetting::Awake() {
    LightmapSettings& settings = LightmapSettings::Instance();
    settings.lightmapsMode = mode;
    // Three far and one near texture make three records, the last two with lightmapDir left unset;
    // two empty lists install none.
    const std::size_t n = std::max(lightmapFar.size(), lightmapNear.size());
    std::vector<LightmapData> records(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (i < lightmapFar.size()) records[i].lightmapColor = lightmapFar[i];
        if (i < lightmapNear.size()) records[i].lightmapDir = lightmapNear[i];
    }
    settings.lightmaps = std::move(records);
    gameObject().scene().Destroy(*this);
}

}  // namespace game
