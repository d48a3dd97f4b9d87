/*
 * Plays one-shot clips through a fixed pool of audio sources and switches the long-running loop
 * players. PlayAudioClip picks an entry with ChooseEntry, marks it busy, starts it through
 * StartOnDevice and leaves a Release routine to stop and free it. Loops are separate: SetLoopState
 * selects a player as currentSound, and BackgroundSoundChange plays or stops it. Awake has to load
 * the catalogue and fill the pool before a one-shot can play.
 */
#include "game/presentation/SoundManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/presentation/IngameLoop.h"
#include "game/presentation/JingleSounds.h"
#include "game/presentation/PowerupLoops.h"
#include "game/presentation/SoundCatalogue.h"
#include "game/profile/Utils.h"

namespace game {

SoundManager* SoundManager::instance_ = nullptr;

SoundManager* SoundManager::Instance() {
    // Looking the manager up on demand lets callers reach it before its Awake has run.
    if (!instance_) instance_ = Utils::FindObject<SoundManager>();
    return instance_;
}

void SoundManager::Awake() {
    // A second manager removes itself here, before it builds a pool or touches instance_.
    if (instance_ && instance_ != this) {
        gameObject().scene().Destroy(*this);
        return;
    }
    instance_ = this;
    SoundCatalogue::Load();
    // A capacity of zero or less gives an empty pool, and PlayAudioClip then returns no play.
    const int capacity = initialCapacity > 0 ? initialCapacity : 0;
    _soundList.reserve(static_cast<std::size_t>(capacity));
    for (int i = 0; i < capacity; ++i) {
        SoundInfo info;
        info.soundObject = &gameObject().scene().CreateObject("empty", &transform());
        info.audioSource = &info.soundObject->AddComponent<engine::AudioSource>();
        info.audioSource->playOnAwake = false;
        _soundList.push_back(std::move(info));
    }
    FindLoopPlayers();
    currentSound = nullptr;
}

void SoundManager::FindLoopPlayers() {
    // The pointer argument only tells the template which component type to look for and is never
    // read. A filled slot is kept, so a player given to SetLoopPlayer survives a later search.
    auto take = [this]<class T>(LoopType type, T*) {
        SoundLoop*& slot = loops_[static_cast<std::size_t>(type)];
        if (!slot) slot = GetComponentInChildren<T>(true);
    };
    take(LoopType::flypack, static_cast<FlybackLoop*>(nullptr));
    take(LoopType::magnet, static_cast<MagnetLoop*>(nullptr));
    take(LoopType::revive, static_cast<ReviveLoop*>(nullptr));
    take(LoopType::chestopen, static_cast<ChestOpenSound*>(nullptr));
    take(LoopType::unlock, static_cast<UnlockSound*>(nullptr));
    take(LoopType::start, static_cast<StartSound*>(nullptr));
    take(LoopType::chestshow, static_cast<ChestShowSound*>(nullptr));
    take(LoopType::ingame, static_cast<IngameLoop*>(nullptr));
    if (!ingame) ingame = GetComponentInChildren<IngameLoop>(true);
}

void SoundManager::OnDestroy() {
    // The check keeps a duplicate's removal from clearing the real instance.
    if (instance_ == this) instance_ = nullptr;
}

std::optional<SoundManager::SoundPlay> SoundManager::PlayAudioClip(const AudioClipInfo& audioClip) {
    if (audioClip.Clip.empty()) return std::nullopt;
    return PlayAudioClip(audioClip.Clip, audioClip.Rollof, audioClip.minVolume, audioClip.maxVolume, audioClip.minPitch,
                         audioClip.maxPitch, transform().position());
}

std::optional<SoundManager::SoundPlay> SoundManager::PlayAudioClip(const std::string& clip, AudioRolloffMode rolloff,
                                                                   float minVolume, float maxVolume, float minPitch,
                                                                   float maxPitch, const engine::Vec3& position) {
    if (clip.empty() || _soundList.empty()) return std::nullopt;
    const std::size_t entry = ChooseEntry(clip);
    SoundInfo& info = _soundList[entry];
    if (info._name != clip) {
        info._name = clip;
        if (info.soundObject) info.soundObject->name = clip;
    }
    info.available = false;
    if (info.soundObject) info.soundObject->transform().SetPosition(position);

    SoundPlay play;
    play.clip = clip;
    play.rolloff = rolloff;
    play.volume = random_.Range(minVolume, maxVolume);
    play.pitch = random_.Range(minPitch, maxPitch);
    play.position = position;
    play.entry = entry;
    // The pitch does not shorten the wait: the entry stays busy for the clip's nominal length.
    const float length = StartOnDevice(play);
    // The margin lets the clip end before it is stopped: at 1.5 seconds it holds its entry for
    // 1.6, and a missing clip, with length 0, for 0.1.
    StartRoutine(Release(entry, length + 0.1f), "SoundRelease");
    return play;
}

// Preference runs from a free entry that last played this clip, to the first free one named
// "empty", to the last free one. With coin busy, jump free and a third entry empty, "jump" gets
// index 1 and "coin" index 2.
std::size_t SoundManager::ChooseEntry(const std::string& clip) {
    std::optional<std::size_t> firstEmpty, lastAvailable;
    for (std::size_t i = 0; i < _soundList.size(); ++i) {
        const SoundInfo& s = _soundList[i];
        if (!s.available) continue;
        if (s._name == clip) return i;
        if (!firstEmpty && s._name == "empty") firstEmpty = i;
        lastAvailable = i;
    }
    if (firstEmpty) return *firstEmpty;
    if (lastAvailable) return *lastAvailable;
    // Every player is busy: the first one is taken over; its earlier release still runs on time.
    return 0;
}

engine::Routine SoundManager::Release(std::size_t entry, float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (entry >= _soundList.size()) co_return;
    // A taken-over entry's earlier release still stops it here, and can cut the newer sound short.
    if (engine::AudioSource* source = _soundList[entry].audioSource) source->Stop();
    _soundList[entry].available = true;
}

float SoundManager::StartOnDevice(const SoundPlay& play) {
    engine::AudioSource* source = _soundList[play.entry].audioSource;
    if (!source) return 0.0f;
    // An entry that already holds this clip skips the library lookup, which is what ChooseEntry
    // gains by matching names.
    if (!source->clip || source->clip->name() != play.clip) {
        if (!engine::ClipLibrary::Contains(play.clip)) {
            // Remembering the name limits the warning to one per missing clip.
            if (std::find(missingClips_.begin(), missingClips_.end(), play.clip) == missingClips_.end()) {
                missingClips_.push_back(play.clip);
                engine::Log::Warning("SoundManager: no clip named " + play.clip + "; it plays nothing.", &gameObject());
            }
            source->Stop();
            return 0.0f;
        }
        source->clip = engine::ClipLibrary::Get(play.clip);
    }
    source->rolloffMode = play.rolloff;
    source->spatialBlend = 0;
    source->volume = play.volume;
    source->pitch = play.pitch;
    source->loop = false;
    source->Play();
    return source->clip->length();
}

void SoundManager::SetLoopState(LoopType loop) {
    if (loop == LoopType::none) return;
    // An empty slot triggers a fresh search, so a player added after Awake can still be found. If
    // none is, currentSound becomes null and BackgroundSoundChange only warns.
    if (!loops_[static_cast<std::size_t>(loop)]) FindLoopPlayers();
    // Selecting neither starts the new player nor stops the old one.
    currentSound = loops_[static_cast<std::size_t>(loop)];
}

void SoundManager::BackgroundSoundChange(bool stop) {
    if (!currentSound) {
        engine::Log::Warning("SoundManager: no loop player is selected.", &gameObject());
        return;
    }
    if (stop)
        currentSound->Stop();
    else
        currentSound->Play();
}

void SoundManager::SetLoopPlayer(LoopType loop, SoundLoop* player) {
    if (loop == LoopType::none) return;
    // The slot is a plain pointer and does not own the player, so it must be replaced before the
    // player is destroyed. A null empties it, and the next SetLoopState for that type searches the
    // children again.
    loops_[static_cast<std::size_t>(loop)] = player;
}

SoundLoop* SoundManager::GetLoopPlayer(LoopType loop) const {
    return loop == LoopType::none ? nullptr : loops_[static_cast<std::size_t>(loop)];
}

}  // namespace game
