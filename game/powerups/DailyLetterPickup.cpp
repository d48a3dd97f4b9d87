/*
 * Shows the next missing letter of the daily word on the letter pickups and handles collecting
 * one. The manager holds the current letter and the set of registered pickups; a pickup registers
 * in Awake and leaves in OnDestroy. Collecting records the letter in the profile, waits, and then
 * has the manager fetch the next letter and pass it to the whole set. A change of the daily word
 * reaches the pickups through the same UpdateLetter call.
 */
#include "game/powerups/DailyLetterPickup.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/PickupParticles.h"
#include "game/powerups/PickupTemplates.h"
#include "game/profile/PlayerInfo.h"
#include "game/run/GameStats.h"

namespace game {


const std::vector<std::shared_ptr<engine::Mesh>>& DailyLetterPickup::LetterMeshes() {
    static const std::vector<std::shared_ptr<engine::Mesh>> kMeshes = [] {
        std::vector<std::shared_ptr<engine::Mesh>> out;
        for (char c = 'A'; c <= 'Z'; ++c) out.push_back(PickupTemplates::TextMesh(std::string(1, c)));
        return out;
    }();
    return kMeshes;
}

void DailyLetterPickup::SetLetter(char32_t value) {
    letter_ = value;
    if (value > 64) {
        // The index counts from "A", code 65: "C" is 67 and gives index 2. The test above keeps
        // the unsigned subtraction from wrapping round for smaller codes, including 0 for no
        // letter.
        const std::size_t index = value - 65;
        if (index < Letters.size() && LetterMesh) LetterMesh->SetMesh(Letters[index]);
    }
    // An inactive pickup only stores its letter here; OnActivate sets the visibility later from
    // the stored value.
    if (gameObject().activeSelf()) SetVisible(letter_ != 0);
}

void DailyLetterPickup::Awake() {
    DailyLetterPickupManager::Instance().InitializePickup(*this);
    IPickup::Awake();
}

void DailyLetterPickup::OnDestroy() {
    // The manager is looked up with a null check, so a pickup destroyed when there is no manager
    // has nothing to leave.
    if (auto* manager = engine::Services::Find<DailyLetterPickupManager>()) manager->Forget(*this);
}

void DailyLetterPickup::OnActivate() {
    SetVisible(letter_ != 0);
    if (pickupCollider) pickupCollider->SetEnabled(true);
    canPickup = true;
}

void DailyLetterPickup::NotifyPickup(PickupParticles* effects) {
    if (!canPickup) return;
    StartRoutine(PickupRoutine(effects), "PickupRoutine");
    IPickup::NotifyPickup(effects);
}

// The pickup is hidden at once, but the new letter waits until after the delay, as SetLetter would
// make this active object visible again. Score and pickup count are added even when there is no
// letter; only the profile entry is skipped.
engine::Routine DailyLetterPickup::PickupRoutine(PickupParticles* effects) {
    SetVisible(false);
    GameStats& stats = GameStats::Instance();
    stats.AddScoreForPickup(PropType::letters);
    PlayerInfo& profile = PlayerInfo::Instance();
    if (letter_ != 0) {
        engine::Log::Info("Pickup: letter " + std::string(1, static_cast<char>(letter_)) + " of the daily word \"" +
                          profile.dailyWord() + "\"");
        profile.PickedupLetter(letter_);
    }
    if (effects) effects->PickedupPowerUp();
    stats.SetLetterPickups(stats.letterPickups() + 1);
    co_await engine::WaitSeconds{2};
    DailyLetterPickupManager::Instance().UpdateLetter();
}

DailyLetterPickupManager& DailyLetterPickupManager::Instance() {
    return engine::Services::Get<DailyLetterPickupManager>();
}

DailyLetterPickupManager::DailyLetterPickupManager() : letter_(PlayerInfo::Instance().GetNewDailyLetter()) {
    wordChanged_ = PlayerInfo::Instance().OnDailyWordUpdated.Add([this] { UpdateLetter(); });
}

void DailyLetterPickupManager::InitializePickup(DailyLetterPickup& pickup) {
    pickups_.insert(&pickup);
    // A pickup made later gets the current letter straight away, without waiting for the next
    // update.
    pickup.SetLetter(letter_);
}

void DailyLetterPickupManager::Forget(DailyLetterPickup& pickup) { pickups_.erase(&pickup); }

void DailyLetterPickupManager::UpdateLetter() {
    letter_ = PlayerInfo::Instance().GetNewDailyLetter();
    NotifyPickups();
}

void DailyLetterPickupManager::NotifyPickups() {
    // The set holds plain pointers, so a destroyed pickup must have been removed through Forget
    // before this loop runs.
    for (DailyLetterPickup* p : pickups_) p->SetLetter(letter_);
}

}  // namespace game
