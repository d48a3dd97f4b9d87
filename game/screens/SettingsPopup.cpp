/*
 * Shows the player's name, best score and country, and lets the player change the name. Showing
 * and hiding both run through one fade routine; hiding leaves the real `Hide` in `FadeComplete`,
 * to run when the fade ends. A new name is cleaned and sent to `TopRunManager`, and the profile
 * takes it over only after the reply confirms it. Replies find the popup through the screen cache,
 * not through a stored pointer.
 */
#include "game/screens/SettingsPopup.h"

#include <algorithm>
#include <optional>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/profile/JsonValue.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/QelmoJson.h"
#include "game/services/TopRunManager.h"
#include "game/services/TopRunReply.h"
#include "game/ui/UIScreenController.h"
#include "game/ui/UISliderInController.h"

namespace game {
namespace {

constexpr float kFadedAlpha = 0.1f;

// Without a slider controller the notice is dropped.
void Notice(const std::string& text) {
    if (UISliderInController* slider = UISliderInController::Instance())
        slider->QueueSlideIn(UISliderInController::SlideIn(UISliderInController::SlideInType::TopRunTip, text));
}

SettingsPopup* CachedPopup() {
    UIScreenController* ui = UIScreenController::Instance();
    return ui ? dynamic_cast<SettingsPopup*>(ui->GetScreenFromCache(SettingsPopup::screenName)) : nullptr;
}

}  // namespace

void SettingsPopup::Init() {
    UIBaseScreen::Init();
    if (!panel) panel = GetComponent<engine::UIPanel>();
    if (panel) panel->SetAlpha(0);
}

void SettingsPopup::OnEnable() {
    if (panel) panel->SetAlpha(kFadedAlpha);
}

void SettingsPopup::OnDisable() {
    if (panel) panel->SetAlpha(kFadedAlpha);
}

void SettingsPopup::Show() {
    UIBaseScreen::Show();
    StopAllRoutines();  // a fade out still running must not hide the popup shown again
    // Left over from an interrupted `Hide`, it would close the popup at the end of this fade in.
    FadeComplete = nullptr;
    StartRoutine(FadeInOut(kFadedAlpha, 1, duation), "FadeInOut");
    const PlayerInfo& profile = PlayerInfo::Instance();
    if (playerNameLbl) playerNameLbl->SetText(profile.topRunData().playerName);
    if (weeklyHighestScoreLbl) weeklyHighestScoreLbl->SetText(std::to_string(profile.highestScore()));
    if (countrySpr) countrySpr->SetSpriteName(profile.topRunData().country + "@2x");
    if (changeNamePanel) changeNamePanel->SetActive(false);
}

void SettingsPopup::Hide() {
    StopAllRoutines();
    // The base `Hide` waits for the end of the fade, so the popup stays visible while it fades.
    FadeComplete = [this] { UIBaseScreen::Hide(); };
    const float a = panel ? panel->alpha() : kFadedAlpha;
    // The time shrinks with the alpha still to lose, so an interrupted fade in goes out at the
    // usual speed. From alpha 0.55 it takes (0.55 - 0.1) / 0.9 = half of `duation`; from 0.1 it
    // takes none.
    StartRoutine(FadeInOut(a, kFadedAlpha, duation * (a - kFadedAlpha) / (1 - kFadedAlpha)), "FadeInOut");
}

// Runs on unscaled time, so the fade also moves while the game's time scale is 0. A duration of 0
// or less jumps to the end alpha in one step. The last alpha is held for a frame before
// `FadeComplete` runs.
engine::Routine SettingsPopup::FadeInOut(float start, float end, float duration) {
    float factor = 0;
    for (;;) {
        if (factor >= 1) break;
        factor = duration > 0 ? factor + engine::Time::unscaledDeltaTime() / duration : 1;
        if (panel) panel->SetAlpha(start + (end - start) * std::min(factor, 1.0f));
        co_await engine::WaitNextFrame{};
    }
    if (FadeComplete) {
        // Moved out and cleared before the call, so the callback runs once and may set a new
        // `FadeComplete` without it being wiped afterwards.
        std::function<void()> done = std::move(FadeComplete);
        FadeComplete = nullptr;
        done();
    }
}

void SettingsPopup::OnChangeNameClick() {
    if (changeNamePanel) changeNamePanel->SetActive(true);
    if (inputField) inputField->SetValue(PlayerInfo::Instance().topRunData().playerName);
}

void SettingsPopup::OnChangeNameCloseClick() {
    if (changeNamePanel) changeNamePanel->SetActive(false);
}

void SettingsPopup::SubmitNameClick() {
    if (changeNamePanel) changeNamePanel->SetActive(false);
    // Kept in a member because the listener needs the name when the reply arrives. A name that is
    // empty after cleaning sends nothing.
    inputName = TopRunReply::CleanNickname(inputField ? inputField->value() : std::string());
    if (inputName.empty()) return;
    // Captures no `this`: the popup is looked up when the reply comes, and without one in the
    // cache the reply is ignored.
    TopRunManager::Instance().UpdateUserName(inputName, [](const std::string& reply) {
        if (SettingsPopup* popup = CachedPopup()) popup->SubmitNameClickListener(reply);
    });
}

// An empty reply counts as a network failure. A reply that is not a status reply, or has no
// "status", ends without a notice; one that does not parse to a filled object gives the data
// error.
void SettingsPopup::SubmitNameClickListener(const std::string& reply) {
    if (reply.empty()) {
        Notice("Net Error.");
        return;
    }
    if (!TopRunReply::IsStatusReply(reply)) return;
    const std::optional<JsonValue> parsed = QelmoJson::Deserialize(reply);
    if (!parsed || !parsed->IsObject() || parsed->AsObject().empty()) {
        Notice("Return Data Error.");
        return;
    }
    const JsonValue* status = parsed->Find("status");
    if (!status) return;
    // Only the integer 1 confirms the change; a "1" sent as text does not. Otherwise profile and
    // label keep the old name.
    if (status->IsInt() && status->AsInt() == 1 && !inputName.empty()) {
        PlayerInfo& profile = PlayerInfo::Instance();
        profile.topRunData().playerName = inputName;
        if (playerNameLbl) playerNameLbl->SetText(inputName);
        profile.TopRunDataHasChanged();
    }
    // Shown whether the name was accepted or refused. The text comes from the server, so it is
    // cleaned and limited in length before display.
    const JsonValue* msg = parsed->Find("msg");
    Notice(msg && msg->IsString() ? TopRunReply::CleanText(msg->AsString(), TopRunReply::kMaxMessageLength)
                                  : std::string());
}

}  // namespace game
