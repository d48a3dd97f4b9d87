#pragma once
#include <memory>
#include <set>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "game/powerups/IPickup.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace game {

/// A letter of the daily word on the track. Every letter pickup shows the next letter the player has not
/// collected yet (none, and invisible, once the word is complete); taking one marks it in the profile,
/// scores like a pickup and, 2 s later, switches every letter pickup to the following missing letter.
class DailyLetterPickup final : public IPickup {
public:
    /// The renderer whose mesh shows the letter.
    engine::MeshRenderer* LetterMesh = nullptr;
    /// One mesh per letter, "A" first.
    std::vector<std::shared_ptr<engine::Mesh>> Letters;

    char32_t Letter() const { return letter_; }
    /// Shows `value`'s mesh (a code below "A" or past the meshes keeps the mesh it had) and, when the
    /// object is active, its visibility follows whether there is a letter.
    void SetLetter(char32_t value);
    bool HasDailyLetter() const { return letter_ != 0; }

    /// Registers with the manager, then follows its track object.
    void Awake() override;
    void OnDestroy() override;
    void OnActivate() override;
    void NotifyPickup(PickupParticles* effects) override;

    /// The 26 letter meshes (bold glyphs raised into blocks), made once.
    static const std::vector<std::shared_ptr<engine::Mesh>>& LetterMeshes();

private:
    engine::Routine PickupRoutine(PickupParticles* effects);
    char32_t letter_ = 0;
};

/// The current letter of the daily word and every letter pickup made so far.
class DailyLetterPickupManager {
public:
    static DailyLetterPickupManager& Instance();
    DailyLetterPickupManager();

    char32_t letter() const { return letter_; }
    void InitializePickup(DailyLetterPickup& pickup);
    /// A pickup that goes away leaves the set (it would otherwise be told of letters after its end).
    void Forget(DailyLetterPickup& pickup);
    /// The profile's next missing letter, shown on every pickup.
    void UpdateLetter();
    void NotifyPickups();

private:
    char32_t letter_ = 0;
    std::set<DailyLetterPickup*> pickups_;
    engine::Connection wordChanged_;
};

}  // namespace game
