#pragma once
// A lighter character model that only offers the bones and the variant switch, a factory that keeps one
// per variant name, and a tool that re-binds skinned meshes to a skeleton by bone name.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/presentation/CharacterCustomization.h"
#include "game/presentation/ICharacterModel.h"

namespace engine {
class GameObject;
class SkinnedMeshRenderer;
class Transform;
}  // namespace engine

namespace game {

class CharacterModelSample final : public engine::Component, public ICharacterModel {
public:
    engine::Transform* _boneHead = nullptr;
    engine::Transform* _boneRightHand = nullptr;
    engine::Transform* _boneHelmet = nullptr;
    std::vector<CharacterCustomization::CustomControl> Customs;
    bool isGirl = false;

    engine::Transform* BoneHead() const override { return _boneHead; }
    engine::Transform* BoneHelmet() const override { return _boneHelmet; }
    engine::Transform* BoneRightHand() const override { return _boneRightHand; }
    bool GetIsGirl() const override { return isGirl; }
    void SetIsGirl(bool girl) override { isGirl = girl; }
};

class CharacterModelSampleFactory final : public engine::Component {
public:
    static constexpr std::string_view kSampleTemplate = "Characters/CharacterModelSample";

    std::string characterModelSampleTemplate{kSampleTemplate};
    std::map<std::string, engine::GameObject*> CMSamples;

    /// The scene's factory, found once.
    static CharacterModelSampleFactory* Instance();
    void OnDestroy() override;
    /// The one sample of that variant name, showing that theme.
    engine::GameObject* GetCharacterModelSample(const std::string& variantName, int themeIndex);
    engine::GameObject* BuildCharacter(const std::string& variantName, int themeIndex);
    /// Registers the sample template (the character model with a sample component; idempotent).
    static void RegisterTemplate();

private:
    static CharacterModelSampleFactory* instance_;
};

class AddChar final : public engine::Component {
public:
    std::vector<engine::SkinnedMeshRenderer*> childSkins;
    engine::Transform* parent = nullptr;

    void ResetBonesForAllchild();
    void ResetSkinnedMeshBones(engine::SkinnedMeshRenderer& renderer);
    static engine::Transform* FindNameInChild(std::string_view name, engine::Transform* root);
};

}  // namespace game
