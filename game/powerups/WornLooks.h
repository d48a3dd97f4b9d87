#pragma once
// What the worn power-ups share besides their base: the runner's effects and model, their loops and
// one-shot sounds, and their lines in the log.
#include <string>

#include "game/powerups/CharacterAttachment.h"
#include "game/presentation/AudioClipInfo.h"
#include "game/presentation/LoopType.h"

namespace engine {
class GameObject;
class Component;
}  // namespace engine

namespace game {

class CharacterModel;
class CharacterRenderingEffects;

namespace worn {

/// The runner's effects and model (none before the runner is made).
CharacterRenderingEffects* Effects();
CharacterModel* Model();
/// Selects the loop and plays it, or stops it.
void Loop(LoopType loop, bool play);
/// Plays a one-shot sound (nothing without a sound manager or a clip).
void PlayOnce(const AudioClipInfo& clip);
/// Shows or hides a part of the runner's model (an object, or a renderer).
void Show(engine::GameObject* part, bool on);
void Show(engine::Component* part, bool on);

/// "Power-up: shield starts (10.0 s)".
void LogStart(const CharacterAttachment& a, float seconds);
/// "Power-up: mine cart: <text>".
void Log(const CharacterAttachment& a, const std::string& text);
/// "Power-up: shield ends (ran out | stopped | quietly)".
void LogEnd(const CharacterAttachment& a, CharacterAttachment::StopFlag stop);

}  // namespace worn
}  // namespace game
