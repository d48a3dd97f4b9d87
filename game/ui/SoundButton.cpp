/*
 * Keeps the two halves of a sound switch in step with the stored option: a click changes the
 * option first, then shows the matching half.
 */
#include "game/ui/SoundButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIButton.h"
#include "game/profile/Settings.h"

namespace game {

void SoundButton::Start() {
    if (on)
        if (auto* b = on->GetComponentInChildren<engine::UIButton>(true)) clicks_.Add(b->onClick.Add([this] { ClickON(); }));
    if (off)
        if (auto* b = off->GetComponentInChildren<engine::UIButton>(true)) clicks_.Add(b->onClick.Add([this] { ClickOFF(); }));
    SetView(Settings::optionSound());
}

void SoundButton::OnEnable() {
    // With neither half assigned yet there is nothing to show, and `Start` does it later.
    if (on || off) SetView(Settings::optionSound());
}

void SoundButton::SetView(bool isOn) {
    if (on) on->SetActive(isOn);
    if (off) off->SetActive(!isOn);
}

void SoundButton::ClickON() {
    if (Settings::optionSound()) Settings::SetOptionSound(false);
    SetView(false);
}

void SoundButton::ClickOFF() {
    if (!Settings::optionSound()) Settings::SetOptionSound(true);
    SetView(true);
}

}  // namespace game
