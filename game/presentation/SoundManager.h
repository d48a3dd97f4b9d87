#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/presentation/AudioClipInfo.h"
#include "game/presentation/LoopType.h"
#include "game/presentation/SoundLoop.h"

namespace engine {
class AudioSource;
class GameObject;
}

namespace game {

class IngameLoop;

/// The game's one sound service: plays one-shot sounds from a small pool of reusable players with a
/// random volume and pitch, and switches the long-running sounds through one selected loop player.
class SoundManager final : public engine::Component {
public:
    /// One pooled one-shot player. It remembers the last clip it played, so a repeated sound reuses it.
    struct SoundInfo {
        engine::GameObject* soundObject = nullptr;
        /// The source on `soundObject` that plays the entry's sounds.
        engine::AudioSource* audioSource = nullptr;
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
    /// The music, found among the manager's children (the jingles duck it).
    IngameLoop* ingame = nullptr;

    /// Loads the sound catalogue, creates the pool and finds the loop players among its children; a
    /// second manager in the scene removes itself here.
    void Awake() override;
    void OnDestroy() override;

    /// Plays the description's clip once at the manager's position; none, and nothing played, when the
    /// description has no clip.
    std::optional<SoundPlay> PlayAudioClip(const AudioClipInfo& audioClip);
    /// Plays a clip once from the pool at `position`, volume and pitch drawn uniformly between the bounds
    /// (from the manager's own generator, apart from the game's seeded one).
    std::optional<SoundPlay> PlayAudioClip(const std::string& clip, AudioRolloffMode rolloff, float minVolume,
                                           float maxVolume, float minPitch, float maxPitch,
                                           const engine::Vec3& position);

    /// Selects the loop player of that type; `none` leaves the selection unchanged.
    void SetLoopState(LoopType loop);
    /// Stops (stop true) or starts (stop false) the selected loop player; without one logs a warning.
    void BackgroundSoundChange(bool stop);
    /// Provides the player of one loop type (the shield's and the mine cart's are scene settings; the
    /// others are found among the children, again by `SetLoopState` while one is missing).
    void SetLoopPlayer(LoopType loop, SoundLoop* player);
    /// Takes the first child component of each loop player type that has no player yet.
    void FindLoopPlayers();
    SoundLoop* GetLoopPlayer(LoopType loop) const;

    const std::vector<SoundInfo>& soundList() const { return _soundList; }

private:
    std::size_t ChooseEntry(const std::string& clip);
    engine::Routine Release(std::size_t entry, float seconds);
    /// Starts the clip of the clip library on the entry's audio source, fully 2D, and answers the clip's
    /// length in seconds (0, logged once, for a clip the library lacks: nothing sounds).
    float StartOnDevice(const SoundPlay& play);

    std::vector<SoundInfo> _soundList;
    std::array<SoundLoop*, 10> loops_{};
    std::vector<std::string> missingClips_;
    /// The sounds' own draws: what plays must not change the seeded sequence the track is laid from.
    engine::Random random_{0x50554E44u};
    static SoundManager* instance_;
};

}  // namespace game
