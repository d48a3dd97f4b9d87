/*
 * Builds the objects that 3D models in the menus stand on: one scaled space for the menu screens
 * and one for the celebration popups, each with its own layer. The anchors in them are handed to a
 * new UIModelController, and the preview factories are added beside it. Finally two hooks are set
 * on UIScreenController, through which the screens switch the anchors and pause the idle cycles.
 */
#include "game/ui/MenuModelsSetup.h"

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UIRoot.h"
#include "game/presentation/CharacterFigure.h"
#include "game/presentation/CharacterModel.h"
#include "game/presentation/CharacterModelSample.h"
#include "game/presentation/CharacterScaler.h"
#include "game/profile/Layers.h"
#include "game/ui/HelmetModelPreviewFactory.h"
#include "game/ui/UICameraScreenClipping.h"
#include "game/ui/UIModelController.h"
#include "game/ui/UIScreenController.h"

namespace game {
namespace {

engine::GameObject& Node(engine::Scene& scene, const char* name, engine::Transform& parent, int layer) {
    engine::GameObject& o = scene.CreateObject(name, &parent);
    o.SetLayer(layer);
    return o;
}

// Adds a scaler to a plain node and ties it to the camera that draws this layer's models and to
// the kind of anchor it serves.
engine::GameObject& Anchor(engine::Scene& scene, const char* name, engine::Transform& parent, int layer,
                           engine::Camera& camera, CharacterScaler::ScaleAnchorType type) {
    engine::GameObject& o = Node(scene, name, parent, layer);
    auto& scaler = o.AddComponent<CharacterScaler>();
    scaler._camera = &camera;
    scaler._anchorType = type;
    return o;
}

/// Pauses (stops) or restarts the idle cycles of every model under the object, children first.
void PauseAnimations(bool pause, engine::Transform& t) {
    for (engine::Transform* c : t.children()) PauseAnimations(pause, *c);
    if (auto* model = t.gameObject().GetComponent<CharacterModel>()) {
        // Stopping is unconditional, but a restart is left out while "HelmScreen" is on top.
        // Without a screen controller the restart goes ahead.
        if (pause)
            model->StopIdleAnimations();
        else if (UIScreenController* ui = UIScreenController::Instance(); !ui || ui->GetTopScreenName() != "HelmScreen")
            model->StartIdleAnimations(ModelScreen::Character);
    }
}

}  // namespace

void BuildMenuModels(engine::Scene& scene, engine::GameObject& ui, UIScreenController& controller) {
    // The templates are registered before the controller is given the figure's template name
    // below.
    CharacterFigure::Register();
    CharacterModelSampleFactory::RegisterTemplate();
    const Layers& layers = Layers::Instance();
    // The interface object must carry a UIRoot, because the celebration camera is added through
    // it.
    auto* root = ui.GetComponent<engine::UIRoot>();
    // Searched among the direct children only; a camera deeper down is not found.
    engine::Camera* menuCamera = nullptr;
    for (engine::Transform* c : ui.transform().children())
        if (c->gameObject().name == "Camera3DGUI") menuCamera = c->gameObject().GetComponent<engine::Camera>();
    // The celebration's models and backdrop: over the screens and the menu models, under the popups' texts.
    engine::Camera& celebrationCamera = root->AddCamera("CameraCelebration3D", layers.CELEBRATION, 11.5f, false);
    // Its models stand inside a popup: nothing of them may spill past the popup's sides.
    celebrationCamera.gameObject().AddComponent<UICameraScreenClipping>();

    // An existing MenuElements3D is reused, so that what already hangs there shares a parent with
    // the new models.
    engine::GameObject& menu = controller.MenuElements3D ? *controller.MenuElements3D
                                                          : Node(scene, "MenuElements3D", ui.transform(), layers._3DGUI);
    engine::GameObject& space = Node(scene, "MenuModelSpace", menu.transform(), layers._3DGUI);
    // The scale sits on the space and not on the anchors, so one constant sizes what stands on
    // them, here and in the celebration space.
    space.transform().SetLocalScale(engine::Vec3(kMenuModelSpaceScale));
    engine::GameObject& celebration = Node(scene, "Celebration3D", ui.transform(), layers.CELEBRATION);
    engine::GameObject& celebrationSpace = Node(scene, "CelebrationModelSpace", celebration.transform(), layers.CELEBRATION);
    celebrationSpace.transform().SetLocalScale(engine::Vec3(kMenuModelSpaceScale));

    engine::GameObject& owner = scene.CreateObject("UIModelController", &ui.transform());
    auto& models = owner.AddComponent<UIModelController>();
    models.ModelTemplate = std::string(CharacterFigure::kTemplate);
    using A = CharacterScaler::ScaleAnchorType;
    // Without a "Camera3DGUI" the menu anchors fall back to the celebration camera, so the scalers
    // still get a valid one.
    engine::Camera& camera3d = menuCamera ? *menuCamera : celebrationCamera;
    models.CharacterAnchor = &Anchor(scene, "CharacterAnchor", space.transform(), layers._3DGUI, camera3d, A::CharacterAnchor);
    models.GameOverAnchor = &Anchor(scene, "GameOverAnchor", space.transform(), layers._3DGUI, camera3d, A::GameOverAnchor);
    // The pause and hunt prize anchors are plain nodes: no scaler adjusts them.
    models.PauseScreenAnchor = &Node(scene, "PauseScreenAnchor", space.transform(), layers._3DGUI);
    models.HuntPrizeAnchor = &Node(scene, "HuntPrizeAnchor", space.transform(), layers._3DGUI);
    models.TutorialPopupAnchor = &Anchor(scene, "TutorialPopupAnchor", celebrationSpace.transform(), layers.CELEBRATION,
                                         celebrationCamera, A::TutorialPupupAnchor);
    models.CelebrationPopupAnchor = &Anchor(scene, "CelebrationPopupAnchor", celebrationSpace.transform(), layers.CELEBRATION,
                                            celebrationCamera, A::CelebrationPopupAnchor);
    // The setups are filled straight after the component is added, so the factory can answer
    // lookups as soon as this function returns.
    owner.AddComponent<HelmetModelPreviewFactory>().SetUpDefaults();
    owner.AddComponent<CharacterModelSampleFactory>();

    // The hook captures nothing and looks the controller up at each call, so it does nothing when
    // there is none.
    UIScreenController::hooks.setModelAnchorsActive = [](bool active) {
        if (UIModelController* m = UIModelController::Instance()) m->SetAnchorsActive(active);
    };
    UIScreenController::hooks.pauseMenuAnimations = [](bool pause, engine::GameObject* under) {
        if (under) PauseAnimations(pause, under->transform());
    };
}

}  // namespace game
