#include "game/run/Character.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/profile/Utils.h"
#include "game/run/Game.h"

namespace game {

Character* Character::instance = nullptr;

Character* Character::Instance() {
    if (!instance) instance = Utils::FindObject<Character>();
    return instance;
}

void Character::Awake() { instance = this; }

void Character::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Character::Initialize() {}

void Character::Restart() {
    z = 0;
    trackIndex = 1;
    trackMovement = 0;
    verticalSpeed = 0;
    inAirJump = IsJumping = IsFalling = IsStumbling = false;
    DoTurnLeftNextSegment = DoTurnRightNextSegment = false;
    IsGrounded.SetValue(true);
}

void Character::ApplyGravity() {}

void Character::MoveForwardMixture() {
    Game* game = Game::Instance();
    if (!game) return;
    z += game->currentSpeed * engine::Time::deltaTime();
    engine::Vec3 p = transform().position();
    p.z = z;
    transform().SetPosition(p);
}

void Character::CheckInAirJump() {}
void Character::MoveWithGravity() {}
void Character::Jump() { OnJump.Raise(); }
void Character::Roll() { OnRoll.Raise(); }
void Character::ChangeTrack(int, float) {}
void Character::NotLean() {}
void Character::doTurnLeft() {}
void Character::doTurnRight() {}

bool Character::ControllerGrounded() const { return true; }

void Character::MoveController(const engine::Vec3& d) {
    if (d.y < 0 && transform().position().y + d.y < 0) {
        // Without a movement capsule the ground is the plane y = 0.
        engine::Vec3 p = transform().position();
        p.y = 0;
        transform().SetPosition(p);
        return;
    }
    transform().Translate(d, true);
}

void Character::SetColliderEnabled(bool) {}
void Character::SetBackToCheckPoint(float) {}
bool Character::IsInTramcar() const { return false; }
void Character::Slope(float) {}
std::optional<std::string> Character::GroundTagBelow() const { return std::nullopt; }

}  // namespace game
