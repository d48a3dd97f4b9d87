#pragma once
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/track/EnvType.h"

namespace game {

/// The boot scene's initialiser: at creation it sets up the SDK facade, the frame rate, the string
/// table, the track's environment order and catalogues, the achievements file and every catalogue of
/// the game, the audio volume, the purchase catalogue, the layers and the profile's hooks, in that
/// order, each step logged as "Boot: <step>". A step that fails logs an error and the boot goes on. It
/// lives for the whole application (kept across scene changes) and saves the profile when the
/// application quits.
class GlobalInit final : public engine::Component {
public:
    // ---- scene settings: the environment order of the track ----
    /// The first stretch's environment when neither order below is chosen.
    EnvType firstEnvType = EnvType::Forest;
    /// Draw the first environment from `envTypes`.
    bool RandomEnvType = false;
    std::vector<EnvType> envTypes;
    /// Use `EnvSetOrder` (takes precedence over `RandomEnvType`).
    bool FixedOrder = false;
    std::vector<EnvType> EnvSetOrder;

    /// The one live initialiser; none before the boot scene is built.
    static inline GlobalInit* _instance = nullptr;

    /// The boot sequence; a second initialiser removes itself and does nothing.
    void Awake() override;
    void OnDestroy() override;
    /// Saves the profile when it exists and is dirty.
    void OnApplicationQuit() override;

    /// The names of the boot steps, in order (as logged after "Boot: ").
    static const std::vector<std::string_view>& StepNames();

private:
    void RunBootSequence();
    void LoadAchievements();
};

}  // namespace game
