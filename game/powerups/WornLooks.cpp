/*
 * Lets the worn power-ups reach the runner's looks and the sounds without checking for them first:
 * the singletons are looked up anew on each call, and a missing one yields null or no action. The
 * log lines are built on one prefix and the power-up's own log name.
 */
#include "game/powerups/WornLooks.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/presentation/CharacterRendering.h"
#include "game/presentation/SoundManager.h"

namespace game::worn {

CharacterRenderingEffects* Effects() {
    CharacterRendering* r = CharacterRendering::Instance();
    return r ? r->CharacterRenderingEffects() : nullptr;
}

CharacterModel* Model() {
    CharacterRendering* r = CharacterRendering::Instance();
    return r ? r->CharacterModel() : nullptr;
}

// The second call takes the opposite of `play`: starting a loop passes false, stopping it passes
// true. The loop is selected in both cases.
void Loop(LoopType loop, bool play) {
    SoundManager* sound = SoundManager::Instance();
    if (!sound) return;
    sound->SetLoopState(loop);
    sound->BackgroundSoundChange(!play);
}

void PlayOnce(const AudioClipInfo& clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(clip);
}

void Show(engine::GameObject* part, bool on) {
    if (part) part->SetActive(on);
}

void Show(engine::Component* part, bool on) {
    if (part) part->SetEnabled(on);
}

void LogStart(const CharacterAttachment& a, float seconds) {
    char text[32];
    // Three seconds print as 3.0; snprintf cuts an overlong number to fit the buffer.
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(seconds));
    engine::Log::Info(std::string("Power-up: ") + a.LogName() + " starts (" + text + " s)");
}

void Log(const CharacterAttachment& a, const std::string& text) {
    engine::Log::Info(std::string("Power-up: ") + a.LogName() + ": " + text);
}

void LogEnd(const CharacterAttachment& a, CharacterAttachment::StopFlag stop) {
    // A flag other than NONE and STOP reads as "quietly".
    const char* how = stop == CharacterAttachment::NONE ? "ran out" : stop == CharacterAttachment::STOP ? "stopped" : "quietly";
    engine::Log::Info(std::string("Power-up: ") + a.LogName() + " ends (" + how + ")");
}

}  // namespace game::worn
