#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/presentation/AudioClipInfo.h"
#include "game/presentation/LoopType.h"
#include "game/presentation/SoundLoop.h"

namespace engine {
class GameObject;
}

namespace game {

/// The game's one sound service: plays one-shot sounds from a small pool of reusable players with a
/// random volume and pitch, and switches the long-running sounds through one selected loop player.
class SoundManager final : public engine::Component {
public:
    /// One pooled one-shot player. It remembers the last clip it played, so a repeated sound reuses it.
    struct SoundInfo {
        engine::GameObject* soundObject = nullptr;
        std::string _name = "empty";
        bool available = true;
        /// Nothing sets it; when set the player would leave the pool after playing.
        bool destroyAfterPlay = false;
        const std::string& name() const { return _name; }
    };
    /// What one play was given (the device plays exactly this).
    struct SoundPlay {
        std::string clip;
        float volume = 0;
        float pitch = 0;
        AudioRolloffMode rolloff = AudioRolloffMode::Linear;
        engine::Vec3 position{0, 0, 0};
        /// Index of the pool entry that plays it.
        std::size_t entry = 0;
    };

    /// The scene's sound manager, looked up on first use and kept until it is destroyed; none (with a
    /// warning) when the scene has none.
    static SoundManager* Instance();

    int initialCapacity = 5;
    int maxCapacity = 50;
    /// The selected loop player; none until the first `SetLoopState` with a real type.
    SoundLoop* currentSound = nullptr;

    /// Creates the pool; a second manager in the scene removes itself here.
    void Awake() override;
    void OnDestroy() override;

    /// Plays the description's clip once at the manager's position; none, and nothing played, when the
    /// description has no clip.
    std::optional<SoundPlay> PlayAudioClip(const AudioClipInfo& audioClip);
    /// Plays a clip once from the pool at `position`, volume and pitch drawn uniformly between the bounds.
    std::optional<SoundPlay> PlayAudioClip(const std::string& clip, AudioRolloffMode rolloff, float minVolume,
                                           float maxVolume, float minPitch, float maxPitch,
                                           const engine::Vec3& position);

    /// Selects the loop player of that type; `none` leaves the selection unchanged.
    void SetLoopState(LoopType loop);
    /// Stops (stop true) or starts (stop false) the selected loop player; without one logs a warning.
    void BackgroundSoundChange(bool stop);
    /// Provides the player of one loop type (scene set-up: the players are components of their own).
    void SetLoopPlayer(LoopType loop, SoundLoop* player);
    SoundLoop* GetLoopPlayer(LoopType loop) const;

    const std::vector<SoundInfo>& soundList() const { return _soundList; }

private:
    std::size_t ChooseEntry(const std::string& clip);
    engine::Routine Release(std::size_t entry, float seconds);
    /// The device hook: starts the clip on the entry's audio source and answers the clip's length in
    /// seconds. Not connected yet: nothing sounds and every clip counts as 0 s long.
    float StartOnDevice(const SoundPlay& play);

    std::vector<SoundInfo> _soundList;
    std::array<SoundLoop*, 10> loops_{};
    static SoundManager* instance_;
};

}  // namespace game
