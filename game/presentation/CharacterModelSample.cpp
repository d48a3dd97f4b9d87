/*
 * Builds pared-down character models that show one variant and theme at a time, and re-binds
 * skinned meshes to another skeleton. The template builder copies the bones and the variant list
 * from the full figure into a sample component, so the template must be registered before a sample
 * is requested. A request reuses or instantiates the object kept under the variant name and then
 * switches its custom sets. The bone re-binding shares no state with the factory.
 */
#include "game/presentation/CharacterModelSample.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/presentation/CharacterFigure.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CustomizeControl.h"
#include "game/profile/Utils.h"

namespace game {

CharacterModelSampleFactory* CharacterModelSampleFactory::instance_ = nullptr;

CharacterModelSampleFactory* CharacterModelSampleFactory::Instance() {
    if (!instance_) instance_ = Utils::FindObject<CharacterModelSampleFactory>();
    return instance_;
}

void CharacterModelSampleFactory::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void CharacterModelSampleFactory::RegisterTemplate() {
    if (engine::Templates::Exists(kSampleTemplate)) return;
    engine::Templates::Register(kSampleTemplate, [](engine::Transform* parent) -> engine::GameObject& {
        engine::GameObject& root = CharacterFigure::Build(parent);
        auto& sample = root.AddComponent<CharacterModelSample>();
        if (auto* model = root.GetComponent<CharacterModel>()) {
            sample._boneHead = model->headJoint;
            sample._boneRightHand = model->rightHand;
            sample._boneHelmet = model->BoneHelmet();
        }
        if (auto* variants = root.GetComponent<CharacterCustomization>()) sample.Customs = variants->Customs;
        return root;
    });
}

engine::GameObject* CharacterModelSampleFactory::GetCharacterModelSample(const std::string& variantName, int themeIndex) {
    return BuildCharacter(variantName, themeIndex);
}

engine::GameObject* CharacterModelSampleFactory::BuildCharacter(const std::string& variantName, int themeIndex) {
    // The reference points into the map, so the assignment below also stores the new instance. A
    // failed instantiation leaves a null entry, and the next request for that name tries again.
    engine::GameObject*& object = CMSamples[variantName];
    if (!object || object->destroyed()) object = engine::Templates::Instantiate(characterModelSampleTemplate, nullptr);
    if (!object) return nullptr;
    if (auto* sample = object->GetComponent<CharacterModelSample>())
        for (const CharacterCustomization::CustomControl& c : sample->Customs) {
            if (!c.customSets) continue;
            // An unknown variant name matches nothing, so all the sets present are switched off.
            const bool match = c.name == variantName;
            c.customSets->gameObject().SetActive(match);
            if (match) c.customSets->ChangeSkin(themeIndex);
        }
    return object;
}

void AddChar::ResetBonesForAllchild() {
    for (engine::SkinnedMeshRenderer* r : childSkins)
        if (r) ResetSkinnedMeshBones(*r);
}

// Names are read from the old bones before the list is replaced. The new list keeps size and order
// because skin weights refer to bones by index; a bone without a namesake under parent becomes
// null.
void AddChar::ResetSkinnedMeshBones(engine::SkinnedMeshRenderer& renderer) {
    std::vector<engine::Transform*> bones(renderer.bones.size(), nullptr);
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (renderer.bones[i]) bones[i] = FindNameInChild(renderer.bones[i]->gameObject().name, parent);
    renderer.rootBone = parent ? parent->Find("Bip001 Pelvis") : nullptr;
    // Only a direct child is the root bone: `Find` with a plain name looks at the direct children.
    if (renderer.rootBone && renderer.rootBone->parent() != parent) renderer.rootBone = nullptr;
    renderer.bones = std::move(bones);
}

// Depth-first search that tests the root itself before its children, so among duplicate names the
// first in child order wins.
engine::Transform* AddChar::FindNameInChild(std::string_view name, engine::Transform* root) {
    if (!root) return nullptr;
    if (root->gameObject().name == name) return root;
    for (engine::Transform* c : root->children())
        if (engine::Transform* found = FindNameInChild(name, c)) return found;
    return nullptr;
}

}  // namespace game
