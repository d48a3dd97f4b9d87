// The HUD's double skill: the meter that coins charge, the double tap that fires the chosen skill, its
// end and the blinking of its last seconds.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "game/powerups/CharacterAttachmentCollection.h"
#include "game/powerups/DoubleSkill.h"
#include "game/powerups/Helmet.h"
#include "game/powerups/Shield.h"
#include "game/powerups/Sprint.h"
#include "game/presentation/PaticlesHelper.h"
#include "game/presentation/SoundManager.h"
#include "game/profile/PlayerInfo.h"
#include "game/run/Game.h"
#include "game/run/GameStats.h"
#include "game/run/Running.h"
#include "game/screens/IngameScreen.h"

namespace game {

// Coins collected in the run are measured against a threshold taken from the ChargeEnergy upgrade,
// and reaching it arms the skill once. A quick second touch then fires the skill the game
// currently has selected, which spends the charge and starts a timed end. The flags canUserSkill,
// inSkillTime and canPlaySound_ carry that cycle between the methods. SkillTime holds the running
// skill's length: it sets both the wait before the end and the moment blinking starts, and each
// way of ending restores it from skillTime_.
float IngameScreen::ChargeThreshold() { return PlayerInfo::Instance().GetPowerupDuration(PropType::ChargeEnergy); }

// When the skill type has no sprite, the error is logged and the icon keeps whatever it showed
// before.
void IngameScreen::SetSkillIcon() {
    const Game* game = Game::Instance();
    if (!game || !SkillIcon) return;
    const std::string_view sprite = DoubleSkill::IconSprite(game->CurrentSkillType);
    if (sprite.empty()) {
        engine::Log::Error("no skill", &gameObject());
        return;
    }
    SkillIcon->SetSpriteName(std::string(sprite));
}

void IngameScreen::UpdateSkill() {
    const float threshold = ChargeThreshold();
    if (threshold <= 0) {
        // Without a charge size every coin count would read as full: the skill stays out of reach.
        if (!thresholdWarned_) engine::Log::Warning("IngameScreen: no charge size for the double skill; it never charges");
        thresholdWarned_ = true;
        if (PowerCenter) PowerCenter->SetFillAmount(0);
        return;
    }
    if (PowerCenter) PowerCenter->SetFillAmount(std::min(1.0f, collectionCoins / threshold));
    // canPlaySound_ is a latch: the effect, animation and sound start once per charge, although
    // the meter stays full on later calls. FireSkill opens it again.
    if (collectionCoins < threshold || !canPlaySound_) return;
    canUserSkill = true;
    if (SkillEffect) {
        SkillEffect->gameObject().SetActive(true);
        SkillEffect->Play();
    }
    if (EffectAnimation) EffectAnimation->Play();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayAudioClip(CanUserSkillSound);
    canPlaySound_ = false;
}

// Only the moment the first finger lands counts. Real time is used, so the gap does not depend on
// the game's time scale.
void IngameScreen::HandleDoubleTap() {
    if (engine::Input::touchCount() == 0 || engine::Input::GetTouch(0).phase != engine::TouchPhase::Began) return;
    t2_ = engine::Time::realtimeSinceStartup();
    // Taps at 10.0 and 10.2 fire (0.2 s apart); taps at 10.0 and 10.4 do not, but another at 10.6
    // would, because each tap becomes the reference for the next.
    if (t2_ - t1_ < 0.3f && canUserSkill && isClick) FireSkill();
    t1_ = t2_;
}

// Without a game no effect is applied, yet the charge is still spent and the end still scheduled.
void IngameScreen::FireSkill() {
    Game* game = Game::Instance();
    if (game) {
        switch (game->CurrentSkillType) {
            case DoubleSkillType::Sprint:
                if (game->GetSprint()) game->ChangeState(game->GetSprint());
                break;
            case DoubleSkillType::Shield:
                if (game->Attachment()) game->Attachment()->Add(*Shield::Instance());
                // The shield has its own length, and it must be set before the end routine below
                // is started, since that routine waits for SkillTime.
                SkillTime = ShieldSkillTime;
                break;
            case DoubleSkillType::GetGold: {
                PlayerInfo& p = PlayerInfo::Instance();
                p.AddCoins(50);
                break;
            }
            case DoubleSkillType::AddScore: {
                GameStats& s = GameStats::Instance();
                // A multiplier of 3 adds 1500 points.
                s.SetScore(s.score() + PlayerInfo::Instance().scoreMultiplier() * 500);
                break;
            }
            case DoubleSkillType::AddGems: {
                PlayerInfo& p = PlayerInfo::Instance();
                p.AddKeys(1);
                break;
            }
        }
    }
    // One skill at a time: an end still waiting belongs to an earlier skill and must not end this one.
    StopRoutine("EndDoubleSkill");
    if (game) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", SkillTime);
        DoubleSkill::Log(game->CurrentSkillType, std::string("fires (") + seconds + " s)");
    }
    StartRoutine(EndDoubleSkill(), "EndDoubleSkill");
    // Coins go to zero together with reopening the latch; with the coins left in place, the next
    // UpdateSkill would arm the skill again at once.
    canUserSkill = false;
    inSkillTime = true;
    collectionCoins = 0;
    canPlaySound_ = true;
}

