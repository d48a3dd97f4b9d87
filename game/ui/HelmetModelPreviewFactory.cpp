/*
 * Keeps a table of board setups under their model names and uses it in two ways: ChangeHelmet puts
 * a board with its theme parts on the menu character and starts its clips, and
 * GetHelmetModelForScroll builds a free-standing board. The table has to be filled first, which
 * SetUpDefaults does. The teleport runs on clip events: HelmetPreviewEvents passes them to
 * TelehelmStart and TelehelmEnd, and ResetCharacter undoes the effect. These steps share
 * characterModel, currentHelmet, the saved materials and intialScale, so ChangeHelmet has to come
 * before them.
 */
#include "game/ui/HelmetModelPreviewFactory.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/render/RenderComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "game/powerups/GliderAnimation.h"
#include "game/powerups/HelmetManager.h"
#include "game/powerups/RideLooks.h"
#include "game/presentation/CharacterClips.h"
#include "game/presentation/CharacterModel.h"
#include "game/profile/Layers.h"
#include "game/profile/Utility.h"
#include "game/profile/Utils.h"
#include "game/profile/myTween.h"
#include "game/ui/UIScreenController.h"

namespace game {

HelmetModelPreviewFactory* HelmetModelPreviewFactory::instance_ = nullptr;

namespace {

// Takes the catalogue's model name, or the type's own name when the catalogue has no entry or an
// empty name. The result is the key into name2setup.
std::string ModelNameOf(Helmets::HelmType type) {
    for (const auto& [t, helm] : Helmets::helmData)
        if (t == type && !helm.helmModelName.empty()) return helm.helmModelName;
    return std::string(EnumName(type));
}

// Clips are told apart by name: a null clip, or one whose name the player already holds, changes
// nothing.
void AddClipOnce(engine::Animation& animation, const std::shared_ptr<engine::AnimationClip>& clip) {
    if (clip && !animation.GetClip(clip->name)) animation.AddClip(clip, clip->name);
}

engine::RenderComponent* FirstRenderer(engine::GameObject& o) { return o.GetComponentInChildren<engine::RenderComponent>(true); }

}  // namespace

HelmetModelPreviewFactory* HelmetModelPreviewFactory::Instance() {
    // A search that finds nothing is not remembered, so the next call looks again.
    if (!instance_) instance_ = Utils::FindObject<HelmetModelPreviewFactory>();
    return instance_;
}

void HelmetModelPreviewFactory::Awake() {
    // The first factory to wake keeps the slot; a later one does not replace it.
    if (!instance_) instance_ = this;
    navigate_ = UIScreenController::OnNavigateToScreen.Add([this](const std::string& n) { HandleOnNavigateToScreen(n); });
    if (UIScreenController* ui = UIScreenController::Instance())
        popupShown_ = ui->OnPopupShown.Add([this] { HandleOnPopupShown(); });
    Rebuild();
}

void HelmetModelPreviewFactory::OnDestroy() {
    // Another factory may hold the slot, and its registration must survive this one's end.
    if (instance_ == this) instance_ = nullptr;
}

// Has to run after each change to helmets, since the lookups read the map's copies and not the
// list. When two entries share a name, the later one wins.
void HelmetModelPreviewFactory::Rebuild() {
    name2setup.clear();
    for (const HelmetModelMenuData& h : helmets) name2setup[h.name] = h;
}

void HelmetModelPreviewFactory::SetUpDefaults() {
    rides::RegisterTemplates();
    helmets.clear();
    // Starts at 1, so the type numbered 0 gets no setup; gliderhelm itself is included.
    for (int i = 1; i <= static_cast<int>(Helmets::HelmType::gliderhelm); ++i) {
        const auto type = static_cast<Helmets::HelmType>(i);
        HelmetModelMenuData d;
        // Upright in the carousel, the deck towards the player and the nose up, a little askew.
        d.eulerAngles = {70, 180, 12};
        d.hangtimeClip = CharacterClips::Get("h_hangtime");
        d.runClip = CharacterClips::Get("h_run");
        d.helmetTemplate = rides::BoardTemplate(type);
        d.name = std::string(EnumName(type));
        helmets.push_back(d);
        const std::string catalogueName = ModelNameOf(type);
        // A board whose catalogue name differs from its type name is listed twice with the same
        // setup, so either name finds it. With equal names one entry is enough.
        if (catalogueName != d.name) {
            d.name = catalogueName;
            helmets.push_back(d);
        }
    }
    jumperSignature = CharacterClips::Get("hs_jumper");
    speederSignature = CharacterClips::Get("hs_speeder");
    doublejumperSignature = CharacterClips::Get("hs_doublejump");
    lowriderSignature = CharacterClips::Get("hs_lowrider");
    lowriderRunIdle = CharacterClips::Get("hs_lowrider_idle");
    teleporterSignature = CharacterClips::Get("hs_teleport");
    gliderSignature = CharacterClips::Get("hs_glider");
    vanitySignature = CharacterClips::Get("hs_vanity");
    // Awake may already have built the map from an empty list, so it is built again here.
    Rebuild();
}

// Works in stages, each of which can end the call: find the model and setup, swap the board, add
// theme parts and event hooks, then start the clips. With updateAnimation false the board changes
// while the clips are left alone.
void HelmetModelPreviewFactory::ChangeHelmet(Helmets::HelmType type, engine::GameObject* boardRoot,
                                             engine::Animation* animation, bool updateAnimation,
                                             Helmet::HelmAbility ability) {
    const std::string modelName = ModelNameOf(type);
    // The clip player sits on the model's root, next to its model component.
    characterModel = animation ? animation->gameObject().GetComponentInParent<CharacterModel>() : nullptr;
    // The value (-1, -1, -1) means "not taken yet". The scale is read once, because the teleport
    // later squeezes the model down to zero, and reading it then would make that the size to
    // return to.
    if (characterModel && intialScale == engine::Vec3(-1, -1, -1)) intialScale = characterModel->transform().localScale();
    const auto found = name2setup.find(modelName);
    if (found == name2setup.end()) {
        engine::Log::Error("could not find sample character model for '" + modelName + "'.");
        return;
    }
    const HelmetModelMenuData& setup = found->second;
    if (!characterModel || !boardRoot) return;
    engine::GameObject* board = characterModel->SetNewHelmet(*boardRoot, setup.helmetTemplate, boardRoot->name);
    if (!board) return;
    // The teleport swaps this renderer's material and hides it, so it must follow the new board.
    currentHelmet = FirstRenderer(*board);

    const std::vector<Helmet::CustomSet>* sets = Helmet::Instance()->GetCustomSets(type);
    const HelmetManager& shown = HelmetManager::Instance();
    // Entry 0 of the sets is the base look, and slots 0 and 1 stand for entries 1 and 2. With two
    // entries, slot 0 passes the size check (2 > 1) and slot 1 does not (2 > 2).
    auto displayed = [&](int slot) {
        return sets && shown.ShouldCustomSetBeDisplayed(slot) && sets->size() > static_cast<std::size_t>(slot + 1);
    };
    if (sets && !sets->empty()) {
        // The base part stays unless a displayed set brings its own model instead of using the
        // default one. With no set displayed it therefore stays.
        bool keepBase = true;
        for (int slot = 0; slot < 2; ++slot)
            if (displayed(slot) && !(*sets)[static_cast<std::size_t>(slot + 1)].useDefaultmodel) keepBase = false;
        if (keepBase) characterModel->AddModuleHelmetModel((*sets)[0].modelPrefab, true, board->transform());
        for (int slot = 0; slot < 2; ++slot) {
            if (!displayed(slot)) continue;
            const Helmet::CustomSet& set = (*sets)[static_cast<std::size_t>(slot + 1)];
            characterModel->AddModuleHelmetModel(set.modelPrefab, true, board->transform());
            if (!set.VanityMenuFxPrefab.empty()) characterModel->AddModuleHelmetMenuFX(set.VanityMenuFxPrefab, board->transform());
        }
    }
    gliderAnimation = board->GetComponentInChildren<GliderAnimation>(true);
    if (gliderAnimation) gliderAnimation->AddEvents(this);
    // The model outlives a board change, so the forwarder is added once; a second one would be a
    // second receiver for the same clip events.
    if (!characterModel->gameObject().GetComponent<HelmetPreviewEvents>())
        characterModel->gameObject().AddComponent<HelmetPreviewEvents>().factory = this;
    if (!updateAnimation || !animation) return;

    bool useLowrider = false;
    if (sets && !sets->empty()) {
        // One Lowrider among the base entry and the displayed sets is enough to choose the low
        // idle.
        useLowrider = (*sets)[0].ability == Helmet::HelmAbility::Lowrider;
        for (int slot = 0; slot < 2; ++slot)
            if (displayed(slot) && (*sets)[static_cast<std::size_t>(slot + 1)].ability == Helmet::HelmAbility::Lowrider)
                useLowrider = true;
    }
    // A signature move replaces the hang-time start. This path leaves currentIdleClip as it was,
    // so the move can be followed by the idle that an earlier call stored.
    if (ability != Helmet::HelmAbility::None) {
        PlaySignatureMove(ability, animation, useLowrider);
        return;
    }
    if (setup.hangtimeClip) {
        AddClipOnce(*animation, setup.hangtimeClip);
        // Once lets the hang-time clip come to an end, so that the idle queued behind it gets its
        // turn.
        if (engine::AnimationState* s = animation->GetState(setup.hangtimeClip->name)) s->wrapMode = engine::WrapMode::Once;
        animation->Play(setup.hangtimeClip->name);
    }
    const Clip& idle = useLowrider ? lowriderRunIdle : setup.runClip;
    if (idle) {
        AddClipOnce(*animation, idle);
        // Remembered so that PlaySignatureMove can return to the same idle after its move.
        currentIdleClip = idle->name;
        animation->CrossFadeQueued(idle->name, 0.2f);
    }
}

// Picks the ability's clip, blends it in and queues an idle behind it. An ability without a clip
// still gets the idle queued.
void HelmetModelPreviewFactory::PlaySignatureMove(Helmet::HelmAbility ability, engine::Animation* animation, bool useLowrider) {
    // A teleport still under way has left the character squeezed, hidden or in the effect's
    // material; it is restored before the next move begins.
    if (teleportFxActive) ResetCharacter();
    if (!animation) return;
    using A = Helmet::HelmAbility;
    Clip clip;
    switch (ability) {
        case A::Jumper: clip = jumperSignature; break;
        case A::Lowrider: clip = lowriderSignature; break;
        case A::DoubleJump: clip = doublejumperSignature; break;
        case A::Glider: clip = gliderSignature; break;
        case A::Teleport:
            clip = teleporterSignature;
            // TelehelmEnd places the warp at the hip, so the hip is noted when the teleport is
            // chosen.
            root = characterModel ? characterModel->hip : nullptr;
            break;
        case A::Vanity: clip = vanitySignature; break;
        case A::HighSpeed:
        case A::Speed:
            clip = speederSignature;
            // The start and end events span the clip's length; without a clip neither is raised.
            if (clip) StartRoutine(SpeederEvents(clip->length()));
            break;
        default: break;
    }
    if (clip) {
        AddClipOnce(*animation, clip);
        // Blending needs a clip to blend from, so an idle player starts the move directly.
        if (animation->isPlaying())
            animation->CrossFade(clip->name, 0.2f);
        else
            animation->Play(clip->name);
    }
    if (useLowrider && lowriderRunIdle) {
        AddClipOnce(*animation, lowriderRunIdle);
        animation->CrossFadeQueued(lowriderRunIdle->name, 0.2f);
    } else if (!currentIdleClip.empty()) {
        animation->CrossFadeQueued(currentIdleClip, 0.2f);
    }
}

// Builds a plain wrapper object with the board beneath it. The tilt and height go onto the board,
// which leaves the wrapper's own transform free for the caller.
engine::GameObject* HelmetModelPreviewFactory::GetHelmetModelForScroll(const std::string& modelName, Helmets::HelmType type) {
    const auto found = name2setup.find(modelName);
    // Checked before the wrapper is created, so an unknown name leaves no empty object in the
    // scene.
    if (found == name2setup.end()) return nullptr;
    const HelmetModelMenuData& setup = found->second;
    engine::GameObject& wrapper = gameObject().scene().CreateObject("Helmet: " + modelName);
    engine::GameObject* board = engine::Templates::Instantiate(
        setup.helmetTemplateInScroll.empty() ? setup.helmetTemplate : setup.helmetTemplateInScroll, &wrapper.transform());
    if (!board) return &wrapper;
    if (const std::vector<Helmet::CustomSet>* sets = Helmet::Instance()->GetCustomSets(type); sets && !sets->empty()) {
        auto active = [&](int slot) {
            // Asks what is equipped for this type, whereas ChangeHelmet asks HelmetManager what is
            // to be displayed. The slot numbering is the same: slot 0 is entry 1.
            return sets->size() > static_cast<std::size_t>(slot + 1) && HelmetManager::IsCustomSetEquippedForHelm(type, slot);
        };
        bool keepBase = true;
        for (int slot = 0; slot < 2; ++slot)
            if (active(slot) && !(*sets)[static_cast<std::size_t>(slot + 1)].useDefaultmodel) keepBase = false;
        if (keepBase && !(*sets)[0].modelPrefab.empty()) AddCustomModel((*sets)[0].modelPrefab, board->transform());
        for (int slot = 0; slot < 2; ++slot)
            if (active(slot) && !(*sets)[static_cast<std::size_t>(slot + 1)].modelPrefab.empty())
                AddCustomModel((*sets)[static_cast<std::size_t>(slot + 1)].modelPrefab, board->transform());
    }
    // The right-hand turn applies first: the board is turned half round on its own upright axis,
    // then tilted by the setup's angles. Parts added above are its children and turn with it.
    board->transform().SetLocalRotation(engine::Transform::QuatFromEuler(setup.eulerAngles) *
                                        engine::Transform::QuatFromEuler({0, 180, 0}));
    // menuYPos is added to the height the template came with, so 0 keeps that height.
    board->transform().SetLocalPosition(board->transform().localPosition() + engine::Vec3(0, setup.menuYPos, 0));
    if (auto* glider = board->GetComponentInChildren<GliderAnimation>(true)) glider->RemoveEventHandling();
    return &wrapper;
}

// Repeats the product used for the carousel board, so both must change together. An unknown name
// gets a fixed pose instead of an error.
engine::Quat HelmetModelPreviewFactory::GetHelmetDefaultRotation(const std::string& modelName) const {
    const auto found = name2setup.find(modelName);
    if (found == name2setup.end()) return engine::Transform::QuatFromEuler({194, 110.5f, 180});
    return engine::Transform::QuatFromEuler(found->second.eulerAngles) * engine::Transform::QuatFromEuler({0, 180, 0});
}

void HelmetModelPreviewFactory::AddCustomModel(const std::string& modelTemplate, engine::Transform& parent) {
    engine::GameObject* part = engine::Templates::Instantiate(modelTemplate, &parent);
    if (!part) return;
    // The template's own placement is overwritten, so the part lies exactly at the board's origin
    // at the board's scale.
    part->transform().SetLocalPosition({0, 0, 0});
    part->transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
    part->transform().SetLocalScale({1, 1, 1});
    const int layer = Layers::Instance()._3DGUI;
    part->SetLayer(layer);
    std::vector<engine::RenderComponent*> renderers;
    part->GetComponentsInChildren(renderers);
    // The renderers may sit on objects below the part's root, so the layer is set on each of them
    // too.
    for (engine::RenderComponent* r : renderers) r->gameObject().SetLayer(layer);
}

// ---- the teleport's vanishing act ----

void HelmetModelPreviewFactory::TelehelmStart(float duration) {
    teleportFxActive = true;
    if (!characterModel) return;
    if (!telehelmWarp && !telehelmWarpTemplate.empty()) {
        // Made on the first teleport and reused. It hangs from the character's parent, not the
        // character, so the squeeze does not shrink it as well.
        telehelmWarp = engine::Templates::Instantiate(telehelmWarpTemplate, characterModel->transform().parent());
        if (telehelmWarp) {
            telehelmWarp->transform().SetLocalScale(engine::Vec3(0.07f));
            telehelmWarp->transform().SetLocalEulerAngles({0, 0, 0});
            if (engine::RenderComponent* r = FirstRenderer(*telehelmWarp)) r->gameObject().SetLayer(Layers::Instance()._3DGUI);
            if (auto* clips = telehelmWarp->GetComponent<engine::Animation>())
                if ((telehelmAnimation = clips->GetState("telehelmWarp"))) {
                    telehelmAnimation->SetNormalizedTime(0);
                    telehelmAnimation->weight = 1;
                    telehelmAnimation->enabled = true;
                    // Speed 0 holds the clip on its first frame until TelehelmEnd runs it.
                    telehelmAnimation->speed = 0;
                }
            telehelmWarp->SetActive(false);
        }
    }
    engine::RenderComponent* body = characterModel->currentRender;
    // The comparison keeps a repeated start from saving the effect material as the original, which
    // would leave ResetCharacter nothing to go back to.
    if (body && body->sharedMaterial() != telehelmFXMaterial) currentModelMaterial = body->sharedMaterial();
    if (currentHelmet && currentHelmet->sharedMaterial() != telehelmFXMaterial) currentHelmetMaterial = currentHelmet->sharedMaterial();
    if (telehelmFXMaterial) {
        if (body) body->SetSharedMaterial(telehelmFXMaterial);
        if (currentHelmet) currentHelmet->SetSharedMaterial(telehelmFXMaterial);
    }
    if (!characterModel->currentModuleHelmModels.empty()) {
        currentCustomHelmetModels.clear();
        currentCustomHelmetModelMaterials.clear();
        for (engine::GameObject* module : characterModel->currentModuleHelmModels) {
            engine::RenderComponent* r = module ? FirstRenderer(*module) : nullptr;
            if (!r) continue;
            currentCustomHelmetModels.push_back(r);
            if (r->sharedMaterial() && r->sharedMaterial() != telehelmFXMaterial)
                currentCustomHelmetModelMaterials.push_back(r->sharedMaterial());
            if (telehelmFXMaterial) r->SetSharedMaterial(telehelmFXMaterial);
        }
    }
    StartRoutine(myTween::To(duration, [this](float t) {
        // The tween runs on over later frames, so the model is checked again at each step.
        if (!characterModel) return;
        const engine::Vec3 s = intialScale;
        // The figure gets thinner and taller while its depth vanishes: from a scale of 1, t = 0.5
        // gives (0.75, 1.25, 0.5), and t = 1 gives (0.5, 1.5, 0) before the hiding below.
        characterModel->transform().SetLocalScale({(1 - 0.5f * t) * s.x, (1 + 0.5f * t) * s.y, (1 - t) * s.z});
        if (t >= 1 && teleportFxActive) {
            characterModel->transform().SetLocalScale(engine::Vec3(0.0f));
            if (currentHelmet) currentHelmet->SetEnabled(false);
            if (characterModel->currentRender) characterModel->currentRender->SetEnabled(false);
            for (engine::RenderComponent* r : currentCustomHelmetModels) r->SetEnabled(false);
            if (characterModel->currentHelmet) characterModel->currentHelmet->SetActive(false);
        }
    }));
}

void HelmetModelPreviewFactory::TelehelmEnd(float duration) {
    if (!characterModel) return;
    // Full size comes back at once, but renderers that were hidden stay so until ResetCharacter
    // enables them.
    characterModel->transform().SetLocalScale(intialScale);
    if (duration > 0 && telehelmWarp) {
        telehelmWarp->SetActive(true);
        if (telehelmAnimation) {
            telehelmAnimation->SetNormalizedTime(1);
            telehelmAnimation->weight = 1;
            // A negative speed from normalized time 1 plays the warp backwards. A clip 0.9 seconds
            // long is through in 0.5 seconds, before the tween over its full length switches the
            // warp off.
            telehelmAnimation->speed = -1.8f;
            telehelmAnimation->enabled = true;
        }
    }
    if (root && telehelmWarp) telehelmWarp->transform().SetPosition(root->position());
    const float warpLength = telehelmAnimation ? telehelmAnimation->length() : 0;
    StartRoutine(myTween::To(warpLength, [this](float t) {
        if (t >= 1 && telehelmWarp) telehelmWarp->SetActive(false);
    }));
    StartRoutine(myTween::To(duration, [this](float t) {
        // If PlaySignatureMove has already reset the character, the flag is down and this late
        // step does nothing.
        if (t >= 1 && teleportFxActive) ResetCharacter();
    }));
}

// Turns the renderers on, puts back the saved materials and the scale, and lowers the flag last.
// Without a model it returns early and the flag stays as it is.
void HelmetModelPreviewFactory::ResetCharacter() {
    if (!characterModel) return;
    if (characterModel->currentRender) characterModel->currentRender->SetEnabled(true);
    if (currentHelmet) currentHelmet->SetEnabled(true);
    for (engine::RenderComponent* r : currentCustomHelmetModels) r->SetEnabled(true);
    if (characterModel->currentHelmet) characterModel->currentHelmet->SetActive(true);
    // A material that was never saved is null and is skipped, so the present one stays.
    if (characterModel->currentRender && currentModelMaterial) characterModel->currentRender->SetSharedMaterial(currentModelMaterial);
    if (currentHelmet && currentHelmetMaterial) currentHelmet->SetSharedMaterial(currentHelmetMaterial);
    for (std::size_t i = 0; i < currentCustomHelmetModelMaterials.size() && i < characterModel->currentModuleHelmModels.size(); ++i)
        if (engine::GameObject* m = characterModel->currentModuleHelmModels[i])
            if (engine::RenderComponent* r = FirstRenderer(*m)) r->SetSharedMaterial(currentCustomHelmetModelMaterials[i]);
    characterModel->transform().SetLocalScale(intialScale);
    teleportFxActive = false;
}

// The start event is raised before the wait and the end event after it, so listeners get the two
// in that order.
engine::Routine HelmetModelPreviewFactory::SpeederEvents(float wait) {
    OnSpeederStart.Raise();
    co_await engine::WaitSeconds{wait};
    OnSpeederEnd.Raise();
}

// Answers true for the four operations it forwards and false for others, or when no factory is
// set. The duration comes from the clip event being handled, and is 0 outside one.
bool HelmetPreviewEvents::OnMessage(std::string_view operation) {
    if (!factory) return false;
    const engine::AnimationEvent* e = engine::Animation::CurrentEvent();
    const float duration = e ? e->floatParameter : 0;
    if (operation == "TelehelmStart") factory->TelehelmStart(duration);
    else if (operation == "TelehelmEnd") factory->TelehelmEnd(duration);
    else if (operation == "OpenGlider") factory->OpenGlider();
    else if (operation == "CloseGlider") factory->CloseGlider();
    else return false;
    return true;
}

}  // namespace game
