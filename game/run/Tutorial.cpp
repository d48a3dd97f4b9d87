/*
 * Reacts to the runner leaving a trigger volume: each scene flag adds one effect, several can
 * apply to the same exit, and the component then disables itself. Ending the tutorial changes both
 * the track and the profile, and the profile's flag is what Update watches to switch the component
 * off. The arrow hint runs on as a routine of its own.
 */
#include "game/run/Tutorial.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "game/powerups/Helmet.h"
#include "game/profile/PlayerInfo.h"
#include "game/profile/myTween.h"
#include "game/run/Character.h"
#include "game/run/FollowMath.h"
#include "game/run/Game.h"
#include "game/screens/IngameScreen.h"
#include "game/track/Track.h"
#include "game/ui/UISliderInController.h"

namespace game {

engine::GameObject* Tutorial::Mesh() {
    // A failed search is not remembered, so the next call tries again.
    if (!_mesh)
        if (engine::Camera* camera = engine::Camera::main())
            if (engine::Transform* arrow = camera->transform().Find("Arrow")) _mesh = &arrow->gameObject();
    return _mesh;
}

void Tutorial::Start() {
    game = Game::Instance();
    helmet = Helmet::Instance();
    if (game && !hasInited) {
        character = game->character;
        track = game->track;
        hasInited = true;
    }
}

void Tutorial::Update() {
    if (PlayerInfo::Instance().tutorialCompleted()) SetEnabled(false);
}

void Tutorial::OnTriggerExit(engine::Collider& other) {
    // The runner is recognised by its object name; exits are ignored while its stopColliding is
    // set.
    if ((character && character->stopColliding) || other.gameObject().name != "Character") return;
    if (displayText) {
        const std::string& prompt = !keysText.empty() && engine::Input::keyboardInUse() ? keysText : text;
        engine::Log::Info("Tutorial: " + prompt);
        if (UISliderInController* slides = UISliderInController::Instance()) slides->ShowMessageNow(prompt);
    }
    if (displayMesh) {
        StartRoutine(ShowMesh(), "ShowMesh");
        if (IngameScreen::instance) IngameScreen::instance->CloseLeanTipNow();
    }
    if (isSkill) {
        if (IngameScreen* hud = IngameScreen::instance) {
            hud->SkillTime = tutorialSkillTime;
            hud->collectionCoins = PlayerInfo::Instance().GetPowerupDuration(PropType::ChargeEnergy);
        }
        EndTutorial();
    }
    if (isGravity && IngameScreen::instance) IngameScreen::instance->ShowLeanTip();
    // Applied on every accepted exit, so a trigger that leaves allowHelmet false forbids the
    // board.
    if (helmet) helmet->isAllowed = allowHelmet;
    if (endTutorial) EndTutorial();
    SetEnabled(false);
}

void Tutorial::EndTutorial() {
    if (track) {
        track->SetIsRunningOnTutorialTrack(false);
        track->tutorial = false;
    }
    PlayerInfo& profile = PlayerInfo::Instance();
    // A trigger with both isSkill and endTutorial set gets here twice; the check keeps the second
    // pass from logging again.
    if (!profile.tutorialCompleted()) engine::Log::Info("Tutorial completed");
    profile.SetTutorialCompleted(true);
}

engine::Routine Tutorial::ShowMesh() {
    engine::GameObject* arrow = Mesh();
    if (!arrow) co_return;
    engine::Transform& t = arrow->transform();
    // The right-hand factor acts first: the arrow is turned half round about y, then by meshDir
    // about z.
    t.SetLocalRotation(glm::angleAxis(glm::radians(meshDir), engine::Vec3(0, 0, 1)) *
                       glm::angleAxis(glm::radians(180.0f), engine::Vec3(0, 1, 0)));
    arrow->SetActive(true);
    auto* renderer = arrow->GetComponent<engine::MeshRenderer>();
    const engine::Vec3 p(0, 0, 20);
    co_await myTween::To(time, [this, &t, renderer, p](float progress) {
        const engine::Vec3 up = t.up();
        // Slides along the arrow's up direction through a point 20 ahead of the camera. With up =
        // (0, 1, 0) it goes from (0, -5, 20) to (0, 5, 20).
        t.SetLocalPosition(FollowMath::Lerp(p - 5.0f * up, p + 5.0f * up, progress));
        if (renderer && renderer->material())
            renderer->material()->SetTextureOffset("_MainTex", engine::Vec2(0, -0.035f * progress));
        // Comes last to override the position just set. Outside a run the arrow is moved far away
        // instead of switched off, so the next step can bring it back if the run goes on.
        if (!(game && game->IsInGame.Value())) t.SetLocalPosition({1000, 1000, 0});
    });
    arrow->SetActive(false);
}

}  // namespace game