void IngameScreen::StopSkillEffect() {
    if (SkillEffect) {
        SkillEffect->Stop();
        SkillEffect->gameObject().SetActive(false);
    }
    if (EffectAnimation) EffectAnimation->Stop();
}

engine::Routine IngameScreen::EndDoubleSkill() {
    co_await engine::WaitSeconds{SkillTime};
    const Game* game = Game::Instance();
    // The type is read after the wait. Only a sprint has listeners to tell; the other types need
    // just the cleanup below.
    if (game && game->CurrentSkillType == DoubleSkillType::Sprint && game->GetSprint()) game->GetSprint()->OnSprintEnd.Raise();
    if (game) DoubleSkill::Log(game->CurrentSkillType, "ends");
    StopSkillEffect();
    inSkillTime = false;
    SkillTime = skillTime_;
}

// Does the same cleanup as EndDoubleSkill, but without the wait and without raising the sprint's
// end event.
void IngameScreen::EndDoubleShield() {
    // The waiting end is this skill's; left running, it would end whatever skill fires next.
    StopRoutine("EndDoubleSkill");
    if (const Game* game = Game::Instance(); game && inSkillTime)
        DoubleSkill::Log(game->CurrentSkillType, "ends at once");
    StopSkillEffect();
    inSkillTime = false;
    SkillTime = skillTime_;
}

void IngameScreen::UpdateTwinkle() {
    if (!inSkillTime) {
        if (TwinkleObj1) TwinkleObj1->SetActive(true);
        if (TwinkleObj2) TwinkleObj2->SetActive(true);
        shake_ = 0;
        return;
    }
    shake_ += engine::Time::deltaTime();
    // Blinking covers the last three seconds: with a SkillTime of 10 it starts once shake_ passes
    // 7.
    if (shake_ <= SkillTime - 3) return;
    // Each half second is 0.15 s hidden, then 0.35 s shown: 7.1 leaves 0.1 and hides, 7.3 leaves
    // 0.3 and shows.
    const bool on = std::fmod(shake_, 0.5f) > 0.15f;
    if (TwinkleObj1) TwinkleObj1->SetActive(on);
    if (TwinkleObj2) TwinkleObj2->SetActive(on);
}

// Puts the helmet on only while the character is in the Running state, at least one is owned and
// none is worn already.
void IngameScreen::ThemeBtnClick() {
    Game* game = Game::Instance();
    if (!game || !game->GetCharacterState() || !dynamic_cast<Running*>(game->GetCharacterState())) return;
    if (PlayerInfo::Instance().GetUpgradeAmount(PropType::helmet) <= 0) return;
    CharacterAttachmentCollection* worn = game->Attachment();
    Helmet* board = Helmet::Instance();
    if (!worn || !board || worn->IsActive(*board)) return;
    worn->Add(*board);
}

}  // namespace game
