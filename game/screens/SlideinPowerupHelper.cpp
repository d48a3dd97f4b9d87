/*
 * Brings the start-of-run power-up buttons in, handles the tapped one and sends them away again.
 * ShowPowerups sets the buttons up if needed, slides in those with an amount above zero and arms
 * the timer, the flight event and the end-of-run event that hide them. A tap comes back from a
 * button as an index and must pass the pause and clickable checks before its effect runs. The
 * screen-change subscription, held from OnEnable to OnDisable, hides the buttons for the revive
 * popup.
 */
#include "game/screens/SlideinPowerupHelper.h"

#include "engine/scene/Scene.h"
#include "game/powerups/Flypack.h"
#include "game/profile/PlayerInfo.h"
#include "game/progression/TasksManager.h"
#include "game/run/Game.h"
#include "game/run/GameStats.h"
#include "game/screens/SlideinPowerupButton.h"
#include "game/ui/UIScreenController.h"

namespace game {

SlideinPowerupHelper* SlideinPowerupHelper::instance_ = nullptr;
engine::Event<void()> SlideinPowerupHelper::OnHeadstartActivated;
engine::Event<void()> SlideinPowerupHelper::OnScoreBoostActivated;

SlideinPowerupHelper* SlideinPowerupHelper::Instance() {
    if (!instance_) instance_ = engine::Scene::Current().FindObjectOfType<SlideinPowerupHelper>(true);
    return instance_;
}

void SlideinPowerupHelper::OnEnable() {
    if (UIScreenController* ui = UIScreenController::Instance())
        screenChanged_ = ui->OnChangedScreen.Add([this](const std::string& name) { ScreenDidChange(name); });
}

void SlideinPowerupHelper::OnDisable() { screenChanged_.Reset(); }

void SlideinPowerupHelper::Start() { InitHelper(); }

void SlideinPowerupHelper::OnDestroy() {
    // The handlers hold plain button pointers, so they must not outlive this helper's scene.
    amounts_.Clear();
    // Another helper may be the cached one, and that entry must stay.
    if (instance_ == this) instance_ = nullptr;
}

void SlideinPowerupHelper::InitHelper() {
    // Start, ShowPowerups and HidePowerup can each get here first; without this guard every button
    // would be subscribed to amount changes again.
    if (hasInited_) return;
    hasInited_ = true;
    // Stops at the shorter list, so a button without a type is left uninitialised.
    for (std::size_t i = 0; i < powerupButtons.size() && i < types.size(); ++i) {
        SlideinPowerupButton* b = powerupButtons[i];
        if (!b) continue;
        // With the default values this is (-100, 88 + 130, 0) = (-100, 218, 0), the point the
        // buttons also leave for.
        b->InitSlideinButton(this, static_cast<int>(i), types[i], positionOff + Up(1));
        amounts_.Add(PlayerInfo::Instance().onPowerupAmountChanged.Add([b] { b->UpdateAmount(); }));
    }
}

void SlideinPowerupHelper::ShowPowerups() {
    InitHelper();
    // Places go by index, not by how many buttons show: with the defaults button 1 springs from
    // (-100, 218) to (50, 218) even when button 0 is not owned.
    for (std::size_t i = 0; i < powerupButtons.size() && i < types.size(); ++i)
        if (powerupButtons[i] && PlayerInfo::Instance().GetUpgradeAmount(types[i]) > 0)
            powerupButtons[i]->Show(positionOff + Up(static_cast<float>(i)), positionOn + Up(static_cast<float>(i)));
    // A timer left from an earlier call would cut the new 5 seconds short.
    CancelInvoke("HidePowerups");
    flightEnding_ = Flypack::OnHidTurboHeadstartButtons.Add([this] { HidePowerups(); });
    gameEnded_ = Game::OnGameEnded.Add([this] { HidePowerups(); });
    Invoke("HidePowerups", 5.0f);
}

bool SlideinPowerupHelper::OnMessage(std::string_view operation) {
    if (operation != "HidePowerups") return false;
    HidePowerups();
    return true;
}

void SlideinPowerupHelper::HidePowerups() {
    // An event may hide the buttons before the timer is due.
    CancelInvoke("HidePowerups");
    HidePowerups(false);
}

void SlideinPowerupHelper::HidePowerups(bool instant) {
    gameEnded_.Reset();
    for (std::size_t i = 0; i < powerupButtons.size(); ++i) HidePowerup(instant, static_cast<int>(i));
}

void SlideinPowerupHelper::HidePowerup(bool instant, int index) {
    InitHelper();
    if (index < 0 || static_cast<std::size_t>(index) >= powerupButtons.size() || !powerupButtons[static_cast<std::size_t>(index)])
        return;
    // Every button leaves for the same point.
    powerupButtons[static_cast<std::size_t>(index)]->Hide(instant, positionOff + Up(1));
}

void SlideinPowerupHelper::SlideinPowerupClicked(int index) {
    Game* game = Game::Instance();
    if (game && game->isPaused()) return;
    if (index < 0 || static_cast<std::size_t>(index) >= powerupButtons.size()) return;
    SlideinPowerupButton* button = powerupButtons[static_cast<std::size_t>(index)];
    // Hiding switches the collider off at once, so a second tap during the slide out stops here
    // and spends nothing more.
    if (!button || !button->clickable()) return;
    const PropType type = button->propType;
    if (type == PropType::scorebooster) {
        GameStats::Instance().SetScoreBoosterActivated(true);
        TasksManager::Instance().PlayerDidThis(TaskTarget::ScoreBooster, 1);
        OnScoreBoostActivated.Raise();
        HidePowerup(false, index);
    } else if (type == PropType::headstart2000) {
        HidePowerup(false, index);
        TasksManager::Instance().PlayerDidThis(TaskTarget::Headstart, 1);
        OnHeadstartActivated.Raise();
        if (game) game->Megaheadstart();
    }
    PlayerInfo::Instance().UseUpgrade(type);
}

void SlideinPowerupHelper::ScreenDidChange(const std::string& screenOrPopupName) {
    if (screenOrPopupName == "SaveMePopup") HidePowerups();
}

}  // namespace game
