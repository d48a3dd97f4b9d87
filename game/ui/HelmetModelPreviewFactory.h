#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/powerups/Helmet.h"
#include "game/progression/Helmets.h"

namespace engine {
class Animation;
class AnimationClip;
class AnimationState;
class GameObject;
class Material;
class RenderComponent;
}  // namespace engine

namespace game {

class CharacterModel;
class GliderAnimation;

/// Dresses the menus' 3D character with a hoverboard (its theme parts, its clips or its ability's
/// signature move, the teleport's vanishing act) and makes the hoverboard shop's carousel boards.
class HelmetModelPreviewFactory final : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AnimationClip>;

    /// One board's menu setup, keyed by the catalogue's model name.
    struct HelmetModelMenuData {
        std::string name;
        engine::Vec3 eulerAngles{0.0f};
        float menuYPos = 0;
        Clip hangtimeClip, runClip;
        std::string helmetTemplate;
        std::string helmetTemplateInScroll;
    };

    std::vector<HelmetModelMenuData> helmets;
    Clip jumperSignature, speederSignature, doublejumperSignature, lowriderSignature;
    Clip lowriderRunIdle;
    Clip teleporterSignature, gliderSignature, vanitySignature;
    engine::Event<void()> OnOpenGlider;
    engine::Event<void()> OnCloseGlider;
    engine::Event<void()> OnSpeederStart;
    engine::Event<void()> OnSpeederEnd;
    std::string telehelmWarpTemplate;
    std::shared_ptr<engine::Material> telehelmFXMaterial;

    CharacterModel* characterModel = nullptr;
    std::vector<std::shared_ptr<engine::Material>> currentCustomHelmetModelMaterials;
    std::vector<engine::RenderComponent*> currentCustomHelmetModels;
    engine::RenderComponent* currentHelmet = nullptr;
    std::shared_ptr<engine::Material> currentHelmetMaterial;
    std::string currentIdleClip;
    std::shared_ptr<engine::Material> currentModelMaterial;
    GliderAnimation* gliderAnimation = nullptr;
    engine::Vec3 intialScale{-1, -1, -1};
    std::map<std::string, HelmetModelMenuData> name2setup;
    engine::Transform* root = nullptr;
    engine::AnimationState* telehelmAnimation = nullptr;
    engine::GameObject* telehelmWarp = nullptr;
    bool teleportFxActive = false;

    /// The scene's factory, found once; none without one.
    static HelmetModelPreviewFactory* Instance();

    void Awake() override;
    void OnDestroy() override;

    void ChangeHelmet(Helmets::HelmType type, engine::GameObject* boardRoot, engine::Animation* animation,
                      bool updateAnimation, Helmet::HelmAbility ability);
    void PlaySignatureMove(Helmet::HelmAbility ability, engine::Animation* animation, bool useLowrider);
    /// A carousel board for the type (with its active theme parts); none without a setup.
    engine::GameObject* GetHelmetModelForScroll(const std::string& modelName, Helmets::HelmType type);
    engine::Quat GetHelmetDefaultRotation(const std::string& modelName) const;
    void AddCustomModel(const std::string& modelTemplate, engine::Transform& parent);
    void TelehelmStart(float duration);
    void TelehelmEnd(float duration);
    void OpenGlider() { OnOpenGlider.Raise(); }
    void CloseGlider() { OnCloseGlider.Raise(); }
    void ResetCharacter();
    engine::Routine SpeederEvents(float wait);
    void HandleOnNavigateToScreen(const std::string&) {}
    void HandleOnPopupShown() {}
    void ResetAnimator() {}

    /// Fills the setups (one per board: by the catalogue's model name, and by the type's own name) and
    /// the signature clips.
    void SetUpDefaults();

private:
    void Rebuild();
    static HelmetModelPreviewFactory* instance_;
    engine::Connection navigate_, popupShown_;
};

/// Forwards the events of the menu model's clips (teleport, glider wings) to the factory.
class HelmetPreviewEvents final : public engine::Component {
public:
    HelmetModelPreviewFactory* factory = nullptr;
    bool OnMessage(std::string_view operation) override;
};

}  // namespace game
